// The checks of the first-call completion and of re-translated captions.
#include <gtest/gtest.h>

#include "platform/core/String.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrolaInicializace.h"
#include "tests/definitions/KontrolaDeklarace.h"

namespace plg {
namespace {

using plat::String;
using testdecl::KontrolaTest;

// Runs the declaration validators on one declaration at a time and compares the message that Chyba
// captures with the expected text, or with std::nullopt when the check must pass. The table-driven
// tests call Priprav(testdecl::SpravneDeklarace()) before every case, so each case starts from the
// correct set and not from what an earlier case left behind. Together the cases pin the limits the
// validators keep: 255 for a column length, 127 for a system name, 50 for an overview caption and
// 100 for a relation caption.
TEST_F(KontrolaTest, CompletedColumn) {
  struct Pripad {
    const char* nazev;
    TplgAtributTabulky atribut;
    String chyba;  // empty = passes
  };
  // Every entry is checked as column number 3 of GTabPotZakTerminyHodiny, which is why the
  // messages name that table and "č. 3". The pairs mark the edges: length 255 passes and 300
  // fails, Delka -1 passes, a 127-unit name passes and 128 fails, and a leading underscore is
  // allowed only with dvaNeniSloupec.
  const Pripad pripady[] = {
      {"MaxLength", {.JmenoSys = u"Qty", .Typ = taNVarChar, .Delka = -1}, {}},
      {"LongestLength", {.JmenoSys = u"Qty", .Typ = taVarBinary, .Delka = 255}, {}},
      {"TooLong",
       {.JmenoSys = u"Qty", .Typ = taNVarChar, .Delka = 300},
       u"Atribut Qty typu [N][VAR]CHAR/[VAR]BINARY nemůže být delší než 255 znaků!"},
      {"NoLength",
       {.JmenoSys = u"Cas", .Typ = taTime},
       u"Atribut GTabPotZakTerminyHodiny.Cas nema definovanou delku !"},
      {"LengthNotUsed",
       {.JmenoSys = u"Pocet", .Typ = taInt, .Delka = 4},
       u"Atribut GTabPotZakTerminyHodiny.Pocet ma definovanou delku, ale ta se nevyuzije - neni v definici typu "
       u"vyuzivana. !"},
      {"ComputedBooleanMayBeNull",
       {.JmenoSys = u"Hotovo", .Typ = taBoolean, .Pocitany = u"CAST(1 AS BIT)", .NULL_ = nNULL},
       {}},
      {"StoredBooleanMustNotBeNull",
       {.JmenoSys = u"Hotovo", .Typ = taBoolean, .NULL_ = nNULL},
       u"Atribut GTabPotZakTerminyHodiny.Hotovo typu taBoolean musí být nNOTNULL !"},
      {"SumOfBits",
       {.JmenoSys = u"Hotovo", .Typ = taBoolean, .NULL_ = nNOTNULL, .Sumovat = true},
       u"SUMOVAT nemůže být u tohoto typu nastaveno !\r\rGTabPotZakTerminyHodiny.Hotovo"},
      {"NoType", {.JmenoSys = u"Hodiny"}, u"Atribut GTabPotZakTerminyHodiny.Hodiny nema definovan typ !"},
      {"NoName", {.Typ = taInt}, u"Atribut č. 3 musí mít jméno (tabulka:GTabPotZakTerminyHodiny) !"},
      {"Underscore",
       {.JmenoSys = u"_Pom", .Typ = taInt},
       u"Atribut GTabPotZakTerminyHodiny._Pom nesmí začínat na znak '_' !"},
      {"UnderscoreOfANonColumn", {.JmenoSys = u"_Pom", .Typ = taInt, .DalsiVlastnosti = dvaNeniSloupec}, {}},
      {"DoubleUnderscore",
       {.JmenoSys = u"Termin__Od", .Typ = taDateTime},
       u"Atribut GTabPotZakTerminyHodiny.Termin__Od nesmí obsahovat kombinaci znaků __ !"},
      {"LongestName", {.JmenoSys = String(127, u'č'), .Typ = taInt}, {}},
      {"NameOf128",
       {.JmenoSys = String(128, u'c'), .Typ = taInt},
       u"GTabPotZakTerminyHodiny." + String(128, u'c') + u" - delka systemoveho nazvu atributu nesmi presahovat 127 !"},
      {"Blank",
       {.JmenoSys = u"Datum od", .Typ = taDateTime},
       u"GTabPotZakTerminyHodiny.Datum od - systemovy nazev atributu zrejme obsahuje cesky znak nebo mezeru !"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Priprav(testdecl::SpravneDeklarace());
    // The 3 is the column's position, the number the NoName message reports.
    const auto chyba = Chyba([&] { KontrolujAtribut(tGTabPotZakTerminyHodiny, p.atribut, 3); });
    if (p.chyba.empty()) {
      EXPECT_EQ(chyba, std::nullopt);
    } else {
      EXPECT_EQ(chyba, p.chyba);
    }
  }
}

TEST_F(KontrolaTest, ParentTableComesFirst) {
  const TplgTabulkaDef& tabulka = *VratTabulku(tGTabPrehledKapacitOdddeleniDet);
  // Only the third argument changes between these calls: 1 passes, while 4 is reported as defined
  // before its predecessor.
  EXPECT_EQ(Chyba([&] { KontrolujPredkaTabulky(3, tabulka, 1); }), std::nullopt);
  EXPECT_EQ(Chyba([&] { KontrolujPredkaTabulky(3, tabulka, 4); }),
            u"Tabulka GTabPrehledKapacitOdddeleniDet je definovana drive nez jeji predchudce. !");
  Priprav(testdecl::SpravneDeklarace());
  // Passing the table at index 3 with 3 as the third argument gives the self-reference message.
  EXPECT_EQ(Chyba([&] { KontrolujPredkaTabulky(3, *VratTabulku(3), 3); }),
            u"Tabulka GTabPrehledKapacitOdddeleniDet ma predchudce sama sebe. !");
}

TEST_F(KontrolaTest, InheritedColumnsExcludeTheTablesOwn) {
  // Datum is accepted for inheritance while blokovanieditoru is refused, and the message names the
  // inheriting table.
  EXPECT_EQ(Chyba([] { KontrolujDedenyAtribut(tGTabPrehledKapacitOdddeleniDet, {.JmenoSys = u"Datum"}); }),
            std::nullopt);
  EXPECT_EQ(Chyba([] { KontrolujDedenyAtribut(tGTabPrehledKapacitOdddeleniDet, {.JmenoSys = u"blokovanieditoru"}); }),
            u"Nelze převzít atribut blokovanieditoru (dědící tabulka GTabPrehledKapacitOdddeleniDet)!");
}

TEST_F(KontrolaTest, TableNeedsItsIdUnlessItSaysOtherwise) {
  TplgTabulkaDef& tabulka = *VratTabulku(tGTabUlohyPerZdrLog);
  // The edits go through the reference that VratTabulku returns, so each KontrolujTabulku call
  // sees the column name and flags set just before it; a first column named in lower-case "id"
  // already passes.
  tabulka.Atributy[0].JmenoSys = u"id";
  EXPECT_EQ(Chyba([] { KontrolujTabulku(tGTabUlohyPerZdrLog); }), std::nullopt);

  tabulka.Atributy[0].JmenoSys = u"IDUlohy";
  // A table whose first column is not ID passes with dvtBezID, but dvtMimoInstalaci gives no such
  // exemption.
  tabulka.DalsiVlastnosti = dvtBezID;
  EXPECT_EQ(Chyba([] { KontrolujTabulku(tGTabUlohyPerZdrLog); }), std::nullopt);

  tabulka.DalsiVlastnosti = dvtMimoInstalaci;
  EXPECT_EQ(Chyba([] { KontrolujTabulku(tGTabUlohyPerZdrLog); }),
            u"Tabulka GTabUlohyPerZdrLog nemá atribut ID - unita plgTable (4)!");
}

TEST_F(KontrolaTest, TranslatedOverviewCaptionFitsFiftyUnits) {
  // Fifty copies of ž pass and one more unit fails, so the limit counts UTF-16 units, in which ž
  // takes one, and not UTF-8 bytes, in which it takes two.
  Declarations().GplgBrowse[bGTabUlohyPerZdrLog].Jmeno = String(50, u'ž');
  EXPECT_EQ(Chyba([] { KontrolujPrehled(bGTabUlohyPerZdrLog); }), std::nullopt);
  Declarations().GplgBrowse[bGTabUlohyPerZdrLog].Jmeno += u"x";
  EXPECT_EQ(Chyba([] { KontrolujPrehled(bGTabUlohyPerZdrLog); }),
            u"Verejne jmeno prehledu nesmi byt delsi jak 50 znaku - unita plgBrowse (hvw_GTabUlohyPerZdrLog)!");
}

TEST_F(KontrolaTest, TranslatedRelationCaptions) {
  struct Pripad {
    const char* nazev;
    TplgVztahDef vazba;
    String chyba;
  };
  // A caption is demanded only for a direction whose type is set: with TypLP alone NazevPL may
  // stay empty, but setting TypPL makes it required. 101 copies of é exceed the 100 limit.
  const Pripad pripady[] = {
      {"UnusedDirectionNeedsNoCaption", {.GUIDVazby = u"G", .NazevLP = u"Zakázky", .TypLP = tv1N}, {}},
      {"UsedDirectionWithoutCaption",
       {.GUIDVazby = u"G", .NazevLP = u"Zakázky", .TypLP = tv1N, .TypPL = tv11},
       u"Neni zadan nazev NazevPL - vazba G"},
      {"CaptionOver100",
       {.GUIDVazby = u"G", .NazevLP = String(101, u'é')},
       u"NazevLP nesmi byt delsi jak 100 znaku - vazba G"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Priprav(testdecl::SpravneDeklarace());
    const auto chyba = Chyba([&] { KontrolujVazbu(p.vazba); });
    if (p.chyba.empty()) {
      EXPECT_EQ(chyba, std::nullopt);
    } else {
      EXPECT_EQ(chyba, p.chyba);
    }
  }
}

}  // namespace
}  // namespace plg
