// The standard Delete, and when the standard actions do nothing at all.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "src/actions/SkriptSmazani.h"
#include "tests/actions/AkceTestPodpora.h"

namespace plg::akcetest {
namespace {

// Every test starts with a current row whose ID is 5.
class SmazaniTest : public AkceTest {
protected:
  void SetUp() override {
    AkceTest::SetUp();
    host_->State.CurrentId = int32_t{5};
  }

  // The delete script of GTabZaznam with one ID put in. Each expected exec line and each queued
  // answer is built from it.
  String Skript(const char16_t* id) const { return plat::Format(SkriptSmazaniZaznamu(tZaznam, true), {id}); }
  std::string Exec(const char16_t* id) const { return "exec: " + U8(Skript(id)); }

  // Runs the standard Delete of the GTabZaznam overview.
  void Smaz() { Vytvor(bZaznam)->SpustAkci(kGuidZrusit); }
};

// The question for three marked rows; the count in parentheses matches the three marked IDs.
const char kOtazkaTri[] = "question: Opravdu si přejete smazat\001 všechny \001označené záznamy (3) ?";

TEST_F(SmazaniTest, SeveralMarkedRowsAreDeletedOneByOneAfterTheQuestion) {
  // Marked IDs take precedence over the current row.
  host_->State.SelectedIds = u"5,6,7";
  host_->Dialogs.YesNo.push_back(true);
  // One answer is queued per script, in the order the deletes run.
  for (const char16_t* id : {u"5", u"6", u"7"}) Odpoved(Skript(id));
  Smaz();
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{kOtazkaTri, Exec(u"5"), Exec(u"6"), Exec(u"7"),
                                                  "refresh: keep position"}));
}

TEST_F(SmazaniTest, TheCurrentRowAloneIsAskedForAsTheCurrentRecord) {
  // No IDs are marked, so only the current row is deleted.
  host_->State.BrowseSysName = u"HVW_GTABZAZNAM";  // the view test ignores case
  host_->Dialogs.YesNo.push_back(true);
  Odpoved(Skript(u"5"));
  Smaz();
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{"question: Opravdu si přejete smazat aktuální záznam ?", Exec(u"5"),
                                                  "refresh: keep position"}));
}

// No answer is queued, so the question is answered no. No script runs, but the overview is still
// refreshed.
TEST_F(SmazaniTest, AnsweringNoStillRefreshes) {
  host_->State.SelectedIds = u"5,6,7";
  Smaz();
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{kOtazkaTri, "refresh: keep position"}));
}

// The lock guard fails the second: the first stays deleted, the third is not
// tried, the overview is refreshed and the error goes on to the host.
TEST_F(SmazaniTest, ARecordHeldOpenStopsTheDeletingThere) {
  host_->State.SelectedIds = u"5,6,7";
  host_->Dialogs.YesNo.push_back(true);
  Odpoved(Skript(u"5"));
  // The second script fails, as the lock guard would.
  host_->Database.OnExact(Skript(u"6"), sim::SimAnswer::Fail(u"Záznam je blokován jiným uživatelem - nelze smazat!"));
  // The error is not swallowed: it reaches the caller after the refresh.
  EXPECT_THROW(Smaz(), plat::Exception);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{kOtazkaTri, Exec(u"5"), Exec(u"6"),
                                                  "sql-error: Záznam je blokován jiným uživatelem - nelze smazat!",
                                                  "refresh: keep position"}));
}

TEST_F(SmazaniTest, MarkedIdsThatAreNoNumbersNeverReachSql) {
  // The marked IDs are converted to numbers before anything else. The second entry fails the
  // conversion, so no question is asked and no script runs, only the refresh.
  host_->State.SelectedIds = u"5,6);DROP TABLE GTabZaznam--";
  EXPECT_THROW(Smaz(), plat::EConvertError);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{"refresh: keep position"}));
}

// Each case leaves the standard actions without any effect on the host.
struct Nedostupna {
  const char* nazev;
  // The host view the overview claims to show.
  const char16_t* browseSysName;
  TplgBrowse prehled;
  // Whether the host has a current row.
  bool sRadkem;
  // When false, the overview's declared editor class is cleared before the actions object is
  // created.
  bool sEditorem;
  // The GUIDs run one after another in the case.
  std::vector<String> guidy;
};

void PrintTo(const Nedostupna& c, std::ostream* os) { *os << c.nazev; }

class NedostupnaAkceTest : public AkceTest, public ::testing::WithParamInterface<Nedostupna> {};

TEST_P(NedostupnaAkceTest, DoesNothing) {
  const Nedostupna& c = GetParam();
  host_->State.BrowseSysName = c.browseSysName;
  // Without a current row the host reports null.
  host_->State.CurrentId = c.sRadkem ? plat::Variant(int32_t{5}) : plat::Null();
  // A yes answer is queued, so a question, had one been asked, would not stop a delete.
  host_->Dialogs.YesNo.push_back(true);
  if (!c.sEditorem) Declarations().GplgBrowse.at(c.prehled).EditorClass = nullptr;
  // An editor handler is installed, so any editor that opened would be counted.
  Uzivatel([](TEditorTestu&) {});
  const auto akce = Vytvor(c.prehled);
  for (const String& guid : c.guidy) akce->SpustAkci(guid);
  EXPECT_EQ(editoru_, 0);
  EXPECT_EQ(Udalosti(), std::vector<std::string>{});
}

// The four cases are: a host view (TabZakazka) rather than the plug-in's one; a table left out of
// installation, which offers only Delete; no current row for Edit and Delete; and no editor class
// for New and Edit.
INSTANTIATE_TEST_SUITE_P(
    Cases, NedostupnaAkceTest,
    ::testing::Values(
        Nedostupna{"HostOverview", u"TabZakazka", bZaznam, true, true, {kGuidNovy, kGuidOprava, kGuidZrusit}},
        Nedostupna{"TableLeftOutOfInstallation", u"hvw_GTabMimo", bMimo, true, true, {kGuidZrusit}},
        Nedostupna{"NoCurrentRow", u"hvw_GTabZaznam", bZaznam, false, true, {kGuidOprava, kGuidZrusit}},
        Nedostupna{"NoEditorClass", u"hvw_GTabZaznam", bZaznam, true, false, {kGuidNovy, kGuidOprava}}),
    [](const auto& info) { return std::string(info.param.nazev); });

}  // namespace
}  // namespace plg::akcetest
