/*
 * Implements TDateTime, a count of days from 1899-12-30 with the time of day as the fraction.
 * Arithmetic goes through TimeStamp (whole days plus milliseconds into the day). For a negative
 * day the fraction is subtracted, so -1.25 is 06:00 on day -1. Now and Date read a clock that
 * SetClock can replace and ResetClock restores.
 */
#include "platform/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "platform/core/Exception.h"
#include "platform/core/TimeStamp.h"

namespace plat {

namespace {

namespace chr = std::chrono;

// Day 0 of TDateTime.
constexpr chr::sys_days kEpoch = chr::year{1899} / 12 / 30;
// 0001-01-01 and 9999-12-31 23:59:59.999, the range of valid dates.
constexpr double kMinDateTime = -693593.0;
// Exclusive upper bound: ToTimeStamp accepts only values below it.
constexpr double kMaxDateTime = 2958466.0;

TDateTime SystemClock() {
  auto now = chr::system_clock::now();
  std::time_t seconds = chr::system_clock::to_time_t(now);
  // Whole seconds come from to_time_t; this is the millisecond part of the same instant.
  auto milliseconds = chr::duration_cast<chr::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec, static_cast<int>(milliseconds));
}

std::function<TDateTime()>& Clock() {
  // Process-wide: SetClock replaces it for every caller of Now and Date.
  static std::function<TDateTime()> clock = SystemClock;
  return clock;
}

}  // namespace

TimeStamp ToTimeStamp(TDateTime value) {
  // Written as a negated conjunction so that NaN is rejected too. The lower bound allows values
  // down to just above -693594, such as -693593.5, 12:00 on the first valid day.
  if (!(value > kMinDateTime - 1 && value < kMaxDateTime)) {
    throw EConvertError(u"Invalid date/time value");
  }
  // Rounds to whole milliseconds. Division truncates toward zero: -1.25 gives days -1 and a
  // quarter-day remainder that is negative, then flipped positive.
  int64_t total = std::llround(value * kMillisecondsPerDay);
  int64_t milliseconds = total % kMillisecondsPerDay;
  return {total / kMillisecondsPerDay, milliseconds < 0 ? -milliseconds : milliseconds};
}

TDateTime FromTimeStamp(TimeStamp stamp) {
  double time = static_cast<double>(stamp.milliseconds) / kMillisecondsPerDay;
  auto days = static_cast<double>(stamp.days);
  // Inverse of the sign rule: {-1, quarter day} gives -1.25, and {1, quarter day} gives 1.25.
  return stamp.days >= 0 ? days + time : days - time;
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  // The bounds are checked first so that the chrono values are never built from out-of-range
  // numbers.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  chr::year_month_day ymd{chr::year{year}, chr::month(static_cast<unsigned>(month)),
                          chr::day(static_cast<unsigned>(day))};
  // Rejects days that the month lacks, such as February 30.
  if (!ymd.ok()) return false;
  // For example, 1900-01-01 is 2 days after the epoch and encodes as 2.0.
  date = static_cast<double>((chr::sys_days{ymd} - kEpoch).count());
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw EConvertError(u"Invalid argument to date encode");
  return date;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return false;
  }
  // Milliseconds since midnight: 12:34:56.789 gives 45,296,789.
  int64_t total = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  time = static_cast<double>(total) / kMillisecondsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime time = 0;
  if (!TryEncodeTime(hour, minute, second, millisecond, time)) {
    throw EConvertError(u"Invalid argument to time encode");
  }
  return time;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  TimeStamp date = ToTimeStamp(EncodeDate(year, month, day));
  TimeStamp time = ToTimeStamp(EncodeTime(hour, minute, second, millisecond));
  // Combining through TimeStamp applies the sign rule: date -1 with 06:00 gives -1.25, not -0.75.
  return FromTimeStamp({date.days, time.milliseconds});
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  // Only the whole days are used; the time part does not affect the date.
  chr::year_month_day ymd{kEpoch + chr::days{ToTimeStamp(value).days}};
  year = static_cast<int>(ymd.year());
  month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  day = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  int64_t ms = ToTimeStamp(value).milliseconds;
  // 45,296,789 ms decodes to 12, 34, 56 and 789.
  hour = static_cast<int>(ms / 3'600'000);
  minute = static_cast<int>(ms / 60'000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  millisecond = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime value) {
  // 1899-12-30 was a Saturday (7).
  int64_t remainder = (ToTimeStamp(value).days + 6) % 7;
  // Day 0 gives (0+6)%7 = 6, so 7 (Saturday). Day -8 gives -2, raised to 5, so 6 (Friday).
  return static_cast<int>(remainder < 0 ? remainder + 7 : remainder) + 1;
}

// Renumbers from Monday = 1: Sunday's 1 becomes (1+5)%7+1 = 7 and Monday's 2 becomes 1.
int DayOfTheWeek(TDateTime value) { return (DayOfWeek(value) + 5) % 7 + 1; }

TDateTime IncDay(TDateTime value, int days) {
  TimeStamp stamp = ToTimeStamp(value);
  // The time of day stays the same, under the sign rule for negative days.
  return FromTimeStamp({stamp.days + days, stamp.milliseconds});
}

TDateTime Now() { return Clock()(); }

// Keeps the day and drops the time, so the result is midnight.
TDateTime Date() { return FromTimeStamp({ToTimeStamp(Now()).days, 0}); }

void SetClock(std::function<TDateTime()> clock) { Clock() = std::move(clock); }

void ResetClock() { Clock() = SystemClock; }

}  // namespace plat
