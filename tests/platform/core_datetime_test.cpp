/*
 * Tests the TDateTime routines. A value counts days from 30 December 1899, with the time of day as
 * the fraction, and Encode and Decode convert to and from parts. FormatDateTime, DateTimeToStr and
 * StrToDate follow the process-wide FormatSettings, and Now and Date read a replaceable clock.
 * TearDown restores both the clock and the settings, so a test that changes either leaves later
 * tests unaffected.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"

namespace plat {
namespace {

class DateTimeTest : public ::testing::Test {
protected:
  void TearDown() override {
    ResetClock();
    ResetFormatSettings();
  }

  // Installs a clock that returns the captured value on every call, so Now and Date stay fixed
  // until ResetClock.
  static void FixNow(TDateTime now) {
    SetClock([now] { return now; });
  }
};

TEST_F(DateTimeTest, DaysCountFrom1899December30) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  // 18:00 is three quarters of a day, so .75 is added to the day count 36526.
  EXPECT_EQ(EncodeDateTime(2000, 1, 1, 18, 0, 0, 0), 36526.75);
}

TEST_F(DateTimeTest, DateAndTimeRoundTrip) {
  const TDateTime value = EncodeDateTime(2026, 12, 12, 23, 59, 59, 999);
  int year, month, day, hour, minute, second, millisecond;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, millisecond);
  EXPECT_EQ((std::array{year, month, day}), (std::array{2026, 12, 12}));
  EXPECT_EQ((std::array{hour, minute, second, millisecond}), (std::array{23, 59, 59, 999}));
}

TEST_F(DateTimeTest, InvalidPartsRaiseConvertError) {
  TDateTime value = 0;
  // 2024 is a leap year, so its 29 February is accepted.
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, value));
  // Each row breaks one rule: a 29 February in a non-leap year, month 13 or 0, day 0, years 0 and
  // 10000 out of range, and day 300.
  const std::array<std::array<int, 3>, 7> invalid = {
      {{2026, 2, 29}, {2026, 13, 1}, {2026, 0, 1}, {2026, 1, 0}, {0, 1, 1}, {10000, 1, 1}, {2026, 1, 300}}};
  for (auto [y, m, d] : invalid) {
    EXPECT_FALSE(TryEncodeDate(y, m, d, value)) << y << "-" << m << "-" << d;
  }
  try {
    EncodeDate(2026, 2, 29);
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), u"Invalid argument to date encode");
  }
  // Hour 24 and millisecond 1000 are one past the top of their part, and they fail instead of
  // carrying over.
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST_F(DateTimeTest, BeforeTheEpochTheTimeStillCountsForward) {
  const TDateTime value = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
  // Day -1 plus 6:00 (0.25) is stored as -1.25, not -0.75, because the fraction takes the sign of
  // the day and Decode reads its absolute value as the time.
  EXPECT_EQ(value, -1.25);
  int year, month, day, hour, minute, second, millisecond;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, millisecond);
  EXPECT_EQ((std::array{year, month, day, hour}), (std::array{1899, 12, 29, 6}));
  // IncDay keeps 6:00 across the sign change: -1.25 moved two days gives 1.25, where plain
  // addition would give 0.75 (30 December at 18:00), and 2.25 moved back three days gives -1.25.
  EXPECT_EQ(IncDay(value, 2), EncodeDateTime(1899, 12, 31, 6, 0, 0, 0));
  EXPECT_EQ(IncDay(EncodeDateTime(1900, 1, 1, 6, 0, 0, 0), -3), value);
}

TEST_F(DateTimeTest, DayOfWeekStartsOnSundayDayOfTheWeekOnMonday) {
  struct Case {
    TDateTime date;
    int dayOfWeek, dayOfTheWeek;
  };
  // DayOfWeek numbers Sunday 1 to Saturday 7, while DayOfTheWeek numbers Monday 1 to Sunday 7. The
  // 1800 row checks a negative day count.
  const Case cases[] = {
      {EncodeDate(1899, 12, 30), 7, 6},  // Saturday
      {EncodeDate(2026, 12, 12), 7, 6},  // Saturday
      {EncodeDate(2026, 12, 13), 1, 7},  // Sunday
      {EncodeDate(2026, 12, 14), 2, 1},  // Monday
      {EncodeDate(1800, 1, 1), 4, 3},    // Wednesday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayOfWeek(c.date), c.dayOfWeek) << c.date;
    EXPECT_EQ(DayOfTheWeek(c.date), c.dayOfTheWeek) << c.date;
  }
}

TEST_F(DateTimeTest, FormatDateTimeTokens) {
  const TDateTime value = EncodeDateTime(2026, 3, 4, 8, 5, 3, 7);
  struct Case {
    StringView format, text;
  };
  // Tokens ignore case, 'm' right after an hour token means minutes, and single letters are not
  // padded. Quoted text is copied as written, and '/' becomes the settings' date separator, which
  // is a dot by default.
  const Case cases[] = {
      {u"yyyymmdd hh:nn:ss.zzz", u"20260304 08:05:03.007"},
      {u"d.m.yy h:n:s z", u"4.3.26 8:5:3 7"},
      {u"dd/mm/yyyy", u"04.03.2026"},
      {u"hh:mm", u"08:05"},
      {u"'Datum:' d \"m\" m", u"Datum: 4 m 3"},
      {u"YYYY-MM-DD", u"2026-03-04"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(c.format, value), c.text) << ToUtf8(c.format);
  }
  // yyyy pads a three-digit year to four digits.
  EXPECT_EQ(FormatDateTime(u"yyyy", EncodeDate(987, 1, 1)), u"0987");
}

TEST_F(DateTimeTest, SeparatorsComeFromTheSettingsUnlessQuoted) {
  FormatSettings().TimeSeparator = u'.';
  FormatSettings().DateSeparator = u'-';
  const TDateTime value = EncodeDateTime(2026, 12, 12, 8, 5, 0, 0);
  // '/' and ':' are replaced by DateSeparator and TimeSeparator, while the quoted ':' on the next
  // line stays literal.
  EXPECT_EQ(FormatDateTime(u"dd/mm hh:nn", value), u"12-12 08.05");
  EXPECT_EQ(FormatDateTime(u"hh':'nn", value), u"08:05");
}

TEST_F(DateTimeTest, DateTimeToStrLeavesOutMidnight) {
  // With a zero fraction only the date is printed. Otherwise the time follows, with an unpadded
  // hour.
  EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 12, 12)), u"12.12.2026");
  EXPECT_EQ(DateTimeToStr(EncodeDateTime(2026, 12, 12, 8, 5, 3, 0)), u"12.12.2026 8:05:03");
}

TEST_F(DateTimeTest, ClockCanBeReplaced) {
  FixNow(EncodeDateTime(2026, 12, 12, 15, 30, 0, 0));
  EXPECT_EQ(Now(), EncodeDateTime(2026, 12, 12, 15, 30, 0, 0));
  EXPECT_EQ(Date(), EncodeDate(2026, 12, 12));
  ResetClock();
  EXPECT_GT(Now(), EncodeDate(2024, 1, 1));
}

TEST_F(DateTimeTest, StrToDateReadsTheShortDateOrder) {
  // The fixed clock supplies 2026 for text that omits the year. The two-digit years 26 and 80 land
  // in 2026 and 1980, while a four-digit 0075 is taken as written.
  FixNow(EncodeDate(2026, 6, 1));
  struct Case {
    StringView text;
    TDateTime date;
  };
  const Case cases[] = {
      {u"12.12.2026", EncodeDate(2026, 12, 12)},
      {u" 1. 2. 2026 ", EncodeDate(2026, 2, 1)},
      {u"12.12", EncodeDate(2026, 12, 12)},
      {u"1.2.26", EncodeDate(2026, 2, 1)},
      {u"1.2.80", EncodeDate(1980, 2, 1)},
      {u"1.2.0075", EncodeDate(75, 2, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrToDate(c.text), c.date) << ToUtf8(c.text);
  }
  // A nonexistent date, a trailing separator, a lone number, the wrong separator, letters and
  // empty text all fail.
  for (StringView text : {u"31.2.2026", u"12.12.", u"12", u"12/12/2026", u"abc", u""}) {
    TDateTime date = 0;
    EXPECT_FALSE(TryStrToDate(text, date)) << ToUtf8(text);
  }
  try {
    StrToDate(u"abc");
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), u"'abc' is not a valid date");
  }
  // Changing ShortDateFormat and the separator together switches reading to year, month, day
  // order.
  FormatSettings().ShortDateFormat = u"yyyy-mm-dd";
  FormatSettings().DateSeparator = u'-';
  EXPECT_EQ(StrToDate(u"2026-12-01"), EncodeDate(2026, 12, 1));
}

}  // namespace
}  // namespace plat
