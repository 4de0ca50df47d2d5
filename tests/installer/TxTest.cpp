// The engine's script list and trees, and the column check.
#include <gtest/gtest.h>

#include "platform/core/StringList.h"
#include "src/installer/Tx.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/support/CteniLiteralu.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::TStringList;

// Copies the entries of a string list into a vector, so that EXPECT_EQ can compare a whole list at
// once and print both sides when they differ.
std::vector<String> Polozky(const TStringList& seznam) {
  std::vector<String> v;
  for (int i = 0; i < seznam.Count(); ++i) v.push_back(seznam[i]);
  return v;
}

// The trees hang each entry's child list on that entry's object slot; the cast presumes the entry
// at i carries a TStringList there.
const TStringList& Pod(const TStringList& seznam, int i) { return *static_cast<TStringList*>(seznam.Objects(i)); }

class TxTest : public InstalaceTest {
 protected:
  // The engine under test is built on the fixture's tarvos_, so every test starts with empty
  // script lists and trees.
  Tx tx_{tarvos_};
};

// Head entries come out in reverse order of adding (Z2 before Z1), as do the early ones (B2 before
// B1), while normal and tail entries keep their order; programs follow everything else. Zone 7 is
// none of the known zones, and "nikam" appears nowhere. Both indexes are 2 here, matching the two
// head entries and the two tail entries.
TEST_F(TxTest, ZonesRunHeadThenEarlyThenNormalThenTailThenPrograms) {
  tx_.PridejDoSL_UProc(u"DBO.GEP_A", u"p", u"P1");
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"N1", umNormalni);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"K1", umKonec);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"Z1", umZacatek);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"B1", umBrzky);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"N2", umNormalni);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"Z2", umZacatek);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"B2", umBrzky);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"K2", umKonec);
  tx_.PridejDoSL_Tab(u"T", u"a", u"x", u"nikam", 7);
  const std::vector<String> ocekavane = {u"Z2", u"Z1", u"B2", u"B1", u"N1", u"N2", u"K1", u"K2", u"P1"};
  EXPECT_EQ(Polozky(tx_.XSL()), ocekavane);
  EXPECT_EQ(tx_.IndexZacatek(), 2);
  EXPECT_EQ(tx_.IndexKonec(), 2);
}

// The table tree nests table, item, description and script. "GTABX"/"POCET" join the first
// spelling's nodes without adding new ones, and the programs' tree merges "dbo.gef_x" into
// "DBO.GEF_X" in the same way.
TEST_F(TxTest, TreesGroupByTableAndItemIgnoringCaseAndHoldTheScriptAsPlaced) {
  tx_.FPrepinat = true;
  tx_.FTestDB = u"Test";
  tx_.PridejDoSL_Tab(u"GTabX", u"Pocet", u"popis 1", u"ALTER TABLE T DROP COLUMN X", umBrzky);
  tx_.PridejDoSL_Tab(u"GTABX", u"POCET", u"popis 1", u"S2", umNormalni);
  tx_.PridejDoSL_Tab(u"GTabX", u"$TRIGGER$ET_A", u"popis 2", u"S3", umKonec);
  tx_.PridejDoSL_Tab(u"GTabY", u"A", u"popis 3", u"", umNormalni);
  tx_.PridejDoSL_UProc(u"DBO.GEF_X", u"f", u"CREATE FUNCTION X");
  tx_.PridejDoSL_UProc(u"dbo.gef_x", u"$PRAVA$g", u"GRANT");

  // With FPrepinat set and FTestDB named, each script is placed as USE of that database, a bare
  // \r, and the script inside EXEC(N'...').
  const String obaleny = u"USE [Test]\rEXEC(N'ALTER TABLE T DROP COLUMN X')";
  EXPECT_EQ(tx_.XSL()[0], obaleny);
  const TStringList& tabulky = tx_.FSL_Tab();
  ASSERT_EQ(Polozky(tabulky), (std::vector<String>{u"GTabX", u"GTabY"}));
  const TStringList& polozky = Pod(tabulky, 0);
  ASSERT_EQ(Polozky(polozky), (std::vector<String>{u"Pocet", u"$TRIGGER$ET_A"}));
  const TStringList& popisy = Pod(polozky, 0);
  // The descriptions are not merged: the second "popis 1" is a separate node, and the first holds
  // only the first script.
  ASSERT_EQ(Polozky(popisy), (std::vector<String>{u"popis 1", u"popis 1"}));
  EXPECT_EQ(Polozky(Pod(popisy, 0)), std::vector<String>{obaleny});
  // A change that can only be reported still has its (wrapped) entry.
  EXPECT_EQ(Polozky(Pod(Pod(Pod(tabulky, 1), 0), 0)), std::vector<String>{u"USE [Test]\rEXEC(N'')"});

  const TStringList& programy = tx_.FSL_UProc();
  ASSERT_EQ(Polozky(programy), std::vector<String>{u"DBO.GEF_X"});
  EXPECT_EQ(Polozky(Pod(programy, 0)), (std::vector<String>{u"f", u"$PRAVA$g"}));
}

// Run in the database under test, a script goes through EXEC as a literal
// that the server reads back as the script, a backslash at a line's end and
// a quote included.
TEST_F(TxTest, AScriptForTheDatabaseUnderTestReachesItAsWritten) {
  // Switching to the test database is what makes the engine wrap the script, so the literal's
  // encoding is exercised.
  tx_.FPrepinat = true;
  tx_.FTestDB = u"Test";
  // The comment line ends in a backslash before \r\n, the string literal holds a backslash before
  // a lone \n, and O''Neil already doubles its quote; all three must survive the wrapping.
  const String skript = u"CREATE PROCEDURE dbo.GEP_X AS\r\n-- soubory v C:\\Import\\\r\nSELECT N'C:\\Export\\\nO''Neil'";
  tx_.PridejDoSL_UProc(u"DBO.GEP_X", u"p", skript);
  const String obaleny = tx_.XSL()[0];
  const String zacatek = u"USE [Test]\rEXEC(";
  ASSERT_TRUE(obaleny.starts_with(zacatek));
  size_t konec = zacatek.size();
  // CtiSqlLiteral reads one literal starting at konec, returns the text the server would see, and
  // moves konec past the literal's closing quote.
  EXPECT_EQ(tvtest::CtiSqlLiteral(obaleny, konec), skript);
  // After the literal only the closing parenthesis of EXEC may remain.
  EXPECT_EQ(obaleny.substr(konec), u")");
}

// With nothing collected, Konec returns true and clears altB without calling the review. With one
// script it calls the review exactly once.
TEST_F(TxTest, KonecShowsTheReviewOnlyWhenSomethingWasCollected) {
  bool altB = true;
  int zobrazeno = 0;
  // The review counts its calls and answers true only when the script list it receives has exactly
  // one entry.
  const auto review = [&](TStringList&, TStringList&, TStringList& xsl) {
    ++zobrazeno;
    return xsl.Count() == 1;
  };
  EXPECT_TRUE(tx_.Konec(altB, review));
  EXPECT_FALSE(altB);
  EXPECT_EQ(zobrazeno, 0);
  tx_.PridejDoSL_Tab(u"T", u"A", u"x", u"S", umNormalni);
  EXPECT_TRUE(tx_.Konec(altB, review));
  EXPECT_EQ(zobrazeno, 1);
}

// The column check against one table GTabX.
class SloupceTest : public TxTest {
 protected:
  // Installs declarations holding the single table GTabX as index 1, then opens the check of that
  // table; the Kontrola calls that follow report the columns that the database already has.
  void Tabulka(std::vector<TplgAtributTabulky> atributy) {
    TplgTabulkaDef t{.JmenoSys = u"GTabX"};
    t.Atributy = std::move(atributy);
    InstallDeclarations(Deklarace({std::move(t)}));
    tx_.SetTabulka(1);
  }
  // Closing the current table is what turns the check's findings into scripts, as the tests show
  // by reading XSL() only after this call.
  void Konec() { tx_.SetTabulka(tZadna); }
  std::vector<String> Skripty() { return Polozky(tx_.XSL()); }
};

// No column is reported here, so closing the table adds every declared column. A NOT NULL INT or
// NVARCHAR column gets the temporary default DF__GTabX____TarvosPom (0 or ''), which the same
// entry drops again. IDENTITY and DATETIME columns get none. A column with ServerDEFAULT gets a
// lasting named constraint, which is also listed in PridavaneDefaultySL. A computed column is
// added with AS, and the dvaNeniSloupec column yields no script.
TEST_F(SloupceTest, MissingColumnsAreAddedWithATemporaryOrNamedDefault) {
  Tabulka({Sloupec(u"ID", taIdentity, nNOTNULL), Sloupec(u"Pocet", taInt, nNOTNULL),
           Sloupec(u"Nazev", taNVarChar, nNOTNULL), Sloupec(u"Datum", taDateTime, nNOTNULL),
           {.JmenoSys = u"Stav", .Typ = taInt, .NULL_ = nNOTNULL, .ServerDEFAULT = u"(1)"},
           Sloupec(u"Pozn", taNVarChar, nNULL),
           {.JmenoSys = u"Den", .Typ = taInt, .Pocitany = u"datepart(day,Datum)", .NULL_ = nNULL},
           {.JmenoSys = u"Nic", .Typ = taInt, .NULL_ = nNULL, .DalsiVlastnosti = dvaNeniSloupec}});
  Konec();
  const std::vector<String> ocekavane = {
      u"ALTER TABLE GTabX ADD ID INT IDENTITY(1,1) NOT NULL",
      u"ALTER TABLE GTabX ADD Pocet INT NOT NULL CONSTRAINT DF__GTabX____TarvosPom DEFAULT 0\r"
      u"ALTER TABLE GTabX DROP CONSTRAINT DF__GTabX____TarvosPom",
      u"ALTER TABLE GTabX ADD Nazev NVARCHAR(0) NOT NULL CONSTRAINT DF__GTabX____TarvosPom DEFAULT ''\r"
      u"ALTER TABLE GTabX DROP CONSTRAINT DF__GTabX____TarvosPom",
      u"ALTER TABLE GTabX ADD Datum DATETIME NOT NULL",
      u"ALTER TABLE GTabX ADD Stav INT NOT NULL CONSTRAINT DF__GTabX__Stav DEFAULT (1)",
      u"ALTER TABLE GTabX ADD Pozn NVARCHAR(0) NULL",
      u"ALTER TABLE GTabX ADD Den AS datepart(day,Datum)",
  };
  EXPECT_EQ(Skripty(), ocekavane);
  EXPECT_EQ(Polozky(tx_.PridavaneDefaultySL()), std::vector<String>{u"DF__GTabX__Stav"});
  const TStringList& polozky = Pod(tx_.FSL_Tab(), 0);
  // The tree's items follow the added columns in order, so index 6 is Den (ID through Pozn take 0
  // to 5, and Nic has no node).
  EXPECT_EQ(Pod(polozky, 0)[0], u"Atribut tohoto názvu v tabulce chybí");
  EXPECT_EQ(Pod(polozky, 6)[0], u"Počítaný atribut tohoto názvu v tabulce chybí");
}

// The calls pass, in order: the column name, the server's type name, a flag set only for ID, a
// flag set only for the nullable columns, length, precision, scale and the server's computed text.
// ID, POZN (the name matched ignoring case, length -1) and Den (the DB text differing only in
// brackets and parentheses) count as equal and yield nothing. Stary and "Stary pocitany" are
// surplus and are dropped; the name with a blank is bracketed. Hodnota is altered from DECIMAL to
// NUMERIC(19,6). Mesic has a different computation, so it is dropped and added again, with the
// DB's old code kept as a commented-out line. Drops of computed columns come before other drops,
// and the alter comes before the re-add.
TEST_F(SloupceTest, SurplusChangedAndEqualColumns) {
  Tabulka({Sloupec(u"ID", taIdentity, nNOTNULL), Sloupec(u"Hodnota", taNumeric_19_6, nNOTNULL),
           {.JmenoSys = u"Pozn", .Typ = taNVarChar, .Delka = -1, .NULL_ = nNULL},
           {.JmenoSys = u"Den", .Typ = taInt, .Pocitany = u"datepart(day,Datum)", .NULL_ = nNULL},
           {.JmenoSys = u"Mesic", .Typ = taInt, .Pocitany = u"datepart(month,Datum)", .NULL_ = nNULL}});
  tx_.Kontrola(u"ID", u"int", true, false, u"4", u"10", u"0", u"");
  tx_.Kontrola(u"Hodnota", u"decimal", false, false, u"19", u"19", u"6", u"");
  tx_.Kontrola(u"POZN", u"nvarchar", false, true, u"-1", u"0", u"0", u"");
  tx_.Kontrola(u"Stary", u"int", false, true, u"4", u"10", u"0", u"");
  tx_.Kontrola(u"Stary pocitany", u"int", false, true, u"4", u"10", u"0", u"([A]+(1))");
  tx_.Kontrola(u"Den", u"int", false, true, u"4", u"10", u"0", u"(datepart(day,[Datum]))");
  tx_.Kontrola(u"Mesic", u"int", false, true, u"4", u"10", u"0", u"(datepart(year,[Datum]))");
  Konec();
  const std::vector<String> ocekavane = {
      u"ALTER TABLE GTabX DROP COLUMN Mesic",
      u"ALTER TABLE GTabX DROP COLUMN [Stary pocitany]",
      u"ALTER TABLE GTabX DROP COLUMN Stary",
      u"ALTER TABLE GTabX ALTER COLUMN Hodnota NUMERIC(19,6) NOT NULL",
      u"ALTER TABLE GTabX ADD Mesic AS datepart(month,Datum)",
      u"/* ALTER TABLE GTabX ADD Mesic AS (datepart(year,[Datum])) */",
  };
  EXPECT_EQ(Skripty(), ocekavane);
  // Mesic is item 3 of the table's tree, and its three messages cover the drop, the add and the
  // code found in the database.
  const TStringList& mesic = Pod(Pod(tx_.FSL_Tab(), 0), 3);
  EXPECT_EQ(Polozky(mesic), (std::vector<String>{u"Změna počítaného atributu Mesic -> Mesic (smazání)",
                                                 u"Změna počítaného atributu Mesic -> Mesic (přidání)",
                                                 u"Změna počítaného atributu Mesic -> Mesic (kód v DB)"}));
  const TStringList& hodnota = Pod(Pod(tx_.FSL_Tab(), 0), 0);
  EXPECT_EQ(hodnota[0], u"DECIMAL NOT NULL -> NUMERIC(19,6) NOT NULL");
}

// The first close already emits ID's script. The column X reported with no table open produces
// nothing, and the second close adds no further script.
TEST_F(SloupceTest, ColumnsOfATableWithoutDefinitionAreLeftAlone) {
  Tabulka({Sloupec(u"ID", taInt, nNOTNULL)});
  tx_.SetTabulka(tZadna);
  tx_.Kontrola(u"X", u"int", false, true, u"4", u"10", u"0", u"");
  tx_.SetTabulka(tZadna);
  EXPECT_EQ(Skripty(), std::vector<String>{u"ALTER TABLE GTabX ADD ID INT NOT NULL CONSTRAINT DF__GTabX____TarvosPom "
                                           u"DEFAULT 0\rALTER TABLE GTabX DROP CONSTRAINT DF__GTabX____TarvosPom"});
}

}  // namespace
}  // namespace plg::instalace
