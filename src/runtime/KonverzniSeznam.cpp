/*
 * Swaps each line of a value=caption text around its first "=", putting the result into a new list
 * that the caller owns.
 */
#include "src/runtime/KonverzniSeznam.h"

namespace plg {

std::unique_ptr<plat::TStringList> ObratSeznamKonverze(plat::StringView text) {
  plat::TStringList radky;
  radky.SetText(text);
  auto obraceny = std::make_unique<plat::TStringList>();
  for (int i = 0; i < radky.Count(); ++i) {
    const plat::String& radek = radky[i];
    const size_t rovnitko = radek.find(u'=');
    if (rovnitko == plat::String::npos) {
      obraceny->Add(radek + u"=");
    } else {
      // Splits at the first "=", so "1=A=B" becomes "A=B=1".
      obraceny->Add(radek.substr(rovnitko + 1) + u"=" + radek.substr(0, rovnitko));
    }
  }
  return obraceny;
}

}  // namespace plg
