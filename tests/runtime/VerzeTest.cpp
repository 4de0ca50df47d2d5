/*
 * Checks how the plug-in handles versions. It covers the texts a packed version (built by
 * SlozVerzi from a major part and a build part) is written as in each form, the names given to the
 * server's version numbers, and the text comparison of the version stored in the database with the
 * plug-in's own. It also covers the exact query that reads the stored version and the minimum host
 * version the plug-in demands. The pure functions are checked against tables of cases. The
 * database read runs against a simulated host that must be sent the exact query text.
 */
#include <gtest/gtest.h>

#include "hostsim/CallAnswers.h"
#include "hostsim/SimHost.h"
#include "src/runtime/plgKonfigBase.h"
#include "src/runtime/plgVerze.h"
#include "tests/runtime/RuntimeTestPodpora.h"

namespace plg::runtimetest {
namespace {

TEST(VerzeText, EveryKindOfText) {
  struct Pripad {
    uint8_t druh;
    int64_t verze;
    const char16_t* text;
  };
  // ab gives each part distinct hex digits, so each form's output shows which part it came from.
  // vlastni is the plug-in's own version, as OwnVersion confirms.
  const int64_t ab = SlozVerzi(0x0A0B, 0x20231231);
  const int64_t vlastni = SlozVerzi(0x200, 0x20251106);
  // Forms 0 to 6 each give a different text, and any other form, such as 7 or 255, gives an empty
  // one. In form 4 the eight build digits split four and four, so 0x20231231 reads 2023.1231.
  const Pripad pripady[] = {
      {0, ab, u"A.B"},
      {1, ab, u"A"},
      {2, ab, u"B"},
      {3, ab, u"20231231"},
      {4, ab, u"A.B.2023.1231"},
      {5, ab, u"A.B.2023.1231 - UNICODE 12.0"},
      {6, ab, u"0A0B20231231"},
      {7, ab, u""},
      {255, ab, u""},
      {0, vlastni, u"2.0"},
      {4, vlastni, u"2.0.2025.1106"},
      {6, vlastni, u"020020251106"},
      // A build with leading zeros keeps all eight digits.
      {3, SlozVerzi(0x10FF, 0xABCD), u"0000ABCD"},
      {4, SlozVerzi(0x10FF, 0xABCD), u"10.FF.0000.ABCD"},
      // Bits above the major byte show only in the full hexadecimal form.
      {4, SlozVerzi(0x10200, 0x20251106), u"2.0.2025.1106"},
      {6, SlozVerzi(0x10200, 0x20251106), u"1020020251106"},
      {6, 0, u"000000000000"},
  };
  for (const Pripad& p : pripady) {
    // The form is printed as int because a uint8_t would be streamed as a character.
    EXPECT_EQ(FormatujVerzi(p.druh, p.verze), p.text) << int(p.druh) << " " << std::hex << p.verze;
  }
}

TEST(VerzeText, OwnVersion) {
  // Ties the constant to the texts below, so a change of version shows here first.
  EXPECT_EQ(VerzePluginu, SlozVerzi(0x200, 0x20251106));
  EXPECT_EQ(VratVerziPluginu(0), u"2.0");
  EXPECT_EQ(VratVerziPluginu(4), u"2.0.2025.1106");
  EXPECT_EQ(VratVerziPluginu(6), u"020020251106");
}

TEST(VerzeText, ByteWithoutItsLeadingZero) {
  struct Pripad {
    uint8_t bajt;
    const char16_t* text;
  };
  // Uppercase hex without padding: 10 is "A" and 16 is "10", unlike the build part in form 3,
  // which keeps all eight digits.
  const Pripad pripady[] = {{0, u"0"}, {2, u"2"}, {10, u"A"}, {15, u"F"}, {16, u"10"}, {0xA0, u"A0"}, {255, u"FF"}};
  for (const Pripad& p : pripady) EXPECT_EQ(HexBajtu(p.bajt), p.text) << int(p.bajt);
}

// The release names as the host's users know them, newest first.
struct Vydani {
  // The lowest version number that carries the name.
  int32_t prah;
  const char16_t* jmeno;
};
// The entries must stay sorted from the highest threshold down, because the test below takes each
// next entry as the release just before it.
constexpr Vydani VydaniSQLServeru[] = {
    {0x0C000000, u"2014"},        {0x0B0013C2, u"2012 SP2"}, {0x0B000BB8, u"2012 SP1"}, {0x0B000000, u"2012"},
    {0x0A321770, u"2008 R2 SP3"}, {0x0A320FA0, u"2008 R2 SP2"}, {0x0A3209C4, u"2008 R2 SP1"},
    {0x0A320000, u"2008 R2"},     {0x0A001770, u"2008 SP4"}, {0x0A00157C, u"2008 SP3"}, {0x0A000FA0, u"2008 SP2"},
    {0x0A0009E3, u"2008 SP1"},    {0x0A000000, u"2008"},     {0x09000FC3, u"2005 SP3"}, {0x09000BE2, u"2005 SP2"},
    {0x090007FF, u"2005 SP1"},    {0x09000000, u"2005"},     {0x080007F7, u"2000 SP4"}, {0x080002F8, u"2000 SP3"},
    {0x08000216, u"2000 SP2"},    {0x08000180, u"2000 SP1"}, {0x07320000, u"2000"},     {0x07000427, u"7.00 SP4"},
    {0x070003C1, u"7.00 SP3"},    {0x0700034A, u"7.00 SP2"}, {0x070002BB, u"7.00 SP1"},
};

TEST(VerzeSQLServeru, EachReleaseStartsAtItsThreshold) {
  const std::size_t pocet = std::size(VydaniSQLServeru);
  for (std::size_t i = 0; i < pocet; ++i) {
    const Vydani& v = VydaniSQLServeru[i];
    // Below the lowest threshold the name falls back to "7.00", so that is the predecessor of the
    // last entry.
    const String predchozi = i + 1 < pocet ? VydaniSQLServeru[i + 1].jmeno : u"7.00";
    EXPECT_EQ(JmenoSQLServeru(v.prah), u"MS SQL Server " + String(v.jmeno)) << std::hex << v.prah;
    // One below each threshold must still give the previous release, which proves each threshold
    // is the exact first value of its release.
    EXPECT_EQ(JmenoSQLServeru(v.prah - 1), u"MS SQL Server " + predchozi) << std::hex << v.prah - 1;
  }
}

TEST(VerzeSQLServeru, NamedCases) {
  struct Pripad {
    int32_t verze;
    const char16_t* jmeno;
  };
  const Pripad pripady[] = {
      {0x0A320FA0, u"MS SQL Server 2008 R2 SP2"},
      {0x0A320F9F, u"MS SQL Server 2008 R2 SP1"},
      {0x06000000, u"MS SQL Server 7.00"},
      {0x0C000000, u"MS SQL Server 2014"},
      {0x0D000FA0, u"MS SQL Server 2014"},
      {INT32_MAX, u"MS SQL Server 2014"},
      // The comparison is signed: a value with the top bit set lies below every release.
      {INT32_MIN, u"MS SQL Server 7.00"},
      {0, u"MS SQL Server 7.00"},
  };
  // Any value above the newest threshold keeps the newest name, since there is no upper bound.
  for (const Pripad& p : pripady) EXPECT_EQ(JmenoSQLServeru(p.verze), p.jmeno) << std::hex << p.verze;
}

TEST(VerzeVDatabazi, ComparedAsTextWithTheOwnVersion) {
  struct Pripad {
    const char16_t* verzeDB;
    uint8_t vysledek;
  };
  // The texts compare character by character. "1" is newer than "020020251106" because '1' is
  // above '0' in the first place, even though it is shorter. "01002025" is older because '1' is
  // below '2' in the second place. An empty text is older than any other.
  const Pripad pripady[] = {
      {u"020020251106", VerzeShodna},    {u"020020251107", VerzeVDBNovejsi}, {u"020020251105", VerzeVDBStarsi},
      {u"000000000000", VerzeVDBStarsi}, {u"01002025", VerzeVDBStarsi},      {u"", VerzeVDBStarsi},
      {u"1", VerzeVDBNovejsi},           {u"0300", VerzeVDBNovejsi},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(PorovnejVerzi(p.verzeDB), p.vysledek) << plat::ToUtf8(p.verzeDB);
}

class NacteniVerze : public CistyProces {
protected:
  // Both names stand in the text twice at most: the index specifier takes the
  // first argument again, and the last plain one continues with the second.
  static constexpr const char16_t* Dotaz =
      u"IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'PlugLumbra121Tirmalunex')\r"
      u"SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'PlugLumbra121Tirmalunex'\r"
      u"ELSE\r"
      u"SELECT N'000000000000', CAST(0 AS INT)";

  // The base teardown runs only after the check that the simulated database lists nothing as
  // unanswered.
  void TearDown() override {
    EXPECT_TRUE(host_->Database.Unanswered().empty());
    CistyProces::TearDown();
  }

  // Each test gets a fresh simulated host from NovyHost.
  plat::ComPtr<sim::SimHost> host_ = NovyHost();
};

TEST_F(NacteniVerze, SendsTheExactQueryAndReadsItsRow) {
  struct Pripad {
    sim::Variant verze;
    sim::Variant zmenyOK;
    const char16_t* text;
    bool ok;
  };
  // In these cases the flag comes out true only where ZmenyOK is 1. A ZmenyOK of 0, 2 or NULL
  // gives false.
  const Pripad pripady[] = {
      {String(u"020020251106"), int32_t{1}, u"020020251106", true},
      {String(u"010020240101"), int32_t{0}, u"010020240101", false},
      {String(u"020020251106"), int32_t{2}, u"020020251106", false},
      {String(u"020020251106"), plat::Null(), u"020020251106", false},
      // A row without a version is no version, and older than any.
      {plat::Null(), int32_t{1}, u"", true},
      // Without a row for the plug-in the query itself answers the zero version.
      {String(u"000000000000"), int32_t{0}, u"000000000000", false},
  };
  for (const Pripad& p : pripady) {
    // Each case answers with one row. The answer matches only the exact text, so any change to the
    // query's wording fails the read.
    host_->Database.OnExact(Dotaz, sim::SimResult::Row({p.verze, p.zmenyOK}));
    // The flag starts at the opposite of the expected value, which proves that NactiVerziZDB
    // writes it in every case.
    bool zmenyOK = !p.ok;
    EXPECT_EQ(NactiVerziZDB(plg::Tarvos(Rozhrani(host_)), zmenyOK), p.text);
    EXPECT_EQ(zmenyOK, p.ok) << plat::ToUtf8(p.text);
  }
  // Each case opens the query exactly once, and no other query is opened.
  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::OpenSql), std::vector<String>(std::size(pripady), Dotaz));
}

TEST(EfektivniMinimum, TheConfiguredMinimumOfTheHostsMajorVersion) {
  struct Pripad {
    int64_t tarvos;
    int64_t minimum;
  };
  // In these cases, majors 0 and 2 take the 2.0 minimum and majors 3, 0x10 and 0xFF take the 3.0
  // one. The host's minor and build parts never change the choice.
  const Pripad pripady[] = {
      {sim::HostVersion(0, 0, 0), SlozVerzi(0x200, 0x20200100)},
      {sim::HostVersion(2, 0, 0x20200100), SlozVerzi(0x200, 0x20200100)},
      {sim::HostVersion(2, 0xFF, 0xFFFFFFFF), SlozVerzi(0x200, 0x20200100)},
      {sim::HostVersion(3, 0, 0x20170300), SlozVerzi(0x300, 0x20200100)},
      {sim::HostVersion(0x10, 0, 0), SlozVerzi(0x300, 0x20200100)},
      {sim::HostVersion(0xFF, 0, 0), SlozVerzi(0x300, 0x20200100)},
  };
  for (const Pripad& p : pripady) EXPECT_EQ(EfektivniMinimumTarvosu(p.tarvos), p.minimum) << std::hex << p.tarvos;
  // The form-4 text shows the minimum's build part as 2020.0100.
  EXPECT_EQ(FormatujVerzi(4, EfektivniMinimumTarvosu(sim::HostVersion(2, 0, 0))), u"2.0.2020.0100");
  EXPECT_EQ(FormatujVerzi(4, EfektivniMinimumTarvosu(sim::HostVersion(3, 0, 0))), u"3.0.2020.0100");
}

TEST(EfektivniMinimum, ALowerConfiguredMinimumIsRaisedToTheFrameworksFloor) {
  const int64_t nizke = SlozVerzi(0x100, 0x20000101);
  // When both configured minimums lie below the floor, a major-2 host is raised to
  // SlozVerzi(0x200, 0x20150300) and a major-3 host to SlozVerzi(0x300, 0x20170300).
  EXPECT_EQ(EfektivniMinimumTarvosu(sim::HostVersion(2, 5, 0), nizke, nizke), SlozVerzi(0x200, 0x20150300));
  EXPECT_EQ(EfektivniMinimumTarvosu(sim::HostVersion(3, 0, 0), nizke, nizke), SlozVerzi(0x300, 0x20170300));
  const int64_t vysoke = SlozVerzi(0x400, 0x20300101);
  // For a major-2 host the second argument applies, and for a major-4 host the third. A minimum
  // above the floor is returned unchanged.
  EXPECT_EQ(EfektivniMinimumTarvosu(sim::HostVersion(2, 0, 0), vysoke, nizke), vysoke);
  EXPECT_EQ(EfektivniMinimumTarvosu(sim::HostVersion(4, 0, 0), nizke, vysoke), vysoke);
}

}  // namespace
}  // namespace plg::runtimetest
