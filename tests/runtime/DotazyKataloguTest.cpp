// Catalogue questions: their SQL texts, and names that carry apostrophes.
#include <gtest/gtest.h>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/DotazyKatalogu.h"
#include "src/plugin/ResetProcesu.h"

namespace plg {
namespace {

using plat::String;

// Resets process state around each test. tarvos_ is declared after host_ so that it is built over
// an existing host.
class DotazyKatalogu : public ::testing::Test {
protected:
  void SetUp() override { ResetStavuProcesu(); }
  void TearDown() override { ResetStavuProcesu(); }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_{host_.Get()};
};

TEST_F(DotazyKatalogu, OverviewNumbersOfThePluginsViewsComeAfterTheHostsOwn) {
  host_->Database.OnExact(u"SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_GTabPrehledKapacitOdddeleni'",
                          sim::SimResult::Value(int32_t{12}));
  // The host's number 12 is reported as 100012, offset by 100000.
  EXPECT_EQ(CisloPrehledu(tarvos_, bGTabPrehledKapacitOdddeleni), 100012);
}

TEST_F(DotazyKatalogu, AnOverviewTheHostDoesNotKnowAsksForAnInstallation) {
  // Any overview-number query returns an empty result, so the view is unknown to the host.
  host_->Database.OnPattern("^SELECT Cislo FROM TabObecnyPrehled", sim::SimResult::Empty({u"Cislo"}));
  Declarations().GplgBrowse[bGTabPrehledKapacitOdddeleni].Jmeno = u"Kapacity";
  try {
    CisloPrehledu(tarvos_, bGTabPrehledKapacitOdddeleni);
    FAIL();
  } catch (const plat::Exception& e) {
    // The message names the view and the browse caption, and ends with catalogue entry 61's text
    // between \001 marks.
    EXPECT_EQ(e.Message(),
              u"Nebyl nalezen def.přehled \001hvw_GTabPrehledKapacitOdddeleni\001 (Kapacity)!\r\r"
              u"\001Je třeba spustit instalaci pluginu!\001");
  }
}

TEST_F(DotazyKatalogu, AnOverviewWithoutAViewOfThePluginHasNoNumber) {
  Declarations().GplgBrowse[bGTabPrehledKapacitOdddeleni].JmenoView = u"GTabNeniView";
  // With this view name the function returns 0 without sending anything to the host, as the empty
  // log shows.
  EXPECT_EQ(CisloPrehledu(tarvos_, bGTabPrehledKapacitOdddeleni), 0);
  EXPECT_TRUE(host_->Log.Events().empty());
}

TEST_F(DotazyKatalogu, ColumnTestQuotesItsNames) {
  host_->Database.OnExact(
      u"IF COLUMNPROPERTY(OBJECT_ID(N'TabZakazka_EXT',N'U'),N'_TerminDodani',N'AllowsNull')IS NOT NULL SELECT 1 "
      u"ELSE SELECT 0",
      sim::SimResult::Value(int32_t{1}));
  // Apostrophes in table and column names are doubled inside the N'' literals: "Tab'x" becomes
  // N'Tab''x'.
  host_->Database.OnExact(
      u"IF COLUMNPROPERTY(OBJECT_ID(N'Tab''x',N'U'),N'a''b',N'AllowsNull')IS NOT NULL SELECT 1 ELSE SELECT 0",
      sim::SimResult::Value(int32_t{0}));
  EXPECT_TRUE(ExistujeSloupec(tarvos_, u"TabZakazka_EXT", u"_TerminDodani"));
  // The host's 1 or 0 answer decides the boolean result.
  EXPECT_FALSE(ExistujeSloupec(tarvos_, u"Tab'x", u"a'b"));
}

TEST_F(DotazyKatalogu, DatabaseName) {
  host_->Database.OnExact(u"SELECT DB_NAME()", sim::SimResult::Value(String(u"Tarvos")));
  // Returns the single value the host gives for DB_NAME().
  EXPECT_EQ(VratJmenoDB(tarvos_), u"Tarvos");
}

}  // namespace
}  // namespace plg
