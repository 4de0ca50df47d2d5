// The catalogue readers against the simulated host's catalogue, and the merge
// of sorted lists that the checks share.
#include <gtest/gtest.h>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/installer/CteniKatalogu.h"
#include "src/installer/DoplnConstraints.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/SlouceniSeznamu.h"
#include "src/installer/Tx.h"
#include "tests/installer/InstalaceTestPodpora.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::TStringList;

std::vector<String> Polozky(const TStringList& seznam) {
  std::vector<String> v;
  // Copies the lines in index order, so the comparisons also check the order.
  for (int i = 0; i < seznam.Count(); ++i) v.push_back(seznam[i]);
  return v;
}

class CteniTest : public InstalaceTest {
 protected:
  void SetUp() override {
    InstalaceTest::SetUp();
    // GTabA declares an identity primary key, a default of 0, a computed Den and Datum. GTabB has
    // a foreign key to GTabA and a statement to run after it is created.
    TplgTabulkaDef a{.JmenoSys = u"GTabA"};
    a.Atributy = {{.JmenoSys = u"ID", .Typ = taIdentity, .NULL_ = nNOTNULL, .PK_UQ = puPrimaryKey},
                  {.JmenoSys = u"Pocet", .Typ = taInt, .NULL_ = nNOTNULL, .ServerDEFAULT = u"0"},
                  {.JmenoSys = u"Den", .Typ = taInt, .Pocitany = u"datepart(day,Datum)", .NULL_ = nNULL},
                  {.JmenoSys = u"Datum", .Typ = taDateTime, .NULL_ = nNULL}};
    TplgTabulkaDef b{.JmenoSys = u"GTabB", .AfterCreateTable = u"INSERT GTabB(ID) VALUES(1)"};
    b.Atributy = {{.JmenoSys = u"ID", .Typ = taInt, .NULL_ = nNOTNULL, .ForeignKey = u"GTabA(ID)"}};
    // A table in another database: it is absent from SLTabs and from the missing tables, so the
    // readers take only tables of the database under test.
    TplgTabulkaDef jina{.JmenoSys = u"GTabJina", .Databaze = u"Jina"};
    jina.Atributy = {Sloupec(u"ID", taInt, nNOTNULL)};
    InstallDeclarations(Deklarace({std::move(a), std::move(b), std::move(jina)}));
    DoplnConstraints();
    // The database in use and the one under test are the same one here.
    cteni_.FAktDB = u"Tarvos";
    cteni_.FTestDB = u"Tarvos";
  }

  // GTabA as the database holds it: the computed column changed, a
  // surplus column, its key, default and an index; GTabB with its key.
  void NaplnKatalog() {
    sim::SimTabulka& a = katalog_.Tabulka(u"Tarvos", u"GTabA");
    // Den differs from the declaration (month instead of day), and Navic is a column that no
    // declaration has.
    a.Sloupce = {{u"ID", u"int", 4, 10, 0, true, false, u""},
                 {u"Pocet", u"int", 4, 10, 0, false, false, u""},
                 {u"Datum", u"datetime", 8, 23, 3, false, true, u""},
                 {u"Navic", u"int", 4, 10, 0, false, true, u""},
                 {u"Den", u"int", 4, 10, 0, false, true, u"(datepart(month,[Datum]))"}};
    a.Omezeni = {{u"PK__GTabA__ID", u"PK", u"", false}, {u"DF__GTabA__Pocet", u"D", u"((0))", true}};
    a.Indexy = {{u"IX__GTabA__Datum", {u"Datum"}, {u"Pocet", u"ID"}, u"([Datum] IS NOT NULL)", false, false}};
    a.Triggery = {{u"tr_GTabA", u"-- hlavicka\r\nCREATE TRIGGER tr_GTabA ON GTabA FOR INSERT AS RETURN", true}};
    sim::SimTabulka& b = katalog_.Tabulka(u"Tarvos", u"GTabB");
    b.Sloupce = {{u"ID", u"int", 4, 10, 0, false, false, u""}};
    // GTabB's key, which points at GTabA's ID.
    b.CiziKlice = {{u"FK__GTabB__ID", u"GTabA", {u"ID"}, false}};
  }

  TCteniKatalogu cteni_{tarvos_};
  Tx tx_{tarvos_};
};

TEST_F(CteniTest, AnEmptyDatabaseLacksEveryTableOfItsOwn) {
  cteni_.TabulkyTestovaneDB();
  EXPECT_EQ(Polozky(cteni_.SLTabs()), (std::vector<String>{u"GTabA", u"GTabB"}));
  // Each name as an N'...' literal, joined by commas without spaces.
  EXPECT_EQ(cteni_.TabWhere(), u"N'GTabA',N'GTabB'");

  const auto chybejici = cteni_.ChybejiciTabulky();
  ASSERT_TRUE(chybejici.Tabulky);
  EXPECT_EQ(Polozky(*chybejici.Tabulky), (std::vector<String>{u"GTabA", u"GTabB"}));
  // Three scripts: CREATE TABLE for GTabA, CREATE TABLE for GTabB, then GTabB's after-create
  // INSERT at index 2.
  ASSERT_EQ(chybejici.Skripty.size(), 3u);
  EXPECT_TRUE(chybejici.Skripty[0].starts_with(u"CREATE TABLE dbo.GTabA(\r\n"));
  EXPECT_EQ(chybejici.Skripty[2], u"INSERT GTabB(ID) VALUES(1)");

  cteni_.CtiSloupce(tx_);
  EXPECT_EQ(tx_.XSL().Count(), 0);
  EXPECT_EQ(cteni_.CtiKlice()->Count(), 0);
  EXPECT_EQ(cteni_.CtiOmezeni()->Count(), 0);
  EXPECT_EQ(cteni_.CtiCiziKlice()->Count(), 0);
  EXPECT_EQ(cteni_.CtiIndexy()->Count(), 0);
  EXPECT_EQ(cteni_.CtiTriggery()->Count(), 0);
  EXPECT_FALSE(cteni_.CtiUlozeneProcedury().Zdrojak);
  // Every query the readers sent had a registered answer.
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

TEST_F(CteniTest, AScriptThatCreatesATableChangesWhatTheReadersFind) {
  // Once a script matching CREATE TABLE dbo.GTabB( runs, the catalogue gains GTabB, so the next
  // read misses only GTabA.
  katalog_.PoSkriptu("^CREATE TABLE dbo\\.GTabB\\(", [](sim::SimKatalogDB& db) {
    db.Tabulky.push_back({u"GTabB", {{u"ID", u"int", 4, 10, 0, false, false, u""}}, {}, {}, {}, {}});
  });
  tarvos_.ExecSql(cteni_.ChybejiciTabulky().Skripty[1]);
  EXPECT_EQ(Polozky(*cteni_.ChybejiciTabulky().Tabulky), std::vector<String>{u"GTabA"});
}

TEST_F(CteniTest, ADatabaseHoldingObjectsIsReadForEveryCheck) {
  NaplnKatalog();
  // The list is null, not empty, when no table is missing.
  EXPECT_FALSE(cteni_.ChybejiciTabulky().Tabulky);

  cteni_.CtiSloupce(tx_);
  // Changed computed Den: drop, then add the declared expression. Surplus Navic: drop. The
  // database's own Den expression is kept in a commented-out ADD.
  EXPECT_EQ(Polozky(tx_.XSL()), (std::vector<String>{u"ALTER TABLE GTabA DROP COLUMN Den",
                                                     u"ALTER TABLE GTabA DROP COLUMN Navic",
                                                     u"ALTER TABLE GTabA ADD Den AS datepart(day,Datum)",
                                                     u"/* ALTER TABLE GTabA ADD Den AS (datepart(month,[Datum])) */"}));

  const auto klice = cteni_.CtiKlice();
  ASSERT_EQ(Polozky(*klice), std::vector<String>{u"PK__GTabA__ID"});
  EXPECT_EQ(static_cast<TPomConstraintObject*>(klice->Objects(0))->GetVlastniTabulka(), u"GTabA");

  const auto omezeni = cteni_.CtiOmezeni();
  ASSERT_EQ(Polozky(*omezeni), std::vector<String>{u"DF__GTabA__Pocet"});
  const auto* df = static_cast<TPomConstraintObject*>(omezeni->Objects(0));
  EXPECT_EQ(df->GetVyraz(), u"((0))");
  EXPECT_EQ(df->GetBlokovano(), 1);

  const auto cizi = cteni_.CtiCiziKlice();
  ASSERT_EQ(Polozky(*cizi), std::vector<String>{u"FK__GTabB__ID"});
  const auto* fk = static_cast<TPomConstraintFKObject*>(cizi->Objects(0));
  EXPECT_EQ(fk->GetTabulka(), u"GTabA");
  EXPECT_EQ(fk->GetAtributy(), u"ID");
  EXPECT_EQ(fk->GetVlastniTabulka(), u"GTabB");

  const auto indexy = cteni_.CtiIndexy();
  // Indexes are keyed by table name. Included columns are joined with a comma in catalogue order:
  // "Pocet,ID".
  ASSERT_EQ(Polozky(*indexy), std::vector<String>{u"GTabA"});
  const auto* ix = static_cast<TIndexKontrola*>(indexy->Objects(0));
  EXPECT_EQ(ix->Jmeno, u"IX__GTabA__Datum");
  EXPECT_EQ(ix->Atributy, u"Datum");
  EXPECT_EQ(ix->Included, u"Pocet,ID");
  EXPECT_EQ(ix->Where, u"([Datum] IS NOT NULL)");

  const auto triggery = cteni_.CtiTriggery();
  // Key is table plus trigger name in upper case. The "-- hlavicka" line before the CREATE
  // statement is not among the kept lines.
  ASSERT_EQ(Polozky(*triggery), std::vector<String>{u"GTABATR_GTABA"});
  const auto& radky = *static_cast<TStringList*>(triggery->Objects(0));
  EXPECT_EQ(radky[0], u"CREATE TRIGGER tr_GTabA ON GTabA FOR INSERT AS RETURN");
  EXPECT_EQ(static_cast<TCeleCislo*>(radky.Objects(0))->Hodnota, 1);
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

TEST_F(CteniTest, ProceduresOfTheDatabaseUnderTestWithTheOwnerPutIntoTheText) {
  DeclarationStore s = Deklarace({});
  s.GplgUlozeneProcedury.push_back({.Text = u"CREATE PROCEDURE gep_Lumbra121Tirmalunex_X AS RETURN"});
  s.GplgUlozeneProcedury.push_back({.Databaze = u"Jina", .Text = u"CREATE PROCEDURE dbo.gep_Lumbra121Tirmalunex_Y AS RETURN"});
  InstallDeclarations(std::move(s));
  katalog_.Databaze(u"Tarvos").Moduly = {{u"gep_Lumbra121Tirmalunex_X", u"P", u"CREATE PROCEDURE dbo.gep_Lumbra121Tirmalunex_X AS SELECT 1"}};
  const auto programy = cteni_.CtiUlozeneProcedury();
  ASSERT_TRUE(programy.Zdrojak);
  // The key gains "DBO." and upper case, while the kept text is the declared one. The procedure of
  // database Jina is not read.
  EXPECT_EQ(Polozky(*programy.Zdrojak), std::vector<String>{u"DBO.GEP_LUMBRA121TIRMALUNEX_X"});
  EXPECT_EQ((*static_cast<TStringList*>(programy.Zdrojak->Objects(0)))[0],
            u"CREATE PROCEDURE dbo.gep_Lumbra121Tirmalunex_X AS RETURN");
  EXPECT_EQ(Polozky(*programy.Databaze), std::vector<String>{u"DBO.GEP_LUMBRA121TIRMALUNEX_X"});
}

// The merge, by the texts of the two lists and a pairing by name.
std::vector<String> Sloucit(std::vector<String> d, std::vector<String> c, bool vDefinicichNejdrive,
                            bool odeberPrvni) {
  TStringList definice, katalog;
  for (const auto& t : d) definice.Add(t);
  for (const auto& t : c) katalog.Add(t);
  std::vector<String> kroky;
  TSlouceni s;
  // Pairs by case-insensitive name: "b" matches "B".
  s.Shoda = [&](int i, int j) { return plat::SameText(definice[i], katalog[j]); };
  s.Pridej = [&](int i) { kroky.push_back(u"+" + definice[i]); };
  s.Odeber = [&](int j) { kroky.push_back(u"-" + katalog[j]); };
  s.NejdriveVDefinicich = vDefinicichNejdrive;
  s.OdeberPredPridanim = odeberPrvni;
  SlucSeznamy(definice, katalog, s);
  return kroky;
}

TEST(SlouceniSeznamu, AddsWhatTheDatabaseLacksAndRemovesWhatNoDefinitionCovers) {
  EXPECT_EQ(Sloucit({u"A", u"B", u"C"}, {u"b", u"c"}, true, false), std::vector<String>{u"+A"});
  EXPECT_EQ(Sloucit({u"B"}, {u"A", u"B", u"C"}, true, false), (std::vector<String>{u"-A", u"-C"}));
  // With NejdriveVDefinicich and no match, each definition step comes before the catalogue step:
  // +A -B +D -C.
  EXPECT_EQ(Sloucit({u"A", u"D"}, {u"B", u"C"}, true, false), (std::vector<String>{u"+A", u"-B", u"+D", u"-C"}));
  // With OdeberPredPridanim instead, each removal comes first: -B +A -C +D.
  EXPECT_EQ(Sloucit({u"A", u"D"}, {u"B", u"C"}, false, true), (std::vector<String>{u"-B", u"+A", u"-C", u"+D"}));
  // Either list empty: nothing is compared, the rest is still added or removed.
  EXPECT_EQ(Sloucit({u"A", u"B"}, {}, true, false), (std::vector<String>{u"+A", u"+B"}));
  EXPECT_EQ(Sloucit({}, {u"A"}, true, false), std::vector<String>{u"-A"});
}

}  // namespace
}  // namespace plg::instalace
