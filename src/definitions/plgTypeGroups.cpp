/*
 * Sorts column types into numbered groups by ranges of TplgTypAtributu, so the order of the
 * enumeration decides each group.
 */
#include "src/definitions/plgTypeGroups.h"

namespace plg {

int SkupinaTypuAtributu(TplgTypAtributu typ) {
  if (typ >= taInt && typ <= taBoolean) return 1;
  if (typ >= taVarChar && typ <= taNText) return 3;
  if (typ == taBinary || typ == taImage) return 5;
  if (typ == taDateTime || typ == taTime) return 4;
  if (typ >= taNumeric_4_2 && typ <= taFloat) return 2;
  return 0;
}

bool JeCiselnyTyp(TplgTypAtributu typ) {
  const int skupina = SkupinaTypuAtributu(typ);
  // taBoolean is in group 1 but is not summed.
  return (skupina == 1 || skupina == 2) && typ != taBoolean;
}

}  // namespace plg
