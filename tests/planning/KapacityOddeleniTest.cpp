// The commands of the department-capacity overview: the plan generation with
// its progress window, the host's tasks planned for the chosen plan rows, and
// the detail rows of the current plan row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/FormText.h"
#include "platform/win/Application.h"
#include "src/planning/pdmTridy.h"
#include "tests/planning/PrikazyPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::zakazky {
namespace {

using plat::Variant;

// Tests of the commands that the capacity overview module runs by GUID. Each case resets the
// simulated host with ZacniZnovu and sets the current and marked row IDs. It then runs Spust and
// compares the ordered host log from Prubeh with the expected statements. Database answers are
// registered by exact text or by pattern before a command runs. The tests that check it expect
// Unanswered to be empty afterwards. The task command fills #TempIDsNapoctu, opens overview 11806
// with a filter on it and then drops the table. The detail commands look up the detail overview's
// number and filter on the current row alone.
const String kGuidNapocet = u"{A3248C76-A620-42D8-A01F-46E7E1DCCD16}";
const String kGuidUlohy = u"{19DC2FA6-3F82-4F92-9D0A-E954ED2619DC}";
const String kGuidDetail = u"{B88B8BDA-36DA-47D4-AD69-D099CEA56D40}";
const String kGuidDetailVse = u"{CD26A94F-96A6-4382-BC16-2E2971749055}";

// The overview number passed as BrowseID when the module is created; every command here runs
// against it.
constexpr int32_t kPrehledKapacit = 100004;
// Built by the shared helpers so that the expected log matches the executed text character for
// character, including the missing space before "IS NULL" in the create form.
const std::string kVytvorTemp = VytvorTemp("#TempIDsNapoctu");
const std::string kZrusTemp = ZrusTemp("#TempIDsNapoctu");

// Both filters bind detail rows through the :cisloUtvaru and :terminVypocet parameters; only
// kDetail adds Potencionalni=0. The leading and trailing spaces are part of the compared text.
const std::string kDetail =
    " :cisloUtvaru=hvw_GTabPrehledKapacitOdddeleniDet.cisloUtvaru and "
    ":terminVypocet=hvw_GTabPrehledKapacitOdddeleniDet.terminVypocet AND "
    "hvw_GTabPrehledKapacitOdddeleniDet.Potencionalni=0 ";
const std::string kDetailVse =
    " :cisloUtvaru=hvw_GTabPrehledKapacitOdddeleniDet.cisloUtvaru and "
    ":terminVypocet=hvw_GTabPrehledKapacitOdddeleniDet.terminVypocet ";

// The windows of the application that are shown, as text.
std::vector<std::string> ZobrazenaOkna() {
  std::vector<std::string> okna;
  // Every form the screen holds is visited but only visible ones are kept, so an empty result
  // means nothing is shown, not that every form was destroyed.
  for (int i = 0; i < plat::Screen().FormCount(); ++i) {
    const plat::TCustomForm* okno = plat::Screen().Forms(i);
    if (okno->Visible()) okna.push_back(plat::ToUtf8(plat::FormToText(*okno)));
  }
  return okna;
}

class KapacityOddeleniTest : public PrikazyTest {
protected:
  // Creates a fresh module for each call with this file's class and overview number and returns
  // the command's result text.
  String Spust(const String& guid) {
    return PrikazyTest::Spust(TdmGTabPrehledKapacitOddeleniTrida, kPrehledKapacit, guid);
  }

  // The task filter that the host was asked to open overview 11806 with.
  String FiltrUloh() const {
    // Takes the first OpenBrowse event for 11806 and cuts the 7-character prefix "11806: ", so
    // "11806: X" gives "X"; an empty String means the overview was never opened.
    for (const String& okno : Udalosti(sim::SimEventKind::OpenBrowse))
      if (okno.starts_with(u"11806: ")) return okno.substr(7);
    return String();
  }
};

// The progress window is up while the procedure runs and gone once the
// overview has been refreshed, whether the procedure succeeds or fails.
TEST_F(KapacityOddeleniTest, PlanGenerationRunsUnderItsProgressWindowAndAlwaysRefreshes) {
  // The same scenario runs twice, first with a succeeding and then with a failing procedure, so
  // both paths are held to the same window and refresh rules.
  for (const bool selze : {false, true}) {
    SCOPED_TRACE(selze ? "the procedure fails" : "the procedure succeeds");
    ZacniZnovu();
    std::vector<std::string> oknaBehem;
    // The hook runs while the procedure executes, so the windows captured here are those open
    // during the call. Any other statement gets nullopt and falls through to the registered
    // answers.
    host_->Database.OnCompute([&](const String& sql) -> std::optional<sim::SimAnswer> {
      if (sql != u"EXEC dbo.GEP_GenerujPlan") return std::nullopt;
      oknaBehem = ZobrazenaOkna();
      return selze ? sim::SimAnswer::Fail(u"Deadlock victim") : sim::SimAnswer::Rows({});
    });

    if (selze) {
      EXPECT_THROW(
          {
            try {
              // The exception is caught only to check that the host's message survives unchanged,
              // then rethrown so EXPECT_THROW still sees plat::Exception.
              Spust(kGuidNapocet);
            } catch (const plat::Exception& e) {
              EXPECT_EQ(e.Message(), u"Deadlock victim") << "the host's text goes on";
              throw;
            }
          },
          plat::Exception);
    } else {
      EXPECT_EQ(Spust(kGuidNapocet), u"");
    }
    EXPECT_EQ(oknaBehem, std::vector<std::string>{"TAkce Akce \"Akce\" 760,485 400x110\n"
                                                  "  TPanel Panel1\n"
                                                  "    TImage ImageIQ picture=32x32\n"
                                                  "    TLabel Label1 \"Generuji plán\"\n"});
    // For the failing pass the sql-error entry goes between exec and refresh, giving {"exec: ...",
    // "sql-error: Deadlock victim", "refresh: keep position"}: the refresh still follows the
    // failure.
    std::vector<std::string> prubeh{"exec: EXEC dbo.GEP_GenerujPlan", "refresh: keep position"};
    if (selze) prubeh.insert(prubeh.begin() + 1, "sql-error: Deadlock victim");
    EXPECT_EQ(Prubeh(), prubeh);
    EXPECT_TRUE(ZobrazenaOkna().empty()) << "the progress window is closed";
  }
}

TEST_F(KapacityOddeleniTest, TasksOfTheMarkedPlanRowsElseOfTheCurrentOne) {
  // With current row 7 and marks "3,5", one batch inserts 3 and 5 joined by \r and 7 is left out.
  // With no marks, 7 alone is inserted.
  const struct {
    const char* nazev;
    Variant aktualni;
    String oznacene;
    std::vector<std::string> vlozeni;  // the batches that fill the table
  } pripady[] = {
      {"marked rows, not the current one",
       Variant(7),
       u"3,5",
       {"exec: INSERT #TempIDsNapoctu(ID) VALUES(3)\rINSERT #TempIDsNapoctu(ID) VALUES(5)\r"}},
      {"the current row when none is marked", Variant(7), u"", {"exec: INSERT #TempIDsNapoctu(ID) VALUES(7)\r"}},
  };
  // Registered once before the loop because ZacniZnovu clears only the log, the choices and the
  // windows, not the database answers.
  host_->Database.OnPattern("^(IF OBJECT_ID|INSERT #TempIDsNapoctu)", sim::SimResult{});
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZacniZnovu();
    host_->State.CurrentId = p.aktualni;
    host_->State.SelectedIds = p.oznacene;

    EXPECT_EQ(Spust(kGuidUlohy), u"");
    // The expected order is table prepared, IDs inserted, overview opened, table dropped. The
    // open-browse entry reuses the filter actually sent, so only the order is checked here.
    std::vector<std::string> ocekavany{kVytvorTemp};
    ocekavany.insert(ocekavany.end(), p.vlozeni.begin(), p.vlozeni.end());
    ocekavany.push_back("open-browse: 11806: " + plat::ToUtf8(FiltrUloh()));
    ocekavany.push_back(kZrusTemp);
    EXPECT_EQ(Prubeh(), ocekavany) << "the table is dropped once the overview is open; nothing is refreshed";
  }
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

// The filter's conditions as the plan rows' tasks are defined, and the whole
// of it a valid condition on the host's task table.
TEST_F(KapacityOddeleniTest, TheTaskFilterSelectsTheStagesOfTheChosenPlanRows) {
  host_->Database.OnPattern("^(IF OBJECT_ID|INSERT #TempIDsNapoctu)", sim::SimResult{});
  host_->State.CurrentId = Variant(7);
  Spust(kGuidUlohy);
  const String filtr = FiltrUloh();

  // The listed fragments below are only searched as substrings, so their order and the text
  // between them are free.
  EXPECT_TRUE(filtr.starts_with(u"TabGprUlohy.IDZakazka IN ")) << plat::ToUtf8(filtr);
  for (const char16_t* podminka :
       {u"pk.ID IN (SELECT ID FROM #TempIDsNapoctu)", u"GTabPrehledKapacitOdddeleni pk",
        u"pv.Stredisko = pk.cisloUtvaru", u"pp.UrovenVnoreni = 3", u"pv.Stredisko IS NOT NULL",
        u"pv.DatumStartPlan IS NOT NULL", u"ISNULL(pve._PotrebCas, 0.0)", u"vp.DatPorizeni <= pk.DatPorizeni",
        u"dbo.hf_GprUlohy_Splneno(u.ID) = 0", u"DATEDIFF(day, pv.DatumStartPlan, pv.DatumKonecPlan)"})
    EXPECT_NE(filtr.find(podminka), String::npos) << plat::ToUtf8(podminka);
  // The filter is wrapped in a SELECT on TabGprUlohy and given to the T-SQL syntax checker; an
  // empty string means no fault was reported.
  EXPECT_EQ(tvtest::TsqlSyntaxFaults({u"SELECT * FROM TabGprUlohy WHERE " + filtr}, "filtr_uloh"), "");
}

TEST_F(KapacityOddeleniTest, TheTaskTableIsDroppedAlsoWhenTheOverviewFailsToOpen) {
  host_->Database.OnPattern("^(IF OBJECT_ID|INSERT #TempIDsNapoctu)", sim::SimResult{});
  host_->State.CurrentId = Variant(7);
  // The host's opening of the overview fails with this text, which lets the test show the drop
  // still comes after the failed open.
  host_->ChybaOtevreni = u"Přehled nelze otevřít";

  EXPECT_THROW(Spust(kGuidUlohy), plat::Exception);
  const std::vector<std::string> prubeh = Prubeh();
  ASSERT_FALSE(prubeh.empty());
  EXPECT_EQ(prubeh.back(), kZrusTemp);
}

// A list of marked rows with anything but IDs in it never reaches SQL.
TEST_F(KapacityOddeleniTest, MarkedRowsThatAreNoIDsStopBeforeAnySql) {
  host_->State.CurrentId = Variant(7);
  // IDs followed by SQL text must fail conversion before anything is logged, so neither the temp
  // table nor an insert appears.
  host_->State.SelectedIds = u"3,5);DROP TABLE X--";
  EXPECT_THROW(Spust(kGuidUlohy), plat::EConvertError);
  EXPECT_TRUE(Prubeh().empty());
}

TEST_F(KapacityOddeleniTest, DetailsOfTheCurrentRowOnlyWhateverIsMarked) {
  // The lookup answers Cislo 6, and the expected log then opens overview 100006.
  host_->Database.OnExact(u"SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_GTabPrehledKapacitOdddeleniDet'",
                          sim::SimResult{{u"Cislo"}, {{Variant(6)}}});
  const struct {
    const char* nazev;
    const String& guid;
    std::string filtr;
  } pripady[] = {{"stages only", kGuidDetail, kDetail}, {"with potential orders", kGuidDetailVse, kDetailVse}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZacniZnovu();
    host_->State.CurrentId = Variant(7);
    // Rows are marked, yet the expected log has no temp table or inserts, because the detail
    // commands use only the current row through the filter parameters.
    host_->State.SelectedIds = u"3,5";

    EXPECT_EQ(Spust(p.guid), u"");
    EXPECT_EQ(Prubeh(),
              (std::vector<std::string>{
                  "open: SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_GTabPrehledKapacitOdddeleniDet'",
                  "open-browse: 100006: " + p.filtr}));
  }
}

TEST_F(KapacityOddeleniTest, TheDetailOverviewThatIsNotRegisteredAsksForAnInstallation) {
  // An empty result of the lookup is how the detail overview counts as not registered.
  host_->Database.OnExact(u"SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_GTabPrehledKapacitOdddeleniDet'",
                          sim::SimResult{{u"Cislo"}, {}});
  host_->State.CurrentId = Variant(7);
  try {
    Spust(kGuidDetail);
    ADD_FAILURE() << "no overview to open";
  } catch (const plat::Exception& e) {
    // The \001 characters are part of the host's message text and are compared as they stand.
    EXPECT_EQ(e.Message(),
              u"Nebyl nalezen def.přehled \001hvw_GTabPrehledKapacitOdddeleniDet\001 (Kapacity oddělení detail)!"
              u"\r\r\001Je třeba spustit instalaci pluginu!\001");
  }
  EXPECT_TRUE(Udalosti(sim::SimEventKind::OpenBrowse).empty());
}

TEST_F(KapacityOddeleniTest, WithoutACurrentRowTheViewCommandsDoNothing) {
  // Two empty kinds of current row times three view commands make six runs. Each returns empty and
  // logs nothing even though rows 3 and 5 are marked.
  for (const Variant& aktualni : {plat::Null(), plat::Unassigned()}) {
    for (const String& guid : {kGuidUlohy, kGuidDetail, kGuidDetailVse}) {
      ZacniZnovu();
      host_->State.CurrentId = aktualni;
      host_->State.SelectedIds = u"3,5";
      EXPECT_EQ(Spust(guid), u"");
      EXPECT_TRUE(Prubeh().empty()) << plat::ToUtf8(guid);
    }
  }
}

}  // namespace
}  // namespace plg::zakazky
