// A host call up to its command: the version checks and the built-in commands
// of the host's plug-in list.
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "src/plugin/plgMain.h"
#include "tests/plugin/PluginTestPodpora.h"

namespace plg::plugintest {
namespace {

// Number of the host's plug-in list overview; only there do the negative command numbers act as
// built-in commands.
constexpr int32_t SeznamPluginu = 871;
// The lowest SqlServerVersion the plug-in accepts; one less is refused with the SQL Server text.
constexpr int32_t MinimumSQL = 0x0C000000;

String VDatabaziStarsi(const String& verzeDB) {
  // The plug-in's own version appears as 020020251106; a database with no row shows as
  // 000000000000 in the same text.
  return u"\r\rVerze pluginu je vyšší než verze v databázi!\r\001Je třeba spustit instalaci pluginu!\001\r\r"
         u"Verze v DB: " +
         verzeDB + u"\rVerze pluginu: 020020251106";
}

class BehVerze : public VolaniPluginu {};

// Every refusal of steps SQL Server, host, installed version: the call fails
// with the exact text, runs no command and leaves nothing behind.
TEST_F(BehVerze, RefusedCalls) {
  struct Pripad {
    const char* popis;
    sim::CallSetup setup;
    int64_t verzeTarvosu;
    int32_t verzeSQL;
    String text;  // after the public and system names
  };
  // Builds a call setup from the version the database holds and its completion flag, which
  // defaults to complete.
  const auto setup = [](String verze, bool ok = true) {
    sim::CallSetup s;
    s.InstalledVersion = std::move(verze);
    s.ChangesOK = ok;
    return s;
  };
  // This host version is above both host minima, so only the other checks can refuse it.
  const int64_t tarvos = sim::HostVersion(3, 0, 0x20251101);
  // The last two cases fail more than one check and expect only the text of the earliest check;
  // the host cases lie just below the minimum that ExactMinimaPass accepts.
  const Pripad pripady[] = {
      {"older version in the database", setup(u"010020240101"), tarvos, MinimumSQL,
       VDatabaziStarsi(u"010020240101")},
      {"no row in the database", setup(u""), tarvos, MinimumSQL, VDatabaziStarsi(u"000000000000")},
      {"newer version in the database", setup(u"020020251107"), tarvos, MinimumSQL,
       u"\r\rVerze pluginu je nižší než verze v databázi!\r\rVerze v DB: 020020251107\rVerze pluginu: 020020251106"},
      {"unfinished installation", setup(u"020020251106", false), tarvos, MinimumSQL,
       u"\r\rPři minulé instalaci nebyly korektně provedeny všechny změny!\r\001Je třeba spustit instalaci pluginu!\001"},
      {"host 2 below its minimum", setup(u"020020251106"), sim::HostVersion(2, 0, 0x201FFFFF), MinimumSQL,
       u"\r\rPlugin vyžaduje minimální verzi Tarvosu \0012.0.2020.0100\001 !"},
      {"host 3 below its minimum", setup(u"020020251106"), sim::HostVersion(3, 0, 0x20200000), MinimumSQL,
       u"\r\rPlugin vyžaduje minimální verzi Tarvosu \0013.0.2020.0100\001 !"},
      {"SQL Server below the minimum", setup(u"020020251106"), tarvos, MinimumSQL - 1,
       u"\r\rPlugin vyžaduje MS SQL Server verze minimálně \001MS SQL Server 2014\001!"},
      {"SQL Server checked before the host", setup(u""), sim::HostVersion(2, 0, 0), 0x0A000000,
       u"\r\rPlugin vyžaduje MS SQL Server verze minimálně \001MS SQL Server 2014\001!"},
      {"host checked before the installed version", setup(u""), sim::HostVersion(2, 0, 0), MinimumSQL,
       u"\r\rPlugin vyžaduje minimální verzi Tarvosu \0012.0.2020.0100\001 !"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    Nastav(p.setup);
    host_->State.BrowseId = 59;
    host_->State.CommandId = 1234;
    host_->State.Version = p.verzeTarvosu;
    host_->State.SqlServerVersion = p.verzeSQL;
    // A window lock is taken before each call, so the check below shows that the refusal releases
    // it.
    plat::LockWindowUpdate(0x4711);
    // Every refusal starts with the plug-in's public name followed by its system name in
    // parentheses.
    EXPECT_EQ(Spust(), PluginKonfig().PluginVerejneJmeno() + u" (PlugLumbra121Tirmalunex)" + p.text);
    EXPECT_EQ(SpravceTarvosu().Pocet(), 0);
    EXPECT_EQ(plat::LockedWindow(), 0);
  }
  // No case reaches the command lookup in TabExtKom, and none opens a window.
  EXPECT_FALSE(DotazNa(u"TabExtKom"));
  EXPECT_TRUE(okna_.empty());
}

TEST_F(BehVerze, VersionChecksAreSkippedWhenTheyFailEarlier) {
  host_->State.SqlServerVersion = MinimumSQL - 1;
  // A SQL Server version that is too old stops the call before the installed version is read from
  // TabPluginInfo.
  EXPECT_NE(Spust(), u"");
  EXPECT_FALSE(DotazNa(u"TabPluginInfo"));
}

TEST_F(BehVerze, ExactMinimaPass) {
  struct Pripad {
    int64_t tarvos;
    int32_t sql;
  };
  // A host major version above 3 passes with no further minimum.
  const Pripad pripady[] = {
      {sim::HostVersion(2, 0, 0x20200100), MinimumSQL},
      {sim::HostVersion(3, 0, 0x20200100), MinimumSQL},
      {sim::HostVersion(3, 0, 0x20200100), 0x7FFFFFFF},
      {sim::HostVersion(0x10, 0, 0), MinimumSQL},
  };
  // Command 0 runs no command, so an empty result means that every check passed.
  host_->State.CommandId = 0;
  for (const Pripad& p : pripady) {
    host_->State.Version = p.tarvos;
    host_->State.SqlServerVersion = p.sql;
    EXPECT_EQ(Spust(), u"") << std::hex << p.tarvos << " " << p.sql;
  }
}

TEST_F(BehVerze, CommandsZeroAndMinusFourReachTheHooksAndNothingElse) {
  // Commands 0 and -4 pass the checks and then do nothing visible: no command lookup, no message,
  // no error, no window.
  for (int32_t prikaz : {0, -4}) {
    host_->State.CommandId = prikaz;
    host_->Log.Clear();
    EXPECT_EQ(Spust(), u"") << prikaz;
    EXPECT_FALSE(DotazNa(u"TabExtKom")) << prikaz;
    EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ShowMessage).empty());
    EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ShowError).empty());
  }
  EXPECT_TRUE(okna_.empty());
}

// The database holds no installation and the servers are too old: the
// commands that need no installed version still answer.
class SeznamPluginuBezInstalace : public BehVerze {
protected:
  void SetUp() override {
    BehVerze::SetUp();
    sim::CallSetup s;
    s.InstalledVersion = u"";
    Nastav(s);
    host_->State.BrowseId = SeznamPluginu;
    // Both servers fall below their minima and no version is installed, so only commands that skip
    // every check can answer.
    host_->State.Version = sim::HostVersion(2, 0, 0);
    host_->State.SqlServerVersion = 0x0A000000;
  }
};

TEST_F(SeznamPluginuBezInstalace, UninstallOnlyTellsItIsNotSupported) {
  host_->State.CommandId = -7;
  // Uninstall (-7) answers with a message and runs no version check.
  EXPECT_EQ(Spust(), u"");
  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ShowMessage),
            std::vector<String>{u"Tento plugin nepodporuje automatickou odinstalaci."});
  EXPECT_FALSE(DotazNa(u"TabPluginInfo"));
  EXPECT_TRUE(okna_.empty());
}

TEST_F(SeznamPluginuBezInstalace, WindowsOfThePluginList) {
  struct Pripad {
    int32_t prikaz;
    const char16_t* okno;
  };
  // Commands -2, -5 and -6 open their windows even though every check would fail.
  const Pripad pripady[] = {{-2, u"OPluginu"}, {-5, u"PrekladyNaWeb"}, {-6, u"PrekladyDoDLL"}};
  for (const Pripad& p : pripady) {
    okna_.clear();
    host_->State.CommandId = p.prikaz;
    EXPECT_EQ(Spust(), u"") << p.prikaz;
    EXPECT_EQ(okna_, std::vector<String>{p.okno}) << p.prikaz;
  }
  EXPECT_FALSE(DotazNa(u"TabPluginInfo"));
  EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ShowMessage).empty());
}

TEST_F(SeznamPluginuBezInstalace, InstallerNeedsTheServerChecksToPass) {
  struct Pripad {
    int64_t tarvos;
    int32_t sql;
    String text;
  };
  const Pripad pripady[] = {
      {sim::HostVersion(3, 0, 0x20251101), 0x0A000000,
       u"Plugin vyžaduje MS SQL Server verze minimálně \001MS SQL Server 2014\001!"},
      {sim::HostVersion(2, 0, 0), MinimumSQL, u"Plugin vyžaduje minimální verzi Tarvosu \0012.0.2020.0100\001 !"},
  };
  for (const Pripad& p : pripady) {
    host_->State.Version = p.tarvos;
    host_->State.SqlServerVersion = p.sql;
    for (int32_t prikaz : {-1, -3}) {
      host_->State.CommandId = prikaz;
      // The installer commands -1 and -3 still need the SQL Server and host checks to pass; each
      // failing check refuses them with its text after the header.
      EXPECT_EQ(Spust(), Hlavicka() + p.text) << prikaz;
    }
  }
  EXPECT_TRUE(okna_.empty());
  // A refused silent install does not switch silent mode on.
  EXPECT_FALSE(JeTichyRezim());
}

class InstalacniPrikazy : public BehVerze {
protected:
  void SetUp() override {
    BehVerze::SetUp();
    host_->State.BrowseId = SeznamPluginu;
  }
};

// The installer opens whatever the database holds, unless its version is newer.
TEST_F(InstalacniPrikazy, OpenTheInstallerForAnyStateButANewerVersion) {
  struct Pripad {
    const char* popis;
    String verze;
    bool zmenyOK;
  };
  const Pripad pripady[] = {
      {"same version", u"020020251106", true},
      {"older version", u"010020240101", true},
      {"no row", u"", false},
      {"unfinished installation", u"020020251106", false},
  };
  for (const Pripad& p : pripady) {
    for (int32_t prikaz : {-1, -3}) {
      SCOPED_TRACE(::testing::Message() << p.popis << " " << prikaz);
      sim::CallSetup s;
      s.InstalledVersion = p.verze;
      s.ChangesOK = p.zmenyOK;
      Nastav(s);
      okna_.clear();
      tichyPriInstalaci_.clear();
      host_->State.CommandId = prikaz;
      EXPECT_EQ(Spust(), u"");
      EXPECT_EQ(okna_, std::vector<String>{u"Instalace"});
      // Only -3 asks the installer for silent mode.
      EXPECT_EQ(tichyPriInstalaci_, std::vector<bool>{prikaz == -3});
    }
  }
  EXPECT_FALSE(DotazNa(u"TabExtKom"));
}

// A NULL completion flag is an unfinished installation: commands are refused
// with that text, and the installer, which repairs it, still opens.
TEST_F(BehVerze, ANullCompletionFlagIsAnUnfinishedInstallation) {
  // The installed-version query answers with the current version but a NULL flag.
  host_->Database.OnExact(sim::InstalledVersionQuery(),
                          sim::SimResult::Row({String(u"020020251106"), plat::Null()}));
  host_->State.BrowseId = 59;
  host_->State.CommandId = 1234;
  EXPECT_EQ(Spust(), Hlavicka() + u"Při minulé instalaci nebyly korektně provedeny všechny změny!\r"
                                  u"\001Je třeba spustit instalaci pluginu!\001");
  EXPECT_FALSE(DotazNa(u"TabExtKom"));

  // On the plug-in list both installer commands still open the installer.
  host_->State.BrowseId = SeznamPluginu;
  for (int32_t prikaz : {-1, -3}) {
    host_->State.CommandId = prikaz;
    EXPECT_EQ(Spust(), u"") << prikaz;
  }
  EXPECT_EQ(okna_, (std::vector<String>{u"Instalace", u"Instalace"}));
}

TEST_F(InstalacniPrikazy, ANewerVersionInTheDatabaseRefusesTheInstaller) {
  sim::CallSetup s;
  s.InstalledVersion = u"020020251107";
  Nastav(s);
  for (int32_t prikaz : {-1, -3}) {
    host_->State.CommandId = prikaz;
    // A newer version in the database refuses both installer commands with the same text that
    // other commands get.
    EXPECT_EQ(Spust(), Hlavicka() +
                           u"Verze pluginu je nižší než verze v databázi!\r\rVerze v DB: 020020251107\r"
                           u"Verze pluginu: 020020251106")
        << prikaz;
  }
  EXPECT_TRUE(okna_.empty());
}

// -3 sets silent mode and -1 clears it, so the mode always reflects the last install command.
TEST_F(InstalacniPrikazy, SilentModeFollowsTheLastInstallCommand) {
  EXPECT_FALSE(JeTichyRezim());
  host_->State.CommandId = -3;
  ASSERT_EQ(Spust(), u"");
  EXPECT_TRUE(JeTichyRezim());
  host_->State.CommandId = -1;
  ASSERT_EQ(Spust(), u"");
  EXPECT_FALSE(JeTichyRezim());
  EXPECT_EQ(tichyPriInstalaci_, (std::vector<bool>{true, false}));
}

// Outside the plug-in list the built-in numbers are rows of the host's command
// table like any other.
TEST_F(BehVerze, BuiltInNumbersFromAnotherOverviewAreLookedUpAsCommands) {
  host_->State.BrowseId = 59;
  // From overview 59 the negative numbers are looked up in TabExtKom with the number in the WHERE
  // clause; an empty result runs nothing and opens no window.
  for (int32_t prikaz : {-1, -2, -3, -5, -6, -7}) {
    host_->State.CommandId = prikaz;
    host_->Database.OnExact(
        plat::Format(u"SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))\rFROM TabExtKom WHERE ID=%d",
                     {prikaz}),
        sim::SimResult::Empty({u"GUID"}));
    EXPECT_EQ(Spust(), u"") << prikaz;
  }
  EXPECT_TRUE(okna_.empty());
  EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ShowMessage).empty());
}

TEST(TichyParametr, RecognisedOnTheHostsCommandLine) {
  struct Pripad {
    std::vector<String> prikazovaRadka;
    bool ticha;
  };
  // The switch is any parameter after the program that starts with a single '-' or '/' followed by
  // "xx" in any letter case; text after it is allowed ("/xXmore"), but a doubled prefix or a
  // missing prefix is not.
  const Pripad pripady[] = {
      {{u"tarvos", u"-xx"}, true},
      {{u"tarvos", u"/XX"}, true},
      {{u"tarvos", u"/xXmore"}, true},
      {{u"tarvos", u"/db:ucetni", u"-XX"}, true},
      {{u"tarvos", u"-x"}, false},
      {{u"tarvos", u"xx"}, false},
      {{u"tarvos", u"-XY"}, false},
      {{u"tarvos", u"XXX"}, false},
      {{u"tarvos", u"--XX"}, false},
      {{u"tarvos"}, false},
      // The program itself is no parameter.
      {{u"-xx"}, false},
  };
  for (const Pripad& p : pripady) {
    // Process state is reset for each case so that an earlier case's silent mode does not carry
    // over; the reset after the loop lets later tests start without it.
    ResetStavuProcesu();
    plat::SetCommandLine(p.prikazovaRadka);
    EXPECT_EQ(JeTichyParametr(), p.ticha) << plat::ToUtf8(p.prikazovaRadka.back());
    EXPECT_EQ(JeTichyRezim(), p.ticha) << plat::ToUtf8(p.prikazovaRadka.back());
  }
  ResetStavuProcesu();
}

TEST_F(InstalacniPrikazy, TheCommandLineKeepsSilentModeAfterAnAttendedInstall) {
  // A /XX switch on the command line keeps silent mode on even after -1, which otherwise clears
  // it.
  plat::SetCommandLine({u"tarvos", u"/XX"});
  host_->State.CommandId = -1;
  ASSERT_EQ(Spust(), u"");
  EXPECT_TRUE(JeTichyRezim());
}

}  // namespace
}  // namespace plg::plugintest
