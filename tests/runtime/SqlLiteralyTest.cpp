// Values as T-SQL literals: what the database must read back as the value,
// whatever the user's regional settings are.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "src/plugin/ResetProcesu.h"
#include "src/runtime/SqlLiteraly.h"
#include "tests/support/CteniLiteralu.h"

namespace plg {
namespace {

using plat::String;

class SqlLiteralyTest : public ::testing::Test {
protected:
  void SetUp() override { ResetStavuProcesu(); }
  void TearDown() override { ResetStavuProcesu(); }
};

// The server drops a backslash that stands directly before LF or CR LF
// together with that line break, and reads a doubled backslash before a
// break written twice as one backslash and one break.
TEST_F(SqlLiteralyTest, TheServersReadingOfAConstant) {
  const struct {
    const char16_t* sql;
    const char16_t* hodnota;
  } pripady[] = {
      {u"N'C:\\Import\\\r\ndalší'", u"C:\\Importdalší"},
      {u"N'a\\\nb'", u"ab"},
      {u"N'a\\\rb'", u"a\\\rb"},
      {u"N'a\\\\\r\n\r\nb'", u"a\\\r\nb"},
      {u"'a\\\\\n\nb'", u"a\\\nb"},
      {u"N'O''Neil\\'", u"O'Neil\\"},
  };
  for (const auto& p : pripady) EXPECT_EQ(tvtest::CtiCelySqlLiteral(p.sql), String(p.hodnota)) << plat::ToUtf8(p.sql);
  EXPECT_EQ(tvtest::CtiCelySqlLiteral(u"N'neukončený"), std::nullopt);
  EXPECT_EQ(tvtest::CtiCelySqlLiteral(u"N'a''"), std::nullopt);
  EXPECT_EQ(tvtest::CtiCelySqlLiteral(u"N'a'b"), std::nullopt);
}

// Each text as a Unicode literal and as an 8-bit one: apostrophes doubled, a
// backslash before LF or CR LF doubled with its break written twice, and
// nothing else touched; the server reads either back as the text.
TEST_F(SqlLiteralyTest, TextLiteralsReadBackAsTheText) {
  struct Pripad {
    const char16_t* text;
    const char16_t* vUvozovkach;  // what both literals hold between their apostrophes
  };
  const Pripad pripady[] = {
      {u"", u""},
      {u"abc", u"abc"},
      {u"O'Neil", u"O''Neil"},
      {u"''", u"''''"},
      {u"'; DROP TABLE TabX --", u"''; DROP TABLE TabX --"},
      {u"Žluťoučký kůň\r\n", u"Žluťoučký kůň\r\n"},
      {u"C:\\Import\\\nx", u"C:\\Import\\\\\n\nx"},
      {u"Soubory jsou v C:\\Import\\\r\ndalší řádek", u"Soubory jsou v C:\\Import\\\\\r\n\r\ndalší řádek"},
      {u"\\\\\n\n", u"\\\\\\\n\n\n"},
      {u"C:\\Import\\", u"C:\\Import\\"},
      {u"a\\\rb", u"a\\\rb"},
      {u"a\\\r\rb\\\r", u"a\\\r\rb\\\r"},
      {u"'\\\n'", u"''\\\\\n\n''"},
      {u"\\\r\n\\\n", u"\\\\\r\n\r\n\\\\\n\n"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(plat::ToUtf8(p.text));
    const String n = QuotedStrN(p.text);
    const String a = QuotedStrA(p.text);
    EXPECT_EQ(n, u"N'" + String(p.vUvozovkach) + u"'");
    EXPECT_EQ(a, u"'" + String(p.vUvozovkach) + u"'");
    EXPECT_EQ(SqlUnicodeLiteral(p.text), n);
    EXPECT_EQ(tvtest::CtiCelySqlLiteral(n), String(p.text));
    EXPECT_EQ(tvtest::CtiCelySqlLiteral(a), String(p.text));
  }
}

TEST_F(SqlLiteralyTest, DatesAreDigitsAndNoDateIsNull) {
  const plat::TDateTime den = plat::EncodeDate(2024, 3, 5);
  const plat::TDateTime denSCasem = plat::EncodeDateTime(2024, 3, 5, 23, 59, 58, 0);
  EXPECT_EQ(SqlDateLiteral(den), u"20240305");
  EXPECT_EQ(SqlDateLiteral(denSCasem), u"20240305");
  EXPECT_EQ(SqlDateLiteral(plat::EncodeDate(1, 1, 1)), u"00010101");
  EXPECT_EQ(SqlDateOrNull(den), u"'20240305'");
  EXPECT_EQ(SqlDateOrNull(denSCasem), u"'20240305'");
  EXPECT_EQ(SqlDateOrNull(0), u"NULL");
}

TEST_F(SqlLiteralyTest, DateTimesKeepMillisecondsAndIgnoreRegionalSeparators) {
  plat::FormatSettings().TimeSeparator = u'.';
  plat::FormatSettings().DateSeparator = u'-';
  struct Pripad {
    plat::TDateTime hodnota;
    const char16_t* bezUvozovek;
  };
  const Pripad pripady[] = {
      {plat::EncodeDateTime(2024, 3, 5, 7, 8, 9, 45), u"20240305 07:08:09.045"},
      {plat::EncodeDateTime(1999, 12, 31, 23, 59, 59, 999), u"19991231 23:59:59.999"},
      {plat::EncodeDate(2024, 2, 29), u"20240229 00:00:00.000"},
      {plat::EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), u"18991229 06:00:00.000"},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(SqlDateTimeOrNull(false, p.hodnota), p.bezUvozovek);
    EXPECT_EQ(SqlDateTimeOrNull(true, p.hodnota), u"'" + String(p.bezUvozovek) + u"'");
  }
  EXPECT_EQ(SqlDateTimeOrNull(true, 0), u"NULL");
  EXPECT_EQ(SqlDateTimeOrNull(false, 0), u"NULL");
}

TEST_F(SqlLiteralyTest, OnlyPositiveIdsAreIds) {
  EXPECT_EQ(SqlIdOrNull(1), u"1");
  EXPECT_EQ(SqlIdOrNull(2147483647), u"2147483647");
  EXPECT_EQ(SqlIdOrNull(0), u"NULL");
  EXPECT_EQ(SqlIdOrNull(-5), u"NULL");
  EXPECT_EQ(SqlIdOrNull(std::numeric_limits<int32_t>::min()), u"NULL");
}

// The Czech settings write a decimal comma and group thousands: neither may
// reach SQL.
TEST_F(SqlLiteralyTest, FloatsUseAPointAndNoGrouping) {
  struct Pripad {
    double hodnota;
    const char16_t* literal;
  };
  const Pripad pripady[] = {
      {1234.5, u"1234.5"},        {-0.25, u"-0.25"},      {0, u"0"},
      {1234567, u"1234567"},      {1.0 / 3, u"0.333333333333333"},
      {123456789012345678.0, u"1.23456789012346E17"},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(SqlFloatLiteral(p.hodnota), p.literal) << p.hodnota;
  EXPECT_EQ(plat::FormatSettings().DecimalSeparator, u',');
}

TEST_F(SqlLiteralyTest, NumbersWithoutAFiniteValueAreRefused) {
  for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(SqlFloatLiteral(x), plat::EConvertError);
    EXPECT_THROW(SqlNumberLiteral(u"%.6f", x), plat::EConvertError);
  }
}

TEST_F(SqlLiteralyTest, NumberLiteralFormatsWithAPointAndDropsGrouping) {
  struct Pripad {
    const char16_t* format;
    double hodnota;
    const char16_t* literal;
  };
  const Pripad pripady[] = {
      {u"%.6f", 1234.5, u"1234.500000"},
      {u"%.6f", -0.5, u"-0.500000"},
      {u"%.2n", 1234567.891, u"1234567.89"},
      {u"%.0n", -9876543.0, u"-9876543"},
      {u"%10.2f", 3.14159, u"3.14"},
      {u"%g", 0.001, u"0.001"},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(SqlNumberLiteral(p.format, p.hodnota), p.literal) << plat::ToUtf8(p.format);
  }
}

TEST_F(SqlLiteralyTest, NumberLiteralPutsTheSettingsBackAlsoWhenFormattingFails) {
  plat::FormatSettings().DecimalSeparator = u';';
  plat::FormatSettings().ThousandSeparator = u'_';
  EXPECT_EQ(SqlNumberLiteral(u"%.1f", 2.25), u"2.3");
  EXPECT_THROW(SqlNumberLiteral(u"%d", 2.5), plat::EConvertError);
  EXPECT_THROW(SqlNumberLiteral(u"%.1f %s", 2.5), plat::EConvertError);
  EXPECT_EQ(plat::FormatSettings().DecimalSeparator, u';');
  EXPECT_EQ(plat::FormatSettings().ThousandSeparator, u'_');
}

TEST_F(SqlLiteralyTest, BlobsAreUpperCaseHexadecimal) {
  EXPECT_EQ(SqlBlobLiteral(std::vector<uint8_t>{10, 255}), u"0x0AFF");
  EXPECT_EQ(SqlBlobLiteral(std::vector<uint8_t>{}), u"0x");
  EXPECT_EQ(SqlBlobLiteral(std::vector<uint8_t>{0, 1, 0xAB, 0x5C, 0x27}), u"0x0001AB5C27");
}

TEST_F(SqlLiteralyTest, RemovedCharactersAreOnlyThoseOfTheEightBitSet) {
  TZnaky znaky;
  znaky.set(u'A').set(u'-').set(0xE1);  // 0xE1 is "á"
  // "Ł" (U+0141) and "ǡ" (U+01E1) share their low byte with "A" and "á"; they stay.
  EXPECT_EQ(OdstranZnaky(u"A-ŁáBǡa", znaky), u"ŁBǡa");
  EXPECT_EQ(OdstranZnaky(u"", znaky), u"");
  EXPECT_EQ(OdstranZnaky(u"beze změny", TZnaky()), u"beze změny");
}

TEST_F(SqlLiteralyTest, GuidBecomesItsHexadecimalDigits) {
  EXPECT_EQ(GuidToHexDigits(u"{0D2C9A1B-4E5F-4A6B-8C7D-9E0F1A2B3C4D}"), u"0D2C9A1B4E5F4A6B8C7D9E0F1A2B3C4D");
  EXPECT_EQ(GuidToHexDigits(u"0d2c9a1b4e5f4a6b8c7d9e0f1a2b3c4d"), u"0d2c9a1b4e5f4a6b8c7d9e0f1a2b3c4d");
}

// A name that could end the identifier early or start a new statement is
// bracketed, and a "]" inside it cannot close the brackets. A reserved
// keyword, in whatever case, is bracketed too; a name that only resembles
// one stays plain.
TEST_F(SqlLiteralyTest, NamesThatAreNotIdentifiersAreBracketed) {
  const struct {
    const char16_t* jmeno;
    const char16_t* sql;
  } cases[] = {
      {u"Konfig", u"Konfig"},
      {u"Pocet", u"Pocet"},
      {u"_Db2", u"_Db2"},
      {u"Účetní", u"Účetní"},
      {u"my db", u"[my db]"},
      {u"Po]cet x", u"[Po]]cet x]"},
      {u"2024", u"[2024]"},
      {u"a]b", u"[a]]b]"},
      {u"x];DROP TABLE t--", u"[x]];DROP TABLE t--]"},
      {u"", u"[]"},
      {u"Key", u"[Key]"},
      {u"ORDER", u"[ORDER]"},
      {u"order", u"[order]"},
      {u"Plan", u"[Plan]"},
      {u"ADD", u"[ADD]"},
      {u"WriteText", u"[WriteText]"},
      {u"current_date", u"[current_date]"},
      {u"IDENTITYCOL", u"[IDENTITYCOL]"},
      {u"Identity_Insert", u"[Identity_Insert]"},
      {u"Try_Convert", u"[Try_Convert]"},
      {u"Keys", u"Keys"},
      {u"OrderID", u"OrderID"},
      {u"AD", u"AD"},
      {u"WRITETEXTS", u"WRITETEXTS"},
      {u"CURRENT_", u"CURRENT_"},
      {u"Within", u"Within"},
      {u"Kéy", u"Kéy"},
  };
  for (const auto& c : cases) EXPECT_EQ(SqlIdentifikator(c.jmeno), c.sql) << plat::ToUtf8(c.jmeno);
}

TEST_F(SqlLiteralyTest, WhatIsNotAGuidGivesNoDigits) {
  const char16_t* neGuidy[] = {
      u"1;DROP TABLE x",
      u"{1;DROP TABLE x}",
      u"",
      u"{}",
      u"{0D2C9A1B-4E5F-4A6B-8C7D-9E0F1A2B3C4}",    // 31 digits
      u"{0D2C9A1B-4E5F-4A6B-8C7D-9E0F1A2B3C4DE}",  // 33 digits
      u"{0D2C9A1B-4E5F-4A6B-8C7D-9E0F1A2B3C4G}",
      u"{0D2C9A1B-4E5F-4A6B-8C7D 9E0F1A2B3C4D}",
      u"0D2C9A1B4E5F4A6B8C7D9E0F1A2B3C4D'",
      u"０D2C9A1B4E5F4A6B8C7D9E0F1A2B3C4D",  // a full-width digit
  };
  for (const char16_t* text : neGuidy) {
    EXPECT_THROW(GuidToHexDigits(text), plat::EConvertError) << plat::ToUtf8(text);
  }
}

}  // namespace
}  // namespace plg
