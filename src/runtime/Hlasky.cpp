#include "src/runtime/Hlasky.h"

#include "platform/core/SysUtils.h"
#include "src/definitions/plgHlasky.h"

namespace plg {

plat::String VratHlasku(TplgTxt index) { return plat::String(CtiOznamCesky(index)); }

plat::String PrelozTextVyjimky(const plat::String& text) {
  const int64_t cislo = plat::StrToInt64Def(text, -1);
  if (cislo > 4999999) {
    for (int i = 1; i < static_cast<int>(GplgHlasky.size()); ++i) {
      if (GplgHlasky[i].W == cislo) return VratHlasku(static_cast<TplgTxt>(i));
    }
  }
  return text;
}

plat::String VratText(const plat::String& text) { return text; }

}  // namespace plg
