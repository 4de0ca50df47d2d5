/*
 * Tests the text routines: Trim, ASCII-only and Unicode case routines, integer and float parsing
 * with their Try and Def forms, IntToHex, StringReplace, QuotedStr and
 * IncludeTrailingPathDelimiter. The float tests change the process-wide FormatSettings, so their
 * fixture restores them in TearDown.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"

namespace plat {
namespace {

TEST(Trim, RemovesControlsAndBlanksButNotTheNoBreakSpace) {
  struct Case {
    StringView text, both, left, right;
  };
  // Tab, CR, LF, 0x01 and 0x1F are trimmed like blanks, but U+00A0 is kept. Text made only of
  // blanks trims to empty from either side.
  const Case cases[] = {
      {u" \t a b \r\n", u"a b", u"a b \r\n", u" \t a b"},
      {u"\x01x\x1F", u"x", u"x\x1F", u"\x01x"},
      {u"\u00A0x\u00A0", u"\u00A0x\u00A0", u"\u00A0x\u00A0", u"\u00A0x\u00A0"},
      {u" \r\n ", u"", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trim(c.text), c.both);
    EXPECT_EQ(TrimLeft(c.text), c.left);
    EXPECT_EQ(TrimRight(c.text), c.right);
  }
}

TEST(CaseRules, AsciiRoutinesLeaveCzechLettersAlone) {
  // UpperCase, LowerCase, SameText and CompareText change only ASCII letters, so č and Č stay
  // distinct.
  EXPECT_EQ(UpperCase(u"čaj abc"), u"čAJ ABC");
  EXPECT_EQ(LowerCase(u"ČAJ ABC"), u"Čaj abc");
  EXPECT_TRUE(SameText(u"TabKmenZbozi", u"TABKMENZBOZI"));
  EXPECT_FALSE(SameText(u"č", u"Č"));
  EXPECT_LT(CompareText(u"abc", u"ABD"), 0);
  // A longer text with an equal prefix compares greater.
  EXPECT_GT(CompareText(u"abcd", u"ABC"), 0);
}

TEST(CaseRules, AnsiRoutinesFollowUnicode) {
  EXPECT_EQ(AnsiUpperCase(u"žluťoučký kůň"), u"ŽLUŤOUČKÝ KŮŇ");
  EXPECT_EQ(AnsiLowerCase(u"ŽLUŤOUČKÝ KŮŇ"), u"žluťoučký kůň");
  // ß is left unchanged by AnsiUpperCase.
  EXPECT_EQ(AnsiUpperCase(u"ß"), u"ß");
  EXPECT_TRUE(AnsiSameText(u"č", u"Č"));
  EXPECT_FALSE(AnsiSameText(u"c", u"č"));
  EXPECT_EQ(AnsiCompareText(u"ČAJ", u"čaj"), 0);
}

TEST(CaseRules, AnsiCompareSortsTheCzechWay) {
  // In Czech collation ch is one letter after h, and č comes after c and before d. AnsiCompareStr
  // keeps case differences.
  EXPECT_LT(AnsiCompareText(u"hrad", u"chleba"), 0);
  EXPECT_LT(AnsiCompareText(u"cukr", u"čaj"), 0);
  EXPECT_LT(AnsiCompareText(u"čaj", u"dům"), 0);
  EXPECT_NE(AnsiCompareStr(u"čaj", u"Čaj"), 0);
}

TEST(IntegerText, StrToIntReadsWhatThePlatformReads) {
  struct Case {
    StringView text;
    int32_t value;
  };
  // Accepted forms are a sign, leading spaces, $ or 0x for hex, and leading zeros. Hex is read as
  // 32 bits, so $FFFFFFFF is -1, and a sign may precede $.
  const Case cases[] = {
      {u"123", 123},          {u"-123", -123},     {u"+7", 7},
      {u"  42", 42},          {u"$FF", 255},       {u"0x1f", 31},
      {u"$FFFFFFFF", -1},     {u"-$10", -16},      {u"2147483647", INT32_MAX},
      {u"-2147483648", INT32_MIN}, {u"007", 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << ToUtf8(c.text);
  }
}

TEST(IntegerText, StrToIntRejectsEverythingElse) {
  // Rejected are trailing blanks, a leading tab, inner blanks, decimals, doubled signs, a prefix
  // with no digits, and values beyond 32 bits in decimal or hex.
  const StringView invalid[] = {u"",       u" ",          u"42 ",         u"4 2",  u"12a",
                                u"1.5",    u"--1",        u"+-1",         u"\t42", u"$",
                                u"0x",     u"2147483648", u"-2147483649", u"$1FFFFFFFF"};
  for (StringView text : invalid) {
    int32_t value = 0;
    EXPECT_FALSE(TryStrToInt(text, value)) << ToUtf8(text);
  }
  try {
    StrToInt(u"12a");
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), u"'12a' is not a valid integer value");
  }
  // The Def form returns the default instead of raising.
  EXPECT_EQ(StrToIntDef(u"x", 7), 7);
}

TEST(IntegerText, Int64CoversTheWholeRange) {
  EXPECT_EQ(StrToInt64(u"9223372036854775807"), INT64_MAX);
  EXPECT_EQ(StrToInt64(u"-9223372036854775808"), INT64_MIN);
  // StrToInt64 reads hex as 64 bits, so sixteen Fs give -1.
  EXPECT_EQ(StrToInt64(u"$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(StrToInt64(u"$020020251106"), 0x020020251106);
  int64_t value = 0;
  // One past INT64_MAX fails rather than wrapping, and the Def form then returns its default.
  EXPECT_FALSE(TryStrToInt64(u"9223372036854775808", value));
  EXPECT_EQ(StrToInt64Def(u"9223372036854775808", -1), -1);
  EXPECT_EQ(IntToStr(INT64_MIN), u"-9223372036854775808");
}

TEST(IntegerText, IntToHexPadsAndShowsTheArgumentsWidth) {
  // The digit count is a minimum, so 0x12345 keeps all five digits. A negative value shows the
  // argument's full width: 8 digits for an int and 16 for an int64_t.
  EXPECT_EQ(IntToHex(255, 4), u"00FF");
  EXPECT_EQ(IntToHex(0x12345, 2), u"12345");
  EXPECT_EQ(IntToHex(-1, 2), u"FFFFFFFF");
  EXPECT_EQ(IntToHex(int64_t{-1}, 2), u"FFFFFFFFFFFFFFFF");
}

class FloatTextTest : public ::testing::Test {
protected:
  void TearDown() override { ResetFormatSettings(); }
};

TEST_F(FloatTextTest, FloatToStrGivesFifteenDigitsAtMost) {
  struct Case {
    double value;
    StringView text;
  };
  // At most 15 significant digits are printed, with trailing zeros dropped, so 0.1+0.2 prints 0,3.
  // Fixed notation holds from 1e14 down to 0.0001. Beyond that an exponent appears, with no plus
  // sign and no padding.
  const Case cases[] = {
      {0.1, u"0,1"},
      {0.1 + 0.2, u"0,3"},
      {1.0 / 3, u"0,333333333333333"},
      {-2.5, u"-2,5"},
      {0, u"0"},
      {123456789.125, u"123456789,125"},
      {1e14, u"100000000000000"},
      {1e15, u"1E15"},
      {1.5e300, u"1,5E300"},
      {0.0001, u"0,0001"},
      {0.00001, u"1E-5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToStr(c.value), c.text) << c.value;
  }
}

TEST_F(FloatTextTest, StrToFloatReadsTheSettingsDecimalSeparator) {
  struct Case {
    StringView text;
    double value;
  };
  // Blanks around the number, a leading or trailing separator and an exponent are all accepted.
  const Case cases[] = {
      {u"1,5", 1.5}, {u" -2,5E3 ", -2500}, {u",5", 0.5}, {u"5,", 5}, {u"+1e-2", 0.01},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrToFloat(c.text), c.value) << ToUtf8(c.text);
  }
  // Rejected are a dot while the separator is a comma, an exponent with no digits, grouping
  // blanks, a second separator, a lone separator, overflow such as 1e400, and letters.
  const StringView invalid[] = {u"", u"1.5", u"1e", u"1 000", u"1,5,", u",", u"1e400", u"abc"};
  for (StringView text : invalid) {
    double value = 0;
    EXPECT_FALSE(TryStrToFloat(text, value)) << ToUtf8(text);
  }
  try {
    StrToFloat(u"abc");
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), u"'abc' is not a valid floating point value");
  }
  // After the separator changes, both reading and writing use the dot.
  FormatSettings().DecimalSeparator = u'.';
  EXPECT_EQ(StrToFloat(u"1.5"), 1.5);
  EXPECT_EQ(FloatToStr(1.5), u"1.5");
}

TEST(StringReplace, ReplacesFirstOrAllWithOrWithoutCase) {
  // Flag 0 replaces only the first match.
  EXPECT_EQ(StringReplace(u"a-b-c", u"-", u"+", 0), u"a+b-c");
  EXPECT_EQ(StringReplace(u"a-b-c", u"-", u"+", rfReplaceAll), u"a+b+c");
  // Without rfIgnoreCase nothing matches. With it Č matches č, so the case folding covers Czech
  // letters.
  EXPECT_EQ(StringReplace(u"Čaj a ČAJ", u"čaj", u"káva", rfReplaceAll), u"Čaj a ČAJ");
  EXPECT_EQ(StringReplace(u"Čaj a ČAJ", u"čaj", u"káva", rfReplaceAll | rfIgnoreCase),
            u"káva a káva");
  // Scanning resumes after the inserted text, so a replacement is never matched again and aa
  // becomes exactly aaaa.
  EXPECT_EQ(StringReplace(u"aa", u"a", u"aa", rfReplaceAll), u"aaaa");
  // An empty pattern leaves the text unchanged.
  EXPECT_EQ(StringReplace(u"abc", u"", u"x", rfReplaceAll), u"abc");
}

TEST(QuotedStr, DoublesApostrophes) {
  EXPECT_EQ(QuotedStr(u"it's"), u"'it''s'");
  EXPECT_EQ(QuotedStr(u""), u"''");
}

TEST(IncludeTrailingPathDelimiter, AddsTheDelimiterOnlyWhereItIsMissing) {
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"/tmp/ikony"), u"/tmp/ikony/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"/tmp/ikony/"), u"/tmp/ikony/");
  // Even empty text gets the delimiter, giving just '/'.
  EXPECT_EQ(IncludeTrailingPathDelimiter(u""), u"/");
}

}  // namespace
}  // namespace plat
