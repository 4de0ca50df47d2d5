#include "src/installer/TextySkriptu.h"

#include <algorithm>

#include "platform/core/SysUtils.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr size_t DelkaCREATE = 6;

}  // namespace

// The server nests block comments, so an opening mark in the text would leave
// the comment open as surely as a closing one ends it early.
String DoKomentare(StringView text) {
  const String bezOtevreni = plat::StringReplace(text, u"/*", u"/ *", plat::rfReplaceAll);
  return plat::StringReplace(bezOtevreni, u"*/", u"* /", plat::rfReplaceAll);
}

String NazevDoSkriptu(StringView nazev) {
  String vysledek;
  for (size_t od = 0;;) {
    const size_t tecka = nazev.find(u'.', od);
    vysledek += SqlIdentifikator(nazev.substr(od, tecka == StringView::npos ? StringView::npos : tecka - od));
    if (tecka == StringView::npos) return vysledek;
    vysledek += u'.';
    od = tecka + 1;
  }
}

String BezVlastnika(StringView nazev) {
  const size_t tecka = nazev.rfind(u'.');
  return String(tecka == StringView::npos ? nazev : nazev.substr(tecka + 1));
}

const plat::TStringList& RadkyPolozky(const plat::TStringList& seznam, int i) {
  return *static_cast<const plat::TStringList*>(seznam.Objects(i));
}

String CreateNaAlter(StringView text) { return u"ALTER" + String(text.substr(std::min(DelkaCREATE, text.size()))); }

String TextBezKonce(const plat::TStringList& radky) {
  String text = radky.Text();
  const size_t konec = text.find_last_not_of(u"\r\n ");
  text.resize(konec == String::npos ? 0 : konec + 1);
  return text;
}

}  // namespace plg
