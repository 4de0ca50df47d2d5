// Dates typed as day.month.year with parts left out.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/String.h"

namespace plg {

// Missing parts: day and month 0 (no date), the year the current one, as is
// a year that is not a number. Years
// 0-50 are 2000-2050, 51-99 are 1951-1999. No valid date gives 0.
plat::TDateTime ParseDateDMY(plat::StringView text);

}  // namespace plg
