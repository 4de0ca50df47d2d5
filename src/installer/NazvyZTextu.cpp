#include "src/installer/NazvyZTextu.h"

#include <vector>

#include "platform/core/SysUtils.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr StringView Vlastnik = u"DBO.";

// The lines joined, each after one blank, upper-cased; beside each character
// the position in the original text that it stands for (the blank before a
// line stands for where the line starts).
struct TSpojenyText {
  String Text;
  std::vector<size_t> Puvod;

  explicit TSpojenyText(StringView text) {
    size_t zacatekRadku = 0;
    while (zacatekRadku <= text.size()) {
      size_t konec = text.find_first_of(u"\r\n", zacatekRadku);
      if (konec == StringView::npos) konec = text.size();
      Pridej(u' ', zacatekRadku);
      for (size_t i = zacatekRadku; i < konec; ++i) Pridej(text[i], i);
      if (konec == text.size()) break;
      zacatekRadku = konec + (text.substr(konec, 2) == u"\r\n" ? 2 : 1);
      if (zacatekRadku == text.size()) break;
    }
    Text = plat::UpperCase(Text);
  }

  void Pridej(char16_t znak, size_t puvod) {
    Text += znak;
    Puvod.push_back(puvod);
  }
};

String BezHranatychZavorek(StringView text) {
  String vysledek;
  for (const char16_t znak : text) {
    if (znak != u'[' && znak != u']') vysledek += znak;
  }
  return vysledek;
}

// Where the text after the keyword's first letter and the blank that follows
// starts, with leading blanks skipped; npos when there is no keyword.
size_t ZaKlicovymSlovem(const String& text, StringView slovo) {
  const size_t at = text.find(slovo);
  if (at == String::npos) return String::npos;
  const size_t mezera = text.find(u' ', at + 1);
  if (mezera == String::npos) return text.size();
  return std::min(text.find_first_not_of(u' ', mezera + 1), text.size());
}

// The text from `od` up to the first end mark or the end of the text.
String JmenoDo(const String& text, size_t od, char16_t konec) {
  if (od >= text.size()) return String();
  const size_t at = text.find(konec, od);
  return text.substr(od, at == String::npos ? String::npos : at - od);
}

String NazevObjektu(StringView text, StringView slovo, char16_t konec, int32_t& pozice) {
  const TSpojenyText spojeny(text);
  pozice = 0;
  const size_t od = ZaKlicovymSlovem(spojeny.Text, slovo);
  if (od == String::npos) return String();
  String nazev = BezHranatychZavorek(plat::TrimRight(JmenoDo(spojeny.Text, od, konec)));
  if (nazev.starts_with(Vlastnik)) return nazev;
  if (od < spojeny.Puvod.size()) pozice = static_cast<int32_t>(spojeny.Puvod[od]);
  return String(Vlastnik) + nazev;
}

}  // namespace

String NazevTriggeru(StringView text) {
  const TSpojenyText spojeny(text);
  const size_t od = ZaKlicovymSlovem(spojeny.Text, u"TRIGGER");
  if (od == String::npos) return String();
  String nazev = BezHranatychZavorek(JmenoDo(spojeny.Text, od, u' '));
  if (nazev.starts_with(Vlastnik)) nazev.erase(0, Vlastnik.size());
  return nazev;
}

String TabulkaZaON(StringView text) {
  const TSpojenyText spojeny(text);
  const size_t at = spojeny.Text.find(u" ON");
  if (at == String::npos) return String();
  const size_t od = spojeny.Text.find_first_not_of(u' ', at + 3);
  if (od == String::npos) return String();
  return BezHranatychZavorek(JmenoDo(spojeny.Text, od, u' '));
}

String NazevProcedury(StringView text, int32_t& pozice) { return NazevObjektu(text, u"PROC", u' ', pozice); }

String NazevFunkce(StringView text, int32_t& pozice) { return NazevObjektu(text, u"FUNCTION", u'(', pozice); }

}  // namespace plg
