/*
 * Tests Format, which fills a UTF-16 format string from a list of FormatArg values. A specifier is
 * %[index:][-][width][.precision]type, where index, width and precision may be '*' to take them
 * from the arguments. Floats and money follow the process-wide FormatSettings, which the fixture
 * resets after each test. A wrong argument type or a missing argument raises EConvertError, and
 * the message quotes the format string.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"

namespace plat {
namespace {

class FormatTest : public ::testing::Test {
protected:
  void TearDown() override { ResetFormatSettings(); }
};

// actual holds a result already computed while the list is built, so an exception in any Format
// call escapes before any row is checked.
struct Case {
  String actual;
  const char16_t* expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
  // The row number identifies the failing entry, because the loop's EXPECT_EQ cannot otherwise
  // tell the rows apart.
  int row = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(c.actual, c.expected) << "row " << row;
    ++row;
  }
}

TEST_F(FormatTest, IndexSpecifierMovesTheArgumentPosition) {
  // An explicit index also sets where later plain specifiers continue. %1:s takes b and the next
  // %s takes c, and %0:d restarts at the first argument. In %*:s the index 1 is read from the
  // list, which points at x.
  ExpectAll({
      {Format(u"%1:s %s", {u"a", u"b", u"c"}), u"b c"},
      {Format(u"%d %d %0:d %d", {10, 20}), u"10 20 10 20"},
      {Format(u"VALUES(%2:s,%s,%d)", {u"v", u"n", u"cls", u"pub", 1}), u"VALUES(cls,pub,1)"},
      {Format(u"IF OBJECT_ID('tempdb..%s') IS NOT NULL DROP TABLE %0:s", {u"#T"}),
       u"IF OBJECT_ID('tempdb..#T') IS NOT NULL DROP TABLE #T"},
      {Format(u"%*:s", {1, u"x"}), u"x"},
  });
}

TEST_F(FormatTest, IntegersWithPrecisionAreZeroPaddedAndHexIsUpperCase) {
  // Precision on an integer is a minimum digit count, with the zeros placed after any sign. %x
  // prints upper case, the 64-bit and unsigned 64-bit extremes print in full, and %D works like
  // %d.
  ExpectAll({
      {Format(u"%.2d", {5}), u"05"},
      {Format(u"%.2d", {-5}), u"-05"},
      {Format(u"%.0d", {0}), u"0"},
      {Format(u"%.8x", {0x20251106}), u"20251106"},
      {Format(u"%.12x", {int64_t{0x020020251106}}), u"020020251106"},
      {Format(u"%.2x", {10}), u"0A"},
      {Format(u"%x", {0xabcdef}), u"ABCDEF"},
      {Format(u"%d", {INT64_MIN}), u"-9223372036854775808"},
      {Format(u"%d", {UINT64_MAX}), u"18446744073709551615"},
      {Format(u"%u", {3000000000u}), u"3000000000"},
      {Format(u"%D", {7}), u"7"},
  });
}

TEST_F(FormatTest, NegativeValuesKeepTheirWidthUnderUnsignedSpecifiers) {
  // -1 under %u or %x is read at the argument's own width: 32 bits for an int and 64 for an
  // int64_t.
  ExpectAll({
      {Format(u"%u", {-1}), u"4294967295"},
      {Format(u"%x", {-1}), u"FFFFFFFF"},
      {Format(u"%x", {int64_t{-1}}), u"FFFFFFFFFFFFFFFF"},
  });
}

TEST_F(FormatTest, WidthPadsAndMinusJustifiesLeft) {
  // A negative '*' width acts like '-', and precision on %s truncates the text. A width shorter
  // than the text never cuts it. Widths count UTF-16 units, so the five-unit čížek gets one space
  // to reach six.
  ExpectAll({
      {Format(u"[%5d]", {42}), u"[   42]"},
      {Format(u"[%-5d]", {42}), u"[42   ]"},
      {Format(u"[%*d]", {5, 42}), u"[   42]"},
      {Format(u"[%-*d]", {5, 42}), u"[42   ]"},
      {Format(u"[%*d]", {-5, 42}), u"[42   ]"},
      {Format(u"[%.*d]", {3, 7}), u"[007]"},
      {Format(u"[%6.3d]", {7}), u"[   007]"},
      {Format(u"[%.3s]", {u"abcdef"}), u"[abc]"},
      {Format(u"[%6s]", {u"čížek"}), u"[ čížek]"},
      {Format(u"[%-7s]", {u"kůň"}), u"[kůň    ]"},
      {Format(u"[%2s]", {u"dlouhý"}), u"[dlouhý]"},
  });
}

TEST_F(FormatTest, TextArgumentsAreNeverInterpreted) {
  const String message = u"Hláška \"%s\" (pozice %d) v plgHlasky.GplgHlasky - nesedí self-check !";
  // Only the format string is scanned for specifiers. Percent signs inside arguments are copied as
  // they are, and %% in the format gives a single percent.
  ExpectAll({
      {Format(message, {u"Příliš žluťoučký kůň", 5}),
       u"Hláška \"Příliš žluťoučký kůň\" (pozice 5) v plgHlasky.GplgHlasky - nesedí self-check !"},
      {Format(u"%s", {u"%d %s %n %%"}), u"%d %s %n %%"},
      {Format(u"100%% %s", {String(u"hotovo")}), u"100% hotovo"},
      {Format(u"DECLARE @ID INT\rSET @ID = %s\r%s", {u"%s", u""}), u"DECLARE @ID INT\rSET @ID = %s\r"},
  });
}

TEST_F(FormatTest, FloatsFollowTheCzechSettings) {
  // The defaults use a comma as the decimal separator and a no-break space for thousands. %f
  // without precision gives two decimals, and halves round away from zero (2.5 gives 3, -0.125
  // gives -0,13). A result that rounds to zero loses its sign. %e shows a signed three-digit
  // exponent, with precision counting significant digits, and %m appends the currency.
  ExpectAll({
      {Format(u"%.1f", {36.0}), u"36,0"},
      {Format(u"%.6f", {1234.5}), u"1234,500000"},
      {Format(u"%f", {-0.125}), u"-0,13"},
      {Format(u"%.0f", {2.5}), u"3"},
      {Format(u"%.2f", {-0.001}), u"0,00"},
      {Format(u"%e", {1.5}), u"1,50000000000000E+000"},
      {Format(u"%.3e", {-12345.678}), u"-1,23E+004"},
      {Format(u"%g", {0.5}), u"0,5"},
      {Format(u"%g", {1e20}), u"1E020"},
      {Format(u"%n", {1234567.891}), u"1\u00A0234\u00A0567,89"},
      {Format(u"%.0n", {-999.5}), u"-1\u00A0000"},
      {Format(u"%m", {1234.5}), u"1\u00A0234,50 Kč"},
      {Format(u"%m", {-5.0}), u"-5,00 Kč"},
  });
}

TEST_F(FormatTest, ChangedSettingsApplyToTheNextCall) {
  // Settings are read at each call, so changes apply at once and the reset restores the comma.
  FormatSettings().DecimalSeparator = u'.';
  FormatSettings().ThousandSeparator = u',';
  ExpectAll({
      {Format(u"%.6f", {1234.5}), u"1234.500000"},
      {Format(u"%n", {1234567.5}), u"1,234,567.50"},
  });
  ResetFormatSettings();
  EXPECT_EQ(Format(u"%.1f", {0.5}), u"0,5");
}

TEST_F(FormatTest, PointerIsFullWidthUpperCaseHex) {
  const void* pointer = reinterpret_cast<const void*>(uintptr_t{0xBEEF});
  // %p prints the full pointer width at two hex digits per byte. On a 64-bit build that is 16
  // digits, so the expected text is 12 zeros followed by BEEF.
  EXPECT_EQ(Format(u"%p", {pointer}), String(sizeof(void*) * 2 - 4, u'0') + u"BEEF");
}

// Requires Format to throw EConvertError with exactly the given message. Any other exception type
// escapes and fails the test.
void ExpectFormatError(StringView format, std::initializer_list<FormatArg> args, StringView message) {
  try {
    Format(format, args);
    ADD_FAILURE() << "no exception for " << ToUtf8(format);
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), message);
  }
}

TEST_F(FormatTest, MismatchedOrMissingArgumentRaisesConvertError) {
  // Type errors quote the format from its start, including any text before the specifier.
  const String invalid = u"' invalid or incompatible with argument";
  ExpectFormatError(u"%d", {u"abc"}, u"Format '%d" + invalid);
  ExpectFormatError(u"číslo %s", {5}, u"Format 'číslo %s" + invalid);
  ExpectFormatError(u"%f", {5}, u"Format '%f" + invalid);
  ExpectFormatError(u"%d", {1.5}, u"Format '%d" + invalid);
  ExpectFormatError(u"%x", {u"FF"}, u"Format '%x" + invalid);
  // '*' must take an integer, %k is not a known type, and a lone trailing % is a format error too.
  // The last two rows use a separate message for missing arguments, which %3:s hits by pointing
  // past two arguments.
  ExpectFormatError(u"%*d", {u"x", 1}, u"Format '%*d" + invalid);
  ExpectFormatError(u"%k", {1}, u"Format '%k" + invalid);
  ExpectFormatError(u"50%", {}, u"Format '50%" + invalid);
  ExpectFormatError(u"%s %s", {u"a"}, u"No argument for format '%s %s'");
  ExpectFormatError(u"%3:s", {u"a", u"b"}, u"No argument for format '%3:s'");
}

}  // namespace
}  // namespace plat
