// The plan editor as its user meets it: what the window holds, what it loads
// for the order, the proposal of the column dates, adding and deleting rows,
// and leaving without saving.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/win/VirtualKeys.h"
#include "src/controls/DBEditTV.h"
#include "tests/planning/EditacePlanuPodpora.h"
#include "tests/support/Vzor.h"

namespace plg::editaceplanu {
namespace {

using sim::SimEventKind;

// The texts of an hours row in the fifteen plan columns.
std::vector<String> Hodiny(const TfrmPlgEditacePlanu& okno, const String& operace) {
  std::vector<String> texty;
  // Entry i holds column number i+1, because kPlanoveSloupce lists columns 1 to 15 in order.
  // RadekOperace throws when no row has this operation, so a missing operation fails the test
  // instead of comparing.
  for (const TOcekavanySloupec& s : kPlanoveSloupce)
    texty.push_back(Text(RadekOperace(okno, operace), SloupecHodin(okno, s.Pripona)));
  return texty;
}

// The same from the cells that are not empty, by column number.
std::vector<String> Hodiny(const std::map<int, String>& neprazdne) {
  // Starts with one empty text per plan column, so a column left out of the map compares as an
  // empty cell.
  std::vector<String> texty(kPlanoveSloupce.size());
  // Column numbers are 1-based and must lie in 1..15; number 4 lands at index 3.
  for (const auto& [cislo, text] : neprazdne) texty[static_cast<size_t>(cislo - 1)] = text;
  return texty;
}

// "start-end" of each plan column as the dates grid shows them.
std::vector<String> Terminy(const TfrmPlgEditacePlanu& okno) {
  std::vector<String> texty;
  for (const TOcekavanySloupec& s : kPlanoveSloupce) {
    const plat::TTreeListColumn& sloupec = SloupecDatumu(okno, s.Pripona);
    // A column with neither date shows as just "-".
    texty.push_back(Text(RadekZahajeni(okno), sloupec) + u"-" + Text(RadekUkonceni(okno), sloupec));
  }
  return texty;
}

std::vector<String> Terminy(const std::map<int, String>& neprazdne) {
  // Defaults to "-" because an empty start and an empty end cell join to "-" in the window
  // version.
  std::vector<String> texty(kPlanoveSloupce.size(), u"-");
  for (const auto& [cislo, text] : neprazdne) texty[static_cast<size_t>(cislo - 1)] = text;
  return texty;
}

// Traced from UlozenyPlan: column 1 takes the later Svařování row (ending 21.3, not 14.3). Column
// 6 has null dates, so it stays "-". The row of column 16 is dropped.
const std::map<int, String> kUlozeneTerminy{
    {1, u"3.3.2025-21.3.2025"}, {4, u"17.3.2025-28.3.2025"}, {7, u"1.4.2025-30.4.2025"}, {11, u"2.6.2025-27.6.2025"}};

// The window as its user meets it, with its layout, against the reviewed text
// in golden/EditacePlanu.txt (tests/support/Vzor.h says how to regenerate it).
TEST_F(EditacePlanuTest, TheWindowLayoutIsTheReviewedOne) {
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    vzor::PorovnejSeVzorem(vzor::OknoJakoText(okno), "planning/golden/EditacePlanu.txt");
    // What the text does not show: the hidden row numbers of the dates grid
    // and how the hours grid is edited.
    const plat::TTreeList& datumy = *okno.dxTLDatumy;
    // Exactly two rows, numbered 1 and 2, which RadekZahajeni and RadekUkonceni take as start and
    // end.
    ASSERT_EQ(datumy.Count(), 2);
    EXPECT_EQ(datumy.Items(0)->Values(0), Variant(int32_t{1}));
    EXPECT_EQ(datumy.Items(1)->Values(0), Variant(int32_t{2}));
    EXPECT_FALSE(okno.dxTLPlany->ShowRoot());
    EXPECT_TRUE(okno.dxTLPlany->EditingEnabled());
  }));
}

TEST_F(EditacePlanuTest, OpeningLoadsTheOrdersDatesAndEachStoredRowIntoItsColumn) {
  PlanZakazky(UlozenyPlan());
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    EXPECT_EQ(okno.c_PrTerminObj->Date(), plat::EncodeDate(2025, 3, 3));
    EXPECT_EQ(okno.c_TerminDodani->Date(), plat::EncodeDate(2025, 6, 30));
    EXPECT_EQ(Operace(okno), (std::vector<String>{u"Svařování", u"Kontrola", u"Lakování", u"Balení"}));
    // Column 1 shows 12, not 8, because the later stored row of the same operation and column
    // replaces the earlier one. The integer 6 shows like the doubles.
    EXPECT_EQ(Hodiny(okno, u"Svařování"), Hodiny({{1, u"12"}, {4, u"6"}}));
    // The department 9 Kontrola row of column 16 with 99 hours leaves no trace. Only the column 6
    // row shows.
    EXPECT_EQ(Hodiny(okno, u"Kontrola"), Hodiny({{6, u"3"}}));
    // 1250 is shown with a no-break space as thousands separator.
    EXPECT_EQ(Hodiny(okno, u"Lakování"), Hodiny({{7, u"1\u00A0250"}}));
    EXPECT_EQ(Hodiny(okno, u"Balení"), Hodiny({{11, u"5"}}));
    EXPECT_EQ(Terminy(okno), Terminy(kUlozeneTerminy));
  }));
  // Opening runs exactly these three queries in this order and writes nothing.
  EXPECT_EQ(Sql(SimEventKind::OpenSql), (std::vector<String>{kDotazHGlob, kDotazTerminu42, kDotazPlanu42}));
  EXPECT_TRUE(Sql(SimEventKind::ExecSql).empty());
}

TEST_F(EditacePlanuTest, AnOrderWithoutExtensionRowOrPlanOpensWithEmptyDatesAndNoOperations) {
  // An empty result with its column names stands for an order without an extension row. The plan
  // stays the empty one from SetUp.
  host_->Database.OnExact(kDotazTerminu42, sim::SimResult::Empty({u"_TerminDodani", u"_PrTerminObj"}));
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    EXPECT_EQ(okno.c_PrTerminObj->Text(), u"");
    EXPECT_EQ(okno.c_TerminDodani->Text(), u"");
    EXPECT_EQ(okno.dxTLPlany->Count(), 0);
    // The dates grid keeps its start and end rows even with no plan.
    EXPECT_EQ(okno.dxTLDatumy->Count(), 2);
    EXPECT_EQ(Terminy(okno), Terminy({}));
  }));
}

// A plan that could not be read must not be offered for saving over the stored one.
TEST_F(EditacePlanuTest, APlanTheHostCannotReadOpensNoWindowThatCouldSaveOverIt) {
  // The plan query fails, so go throws before the window waits for its user. The user callback
  // never runs and Ok cannot be pressed.
  host_->Database.OnExact(kDotazPlanu42, sim::SimAnswer::Fail(u"Invalid column name 'Sloupec'."));
  bool uzivatelJednal = false;
  EXPECT_THROW(Otevri([&](TfrmPlgEditacePlanu& okno) {
                 uzivatelJednal = true;
                 plat::Click(*okno.cOk);
               }),
               plat::Exception);
  EXPECT_FALSE(uzivatelJednal);
  EXPECT_TRUE(Sql(SimEventKind::ExecSql).empty());
}

TEST_F(EditacePlanuTest, WithoutACurrentRowNothingOpensAndNothingIsAsked) {
  for (const Variant& id : {plat::Null(), plat::Unassigned()}) {
    host_->State.CurrentId = id;
    // Cleared on each pass, so the events of the Null case do not count for Unassigned.
    host_->Log.Clear();
    EXPECT_FALSE(Otevri());
    EXPECT_TRUE(host_->Log.Events().empty());
  }
}

TEST_F(EditacePlanuTest, ProposingRunsTheProcedureAndSetsTheDatesOfTheColumnsItReturns) {
  PlanZakazky(UlozenyPlan());
  // The order dates 3.3.2025 and 30.6.2025 from SetUp appear as N'20250303' and N'20250630'. The
  // text must match exactly for OnExact to answer.
  const String navrh =
      u"IF OBJECT_ID('tempdb..#GtabPlanData') is  null CREATE table #GtabPlanData(Stredisko int, DatumZahajeni Date, "
      u"DatumUkonceni Date, sloupec int)\r"
      u"TRUNCATE TABLE #GtabPlanData\r"
      u"EXEC dbo.GEP_PlanVratSelectemDatumy @DatObj=N'20250303', @DatTermDod=N'20250630', @vratSelectem = 0\r"
      u"SELECT stredisko, planZahajeni=DatumZahajeni , planUkonceni=DatumUkonceni, sloupec from #GtabPlanData";
  const auto radek = [](int stredisko, Variant zahajeni, Variant ukonceni, int sloupec) {
    return std::vector<Variant>{Variant(int32_t{stredisko}), std::move(zahajeni), std::move(ukonceni),
                                Variant(int32_t{sloupec})};
  };
  // Column 6 keeps what the user set, numbers beside the plan columns mean nothing.
  host_->Database.OnExact(
      navrh, sim::SimResult{{u"stredisko", u"planZahajeni", u"planUkonceni", u"sloupec"},
                            {radek(1, Datum(2025, 3, 3), Datum(2025, 4, 11), 1),
                             radek(7, Datum(2025, 3, 3), Datum(2025, 7, 21), 11),
                             radek(2, plat::Null(), plat::Null(), 4),
                             radek(7, Datum(2025, 1, 1), Datum(2025, 1, 2), 6),
                             radek(1, Datum(2025, 1, 1), Datum(2025, 1, 2), 0),
                             radek(1, Datum(2025, 1, 1), Datum(2025, 1, 2), 16)}});
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    plat::Click(*okno.Button3);
    // Column 1 and 11 take the returned dates. Column 4 is cleared to "-" by its null dates.
    // Column 7, not returned, keeps the stored 1.4–30.4. Columns 0 and 16 are ignored.
    EXPECT_EQ(Terminy(okno), Terminy({{1, u"3.3.2025-11.4.2025"},
                                      {7, u"1.4.2025-30.4.2025"},
                                      {11, u"3.3.2025-21.7.2025"}}));
    // Proposing touches only dates, never hours.
    EXPECT_EQ(Hodiny(okno, u"Svařování"), Hodiny({{1, u"12"}, {4, u"6"}}));
  }));
  // The procedure batch is the last query sent.
  EXPECT_EQ(Sql(SimEventKind::OpenSql).back(), navrh);
  EXPECT_TRUE(Sql(SimEventKind::ShowError).empty());
}

// Too short a period: the procedure raises its message and fills nothing.
TEST_F(EditacePlanuTest, AProposalTheProcedureRefusesIsReportedAndChangesNoDate) {
  PlanZakazky(UlozenyPlan());
  const String obdobi = u"Období musí být dlouhé alespoň 4 týdny !";
  // Matches any statement containing the EXEC; the dot is escaped because the pattern is a regular
  // expression.
  host_->Database.OnPattern("EXEC dbo\\.GEP_PlanVratSelectemDatumy", sim::SimAnswer::Fail(obdobi));
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    plat::Click(*okno.Button3);
    EXPECT_EQ(Terminy(okno), Terminy(kUlozeneTerminy));
    // The refusal does not close the window.
    EXPECT_FALSE(okno.ModalEnded());
  }));
  // The message reaches the host once, through the OnException handler set in SetUp.
  EXPECT_EQ(Sql(SimEventKind::ShowError), std::vector<String>{obdobi});
}

TEST_F(EditacePlanuTest, ProposingWithoutBothOrderDatesOnlyAsksForThem) {
  const struct {
    Variant terminDodani;
    Variant prTerminObj;
  } pripady[] = {{Datum(2025, 6, 30), plat::Null()}, {plat::Null(), Datum(2025, 3, 3)}};
  for (const auto& p : pripady) {
    // Replaces the SetUp answer of the dates query for this pass.
    TerminyZakazky(p.terminDodani, p.prTerminObj);
    host_->Log.Clear();
    ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) { plat::Click(*okno.Button3); }));
    EXPECT_EQ(Sql(SimEventKind::ShowError), std::vector<String>{u"Vyplňte datum pro nápočet"});
    // The last query is still the plan load, so the procedure never ran.
    EXPECT_EQ(Sql(SimEventKind::OpenSql).back(), kDotazPlanu42);
  }
}

TEST_F(EditacePlanuTest, F2AddsAnEmptyRowAndDeletingAsksBeforeItRemovesTheFocusedRow) {
  PlanZakazky(UlozenyPlan());
  // The first delete question is answered no, the second yes.
  host_->Dialogs.YesNo = {false, true};
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    // Nothing is focused yet: there is nothing to delete.
    ASSERT_EQ(okno.dxTLPlany->FocusedNode(), nullptr);
    // With no focused row this asks nothing; both logged questions come from the later deletes.
    plat::Click(*okno.Button2);

    // F2 appends a row with empty operation and empty hours at the end.
    plat::PressKey(okno, plat::VK_F2);
    EXPECT_EQ(Operace(okno), (std::vector<String>{u"Svařování", u"Kontrola", u"Lakování", u"Balení", u""}));
    EXPECT_EQ(Hodiny(okno, u""), Hodiny({}));

    plat::ClickCell(*okno.dxTLPlany, &RadekOperace(okno, u"Kontrola"), okno.col_TLPlany_OPERACE);
    plat::Click(*okno.Button2);
    // Answered no, so all five rows remain.
    EXPECT_EQ(okno.dxTLPlany->Count(), 5);
    plat::ClickCell(*okno.dxTLPlany, &RadekOperace(okno, u"Kontrola"), okno.col_TLPlany_OPERACE);
    // The Delete key asks the same question; answered yes, the focused Kontrola row goes.
    plat::PressKey(okno, plat::VK_DELETE);
    EXPECT_EQ(Operace(okno), (std::vector<String>{u"Svařování", u"Lakování", u"Balení", u""}));
  }));
  EXPECT_EQ(Sql(SimEventKind::AskYesNo), (std::vector<String>{u"Smazat aktuální řádek ?", u"Smazat aktuální řádek ?"}));
}

TEST_F(EditacePlanuTest, StornoClosesTheWindowAndSavesNothing) {
  PlanZakazky(UlozenyPlan());
  ASSERT_TRUE(Otevri([](TfrmPlgEditacePlanu& okno) {
    // An edited cell and an added row must both be dropped by Storno.
    plat::EditCell(*okno.dxTLPlany, RadekOperace(okno, u"Kontrola"), SloupecHodin(okno, u"TPV"), u"40");
    plat::PressKey(okno, plat::VK_F2);
    plat::Click(*okno.cStorno);
    EXPECT_EQ(okno.ModalResult(), plat::mrCancel);
  }));
  // Nothing is written, and no query beyond the three loads runs.
  EXPECT_TRUE(Sql(SimEventKind::ExecSql).empty());
  EXPECT_EQ(Sql(SimEventKind::OpenSql), (std::vector<String>{kDotazHGlob, kDotazTerminu42, kDotazPlanu42}));
}

}  // namespace
}  // namespace plg::editaceplanu
