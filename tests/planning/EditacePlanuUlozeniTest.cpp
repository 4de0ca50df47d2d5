// Saving the plan on OK: the one batch that replaces the order's plan, its
// T-SQL syntax, a failing batch, and the operations refused before anything
// is sent.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/win/VirtualKeys.h"
#include "tests/planning/EditacePlanuPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::editaceplanu {
namespace {

using sim::SimEventKind;

const String kKontrola = u"IF @@ERROR<>0 GOTO CHYBA\r";

// A cell with hours refuses the save when its department has no cost centre.
String KontrolaStrediska(const TOcekavanySloupec& sloupec, const String& hodiny) {
  if (hodiny == u"0") return String();
  return u"IF @@ROWCOUNT=0 RAISERROR(N'Oddělení " + plat::IntToStr(sloupec.Oddeleni) + u" sloupce \"" +
         sloupec.Popisek + u"\" nemá žádné středisko, plán nelze uložit.',16,1)\r";
}

// One operation's row of one plan column, as the save writes it.
String Vlozeni(const TOcekavanySloupec& sloupec, const String& zahajeni, const String& ukonceni, const String& operace,
               const String& hodiny) {
  return u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, planUkonceni, operace, "
         u"hodinyPlan)\r"
         u"SELECT TOP 1 \r"
         u"42\r"
         u",s.Cislo\r"
         u"," +
         plat::IntToStr(sloupec.Cislo) + u"\r," + zahajeni + u"\r," + ukonceni + u"\r," + operace + u"\r," + hodiny +
         u"\r"
         u"FROM TabStrom s\r"
         u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
         u"WHERE se._oddeleniProVypocetKapacit = " +
         plat::IntToStr(sloupec.Oddeleni) + u"\rORDER BY s.ID\r" + KontrolaStrediska(sloupec, hodiny) + kKontrola;
}

struct TOcekavanaOperace {
  String literal;
  std::map<int, String> hodiny;  // the columns with hours; the others save 0
};

struct TOcekavaneTerminy {
  String zahajeni;
  String ukonceni;
};

String OcekavanaDavka(const String& prTerminObj, const String& terminDodani,
                      const std::map<int, TOcekavaneTerminy>& terminy, const std::vector<TOcekavanaOperace>& operace) {
  String sql = u"BEGIN TRY\r"
               u"BEGIN TRANSACTION\r"
               u"DELETE h\r" +
               kZdrojPlanu + u"AND isnull(h.Sloupec, ZpetnaKompatibilita.Sloupec) BETWEEN 1 AND 15\r" + kKontrola +
               u"DECLARE @IDZak int = 42\r"
               u"IF NOT EXISTS(SELECT * from TabZakazka_EXT WHERE ID = @IDZak)\r"
               u"INSERT INTO TabZakazka_EXT(ID) select @IDZak\r" +
               kKontrola + u"UPDATE TabZakazka_EXT\r" + u"SET  _PrTerminObj=" + prTerminObj + u"\r" +
               u"    ,_TerminDodani=" + terminDodani + u"\r" + u"WHERE ID=@IDZak\r" + kKontrola;
  for (const TOcekavanaOperace& o : operace) {
    for (const TOcekavanySloupec& s : kPlanoveSloupce) {
      const auto t = terminy.find(s.Cislo);
      const auto h = o.hodiny.find(s.Cislo);
      sql += u"\r" + Vlozeni(s, t != terminy.end() ? t->second.zahajeni : u"NULL",
                             t != terminy.end() ? t->second.ukonceni : u"NULL", o.literal,
                             h != o.hodiny.end() ? h->second : u"0");
    }
  }
  return sql +
         u"\rcommit transaction\r"
         u"RETURN\r"
         u"CHYBA:\r"
         u"Rollback transaction\r"
         u"END TRY\r"
         u"BEGIN CATCH\r"
         u"IF @@TRANCOUNT > 0 Rollback transaction;\r"
         u"THROW;\r"
         u"END CATCH";
}

class EditacePlanuUlozeniTest : public EditacePlanuTest {
protected:
  void SetUp() override {
    EditacePlanuTest::SetUp();
    PlanZakazky(UlozenyPlan());
    host_->Database.OnPattern("^BEGIN TRY", sim::SimResult{});
  }

  // Changed hours, a deleted and an added operation, dates of several columns.
  static void UpravPlan(TfrmPlgEditacePlanu& okno) {
    plat::EditCell(*okno.dxTLPlany, RadekOperace(okno, u"Svařování"), SloupecHodin(okno, u"KON_MECH"), u"7,5");
    plat::ClickCell(*okno.dxTLPlany, &RadekOperace(okno, u"Lakování"));
    plat::Click(*okno.Button2);
    plat::PressKey(okno, plat::VK_F2);
    plat::TTreeListNode& nova = *okno.dxTLPlany->Items(okno.dxTLPlany->Count() - 1);
    plat::EditCell(*okno.dxTLPlany, nova, *okno.col_TLPlany_OPERACE, u"Rám 'B'");
    plat::EditCell(*okno.dxTLPlany, nova, SloupecHodin(okno, u"MON_MECH"), u"16");
    plat::EditCell(*okno.dxTLDatumy, RadekZahajeni(okno), SloupecDatumu(okno, u"MON_MECH"), u"2.6.2025");
    plat::EditCell(*okno.dxTLDatumy, RadekUkonceni(okno), SloupecDatumu(okno, u"MON_MECH"), u"13.6.2025");
    plat::EditCell(*okno.dxTLDatumy, RadekUkonceni(okno), SloupecDatumu(okno, u"KON_MECH"), u"28.3.2025");
    plat::EditCell(*okno.dxTLDatumy, RadekZahajeni(okno), SloupecDatumu(okno, u"KON_ELE_HW"), u"");
  }

  // The batch of the edit above, confirmed with OK.
  String UlozUpravenyPlan() {
    EXPECT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
      UpravPlan(okno);
      plat::Click(*okno.cOk);
      EXPECT_EQ(okno.ModalResult(), plat::mrOk);
    }));
    const std::vector<String> davky = Sql(SimEventKind::ExecSql);
    EXPECT_EQ(davky.size(), 1u);
    return davky.empty() ? String() : davky.front();
  }
};

// Every operation is written to every column, also with 0 hours; the dates
// are the columns' whatever operation they belong to, so the deleted
// operation's column keeps them.
TEST_F(EditacePlanuUlozeniTest, OkReplacesThePlanWithTheGridsInOneBatch) {
  const String ocekavana = OcekavanaDavka(
      u"N'20250303'", u"N'20250630'",
      {{1, {u"N'20250303'", u"N'20250328'"}},
       {4, {u"NULL", u"N'20250328'"}},
       {7, {u"N'20250401'", u"N'20250430'"}},
       {8, {u"N'20250602'", u"N'20250613'"}},
       {11, {u"N'20250602'", u"N'20250627'"}}},
      {{u"N'Svařování'", {{1, u"7.5"}, {4, u"6"}}},
       {u"N'Kontrola'", {{6, u"3"}}},
       {u"N'Balení'", {{11, u"5"}}},
       {u"N'Rám ''B'''", {{8, u"16"}}}});
  EXPECT_EQ(plat::ToUtf8(UlozUpravenyPlan()), plat::ToUtf8(ocekavana));
  EXPECT_EQ(Sql(SimEventKind::AskYesNo), std::vector<String>{u"Smazat aktuální řádek ?"});
  EXPECT_TRUE(Sql(SimEventKind::ShowError).empty());
}

// OK saves what the grids hold; it does not run the window base's validation,
// which would take the focus to the button.
TEST_F(EditacePlanuUlozeniTest, OkSavesWithoutTheBasesValidation) {
  TerminyZakazky(plat::Null(), plat::Null());
  PlanZakazky({});
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    plat::Focus(*okno.dxTLPlany);
    okno.cOk->Click();
    EXPECT_EQ(okno.ActiveControl(), okno.dxTLPlany);
    EXPECT_EQ(okno.ModalResult(), plat::mrOk);
  }));
  EXPECT_EQ(Sql(SimEventKind::ExecSql).size(), 1u);
}

TEST_F(EditacePlanuUlozeniTest, OrderDatesThatAreEmptyAreSavedAsNull) {
  TerminyZakazky(plat::Null(), plat::Null());
  PlanZakazky({});
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) { plat::Click(*okno.cOk); }));
  EXPECT_EQ(plat::ToUtf8(Sql(SimEventKind::ExecSql).at(0)), plat::ToUtf8(OcekavanaDavka(u"NULL", u"NULL", {}, {})));
}

// The checker's parser knows neither GOTO nor labels and masks them. It skips
// files above 20000 bytes, so the plan has one operation: its fifteen
// statements are all the kinds of statement a longer plan repeats.
TEST_F(EditacePlanuUlozeniTest, TheSaveBatchParsesAsTsql) {
  PlanZakazky({RadekPlanu(1, u"Svařování", Datum(2025, 3, 3), Datum(2025, 3, 14), Variant(8.0), Variant(int32_t{1}))});
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    plat::EditCell(*okno.dxTLPlany, *okno.dxTLPlany->Items(0), *okno.col_TLPlany_OPERACE, u"Rám 'B'");
    plat::EditCell(*okno.dxTLPlany, *okno.dxTLPlany->Items(0), SloupecHodin(okno, u"MON_MECH"), u"7,5");
    plat::Click(*okno.cOk);
  }));
  ASSERT_EQ(Sql(SimEventKind::ExecSql).size(), 1u);
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(Sql(SimEventKind::ExecSql), "editace_planu_davka"), "");
}

// The batch rolls itself back and hands the error on: the host reports it,
// and the user still has the data to correct or to leave.
TEST_F(EditacePlanuUlozeniTest, ABatchTheHostRefusesIsReportedAndTheWindowStaysOpen) {
  const String chyba = u"String or binary data would be truncated.";
  host_->Database.OnPattern("^BEGIN TRY", sim::SimAnswer::Fail(chyba));
  ASSERT_TRUE(Otevri([&](TfrmPlgEditacePlanu& okno) {
    UpravPlan(okno);
    plat::Click(*okno.cOk);
    EXPECT_FALSE(okno.ModalEnded());
    EXPECT_EQ(Sql(SimEventKind::ShowError), std::vector<String>{chyba});
    EXPECT_EQ(Operace(okno), (std::vector<String>{u"Svařování", u"Kontrola", u"Balení", u"Rám 'B'"}));
    plat::Click(*okno.cStorno);
  }));
  EXPECT_EQ(Sql(SimEventKind::ExecSql).size(), 1u);
}

TEST_F(EditacePlanuUlozeniTest, OperationsThatCannotBeSavedAreRefusedBeforeAnythingIsSent) {
  const String neunikatni = u"Operace musí být vyplněna a unikátní v rámci zakázky.";
  const struct {
    const char* pripad;
    std::vector<String> operace;
    String hlaska;  // empty: the plan is saved
  } pripady[] = {
      {"an empty operation", {u"Svařování", u""}, neunikatni},
      {"an operation of blanks", {u"   "}, neunikatni},
      {"a repeated operation", {u"Svařování", u"Svařování"}, neunikatni},
      {"21 characters", {u"Příprava podkladů XYZ"},
       u"Operace \"Příprava podkladů XYZ\" je delší než 20 znaků, které lze uložit."},
      {"20 characters", {u"Příprava podkladů XY"}, u""},
  };
  PlanZakazky({});
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.pripad);
    host_->Log.Clear();
    ASSERT_TRUE(Otevri([&](TfrmPlgEditacePlanu& okno) {
      for (const String& operace : p.operace) {
        plat::PressKey(okno, plat::VK_F2);
        if (!operace.empty())
          plat::EditCell(*okno.dxTLPlany, *okno.dxTLPlany->Items(okno.dxTLPlany->Count() - 1),
                         *okno.col_TLPlany_OPERACE, operace);
      }
      plat::Click(*okno.cOk);
      EXPECT_EQ(okno.ModalEnded(), p.hlaska.empty());
    }));
    EXPECT_EQ(Sql(SimEventKind::ShowError), p.hlaska.empty() ? std::vector<String>{} : std::vector<String>{p.hlaska});
    EXPECT_EQ(Sql(SimEventKind::ExecSql).size(), p.hlaska.empty() ? 1u : 0u);
  }
}

}  // namespace
}  // namespace plg::editaceplanu
