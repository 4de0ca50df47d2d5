// Values turned into T-SQL literals. Every text that reaches SQL passes here.
#pragma once

#include "platform/core/String.h"

namespace plg {

// N'...' with every apostrophe doubled.
plat::String QuotedStrN(plat::StringView text);

}  // namespace plg
