// Whether an expression as the catalogue stores it (computed column, DEFAULT,
// CHECK) says what the declaration says. The catalogue adds brackets,
// parentheses and the style argument of CONVERT, and newer servers write
// "IS [NOT] DISTINCT FROM NULL" for a comparison with NULL.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

// The server version as the host reports it (0x10000000 = major version 16).
bool ShodneVyrazy(plat::StringView databaze, plat::StringView definice, int32_t verzeSqlServeru);

}  // namespace plg
