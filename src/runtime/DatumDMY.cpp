#include "src/runtime/DatumDMY.h"

#include "platform/core/SysUtils.h"
#include "src/runtime/Cisla.h"

namespace plg {

using plat::String;

namespace {

// The text up to the next point, and the position after it.
String DalsiCast(const String& text, size_t& pozice) {
  const size_t tecka = text.find(u'.', pozice);
  String cast = text.substr(pozice, tecka - pozice);
  pozice = tecka + 1;
  return cast;
}

int32_t Cislo(const String& text, plat::StringView vychozi) {
  int32_t hodnota = 0;
  TryStrToIntDefText(text, hodnota, vychozi);
  return hodnota;
}

int32_t PlnyRok(int32_t rok) {
  if (rok >= 0 && rok <= 50) return 2000 + rok;
  if (rok >= 51 && rok <= 99) return 1900 + rok;
  return rok;
}

}  // namespace

plat::TDateTime ParseDateDMY(plat::StringView text) {
  // The three points added guarantee three parts, however many are typed.
  const String doplneny = String(text) + u"...";
  size_t pozice = 0;
  const String den = DalsiCast(doplneny, pozice);
  const String mesic = DalsiCast(doplneny, pozice);
  const String rok = DalsiCast(doplneny, pozice);
  int letos = 0, m = 0, d = 0;
  plat::DecodeDate(plat::Date(), letos, m, d);
  plat::TDateTime datum = 0;
  // A year that is no number is the current one, like a year left out.
  const int32_t r = plat::StrToIntDef(plat::Trim(rok), letos);
  const bool platne = plat::TryEncodeDate(PlnyRok(r), Cislo(mesic, u"0"), Cislo(den, u"0"), datum);
  return platne ? datum : 0;
}

}  // namespace plg
