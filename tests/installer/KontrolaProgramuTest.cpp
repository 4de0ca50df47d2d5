// The checks of triggers, stored procedures and user functions on lists built
// by hand: texts compared line by line, missing objects created, changed ones
// altered, surplus triggers dropped, disabled ones switched on.
#include <gtest/gtest.h>

#include "src/installer/KatalogoveObjekty.h"
#include "tests/installer/KontrolyTestPodpora.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::TStringList;
using Skripty_ = std::vector<String>;

// A trigger's catalogue key is the upper-cased table and trigger name run together without the
// owner, so this one pairs through GTABXGT_GTABX_U.
const String TriggerX = u"CREATE TRIGGER gt_GTabX_U ON dbo.GTabX FOR UPDATE\r\nAS\r\nSET NOCOUNT ON";
const String TriggerZak = u"CREATE TRIGGER et_TabZakazka_Plg ON TabZakazka FOR INSERT\r\nAS\r\nSET NOCOUNT ON";

// Lines of a text, the first carrying the disabled flag when asked.
TStringList* Radky(const String& text, std::optional<int> vypnuto = std::nullopt) {
  auto* radky = new TStringList(true);
  radky->SetText(text);
  // Without a flag the first line carries no object, which the trigger check reads as enabled.
  // With a flag, the first line is taken out and put back with a TCeleCislo holding it.
  if (vypnuto) {
    const String prvni = radky->Strings(0);
    radky->Delete(0);
    radky->InsertObject(0, prvni, new TCeleCislo(*vypnuto));
  }
  return radky;
}

class TriggeryTest : public KontrolyTest {
 protected:
  void SetUp() override {
    KontrolyTest::SetUp();
    // Databaze is empty and both FAktDB and FTestDB are Tarvos. TabZakazka gets an external
    // trigger on a host table rather than on a declared one.
    TplgTabulkaDef x{.JmenoSys = u"GTabX", .Databaze = u"", .DefiniceTriggeru = TriggerX};
    x.Atributy = {Sloupec(u"ID", taInt)};
    DeclarationStore s = Deklarace({std::move(x)});
    s.GplgExterniTriggery.push_back({.JmenoTabulky = u"TabZakazka", .TriggerSkript = TriggerZak});
    InstallDeclarations(std::move(s));
    // The Tx is built after the declarations are installed and replaces the one from the base
    // SetUp.
    tx_ = std::make_unique<Tx>(tarvos_);
    tx_->FAktDB = tx_->FTestDB = u"Tarvos";
  }
};

struct PripadTriggeru {
  const char* nazev;
  std::vector<std::tuple<String, String, std::optional<int>>> katalog;
  Skripty_ skripty;
};

TEST_F(TriggeryTest, TriggersPairByTableAndNameWithoutOwner) {
  const String zmeneny = u"CREATE TRIGGER gt_GTabX_U ON [dbo].[GTabX] FOR UPDATE\r\nAS\r\nSET NOCOUNT OFF";
  // Enabling and dropping reuse the upper-cased names from the key, while creating uses the
  // declared text plus a CRLF. A changed trigger is altered by turning CREATE into ALTER, after
  // the ENABLE. A trigger under another name is dropped before the declared one is created.
  for (const PripadTriggeru& p : std::vector<PripadTriggeru>{
           {"equal apart from trailing blank lines; no flag reads as enabled",
            {{u"GTABXGT_GTABX_U", TriggerX + u"\r\n\r\n  \r\n", 0}, {u"TABZAKAZKAET_TABZAKAZKA_PLG", TriggerZak, {}}},
            {}},
           {"missing", {}, {TriggerX + u"\r\n", TriggerZak + u"\r\n"}},
           {"disabled",
            {{u"GTABXGT_GTABX_U", TriggerX, 1}, {u"TABZAKAZKAET_TABZAKAZKA_PLG", TriggerZak, 0}},
            {u"ALTER TABLE DBO.GTABX ENABLE TRIGGER GT_GTABX_U"}},
           {"changed and disabled",
            {{u"GTABXGT_GTABX_U", zmeneny, 1}, {u"TABZAKAZKAET_TABZAKAZKA_PLG", TriggerZak, 0}},
            {u"ALTER TABLE DBO.GTABX ENABLE TRIGGER GT_GTABX_U",
             u"ALTER TRIGGER gt_GTabX_U ON dbo.GTabX FOR UPDATE\r\nAS\r\nSET NOCOUNT ON\r\n"}},
           {"renamed: the old one dropped first",
            {{u"GTABXGT_GTABX_STARY", u"CREATE TRIGGER gt_GTabX_Stary ON GTabX FOR UPDATE AS SELECT 1", 0},
             {u"TABZAKAZKAET_TABZAKAZKA_PLG", TriggerZak, 0}},
            {u"DROP TRIGGER GT_GTABX_STARY", TriggerX + u"\r\n"}},
       }) {
    SetUp();
    TStringList katalog(true);
    for (const auto& [klic, text, vypnuto] : p.katalog) katalog.AddObject(klic, Radky(text, vypnuto));
    tx_->KontrolujTriggers(katalog);
    EXPECT_EQ(Skripty(), p.skripty) << p.nazev;
  }
  // This is the tree from the last case: gt_GTabX_Stary is surplus and gt_GTabX_U missing, both
  // filed under GTABX with a $TRIGGER$ prefix.
  const TStringList& strom = tx_->FSL_Tab();
  EXPECT_EQ(Popis(strom, u"GTABX", u"$TRIGGER$GT_GTABX_STARY"), u"Trigger v databázi přebývá");
  EXPECT_EQ(Popis(strom, u"GTABX", u"$TRIGGER$GT_GTABX_U"), u"Trigger v databázi chybí");
}

TEST_F(TriggeryTest, HostTableTriggersOnlyInTheCurrentDatabase) {
  InstallDeclarations([] {
    TplgTabulkaDef x{.JmenoSys = u"GTabX", .Databaze = u"Jina", .DefiniceTriggeru = TriggerX};
    x.Atributy = {Sloupec(u"ID", taInt)};
    DeclarationStore s = Deklarace({std::move(x)});
    s.GplgExterniTriggery.push_back({.JmenoTabulky = u"TabZakazka", .TriggerSkript = TriggerZak});
    return s;
  }());
  // With FTestDB switched to Jina, the database declared for GTabX, the GTabX trigger is still
  // created, but the TabZakazka trigger is not, since FAktDB stays Tarvos.
  tx_->FTestDB = u"Jina";
  TStringList katalog(true);
  tx_->KontrolujTriggers(katalog);
  EXPECT_EQ(Skripty(), Skripty_{TriggerX + u"\r\n"});
}

class ProgramyTest : public KontrolyTest {
 protected:
  void SetUp() override {
    KontrolyTest::SetUp();
    Instaluj({});
  }
};

// The database holds GEP_D changed, GEP_A equal apart from trailing blank lines, and GEP_B
// undeclared, and GEP_B gets no DROP. GEP_C is created and followed by GRANT ALL TO PUBLIC, and
// GEP_D is altered. The tree has nodes for C and D only, with C carrying a second, $PRAVA$ entry
// for the grant.
TEST_F(ProgramyTest, ProceduresAreCreatedGrantedAndAlteredButNeverDropped) {
  TStringList zdrojak(true);
  zdrojak.AddObject(u"DBO.GEP_C", Radky(u"CREATE PROCEDURE dbo.GEP_C AS\r\nSELECT 3"));
  zdrojak.AddObject(u"DBO.GEP_A", Radky(u"CREATE PROCEDURE dbo.GEP_A AS\r\nSELECT 1"));
  zdrojak.AddObject(u"DBO.GEP_D", Radky(u"CREATE PROCEDURE dbo.GEP_D AS\r\nSELECT 4"));
  TStringList databaze(true);
  databaze.AddObject(u"DBO.GEP_D", Radky(u"CREATE PROCEDURE dbo.GEP_D AS\r\nSELECT 5"));
  databaze.AddObject(u"DBO.GEP_A", Radky(u"CREATE PROCEDURE dbo.GEP_A AS\r\nSELECT 1\r\n\r\n  "));
  databaze.AddObject(u"DBO.GEP_B", Radky(u"CREATE PROCEDURE dbo.GEP_B AS\r\nSELECT 2"));
  // The database list goes first, the declared sources second.
  tx_->KontrolujUlozeneProcedury(databaze, zdrojak);
  EXPECT_EQ(Skripty(), (Skripty_{u"CREATE PROCEDURE dbo.GEP_C AS\r\nSELECT 3\r\n", u"GRANT ALL ON DBO.GEP_C TO PUBLIC",
                                 u"ALTER PROCEDURE dbo.GEP_D AS\r\nSELECT 4\r\n"}));
  const TStringList& strom = tx_->FSL_UProc();
  EXPECT_EQ(Polozky(strom), (Skripty_{u"DBO.GEP_C", u"DBO.GEP_D"}));
  EXPECT_EQ(Polozky(Pod(strom, 0)), (Skripty_{u"Uložená procedura tohoto názvu v databázi chybí",
                                              u"$PRAVA$Nastavení práv k nové uložené proceduře"}));
  EXPECT_EQ(Polozky(Pod(strom, 1)), Skripty_{u"Uložená procedura se změnila"});
}

TEST_F(ProgramyTest, AMissingFunctionIsCreatedAndGranted) {
  TStringList zdrojak(true);
  zdrojak.AddObject(u"DBO.GEF_X", Radky(u"CREATE FUNCTION dbo.gef_X() RETURNS int AS BEGIN RETURN 1 END"));
  TStringList databaze(true);
  // With an empty database list the function is created and then granted to PUBLIC, the same way a
  // missing procedure is.
  tx_->KontrolujUzivatelskeFunkce(databaze, zdrojak);
  EXPECT_EQ(Skripty(), (Skripty_{u"CREATE FUNCTION dbo.gef_X() RETURNS int AS BEGIN RETURN 1 END\r\n",
                                 u"GRANT ALL ON DBO.GEF_X TO PUBLIC"}));
  EXPECT_EQ(Polozky(Pod(tx_->FSL_UProc(), 0)), (Skripty_{u"Uživatelská funkce tohoto názvu v databázi chybí",
                                                         u"$PRAVA$Nastavení práv k nové uživatelské funkci"}));
}

}  // namespace
}  // namespace plg::instalace
