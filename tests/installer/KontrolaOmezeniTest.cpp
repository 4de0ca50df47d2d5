// The checks of keys, DEFAULT and CHECK constraints, foreign keys and indexes
// on catalogue lists built by hand: missing, equal, changed, surplus and
// disabled constraints, with the scripts they give.
#include <gtest/gtest.h>

#include "platform/core/SysUtils.h"
#include "src/installer/KatalogoveObjekty.h"
#include "tests/installer/KontrolyTestPodpora.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::TStringList;
using Skripty_ = std::vector<String>;

// GTabX: a primary key, a unique column, two CHECKs, two DEFAULTs, two
// foreign keys and two indexes; GTabY: a clustered index.
std::vector<TplgTabulkaDef> Tabulky() {
  // Expected constraint names join a prefix, the table and the column with double underscores. The
  // ID primary key becomes PK__GTabX__ID and the Kod unique column becomes UQ__GTabX__Kod. Pocet's
  // DEFAULT and CHECK become DF__GTabX__Pocet and CK__GTabX__Pocet.
  TplgTabulkaDef x{.JmenoSys = u"GTabX"};
  x.Atributy = {
      {.JmenoSys = u"ID", .Typ = taIdentity, .NULL_ = nNOTNULL, .PK_UQ = puPrimaryKey},
      {.JmenoSys = u"Kod", .Typ = taNVarChar, .Delka = 10, .NULL_ = nNULL, .PK_UQ = puUnique},
      {.JmenoSys = u"Stav", .Typ = taNVarChar, .Delka = 1, .NULL_ = nNULL, .CHECK = u"IN ('A','B')"},
      {.JmenoSys = u"Pocet", .Typ = taInt, .NULL_ = nNOTNULL, .ServerDEFAULT = u"0", .CHECK = u"BETWEEN 1 AND 5"},
      {.JmenoSys = u"IDZak", .Typ = taInt, .NULL_ = nNULL, .ForeignKey = u"TabZakazka(ID)"},
      {.JmenoSys = u"Pozn", .Typ = taNVarChar, .Delka = 20, .NULL_ = nNULL, .ServerDEFAULT = u"''"},
  };
  // Table-level entries name their columns the same way, with commas dropped. The unique index on
  // "Stav, Pocet" is expected as IU__GTabX__Stav__Pocet with its INCLUDE and WHERE, the plain
  // index as IX__GTabX__Kod, and the two-column foreign key as FK__GTabX__Kod__Stav.
  x.Constraints = {
      {.Typ = coIndex, .Atributy = u"Kod"},
      {.Typ = coIndexUnique, .Atributy = u"Stav, Pocet", .Included = u"Pozn", .Where = u"Stav IS NOT NULL"},
      {.Typ = coForeignKey, .VlastniAtributy = u"Kod,Stav", .CiziTabulka = u"TabY", .CiziAtributy = u"A,B"},
  };
  // GTabY has no keys, defaults or checks, so the key and DEFAULT/CHECK cases script GTabX only.
  // Its clustered index is expected as IC__GTabY__A.
  TplgTabulkaDef y{.JmenoSys = u"GTabY"};
  y.Atributy = {Sloupec(u"A", taInt), Sloupec(u"B", taInt)};
  y.Constraints = {{.Typ = coIndexClustered, .Atributy = u"A"}};
  return {std::move(x), std::move(y)};
}

class OmezeniTest : public KontrolyTest {
 protected:
  // Each test starts from these two tables. The case loops call SetUp again so that every case is
  // compared against its own scripts only.
  void SetUp() override {
    KontrolyTest::SetUp();
    Instaluj(Tabulky());
  }
};

// Keys: a catalogue entry is name and owning table.
struct PripadKlicu {
  const char* nazev;
  std::vector<std::pair<String, String>> katalog;
  Skripty_ skripty;
};

// Pairing ignores case in both name and table, as the first case shows with pk__gtabx__id on
// GTABX. A name found on the wrong table counts as surplus there, and the declared key counts as
// missing.
TEST_F(OmezeniTest, KeysPairByNameAndTable) {
  const String pk = u"ALTER TABLE GTabX ADD CONSTRAINT PK__GTabX__ID PRIMARY KEY (ID)";
  const String uq = u"ALTER TABLE GTabX ADD CONSTRAINT UQ__GTabX__Kod UNIQUE (Kod)";
  // In the last case the surplus name is expected in brackets with its closing bracket doubled, so
  // the whole odd name stays one identifier in the DROP.
  for (const PripadKlicu& p : std::vector<PripadKlicu>{
           {"equal", {{u"pk__gtabx__id", u"GTABX"}, {u"UQ__GTabX__Kod", u"GTabX"}}, {}},
           {"missing", {}, {pk, uq}},
           {"columns changed: old dropped first",
            {{u"PK__GTabX__Stare", u"GTabX"}, {u"UQ__GTabX__Kod", u"GTabX"}},
            {u"ALTER TABLE GTabX DROP CONSTRAINT PK__GTabX__Stare", pk}},
           {"same name on another table",
            {{u"PK__GTabX__ID", u"GTabY"}, {u"UQ__GTabX__Kod", u"GTabX"}},
            {u"ALTER TABLE GTabY DROP CONSTRAINT PK__GTabX__ID", pk}},
           {"surplus with an odd name",
            {{u"PK__GTabX__ID", u"GTabX"}, {u"UQ__GTabX__Kod", u"GTabX"}, {u"x]; DROP TABLE T--", u"GTabX"}},
            {u"ALTER TABLE GTabX DROP CONSTRAINT [x]]; DROP TABLE T--]"}},
       }) {
    SetUp();
    TStringList katalog(true);
    // Key entries carry no stored text and flag 0; only the name and the owning table vary between
    // cases.
    for (const auto& [nazev, tabulka] : p.katalog) katalog.AddObject(nazev, new TPomConstraintObject(u"", 0, tabulka));
    tx_->KontrolujOmezeni_PK_UQ(katalog);
    EXPECT_EQ(Skripty(), p.skripty) << p.nazev;
  }
}

// No scripts are checked here. The test reads the description tree, where both the missing key and
// the surplus one are filed under GTabX by their names.
TEST_F(OmezeniTest, MissingAndSurplusKeysAreDescribedUnderTheirTables) {
  TStringList katalog(true);
  katalog.AddObject(u"UQ__GTabX__Stary", new TPomConstraintObject(u"", 0, u"GTabX"));
  katalog.AddObject(u"UQ__Nikde", new TPomConstraintObject(u"", 0, u""));
  tx_->KontrolujOmezeni_PK_UQ(katalog);
  EXPECT_EQ(Popis(tx_->FSL_Tab(), u"GTabX", u"PK__GTabX__ID"), u"Omezení tohoto názvu v databázi chybí");
  EXPECT_EQ(Popis(tx_->FSL_Tab(), u"GTabX", u"UQ__GTabX__Stary"), u"Omezení tohoto názvu v databázi přebývá");
  // A surplus constraint whose table is unknown can only be reported.
  EXPECT_EQ(Popis(tx_->FSL_Tab(), u"??????", u"UQ__Nikde"), u"Omezení tohoto názvu v databázi přebývá");
  EXPECT_EQ(Pod(Pod(Pod(tx_->FSL_Tab(), tx_->FSL_Tab().IndexOf(u"??????")), 0), 0)[0], u"");
}

// DEFAULT and CHECK: name, stored text and disabled flag; the table is GTabX.
struct PripadOmezeni {
  const char* nazev;
  std::vector<std::tuple<String, String, int>> zmeny;  // entries differing from the equal catalogue
  Skripty_ skripty;
};

TEST_F(OmezeniTest, DefaultsAndChecksCompareTheirExpressions) {
  // These are the server's stored forms of each declared expression, which the check must count as
  // equal. For example, IN ('A','B') is stored as ([Stav]='A' OR [Stav]='B') and DEFAULT 0 as
  // ((0)).
  const std::vector<std::tuple<String, String, int>> shodne = {
      {u"DF__GTabX__Pocet", u"((0))", 0},
      {u"DF__GTabX__Pozn", u"('')", 0},
      {u"CK__GTabX__Stav", u"([Stav]='A' OR [Stav]='B')", 0},
      {u"CK__GTabX__Pocet", u"([Pocet]>=(1) AND [Pocet]<=(5))", 0},
  };
  // A changed CHECK is dropped and added in one script, with the two statements joined by a space
  // and a carriage return.
  const String ckStav = u"ALTER TABLE GTabX DROP CONSTRAINT CK__GTabX__Stav \r"
                        u"ALTER TABLE GTabX ADD CONSTRAINT CK__GTabX__Stav CHECK (Stav IN ('A','B'))";
  // Besides that script, a changed expression yields the database's old definition as a
  // commented-out ADD. Comment marks inside it are split to / * and * / so the comment cannot end
  // early. A disabled CHECK whose terms differ only in order is just switched back on WITH CHECK.
  for (const PripadOmezeni& p : std::vector<PripadOmezeni>{
           {"equal", {}, {}},
           {"a third value",
            {{u"CK__GTabX__Stav", u"([Stav]='A' OR [Stav]='B' OR [Stav]='C')", 0}},
            {ckStav,
             u"/* ALTER TABLE GTabX ADD CONSTRAINT CK__GTabX__Stav CHECK (([Stav]='A' OR [Stav]='B' OR [Stav]='C')) */"}},
           {"a value missing",
            {{u"CK__GTabX__Stav", u"([Stav]='A')", 0}},
            {ckStav, u"/* ALTER TABLE GTabX ADD CONSTRAINT CK__GTabX__Stav CHECK (([Stav]='A')) */"}},
           {"comment marks in the database's text",
            {{u"CK__GTabX__Stav", u"([Stav]='/*' OR [Stav]='*/')", 0}},
            {ckStav, u"/* ALTER TABLE GTabX ADD CONSTRAINT CK__GTabX__Stav CHECK (([Stav]='/ *' OR [Stav]='* /')) */"}},
           {"disabled", {{u"CK__GTabX__Stav", u"([Stav]='B' OR [Stav]='A')", 1}},
            {u"ALTER TABLE GTabX WITH CHECK CHECK CONSTRAINT CK__GTabX__Stav"}},
           {"default changed",
            {{u"df__gtabx__pocet", u"((1))", 0}},
            {u"ALTER TABLE GTabX DROP CONSTRAINT df__gtabx__pocet \r"
             u"ALTER TABLE GTabX ADD CONSTRAINT DF__GTabX__Pocet DEFAULT 0 FOR Pocet",
             u"/* ALTER TABLE GTabX ADD CONSTRAINT DF__GTabX__Pocet DEFAULT (1) FOR Pocet */"}},
           {"missing",
            {{u"-CK__GTabX__Pocet", u"", 0}, {u"-DF__GTabX__Pozn", u"", 0}},
            {u"ALTER TABLE GTabX ADD CONSTRAINT CK__GTabX__Pocet CHECK (Pocet BETWEEN 1 AND 5)",
             u"ALTER TABLE GTabX ADD CONSTRAINT DF__GTabX__Pozn DEFAULT '' FOR Pozn"}},
           {"surplus", {{u"CK__GTabX__Stary", u"([A]>(0))", 0}}, {u"ALTER TABLE GTabX DROP CONSTRAINT CK__GTabX__Stary"}},
       }) {
    SetUp();
    // Each case applies its changes to a copy of the equal catalogue.
    auto obsah = shodne;
    for (const auto& [nazev, text, vypnuto] : p.zmeny) {
      // A leading minus removes the entry without a replacement: substr(1) turns -CK__GTabX__Pocet
      // into CK__GTabX__Pocet, while substr(0) keeps other names whole. SameText lets
      // df__gtabx__pocet replace DF__GTabX__Pocet, and the DROP then uses the catalogue's
      // spelling.
      std::erase_if(obsah, [&](const auto& e) { return plat::SameText(std::get<0>(e), String(nazev).substr(nazev[0] == u'-')); });
      // Names without the minus replace or add an entry with the given text and flag.
      if (nazev[0] != u'-') obsah.emplace_back(nazev, text, vypnuto);
    }
    TStringList katalog(true);
    for (const auto& [nazev, text, vypnuto] : obsah)
      katalog.AddObject(nazev, new TPomConstraintObject(text, vypnuto, u"GTabX"));
    tx_->KontrolujDefaultyChecky(katalog);
    EXPECT_EQ(Skripty(), p.skripty) << p.nazev;
  }
}

TEST_F(OmezeniTest, ADefaultThatAnAddedColumnBringsIsNotAddedAgain) {
  // The scripts already in XSL after GTabX is handled are counted, so that only those added by
  // KontrolujDefaultyChecky are compared below.
  tx_->SetTabulka(1);
  tx_->SetTabulka(tZadna);
  const int poSloupcich = tx_->XSL().Count();
  TStringList katalog(true);
  tx_->KontrolujDefaultyChecky(katalog);
  const Skripty_ vse = Skripty();
  const Skripty_ pridane(vse.begin() + poSloupcich, vse.end());
  // Only the two CHECKs are expected even though the catalogue list is empty: neither
  // DF__GTabX__Pocet nor DF__GTabX__Pozn is added here.
  EXPECT_EQ(pridane, (Skripty_{u"ALTER TABLE GTabX ADD CONSTRAINT CK__GTabX__Pocet CHECK (Pocet BETWEEN 1 AND 5)",
                               u"ALTER TABLE GTabX ADD CONSTRAINT CK__GTabX__Stav CHECK (Stav IN ('A','B'))"}));
}

// Foreign keys: name, referenced table and columns (as the reader leaves
// them), disabled flag; the owning table is GTabX.
struct PripadCizichKlicu {
  const char* nazev;
  std::vector<std::tuple<String, String, String, int>> katalog;
  Skripty_ skripty;
};

// Referenced tables compare without case, and referenced columns without case or order. So TabY
// with "b a" pairs with the declared TabY(A,B).
TEST_F(OmezeniTest, ForeignKeysPairByNameTargetAndReferencedColumns) {
  const String fkZak = u"ALTER TABLE GTabX ADD CONSTRAINT FK__GTabX__IDZak FOREIGN KEY (IDZak) REFERENCES TabZakazka (ID)";
  const String fkY = u"ALTER TABLE GTabX ADD CONSTRAINT FK__GTabX__Kod__Stav FOREIGN KEY (Kod,Stav) REFERENCES TabY (A,B)";
  // When keys point elsewhere, all the drops are expected before the adds. A disabled key that
  // otherwise matches only gets WITH CHECK CHECK.
  for (const PripadCizichKlicu& p : std::vector<PripadCizichKlicu>{
           {"equal, referenced columns in another order",
            {{u"FK__GTabX__IDZak", u"tabzakazka", u"ID", 0}, {u"FK__GTabX__Kod__Stav", u"TabY", u"b a", 0}},
            {}},
           {"missing", {}, {fkZak, fkY}},
           {"pointing elsewhere: dropped first, added again",
            {{u"FK__GTabX__IDZak", u"TabJina", u"ID", 0}, {u"FK__GTabX__Kod__Stav", u"TabY", u"A C", 0}},
            {u"ALTER TABLE GTabX DROP CONSTRAINT FK__GTabX__Kod__Stav", u"ALTER TABLE GTabX DROP CONSTRAINT FK__GTabX__IDZak",
             fkZak, fkY}},
           {"disabled",
            {{u"FK__GTabX__IDZak", u"TabZakazka", u"ID", 1}, {u"FK__GTabX__Kod__Stav", u"TabY", u"A B", 0}},
            {u"ALTER TABLE GTabX WITH CHECK CHECK CONSTRAINT FK__GTabX__IDZak"}},
       }) {
    SetUp();
    TStringList katalog(true);
    // Catalogue columns are separated by spaces, declared ones by commas.
    for (const auto& [nazev, cizi, sloupce, vypnuto] : p.katalog)
      katalog.AddObject(nazev, new TPomConstraintFKObject(cizi, sloupce, vypnuto, u"GTabX"));
    tx_->KontrolujOmezeni_FK(katalog);
    EXPECT_EQ(Skripty(), p.skripty) << p.nazev;
  }
  // The tree read here is the one left by the last case, where FK__GTabX__IDZak is disabled.
  EXPECT_EQ(Popis(tx_->FSL_Tab(), u"GTabX", u"FK__GTabX__IDZak"), u"Omezení je v databází vypnuto");
}

// Indexes: table with the index as the reader builds it.
struct PripadIndexu {
  const char* nazev;
  std::vector<std::pair<String, TIndexKontrola>> katalog;
  Skripty_ skripty;
  std::vector<String> zbyle;  // catalogue entries left unpaired
};

TEST_F(OmezeniTest, IndexesPairByTableAndColumns) {
  // These are the declared indexes as they would be read back. a, for the clustered IC__GTabY__A,
  // sets the first flag; stavPocet, for the unique index, sets the second.
  const TIndexKontrola kod{u"IX__GTabX__Kod", u"Kod", u"", u"", false, false};
  const TIndexKontrola stavPocet{u"IU__GTabX__Stav__Pocet", u"Stav,Pocet", u"Pozn", u"Stav IS NOT NULL", false, true};
  const TIndexKontrola a{u"IC__GTabY__A", u"A", u"", u"", true, false};
  // Create scripts end with a space when they have no INCLUDE or WHERE part.
  const String noveKod = u"CREATE NONCLUSTERED INDEX IX__GTabX__Kod ON GTabX(Kod) ";
  const String noveStav = u"CREATE UNIQUE NONCLUSTERED INDEX IU__GTabX__Stav__Pocet ON GTabX(Stav, Pocet) "
                          u"INCLUDE (Pozn) WHERE Stav IS NOT NULL";
  const String noveA = u"CREATE CLUSTERED INDEX IC__GTabY__A ON GTabY(A) ";
  // This is an index on column B, placed on tables that have no declarations, so it stays
  // unpaired.
  const TIndexKontrola cizi{u"IX_Cizi", u"B", u"", u"", false, false};
  // Pairing goes by table and columns, without case. Unpaired catalogue indexes get no DROP and
  // stay in the list, while a declared index with no partner is created. IX_Stary differs from kod
  // in name and first flag, so it is renamed and then dropped and created. IX x'y differs only in
  // name, so it is only renamed, bracketed, with its apostrophe doubled inside N'...'.
  for (const PripadIndexu& p : std::vector<PripadIndexu>{
           {"equal; uniqueness, included columns and filter are not compared",
            {{u"GTABY", a}, {u"GTabX", {u"IU__GTabX__Stav__Pocet", u"STAV,POCET", u"", u"", false, false}},
             {u"GTabX", kod}},
            {},
            {}},
           {"an empty catalogue list: every index created", {}, {noveKod, noveStav, noveA}, {}},
           {"renamed, and rebuilt with the new name",
            {{u"GTabX", {u"IX_Stary", u"Kod", u"", u"", true, false}}, {u"GTabX", stavPocet}, {u"GTabY", a}},
            {u"EXEC sp_rename N'GTabX.IX_Stary', N'IX__GTabX__Kod', 'INDEX' ",
             u"DROP INDEX GTabX.IX__GTabX__Kod\r" + noveKod},
            {}},
           {"other columns, other tables and names that need brackets",
            {{u"GTab0", cizi}, {u"GTabX", {u"IX_P", u"Pocet", u"", u"", false, false}},
             {u"GTabX", {u"IX x'y", u"Kod", u"", u"", false, false}}, {u"GTabZ", cizi}},
            {u"EXEC sp_rename N'GTabX.[IX x''y]', N'IX__GTabX__Kod', 'INDEX' ", noveStav, noveA},
            {u"GTab0", u"GTabX", u"GTabZ"}},
       }) {
    SetUp();
    TStringList katalog(true);
    for (const auto& [tabulka, index] : p.katalog) katalog.AddObject(tabulka, new TIndexKontrola(index));
    tx_->KontrolujIndex(katalog);
    EXPECT_EQ(Skripty(), p.skripty) << p.nazev;
    // Paired entries leave the list, so what remains are the tables of the unpaired catalogue
    // indexes.
    EXPECT_EQ(Polozky(katalog), p.zbyle) << p.nazev;
  }
  // Both descriptions come from the last case: there IX x'y was renamed, and the unique index had
  // no partner.
  EXPECT_EQ(Popis(tx_->FSL_Tab(), u"GTabX", u"IX x'y"), u"Index je v databázi přejmenován");
  EXPECT_EQ(Popis(tx_->FSL_Tab(), u"GTabX", u"IU__GTabX__Stav__Pocet"), u"Index v databázi chybí");
}

}  // namespace
}  // namespace plg::instalace
