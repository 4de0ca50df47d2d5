// The general routines: texts, numbers typed by users, dates typed in short,
// value choices, conversion lists, captions from the host and the module path.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "src/runtime/CestaModulu.h"
#include "src/runtime/Cisla.h"
#include "src/runtime/DatumDMY.h"
#include "src/runtime/KonverzniSeznam.h"
#include "src/runtime/Popisky.h"
#include "src/runtime/Texty.h"
#include "src/runtime/VolbaHodnoty.h"
#include "tests/runtime/PomFunkSimHost.h"

namespace plg {
namespace {

using plat::String;
using plat::Variant;
using PomFunkObecneTest = pomfunk::SimHostTest;

TEST_F(PomFunkObecneTest, LineBreaksAreReplacedOnce) {
  // "\r\n" and a lone "\r" are replaced, but a lone "\n" is kept, as "c\nd" shows.
  EXPECT_EQ(ReplaceLineBreaks(u"a\r\nb\rc\nd\r", u" | "), u"a | b | c\nd | ");
  // A replacement that is itself a line break is not replaced again.
  EXPECT_EQ(ReplaceLineBreaks(u"a\r\nb\rc", u"\r\n"), u"a\r\nb\r\nc");
  // "\r\r\n" is read as a lone "\r" followed by "\r\n", so both breaks disappear.
  EXPECT_EQ(ReplaceLineBreaks(u"\r\r\n", u""), u"");
  EXPECT_EQ(ReplaceLineBreaks(u"", u"x"), u"");
}

TEST_F(PomFunkObecneTest, RepeatAndJoin) {
  EXPECT_EQ(RepeatChar(3, u'ž'), u"žžž");
  EXPECT_EQ(RepeatChar(0, u'-'), u"");
  // A count of zero or less gives an empty text.
  EXPECT_EQ(RepeatChar(-2, u'-'), u"");
  EXPECT_EQ(JoinNonEmpty(u" a ", u"b", u", "), u" a , b");
  // A blank second part suppresses the separator but is still appended. Non-blank parts are not
  // trimmed.
  EXPECT_EQ(JoinNonEmpty(u"a", u"  ", u", "), u"a  ");
  EXPECT_EQ(JoinNonEmpty(u"", u"b", u", "), u"b");
  EXPECT_EQ(IfThenStr(true, u"a", u"b"), u"a");
  EXPECT_EQ(IfThenStr(false, u"a", u"b"), u"b");
}

TEST_F(PomFunkObecneTest, NullOrEmptyAndTheirDefaults) {
  EXPECT_TRUE(IsNullOrEmpty(plat::Null()));
  EXPECT_TRUE(IsNullOrEmpty(plat::Unassigned()));
  // Only null and unassigned count as empty; an empty string and 0 do not.
  EXPECT_FALSE(IsNullOrEmpty(Variant(u"")));
  EXPECT_FALSE(IsNullOrEmpty(Variant(int32_t{0})));
  EXPECT_EQ(Nvl(plat::Null(), int32_t{5}).AsInteger(), 5);
  EXPECT_EQ(Nvl(plat::Unassigned(), Variant(u"x")).AsString(), u"x");
  EXPECT_EQ(Nvl(int32_t{0}, int32_t{5}).AsInteger(), 0);
  EXPECT_TRUE(plat::VarIsNull(IfThenVar(true, plat::Null(), int32_t{1})));
  EXPECT_EQ(IfThenVar(false, plat::Null(), int32_t{1}).AsInteger(), 1);
}

TEST_F(PomFunkObecneTest, IntegersWithADefaultText) {
  struct Pripad {
    const char16_t* text;
    const char16_t* vychozi;
    bool ok;
    int32_t hodnota;
  };
  // The text is trimmed. An empty or blank text falls back to the default text, which is then
  // parsed itself, so an empty default fails. On failure the output becomes 0, as the -99 starting
  // value shows. A decimal comma is refused.
  const Pripad pripady[] = {
      {u" 12 ", u"0", true, 12},  {u"", u"0", true, 0},    {u"  ", u"7", true, 7},
      {u"", u"", false, 0},       {u"12a", u"0", false, 0}, {u"-4", u"", true, -4},
      {u"1,5", u"", false, 0},    {u"x", u"9", false, 0},
  };
  for (const Pripad& p : pripady) {
    int32_t hodnota = -99;
    EXPECT_EQ(TryStrToIntDefText(p.text, hodnota, p.vychozi), p.ok) << plat::ToUtf8(p.text);
    EXPECT_EQ(hodnota, p.hodnota) << plat::ToUtf8(p.text);
  }
}

TEST_F(PomFunkObecneTest, FloatsWithACommaOrAPoint) {
  struct Pripad {
    const char16_t* text;
    const char16_t* vychozi;
    bool ok;
    double hodnota;
  };
  // A comma and a point are both accepted as the decimal separator. Two separators fail, as does a
  // space used as a thousands separator. StrToFloatDefText gives the same value, or 0 on failure.
  const Pripad pripady[] = {
      {u"1,5", u"", true, 1.5},      {u"1.5", u"", true, 1.5},       {u" -0,25 ", u"", true, -0.25},
      {u"", u"2,5", true, 2.5},      {u"", u"", false, 0},           {u"1,5,5", u"", false, 0},
      {u"1 000,5", u"", false, 0},   {u"abc", u"1", false, 0},       {u"7", u"", true, 7},
  };
  for (const Pripad& p : pripady) {
    double hodnota = -99;
    EXPECT_EQ(TryStrToFloatDefText(p.text, hodnota, p.vychozi), p.ok) << plat::ToUtf8(p.text);
    EXPECT_DOUBLE_EQ(hodnota, p.hodnota) << plat::ToUtf8(p.text);
    EXPECT_DOUBLE_EQ(StrToFloatDefText(p.text, p.vychozi), p.hodnota) << plat::ToUtf8(p.text);
  }
  // Parsing with a point does not change the global decimal separator, which stays a comma.
  EXPECT_EQ(plat::FormatSettings().DecimalSeparator, u',');
}

TEST_F(PomFunkObecneTest, RoundingGoesAwayFromZeroOrCuts) {
  struct Pripad {
    int32_t cislic;
    bool oriznout;
    double x;
    double vysledek;
  };
  // Halves round away from zero: -1.25 gives -1.3, and 2.5 gives 3. With oriznout the value is cut
  // toward zero: -1.25 gives -1.2, and 2.9 gives 2. A digit count of -1 rounds to tens, so 1235
  // gives 1240. 1.0005 still reaches 1.001.
  const Pripad pripady[] = {
      {1, false, -1.25, -1.3}, {1, true, -1.25, -1.2}, {0, false, 2.5, 3},   {0, false, -2.5, -3},
      {0, true, 2.9, 2},       {2, false, 0, 0},       {-1, false, 1235, 1240}, {3, false, 1.0005, 1.001},
  };
  for (const Pripad& p : pripady) {
    EXPECT_DOUBLE_EQ(RoundToDigits(p.cislic, p.oriznout, p.x), p.vysledek) << p.x << " to " << p.cislic;
  }
}

TEST_F(PomFunkObecneTest, ShortDatesTakeTheCurrentYearAndTwoDigitYears) {
  // The clock is fixed at 15 June 2031, so a date without a year falls in 2031.
  plat::SetClock([] { return plat::EncodeDateTime(2031, 6, 15, 10, 0, 0, 0); });
  struct Pripad {
    const char16_t* text;
    plat::TDateTime datum;
  };
  // Two-digit years 0 to 50 fall in the 2000s and 51 to 99 in the 1900s. Three-digit and
  // four-digit years are kept as written. Blanks around the parts are ignored, and so are parts
  // after the year. Impossible dates, such as 31 February or 29 February 2023, give 0.
  const Pripad pripady[] = {
      {u"5.3.50", plat::EncodeDate(2050, 3, 5)},    {u"5.3.51", plat::EncodeDate(1951, 3, 5)},
      {u"5.3.0", plat::EncodeDate(2000, 3, 5)},     {u"5.3.99", plat::EncodeDate(1999, 3, 5)},
      {u"5.3", plat::EncodeDate(2031, 3, 5)},       {u"5.3.", plat::EncodeDate(2031, 3, 5)},
      {u" 05 . 03 . 2024 ", plat::EncodeDate(2024, 3, 5)},
      {u"5.3.100", plat::EncodeDate(100, 3, 5)},    {u"5.3.2024.9", plat::EncodeDate(2024, 3, 5)},
      {u"31.2.2024", 0}, {u"29.2.23", 0},           {u"29.2.24", plat::EncodeDate(2024, 2, 29)},
      {u"5", 0},         {u"", 0},                  {u"x.3.2024", 0},
      {u"5.13.2024", 0},
      // A year that is no number is the current year, not year 0.
      {u"5.3.abc", plat::EncodeDate(2031, 3, 5)}, {u"5.3.20x", plat::EncodeDate(2031, 3, 5)},
      {u"5.3.  ", plat::EncodeDate(2031, 3, 5)},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(ParseDateDMY(p.text), p.datum) << plat::ToUtf8(p.text);
}

TEST_F(PomFunkObecneTest, ConversionListIsTurnedRound) {
  // Lines end at "\r\n", "\r" or "\n". Each line is swapped around its first "=", so "2=a=b"
  // becomes "a=b=2", and a line without "=" becomes "text=". The lookup by name ignores case.
  const auto seznam = ObratSeznamKonverze(u"0=Ne\r\n1=Ano\rNULL=(není)\nbez rovnítka\r\n2=a=b");
  ASSERT_EQ(seznam->Count(), 5);
  const String cekane[] = {u"Ne=0", u"Ano=1", u"(není)=NULL", u"bez rovnítka=", u"a=b=2"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ((*seznam)[i], cekane[i]);
  EXPECT_EQ(seznam->Values(u"ano"), u"1");
  EXPECT_EQ(ObratSeznamKonverze(u"")->Count(), 0);
}

// The simulated host answers with the attribute name it was asked for.
TEST_F(PomFunkObecneTest, CaptionAsksForTheAttributeTheCaptionNames) {
  // The caption is trimmed and its "&" and ":" are removed, so this caption asks for the
  // CisloZakazky attribute.
  EXPECT_EQ(PrelozenyPopisek(tarvos_, u" &Cislo:Zakazky: ", u"TabZakazka"), u"TabZakazka.CisloZakazky");
}

TEST_F(PomFunkObecneTest, ModulePathIsTheFileHoldingThePluginCode) {
  // Here the plug-in's code is linked into the test program itself.
  const std::filesystem::path cesta(plat::ToUtf8(CestaModulu()));
  // /proc/self/exe is the running program on Linux. equivalent compares the files the two paths
  // name, not their spellings.
  EXPECT_TRUE(std::filesystem::equivalent(cesta, "/proc/self/exe")) << cesta;
}

}  // namespace
}  // namespace plg
