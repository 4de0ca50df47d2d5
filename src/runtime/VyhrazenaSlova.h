// The server's reserved keywords: a name spelled like one stands in SQL only
// in brackets, however regular its letters are.
#pragma once

#include "platform/core/String.h"

namespace plg {

// Whether the name is a reserved keyword, in any case of its letters.
bool JeVyhrazeneSlovo(plat::StringView jmeno);

}  // namespace plg
