// Whether a CHECK constraint as the catalogue stores it still says what the
// declaration says. The catalogue rewrites "A IN (x,y)" as "([A]=x OR [A]=y)"
// and "A BETWEEN x AND y" as "([A]>=(x) AND [A]<=(y))", so those forms are
// compared value by value.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

// `sloupce` are the columns read from the constraint's name; `verze` is the
// server version as the host reports it.
bool ZmenenyCheck(plat::StringView databaze, plat::StringView definice, plat::StringView sloupce, int32_t verze);

}  // namespace plg
