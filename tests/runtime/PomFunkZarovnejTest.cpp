// The host's code-format settings, read once per process, and typed codes
// normalised by them.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "src/runtime/THGlob.h"
#include "src/runtime/Zarovnani.h"
#include "tests/runtime/PomFunkSimHost.h"

namespace plg {
namespace {

using plat::String;
using plat::Variant;

// The exact statement the simulated database answers; the first test expects the settings to be
// opened with it once and only once.
const String kDotaz = u"SELECT * FROM TabHGlob";

// One settings row as variants, so a case can pass a null or a text instead of a number. The first
// four fields are always present as columns; brace lists in the tests fill the fields in this
// order.
struct Nastaveni {
  Variant DelkaPoziceKV = int32_t{0};
  Variant ZarovnaniPoziceKV = int32_t{0};
  Variant DelkaRegCislaZbozi = int32_t{0};
  Variant ZarovnaniRegCislaZbozi = int32_t{0};
  std::optional<Variant> ZarovnaniOperaceTechPos;  // none: the host's table has no such column
};

// Builds a one-row result with ID 1. The operation column is appended after the others only when
// it is set, so its position varies and the reader has to find it by name.
sim::SimResult TabHGlob(const Nastaveni& n) {
  sim::SimResult r;
  r.Columns = {u"ID", u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi", u"ZarovnaniRegCislaZbozi"};
  r.Rows = {{int32_t{1}, n.DelkaPoziceKV, n.ZarovnaniPoziceKV, n.DelkaRegCislaZbozi, n.ZarovnaniRegCislaZbozi}};
  if (n.ZarovnaniOperaceTechPos) {
    r.Columns.push_back(u"ZarovnaniOperaceTechPos");
    r.Rows[0].push_back(*n.ZarovnaniOperaceTechPos);
  }
  return r;
}

class PomFunkHGlobTest : public pomfunk::SimHostTest {
protected:
  // Resets the process-wide settings before answering. Reading happens only once per process, so
  // without the reset a second call in the same test would keep the first values.
  void Nacti(const Nastaveni& n) {
    ResetHGlob();
    host_->Database.OnExact(kDotaz, TabHGlob(n));
    HGlob().NactiHGlob(tarvos_);
  }
};

TEST_F(PomFunkHGlobTest, ReadsTheSettingsByColumnName) {
  // A text "30" in a numeric column is expected to read as 30.
  Nacti({int32_t{5}, int32_t{2}, Variant(u"30"), int32_t{3}, Variant(int32_t{1})});
  const THGlob& g = HGlob();
  EXPECT_TRUE(g.Nacteno());
  EXPECT_EQ(g.DelkaPoziceKV, 5);
  EXPECT_EQ(g.ZarovnaniPoziceKV, 2);
  EXPECT_EQ(g.DelkaRegCislaZbozi, 30);
  EXPECT_EQ(g.ZarovnaniRegCislaZbozi, 3);
  EXPECT_EQ(g.ZarovnaniOperaceTechPos, 1);
  EXPECT_EQ(Sql(sim::SimEventKind::OpenSql), std::vector<String>{kDotaz});
}

TEST_F(PomFunkHGlobTest, NullSettingsAndAMissingOperationColumnAreZero) {
  // A null value reads as 0, and so does an operation column that is missing altogether.
  Nacti({plat::Null(), plat::Null(), int32_t{8}, plat::Null(), std::nullopt});
  EXPECT_TRUE(HGlob().Nacteno());
  EXPECT_EQ(HGlob().DelkaPoziceKV, 0);
  EXPECT_EQ(HGlob().DelkaRegCislaZbozi, 8);
  EXPECT_EQ(HGlob().ZarovnaniOperaceTechPos, 0);
  // The column is present here but null; that also gives 0.
  Nacti({int32_t{1}, int32_t{1}, int32_t{1}, int32_t{1}, plat::Null()});
  EXPECT_EQ(HGlob().ZarovnaniOperaceTechPos, 0);
}

TEST_F(PomFunkHGlobTest, ReadsOncePerProcessAndNeverWithoutAHost) {
  // An empty host skips the read and leaves the settings unread, so the later read with a host
  // still happens.
  HGlob().NactiHGlob(Tarvos());
  EXPECT_FALSE(HGlob().Nacteno());
  Nacti({int32_t{5}, int32_t{1}, int32_t{6}, int32_t{2}, int32_t{1}});
  // This second answer, all 9s, must be ignored: the values stay at 5 and the log holds one open.
  host_->Database.OnExact(kDotaz, TabHGlob({int32_t{9}, int32_t{9}, int32_t{9}, int32_t{9}, int32_t{9}}));
  HGlob().NactiHGlob(tarvos_);
  EXPECT_EQ(HGlob().DelkaPoziceKV, 5);
  EXPECT_EQ(Sql(sim::SimEventKind::OpenSql).size(), 1u);
}

// A result with columns but no rows must throw with exactly this text and leave the settings
// unread, so a later call can try again.
TEST_F(PomFunkHGlobTest, AnEmptySettingsTableFailsWithAClearTextAndStaysUnread) {
  sim::SimResult prazdna = TabHGlob({});
  prazdna.Rows.clear();
  host_->Database.OnExact(kDotaz, prazdna);
  try {
    HGlob().NactiHGlob(tarvos_);
    ADD_FAILURE() << "settings read from no row";
  } catch (const plat::Exception& e) {
    EXPECT_EQ(e.Message(), u"Tabulka TabHGlob je prázdná: chybí řádek s nastavením Tarvosu.");
  }
  EXPECT_FALSE(HGlob().Nacteno());
}

TEST_F(PomFunkHGlobTest, WithoutSettingsCodesAreOnlyTrimmedAndOperationsPaddedWithBlanks) {
  struct Pripad {
    TZarovnani z;
    const char16_t* text;
    const char16_t* vysledek;
  };
  // The fixture has reset the settings, so every length and alignment is 0. Operations are trimmed
  // and then blank-padded or cut to four characters: " 7 " becomes "   7", and "12345" becomes
  // "1234". All-blank input gives "".
  const Pripad pripady[] = {
      {zrNic, u"  ab ", u"  ab "},       {zrNic, u"", u""},
      {zrTrimOnly, u" ab\t", u"ab"},     {zrTrimOnly, u"   ", u""},
      {zrPoziceKVazby, u" 123456 ", u"123456"},
      {zrRegCis, u" 12 ", u"12"},        {zrOperace, u" 7 ", u"   7"},
      {zrOperace, u"12345", u"1234"},    {zrOperace, u"  ", u""},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(Zarovnej(p.z, p.text), p.vysledek) << p.z << " '" << plat::ToUtf8(p.text) << "'";
  }
}

// A comma is no decimal separator here, though the Czech settings say so.
TEST_F(PomFunkHGlobTest, NumbersAreWholeAndClamped) {
  struct Pripad {
    TZarovnani z;
    const char16_t* text;
    const char16_t* vysledek;
  };
  // "12,7" is not read as a number and gives "0". "-3.9" is cut toward zero to -3. "1e10" clamps
  // to the int32 maximum, but "1e999" gives "0". Bytes clamp to the range 0 to 255, and blank
  // input gives "".
  const Pripad pripady[] = {
      {zrNumber, u"12,7", u"0"},          {zrNumber, u"-3.9", u"-3"},
      {zrNumber, u" 42 ", u"42"},         {zrNumber, u"3.9", u"3"},
      {zrNumber, u"abc", u"0"},           {zrNumber, u"", u""},
      {zrNumber, u"1e10", u"2147483647"}, {zrNumber, u"-1e10", u"-2147483648"},
      {zrNumber, u"1e999", u"0"},         {zrNumber, u"2147483647.9", u"2147483647"},
      {zrByte, u"300", u"255"},           {zrByte, u"-5", u"0"},
      {zrByte, u"7.9", u"7"},             {zrByte, u"12,5", u"0"},
      {zrByte, u" ", u""},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(Zarovnej(p.z, p.text), p.vysledek) << p.z << " '" << plat::ToUtf8(p.text) << "'";
  }
  // This proves the comma results above come from the process's separator really being a comma.
  EXPECT_EQ(plat::FormatSettings().DecimalSeparator, u',');
}

// Settings as numbers; no operation setting means the host's table lacks the column.
Nastaveni N(int32_t delkaKV, int32_t zarovnaniKV, int32_t delkaReg, int32_t zarovnaniReg,
            std::optional<int32_t> zarovnaniOperace = 0) {
  // The operation field starts empty, meaning the column is absent, and is set only when a value
  // is given. The default of 0 therefore means the column is present and holds 0.
  Nastaveni n{delkaKV, zarovnaniKV, delkaReg, zarovnaniReg, std::nullopt};
  if (zarovnaniOperace) n.ZarovnaniOperaceTechPos = *zarovnaniOperace;
  return n;
}

TEST_F(PomFunkHGlobTest, CodesFollowTheHostSettings) {
  struct Pripad {
    Nastaveni nastaveni;
    TZarovnani z;
    const char16_t* text;
    const char16_t* vysledek;
  };
  // Length 5 with alignment 2 pads "abc" with zeros to "00abc". Alignment 1 trims and then
  // blank-pads. Alignment 0 only trims. Longer text is cut to the length, and a length of 0 gives
  // "". For registration numbers, 3 pads zeros on the right ("12000") and 1 leaves "12". For
  // operations, 1 gives "0007", while 2 or a missing column gives blanks.
  const Pripad pripady[] = {
      {N(5, 1, 0, 0), zrPoziceKVazby, u" abc ", u"  abc"},
      {N(5, 2, 0, 0), zrPoziceKVazby, u"abc", u"00abc"},
      {N(5, 0, 0, 0), zrPoziceKVazby, u"abc", u"abc"},
      {N(5, 2, 0, 0), zrPoziceKVazby, u"abcdefg", u"abcde"},
      {N(0, 2, 0, 0), zrPoziceKVazby, u"abc", u""},
      {N(5, 2, 0, 0), zrPoziceKVazby, u"  ", u""},
      {N(0, 0, 5, 2), zrRegCis, u"12", u"00012"},
      {N(0, 0, 5, 3), zrRegCis, u"12", u"12000"},
      {N(0, 0, 5, 1), zrRegCis, u"12", u"12"},
      {N(0, 0, 5, 2), zrRegCis, u"1234567", u"12345"},
      {N(0, 0, 0, 0, 1), zrOperace, u"7", u"0007"},
      {N(0, 0, 0, 0, 2), zrOperace, u"7", u"   7"},
      {N(0, 0, 0, 0, std::nullopt), zrOperace, u"7", u"   7"},
      {N(5, 2, 5, 2, 1), zrNic, u" 7 ", u" 7 "},
  };
  for (const Pripad& p : pripady) {
    // Each case reloads, because the loader resets first.
    Nacti(p.nastaveni);
    EXPECT_EQ(Zarovnej(p.z, p.text), p.vysledek) << p.z << " '" << plat::ToUtf8(p.text) << "'";
  }
}

}  // namespace
}  // namespace plg
