// The rule for names that may stand in SQL without brackets: a letter or "_"
// first, then letters, digits or "_". Letters are Unicode letters.
#pragma once

#include "platform/core/String.h"

namespace plg {

bool JePlatnyIdentifikator(plat::StringView jmeno);

}  // namespace plg
