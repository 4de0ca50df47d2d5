// Dates and times as the platform keeps them: a day count since 1899-12-30
// with the time of day as the fraction (0 = no date). Before 1899-12-30 the
// day count is negative while the time still counts forward from midnight,
// so 1899-12-29 06:00 is -1.25: the sign belongs to the date alone.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/String.h"

namespace plat {

using TDateTime = double;

// Invalid parts raise EConvertError ("Invalid argument to date encode",
// "Invalid argument to time encode").
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
// The time is rounded to whole milliseconds.
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
// ISO 8601: 1 = Monday ... 7 = Sunday.
int DayOfTheWeek(TDateTime value);
// Moves the date, keeping the time of day, also across 1899-12-30.
TDateTime IncDay(TDateTime value, int days = 1);

// The current local date and time, from the clock that tests may replace.
TDateTime Now();
TDateTime Date();
void SetClock(std::function<TDateTime()> clock);
void ResetClock();

// Tokens: yyyy yy (also y, yyy), m mm (minutes right after h or hh), d dd,
// h hh (24-hour), n nn, s ss, z zzz; "/" and ":" are the settings' date and
// time separators; text in apostrophes or double quotes is copied as it is;
// everything else is copied too. Letters are case-insensitive. Names of
// months and days (mmm, dddd) are not supported: a longer run of a letter
// reads as the tokens above one after another.
String FormatDateTime(StringView format, TDateTime value);
// The settings' short date format, then the long time format unless the time
// is exactly midnight.
String DateTimeToStr(TDateTime value);

// A date in the order of the settings' short date format, parts separated by
// the date separator, blanks allowed around the numbers; a missing year is the
// current one, a one- or two-digit year falls within 50 years of now.
bool TryStrToDate(StringView text, TDateTime& date);
// As TryStrToDate; failure raises EConvertError "'<text>' is not a valid date".
TDateTime StrToDate(StringView text);

}  // namespace plat
