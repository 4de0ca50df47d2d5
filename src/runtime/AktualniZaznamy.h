// The rows that a host overview offers to a command: the current one and the
// marked ones, and the existence test of rows by a condition.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// True when no row of the table matches the condition (a blank condition
// matches every row). Table and condition are SQL that the caller composed.
bool NeexistujeZaznam(const Tarvos& tarvos, plat::StringView tabulka, plat::StringView podminka);

// The current row's ID; 0 when the overview has no current row.
int32_t VratAktualniID(const Tarvos& tarvos);
// The comma list of the marked rows, or the current row's ID when none are
// marked ("0" when there is no row at all). A list with anything but IDs in
// it raises EConvertError, as the list goes on into SQL.
plat::String VratOznaceneID(const Tarvos& tarvos);

}  // namespace plg
