// A TDateTime split into its whole days and the milliseconds of the day, the
// form every date routine computes in.
#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"

namespace plat {

constexpr int64_t kMillisecondsPerDay = 86'400'000;

struct TimeStamp {
  int64_t days;          // since 1899-12-30, negative before it
  int64_t milliseconds;  // of the day, 0 .. kMillisecondsPerDay - 1
};

// Rounds to whole milliseconds; a value outside the years 1..9999 (or not a
// number) raises EConvertError.
TimeStamp ToTimeStamp(TDateTime value);
TDateTime FromTimeStamp(TimeStamp stamp);

}  // namespace plat
