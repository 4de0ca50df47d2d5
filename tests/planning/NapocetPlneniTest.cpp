// "Napočti sloupce plnění": the period the user enters and its checks, the
// stages handed to the procedure, and the overview refreshed whatever came of
// it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Accelerators.h"
#include "platform/ui/Label.h"
#include "platform/ui/UserActions.h"
#include "src/planning/pdmTridy.h"
#include "src/planning/pfrNapocetPlanuDatumOdDo.h"
#include "src/controls/DBEditTV.h"
#include "tests/planning/PrikazyPodpora.h"

namespace plg::zakazky {
namespace {

using plat::Variant;

// Tests of the command that asks for a period in TfrmNapocetPlanuOdDo and hands the chosen stages
// to dbo.GEP_NapoctiPlanSloupce. The dialog is answered by a Uzivatel callback registered before
// the run. The host log from Prubeh is expected in the order table #TabCEAOznacID prepared, IDs
// inserted, procedure run, overview refreshed. The refresh also follows a cancel or a failing
// procedure.
const String kGuidNapocet = u"{F7DCBAF8-C748-4ED4-ADDB-99355EEAED6E}";
// Used both as the dialog's refusal text and as the failing procedure's message, so both paths are
// checked against one string.
const String kChyba = u"Nesprávně vyplněné datumy!";
const std::string kVytvorTemp = VytvorTemp("#TabCEAOznacID");
// The statement for the period 1.3.2025–31.3.2025 that every run here enters, with the dates
// written as N'yyyymmdd'.
const std::string kProcedura = "exec: exec dbo.GEP_NapoctiPlanSloupce @DatumOd=N'20250301', @DatumDo=N'20250331'";

class NapocetPlneniTest : public PrikazyTest {
protected:
  // The user types the two dates and presses OK; once more with Storno when
  // the window stays open.
  void Zadej(String od, String do_) {
    Uzivatel([od, do_](plat::TCustomForm& f) {
      auto& okno = dynamic_cast<TfrmNapocetPlanuOdDo&>(f);
      plat::TypeText(*okno.cDatumOd, od);
      plat::TypeText(*okno.cDatumDo, do_);
      plat::Click(*okno.Button1);
      // ModalResult still mrNone after OK means the dialog refused the dates. Storno then closes
      // it so go returns false instead of leaving the modal open.
      if (okno.ModalResult() == plat::mrNone) plat::Click(*okno.Button2);
    });
  }

  String Spust() { return PrikazyTest::Spust(TdmProjektyEtapyTrida, 11803, kGuidNapocet); }
};

TEST_F(NapocetPlneniTest, TheDialogTakesOnlyTwoDatesTheFirstBeforeTheSecond) {
  const struct {
    const char* nazev;
    String od, do_;
    bool prijato;
  } pripady[] = {
      {"a month", u"1.3.2025", u"31.3.2025", true},
      {"one day apart", u"1.3.2025", u"2.3.2025", true},
      {"the same day", u"1.3.2025", u"1.3.2025", false},
      {"the start after the end", u"2.3.2025", u"1.3.2025", false},
      {"no start", u"", u"31.3.2025", false},
      {"no end", u"1.3.2025", u"", false},
      {"neither", u"", u"", false},
      {"a start that is no date", u"31.2.2025", u"31.3.2025", false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZacniZnovu();
    Zadej(p.od, p.do_);
    // Preset to -1 so that an accepted case proves go wrote both dates.
    plat::TDateTime od = -1;
    plat::TDateTime do_ = -1;

    EXPECT_EQ(TfrmNapocetPlanuOdDo::go(tarvos_, od, do_), p.prijato);
    // okna_ collects the caption of each shown window; exactly one dialog is expected per case.
    EXPECT_EQ(okna_, std::vector<std::string>{"Nápočet plánu"});
    if (p.prijato) {
      EXPECT_EQ(od, plat::StrToDate(p.od));
      EXPECT_EQ(do_, plat::StrToDate(p.do_));
      EXPECT_TRUE(Udalosti(sim::SimEventKind::ShowError).empty());
    } else {
      // A text that is no date is refused by the date edit when it is left, too.
      const std::vector<String> chyby = Udalosti(sim::SimEventKind::ShowError);
      ASSERT_FALSE(chyby.empty());
      // Only the last error is compared, because a text that is no date may already have raised
      // one on leaving the edit.
      EXPECT_EQ(chyby.back(), kChyba) << "and the window stays open";
    }
  }
}

TEST_F(NapocetPlneniTest, TheDialogShowsItsTexts) {
  Uzivatel([](plat::TCustomForm& f) {
    auto& okno = dynamic_cast<TfrmNapocetPlanuOdDo&>(f);
    EXPECT_EQ(plat::StripHotkey(okno.Label1->Caption()), u"Zadejte období pro nápočet:");
    EXPECT_EQ(plat::StripHotkey(okno.lDatumOd->Caption()), u"Datum od:");
    EXPECT_EQ(plat::StripHotkey(okno.lDatumDo->Caption()), u"Datum do:");
    EXPECT_EQ(plat::StripHotkey(okno.Button1->Caption()), u"OK");
    EXPECT_EQ(plat::StripHotkey(okno.Button2->Caption()), u"Storno");
    // A Date of 0 is how an empty date edit reads.
    EXPECT_EQ(okno.cDatumOd->Date(), 0) << "both dates start empty";
    EXPECT_EQ(okno.cDatumDo->Date(), 0);
  });
  plat::TDateTime od = 0;
  plat::TDateTime do_ = 0;
  // No button is clicked in this callback; go is expected to return false.
  EXPECT_FALSE(TfrmNapocetPlanuOdDo::go(tarvos_, od, do_));
  EXPECT_EQ(okna_, std::vector<std::string>{"Nápočet plánu"});
}

// The stages: the marked ones, else the current one, else none at all (an
// empty table, never a stage with ID 0). The table stays on the connection.
TEST_F(NapocetPlneniTest, TheMarkedStagesElseTheCurrentOneGoToTheProcedure) {
  // With current row 7 and marks "4,9", only 4 and 9 are inserted. With no marks, 7 is inserted.
  // With a Null current row and no marks, no batch is sent, yet the procedure still runs over the
  // empty table.
  const struct {
    const char* nazev;
    Variant aktualni;
    String oznacene;
    std::vector<std::string> vlozeni;
  } pripady[] = {
      {"marked stages", Variant(7), u"4,9",
       {"exec: INSERT #TabCEAOznacID(ID) VALUES(4)\rINSERT #TabCEAOznacID(ID) VALUES(9)\r"}},
      {"the current stage", Variant(7), u"", {"exec: INSERT #TabCEAOznacID(ID) VALUES(7)\r"}},
      {"no stage at all", plat::Null(), u"", {}},
  };
  // One pattern answers the preparation, the inserts and the procedure, so Unanswered stays empty
  // only if nothing else is sent.
  host_->Database.OnPattern("^(IF OBJECT_ID|INSERT #TabCEAOznacID|exec dbo.GEP_NapoctiPlanSloupce)", sim::SimResult{});
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZacniZnovu();
    host_->State.CurrentId = p.aktualni;
    host_->State.SelectedIds = p.oznacene;
    Zadej(u"1.3.2025", u"31.3.2025");

    EXPECT_EQ(Spust(), u"");
    std::vector<std::string> ocekavany{kVytvorTemp};
    ocekavany.insert(ocekavany.end(), p.vlozeni.begin(), p.vlozeni.end());
    ocekavany.push_back(kProcedura);
    // The refresh keeps the cursor position; no statement that drops the table is expected, so the
    // table stays.
    ocekavany.push_back("refresh: keep position");
    EXPECT_EQ(Prubeh(), ocekavany);
  }
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

TEST_F(NapocetPlneniTest, StornoStillRefreshesTheOverview) {
  host_->State.CurrentId = Variant(7);
  // Storno at once: no table, no procedure, only the refresh is logged.
  Uzivatel([](plat::TCustomForm& f) { plat::Click(*dynamic_cast<TfrmNapocetPlanuOdDo&>(f).Button2); });
  EXPECT_EQ(Spust(), u"");
  EXPECT_EQ(Prubeh(), std::vector<std::string>{"refresh: keep position"});
}

TEST_F(NapocetPlneniTest, AFailingProcedureFailsTheCallWithItsTextAfterTheRefresh) {
  host_->State.CurrentId = Variant(7);
  host_->Database.OnPattern("^(IF OBJECT_ID|INSERT #TabCEAOznacID)", sim::SimResult{});
  host_->Database.OnPattern("^exec dbo.GEP_NapoctiPlanSloupce", sim::SimAnswer::Fail(kChyba));
  Zadej(u"1.3.2025", u"31.3.2025");
  try {
    Spust();
    ADD_FAILURE() << "the failure is not reported as done";
  } catch (const plat::Exception& e) {
    EXPECT_EQ(e.Message(), kChyba);
  }
  const std::vector<std::string> prubeh = Prubeh();
  ASSERT_FALSE(prubeh.empty());
  EXPECT_EQ(prubeh.back(), "refresh: keep position");
  // The procedure is executed exactly once even though it failed, and the refresh comes after it
  // as the last event.
  EXPECT_EQ(std::count(prubeh.begin(), prubeh.end(), kProcedura), 1);
}

}  // namespace
}  // namespace plg::zakazky
