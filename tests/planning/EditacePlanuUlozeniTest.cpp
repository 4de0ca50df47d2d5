// Saving the plan on OK: the one batch that replaces the order's plan, its
// T-SQL syntax, a failing batch, and the operations refused before anything
// is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/win/VirtualKeys.h"
#include "tests/planning/EditacePlanuPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::editaceplanu {
namespace {

using sim::SimEventKind;

// How the save batch begins, for the simulated host to answer it.
const std::string kZacatekUlozeni = "SET XACT_ABORT ON\rBEGIN TRY\rBEGIN TRANSACTION\r";

// The save of one operation with hours and dates in two plan columns
// (Konstrukce mechaniky and Montáž mechaniky), written out in full: every
// column gets its statement, also with 0 hours and no dates; a column with
// hours refuses the save when its department has no cost centre.
const String kUlozeniJedneOperace =
    u"DECLARE @XactAbort int = @@OPTIONS & 16384\r"
    u"SET XACT_ABORT ON\r"
    u"BEGIN TRY\r"
    u"BEGIN TRANSACTION\r"
    u"DELETE h\r" +
    kZdrojPlanu +
    u"AND isnull(h.Sloupec, ZpetnaKompatibilita.Sloupec) BETWEEN 1 AND 15\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"DECLARE @IDZak int = 42\r"
    u"IF NOT EXISTS(SELECT * from TabZakazka_EXT WHERE ID = @IDZak)\r"
    u"INSERT INTO TabZakazka_EXT(ID) select @IDZak\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"UPDATE TabZakazka_EXT\r"
    u"SET  _PrTerminObj=N'20250303'\r"
    u"    ,_TerminDodani=N'20250630'\r"
    u"WHERE ID=@IDZak\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",1\r"
    u",N'20250303'\r"
    u",N'20250314'\r"
    u",N'Rám ''B'''\r"
    u",8\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 1\r"
    u"ORDER BY s.ID\r"
    u"IF @@ROWCOUNT=0 RAISERROR(N'Oddělení 1 sloupce \"Konstrukce mechaniky\" nemá žádné středisko, "
    u"plán nelze uložit.',16,1)\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",2\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 1\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",3\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 1\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",4\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 2\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",5\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 2\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",6\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 7\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",7\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 3\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",8\r"
    u",N'20250602'\r"
    u",N'20250613'\r"
    u",N'Rám ''B'''\r"
    u",7.5\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 4\r"
    u"ORDER BY s.ID\r"
    u"IF @@ROWCOUNT=0 RAISERROR(N'Oddělení 4 sloupce \"Montáž mechaniky\" nemá žádné středisko, plán "
    u"nelze uložit.',16,1)\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",9\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 5\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",10\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 5\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",11\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 8\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",12\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 6\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",13\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 4\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",14\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 5\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"INSERT INTO GTabPotZakTerminyHodiny(IDZakazka, cisloUtvaru, sloupec, planZahajeni, "
    u"planUkonceni, operace, hodinyPlan)\r"
    u"SELECT TOP 1 \r"
    u"42\r"
    u",s.Cislo\r"
    u",15\r"
    u",NULL\r"
    u",NULL\r"
    u",N'Rám ''B'''\r"
    u",0\r"
    u"FROM TabStrom s\r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID\r"
    u"WHERE se._oddeleniProVypocetKapacit = 6\r"
    u"ORDER BY s.ID\r"
    u"IF @@ERROR<>0 GOTO CHYBA\r"
    u"\r"
    u"commit transaction\r"
    u"IF @XactAbort = 0 SET XACT_ABORT OFF\r"
    u"RETURN\r"
    u"CHYBA:\r"
    u"Rollback transaction\r"
    u"END TRY\r"
    u"BEGIN CATCH\r"
    u"IF @@TRANCOUNT > 0 Rollback transaction;\r"
    u"IF @XactAbort = 0 SET XACT_ABORT OFF;\r"
    u"THROW;\r"
    u"END CATCH";

// Fixture for the save tests: each test starts from the stored plan and from a host that answers
// the save batch with success; a test that needs another plan or answer sets it after this SetUp
// and before it opens the window.
class EditacePlanuUlozeniTest : public EditacePlanuTest {
protected:
  void SetUp() override {
    // The base SetUp runs first, so host_ and the default order exist before the plan and the
    // answer are set on them.
    EditacePlanuTest::SetUp();
    // The default stored plan; tests that need another one call PlanZakazky again, and the later
    // call is the one the window loads.
    PlanZakazky(UlozenyPlan());
    // The saved batch begins with its DECLARE line, and this opening follows it, so the pattern
    // matches text inside the batch rather than only its start. The empty SimResult lets the batch
    // succeed.
    host_->Database.OnPattern(kZacatekUlozeni, sim::SimResult{});
  }

  // Changed hours, a deleted and an added operation, dates of several columns.
  static void UpravPlan(TfrmPlgEditacePlanu& okno) {
    // Hours are typed with a decimal comma, as the grid takes them; the full batch below shows
    // such a value as 7.5.
    plat::EditCell(*okno.dxTLPlany, RadekOperace(okno, u"Svařování"), SloupecHodin(okno, u"KON_MECH"), u"7,5");
    // Selects the Lakování row so that Button2 acts on it; the failing-batch test shows Lakování
    // gone from the grid after this click.
    plat::ClickCell(*okno.dxTLPlany, &RadekOperace(okno, u"Lakování"));
    plat::Click(*okno.Button2);
    // F2 appends a new operation row at the end of the plan grid, which is why the next line takes
    // the last item.
    plat::PressKey(okno, plat::VK_F2);
    plat::TTreeListNode& nova = *okno.dxTLPlany->Items(okno.dxTLPlany->Count() - 1);
    // The apostrophe in the name has to reach the batch doubled inside an N'' literal, as the
    // expected batch shows.
    plat::EditCell(*okno.dxTLPlany, nova, *okno.col_TLPlany_OPERACE, u"Rám 'B'");
    plat::EditCell(*okno.dxTLPlany, nova, SloupecHodin(okno, u"MON_MECH"), u"16");
    // Dates are typed as d.m.yyyy; the batch carries them as N'yyyymmdd' literals, so 2.6.2025
    // becomes N'20250602'.
    plat::EditCell(*okno.dxTLDatumy, RadekZahajeni(okno), SloupecDatumu(okno, u"MON_MECH"), u"2.6.2025");
    plat::EditCell(*okno.dxTLDatumy, RadekUkonceni(okno), SloupecDatumu(okno, u"MON_MECH"), u"13.6.2025");
    plat::EditCell(*okno.dxTLDatumy, RadekUkonceni(okno), SloupecDatumu(okno, u"KON_MECH"), u"28.3.2025");
    // Clearing a date leaves that column without a start; columns without dates go out as NULL.
    plat::EditCell(*okno.dxTLDatumy, RadekZahajeni(okno), SloupecDatumu(okno, u"KON_ELE_HW"), u"");
  }
};

// The stored row's dates stay with its column; the renamed operation is
// quoted as a literal. The checker's parser knows neither GOTO nor labels and
// masks them; it skips files above 20000 bytes, which one operation stays below.
TEST_F(EditacePlanuUlozeniTest, OkSavesThePlanAsOneBatchThatParsesAsTsql) {
  // A single stored row whose dates and 8 hours end up under plan column 1 of the expected batch,
  // while the operation name comes from the edit below.
  PlanZakazky({RadekPlanu(1, u"Svařování", Datum(2025, 3, 3), Datum(2025, 3, 14), Variant(8.0), Variant(int32_t{1}))});
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    // The renamed operation replaces the name in every column's statement, including the one that
    // keeps the stored dates.
    plat::EditCell(*okno.dxTLPlany, *okno.dxTLPlany->Items(0), *okno.col_TLPlany_OPERACE, u"Rám 'B'");
    // MON_MECH is plan column 8, department 4, in the expected batch: 7,5 becomes 7.5 there, and
    // since it is above zero that statement gets the RAISERROR check for a department without a
    // cost centre.
    plat::EditCell(*okno.dxTLPlany, *okno.dxTLPlany->Items(0), SloupecHodin(okno, u"MON_MECH"), u"7,5");
    plat::EditCell(*okno.dxTLDatumy, RadekZahajeni(okno), SloupecDatumu(okno, u"MON_MECH"), u"2.6.2025");
    plat::EditCell(*okno.dxTLDatumy, RadekUkonceni(okno), SloupecDatumu(okno, u"MON_MECH"), u"13.6.2025");
    plat::Click(*okno.cOk);
    // OK closes the window with mrOk only when the save went through.
    EXPECT_EQ(okno.ModalResult(), plat::mrOk);
  }));
  // Each ExecSql event is one batch sent to the host; saving must send exactly one.
  const std::vector<String> davky = Sql(SimEventKind::ExecSql);
  ASSERT_EQ(davky.size(), 1u);
  // Both sides are compared as UTF-8 so that a mismatch prints readable Czech text instead of
  // UTF-16 code units.
  EXPECT_EQ(plat::ToUtf8(davky.front()), plat::ToUtf8(kUlozeniJedneOperace));
  // An empty string from the syntax checker means it found no fault in any batch of the list.
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(davky, "editace_planu_davka"), "");
  // A successful save shows no error to the user.
  EXPECT_TRUE(Sql(SimEventKind::ShowError).empty());
}

// OK saves what the grids hold; it does not run the window base's validation,
// which would take the focus to the button.
TEST_F(EditacePlanuUlozeniTest, OkSavesWithoutTheBasesValidation) {
  // Both order dates empty and no plan rows, so nothing in the grids can hold up the save.
  TerminyZakazky(plat::Null(), plat::Null());
  PlanZakazky({});
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    // The focus starts in the plan grid; the check after the click tells whether anything moved
    // it.
    plat::Focus(*okno.dxTLPlany);
    // Clicks the button directly and then checks that the focus did not leave the grid.
    okno.cOk->Click();
    EXPECT_EQ(okno.ActiveControl(), okno.dxTLPlany);
    EXPECT_EQ(okno.ModalResult(), plat::mrOk);
  }));
  // The save still happens, as one batch, even with an empty plan.
  EXPECT_EQ(Sql(SimEventKind::ExecSql).size(), 1u);
}

TEST_F(EditacePlanuUlozeniTest, OrderDatesThatAreEmptyAreSavedAsNull) {
  // Empty order dates must reach the TabZakazka_EXT update as NULL, where a set date goes out as
  // N'yyyymmdd'.
  TerminyZakazky(plat::Null(), plat::Null());
  PlanZakazky({});
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) { plat::Click(*okno.cOk); }));
  ASSERT_EQ(Sql(SimEventKind::ExecSql).size(), 1u);
  const String davka = Sql(SimEventKind::ExecSql).front();
  // Two spaces after SET and the \r separators match the layout of the full batch above, so only
  // the values differ.
  EXPECT_NE(davka.find(u"SET  _PrTerminObj=NULL\r    ,_TerminDodani=NULL\r"), String::npos);
}

// The batch rolls itself back and hands the error on: the host reports it,
// and the user still has the data to correct or to leave.
TEST_F(EditacePlanuUlozeniTest, ABatchTheHostRefusesIsReportedAndTheWindowStaysOpen) {
  // The host's error text, which the window must show unchanged.
  const String chyba = u"String or binary data would be truncated.";
  // Replaces the success answer from SetUp for the same pattern, so this test's save batch fails.
  host_->Database.OnPattern(kZacatekUlozeni, sim::SimAnswer::Fail(chyba));
  ASSERT_TRUE(Otevri([&](TfrmPlgEditacePlanu& okno) {
    UpravPlan(okno);
    plat::Click(*okno.cOk);
    // A failed save leaves the modal loop running, so the window stays open.
    EXPECT_FALSE(okno.ModalEnded());
    // The host's message is shown exactly once and unchanged.
    EXPECT_EQ(Sql(SimEventKind::ShowError), std::vector<String>{chyba});
    // The grid keeps the user's edits after the failure: Lakování stays deleted and the new Rám
    // 'B' row stays last.
    EXPECT_EQ(Operace(okno), (std::vector<String>{u"Svařování", u"Kontrola", u"Balení", u"Rám 'B'"}));
    // Storno ends the modal loop so that Otevri can return.
    plat::Click(*okno.cStorno);
  }));
  // Storno sends nothing, so the single batch is the failed save.
  EXPECT_EQ(Sql(SimEventKind::ExecSql).size(), 1u);
}

TEST_F(EditacePlanuUlozeniTest, OperationsThatCannotBeSavedAreRefusedBeforeAnythingIsSent) {
  // One message covers the empty, the blank-only and the repeated operation.
  const String neunikatni = u"Operace musí být vyplněna a unikátní v rámci zakázky.";
  // Each case lists the names typed into new rows and the message expected in reply.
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
  // An empty stored plan, so only the rows added in each case are checked.
  PlanZakazky({});
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.pripad);
    // Clears the host log per case so that the ShowError and ExecSql counts below belong only to
    // this case.
    host_->Log.Clear();
    ASSERT_TRUE(Otevri([&](TfrmPlgEditacePlanu& okno) {
      for (const String& operace : p.operace) {
        plat::PressKey(okno, plat::VK_F2);
        // An empty name is left untyped, so the new row keeps the empty operation it was created
        // with.
        if (!operace.empty())
          plat::EditCell(*okno.dxTLPlany, *okno.dxTLPlany->Items(okno.dxTLPlany->Count() - 1),
                         *okno.col_TLPlany_OPERACE, operace);
      }
      plat::Click(*okno.cOk);
      // The window closes only in the case that saves: 20 characters is the longest name accepted,
      // 21 is refused.
      EXPECT_EQ(okno.ModalEnded(), p.hlaska.empty());
    }));
    // A refused case shows exactly its message; the saved case shows none.
    EXPECT_EQ(Sql(SimEventKind::ShowError), p.hlaska.empty() ? std::vector<String>{} : std::vector<String>{p.hlaska});
    // A refused operation stops the save before any batch is sent; the accepted case sends one.
    EXPECT_EQ(Sql(SimEventKind::ExecSql).size(), p.hlaska.empty() ? 1u : 0u);
  }
}

}  // namespace
}  // namespace plg::editaceplanu
