// Names that the catalogue holds and that are no plain identifiers (reserved
// words, blanks, a "]") reach the checks' scripts in brackets, read through
// the readers from the simulated catalogue, and the scripts parse as T-SQL.
#include <gtest/gtest.h>

#include "platform/core/SysUtils.h"
#include "tests/installer/KontrolyTestPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::instalace {
namespace {

using plat::String;
using Skripty_ = std::vector<String>;

const String TriggerX = u"CREATE TRIGGER gt_GTabX_U ON dbo.GTabX FOR UPDATE\r\nAS\r\nSET NOCOUNT ON";

// GTabX: its key, one more column with an index over it, and a trigger.
TplgTabulkaDef TabulkaX() {
  TplgTabulkaDef x{.JmenoSys = u"GTabX", .DefiniceTriggeru = TriggerX};
  x.Atributy = {{.JmenoSys = u"ID", .Typ = taIdentity, .NULL_ = nNOTNULL, .PK_UQ = puPrimaryKey},
                Sloupec(u"Kod", taInt)};
  x.Constraints = {{.Typ = coIndex, .Atributy = u"Kod"}};
  return x;
}

class KontrolyNazvuTest : public KontrolyTest {
 protected:
  void SetUp() override {
    KontrolyTest::SetUp();
    Instaluj({TabulkaX()});
    cteni_.FAktDB = cteni_.FTestDB = u"Tarvos";
    sim::SimTabulka& x = katalog_.Tabulka(u"Tarvos", u"GTabX");
    x.Sloupce = {{u"ID", u"int", 4, 10, 0, true, false, u""}, {u"Kod", u"int", 4, 10, 0, false, true, u""}};
    x.Omezeni = {{u"PK__GTabX__ID", u"PK", u"", false}};
    x.Indexy = {{u"IX__GTabX__Kod", {u"Kod"}, {}, u"", false, false}};
    x.Triggery = {{u"gt_GTabX_U", TriggerX, false}};
  }

  // Steps 4 to 6, 8 and 9 on the engine; its scripts.
  Skripty_ Beh() {
    cteni_.CtiSloupce(*tx_);
    tx_->KontrolujOmezeni_PK_UQ(*cteni_.CtiKlice());
    tx_->KontrolujDefaultyChecky(*cteni_.CtiOmezeni());
    tx_->KontrolujTriggers(*cteni_.CtiTriggery());
    tx_->KontrolujIndex(*cteni_.CtiIndexy());
    return Skripty();
  }

  sim::SimTabulka& X() { return katalog_.Tabulka(u"Tarvos", u"GTabX"); }

  TCteniKatalogu cteni_{tarvos_};
};

TEST_F(KontrolyNazvuTest, PlainNamesGiveNoScript) { EXPECT_EQ(Beh(), Skripty_{}); }

// Surplus columns, constraints and triggers are dropped and an index renamed
// by the names the catalogue gives them.
TEST_F(KontrolyNazvuTest, NamesFromTheCatalogueAreBracketedWhereTheyMustBe) {
  X().Sloupce.push_back({u"Key", u"int", 4, 10, 0, false, true, u""});
  X().Sloupce.push_back({u"Order", u"int", 4, 10, 0, false, true, u"([Kod]+(1))"});
  X().Sloupce.push_back({u"Stav", u"int", 4, 10, 0, false, true, u""});
  X().Omezeni.push_back({u"Check", u"C", u"([Kod]>(0))", false});
  X().Omezeni.push_back({u"DF x", u"D", u"((0))", false});
  X().Indexy = {{u"Index", {u"Kod"}, {}, u"", false, false}};
  X().Triggery.push_back({u"Order", u"CREATE TRIGGER [dbo].[Order] ON [dbo].[GTabX] FOR INSERT AS SET NOCOUNT ON", false});
  X().Triggery.push_back(
      {u"Kontrola ON]x", u"CREATE TRIGGER [dbo].[Kontrola ON]]x] ON [dbo].[GTabX] FOR DELETE AS RETURN", false});
  EXPECT_EQ(Beh(), (Skripty_{
                       u"ALTER TABLE GTabX DROP COLUMN [Order]",
                       u"DROP TRIGGER [ORDER]",
                       u"DROP TRIGGER [KONTROLA ON]]X]",
                       u"ALTER TABLE GTabX DROP CONSTRAINT [Check]",
                       u"ALTER TABLE GTabX DROP CONSTRAINT [DF x]",
                       u"ALTER TABLE GTabX DROP COLUMN Stav",
                       u"ALTER TABLE GTabX DROP COLUMN [Key]",
                       u"EXEC sp_rename N'GTabX.[Index]', N'IX__GTabX__Kod', 'INDEX' ",
                   }));
  EXPECT_EQ(Popis(tx_->FSL_Tab(), u"GTabX", u"$TRIGGER$KONTROLA ON]X"), u"Trigger v databázi přebývá");
}

// A declared name may be a reserved word: the column whose type changed and
// the disabled trigger are then named in brackets too.
TEST_F(KontrolyNazvuTest, ChangedColumnsAndDisabledTriggersKeepTheirBrackets) {
  const String trigger = u"CREATE TRIGGER [dbo].[Trigger] ON [dbo].[GTabX] FOR UPDATE AS SET NOCOUNT ON";
  TplgTabulkaDef x = TabulkaX();
  x.Atributy.push_back(Sloupec(u"Plan", taNumeric_19_6));
  x.DefiniceTriggeru = trigger;
  Instaluj({std::move(x)});
  X().Sloupce.push_back({u"plan", u"decimal", 9, 19, 6, false, true, u""});
  X().Triggery = {{u"Trigger", trigger, true}};
  EXPECT_EQ(Beh(), (Skripty_{u"ALTER TABLE GTabX ALTER COLUMN [plan] NUMERIC(19,6) NULL",
                             u"ALTER TABLE DBO.GTABX ENABLE TRIGGER [TRIGGER]"}));
}

// The grammar reads the bracketed names; it cannot read a doubled "]", which
// is taken out, nor ENABLE TRIGGER, which is left out.
TEST_F(KontrolyNazvuTest, ScriptsWithBracketedNamesParse) {
  X().Sloupce.push_back({u"Key", u"int", 4, 10, 0, false, true, u""});
  X().Sloupce.push_back({u"Order", u"int", 4, 10, 0, false, true, u"([Kod]+(1))"});
  X().Omezeni.push_back({u"Check", u"C", u"([Kod]>(0))", false});
  X().Indexy = {{u"Index", {u"Kod"}, {}, u"", false, false}};
  X().Triggery.push_back(
      {u"Kontrola ON]x", u"CREATE TRIGGER [dbo].[Kontrola ON]]x] ON [dbo].[GTabX] FOR DELETE AS RETURN", false});
  Skripty_ skripty = Beh();
  ASSERT_EQ(skripty.size(), 5u);
  for (String& s : skripty) s = plat::StringReplace(s, u"]]", u"", plat::rfReplaceAll);
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "bracketed_names"), "");
}

}  // namespace
}  // namespace plg::instalace
