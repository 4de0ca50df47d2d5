// Groups of column types, as the installer and the overview settings tell them
// apart.
#pragma once

#include "src/definitions/plgEnums.h"

namespace plg {

// 1 integer and bit, 2 numeric and float, 3 character, 4 date and time,
// 5 BINARY and IMAGE, 0 the rest (no type, VARBINARY).
int SkupinaTypuAtributu(TplgTypAtributu typ);

// The types that an overview may sum.
bool JeCiselnyTyp(TplgTypAtributu typ);

}  // namespace plg
