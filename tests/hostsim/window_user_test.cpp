// The user of tarvos-sim: the steps a scenario gives to each window, read with
// a clear fault for a step it does not know, and acted out on a modal window
// that is printed first.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hostsim/Scenario.h"
#include "hostsim/SimWindowUser.h"
#include "platform/core/Exception.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/ShortCut.h"
#include "platform/ui/TreeList.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/VirtualKeys.h"

namespace {

using nlohmann::json;
using plat::String;

// The text of the fault that reading the steps raises; empty when they read.
std::string Fault(const json& user) {
  // Only plat::Exception is turned into a fault text; any other exception passes through to the
  // test.
  try {
    sim::ParseWindowTurns(user);
  } catch (const plat::Exception& e) {
    return e.what();
  }
  return std::string();
}

TEST(WindowSteps, ReadsTheTurnsOfEachWindowInOrder) {
  // A turn keeps its window text exactly as given, caption or name. Each step is kept as compact
  // JSON with its keys sorted, and a turn without "do" has no steps.
  const std::vector<sim::WindowTurn> turns = sim::ParseWindowTurns(json::parse(R"([
    {"window": "Strom zakázek", "do": [{"click": "btnDetail"}, {"close": "window"}]},
    {"window": "frmPlan"},
    {"window": "Strom zakázek", "do": [{"editCell": {"control": "tl", "node": 1, "column": "Počet", "text": "12"}}]}
  ])"));
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_EQ(turns[0].Window, "Strom zakázek");
  ASSERT_EQ(turns[0].Steps.size(), 2u);
  EXPECT_EQ(turns[0].Steps[0].Text, R"({"click":"btnDetail"})");
  EXPECT_EQ(turns[1].Window, "frmPlan");
  EXPECT_TRUE(turns[1].Steps.empty());
  EXPECT_EQ(turns[2].Steps[0].Text, R"({"editCell":{"column":"Počet","control":"tl","node":1,"text":"12"}})");
}

TEST(WindowSteps, AStepItDoesNotKnowOrCannotReadIsAFaultOfTheScenario) {
  const struct {
    const char* user;
    const char* fault;
  } cases[] = {
      {R"([{"window": "W", "do": [{"wave": "x"}]}])",
       R"(Scenario: user step {"wave":"x"}: unknown kind of step "wave")"},
      {R"([{"window": "W", "do": [{"click": "a", "focus": "b"}]}])",
       R"(Scenario: user step {"click":"a","focus":"b"}: a step is an object with one kind of step)"},
      {R"([{"window": "W", "do": [{"pressKey": "F99"}]}])",
       R"(Scenario: user step {"pressKey":"F99"}: no key is named "F99")"},
      {R"([{"window": "W", "do": [{"editCell": {"control": "t", "column": "c", "text": "1"}}]}])",
       R"(Scenario: user step {"editCell":{"column":"c","control":"t","text":"1"}}: )"
       R"(a cell to edit needs a "node" and a "column")"},
      {R"([{"window": "W", "do": [{"clickCell": {"control": "t", "colum": "c"}}]}])",
       R"(Scenario: user step {"clickCell":{"colum":"c","control":"t"}}: unknown key "colum")"},
      {R"([{"window": "W", "do": [{"close": "later"}]}])",
       R"(Scenario: user step {"close":"later"}: "close" takes "ok", "cancel" or "window")"},
      {R"([{"window": "W", "do": [{"click": 5}]}])", R"(Scenario: user step {"click":5}: )"},
      {R"([{"do": []}])", R"(Scenario: a window of "user" is {"window": caption or name, "do": [steps]}: {"do":[]})"},
      {R"([{"window": "W", "steps": []}])",
       R"(Scenario: a window of "user" is {"window": caption or name, "do": [steps]})"},
      {R"({"window": "W"})", R"(Scenario: "user" is a list of windows: {"window":"W"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    // Only the start of each fault is compared, so the case with "click": 5 checks just that the
    // step is named and leaves the reason open.
    EXPECT_EQ(Fault(json::parse(c.user)).substr(0, std::string(c.fault).size()), c.fault);
  }
}

TEST(WindowSteps, AScenarioCallCarriesItsUser) {
  // A call's "user" is read by the same rules, so a step that cannot be read makes the whole
  // scenario fail to parse.
  const sim::Scenario scenario = sim::ParseScenario(json::parse(R"({"calls": [
    {"expect": "ok", "user": [{"window": "W", "do": [{"pressKey": "Ctrl+C"}]}]},
    {"expect": "ok"}
  ]})"));
  ASSERT_EQ(scenario.Calls.size(), 2u);
  ASSERT_EQ(scenario.Calls[0].User.size(), 1u);
  EXPECT_EQ(scenario.Calls[0].User[0].Steps[0].Text, R"({"pressKey":"Ctrl+C"})");
  EXPECT_TRUE(scenario.Calls[1].User.empty());
  EXPECT_THROW(sim::ParseScenario(json::parse(R"({"calls": [{"user": [{"window": "W", "do": [{"x": 1}]}]}]})")),
               plat::Exception);
}

// A small dialog: an edit, a check box, a tree list that can be edited, an
// action on F2 and the OK and Cancel buttons.
class TZkouska : public plat::TForm {
public:
  // Controls are added in the order the window listing prints them; the action list is not
  // printed.
  TZkouska() : plat::TForm(nullptr) {
    SetName(u"frmZkouska");
    SetCaption(u"Zkouška");
    SetBounds(0, 0, 300, 200);
    Edit1 = Pridej<plat::TEdit>(u"Edit1");
    chbAktivni = Pridej<plat::TCheckBox>(u"chbAktivni");
    chbAktivni->SetCaption(u"Aktivní");
    tlPolozky = Pridej<plat::TTreeList>(u"tlPolozky");
    tlPolozky->SetEditingEnabled(true);
    // Steps can name a column either by its caption, as "Počet", or by its name, as "colNazev".
    plat::TTreeListColumn* nazev = tlPolozky->CreateColumn();
    nazev->SetName(u"colNazev");
    nazev->SetCaption(u"Název");
    plat::TTreeListColumn* pocet = tlPolozky->CreateColumn();
    pocet->SetName(u"colPocet");
    pocet->SetCaption(u"Počet");
    // The number kind makes the text "12" entered by editCell read back as the integer 12.
    pocet->SetKind(plat::ckNumber);
    // Only column 0 of the two nodes is filled, so their second cell prints as "".
    for (const char16_t* text : {u"šroub", u"matice"}) tlPolozky->Add()->SetValues(0, String(text));
    auto* akce = new plat::TActionList(this);
    auto* pridat = new plat::TAction(this);
    pridat->SetActionList(akce);
    // F2 runs this action, which appends a third node; that is what the pressKey step relies on.
    pridat->SetShortCut(plat::ShortCut(plat::VK_F2, 0));
    pridat->OnExecute = [this](plat::TObject*) { tlPolozky->Add()->SetValues(0, String(u"nová")); };
    auto* ok = Pridej<plat::TButton>(u"bOK");
    ok->SetCaption(u"OK");
    ok->SetDefault(true);
    // These modal results print as modal=1 and modal=2, and the default and cancel flags print
    // next to them.
    ok->SetModalResult(plat::mrOk);
    auto* storno = Pridej<plat::TButton>(u"bStorno");
    storno->SetCaption(u"Storno");
    storno->SetCancel(true);
    storno->SetModalResult(plat::mrCancel);
  }

  plat::TEdit* Edit1;
  plat::TCheckBox* chbAktivni;
  plat::TTreeList* tlPolozky;

private:
  // The control is owned by the form, named, and parented to it so that it is listed among the
  // form's children.
  template <class T>
  T* Pridej(plat::StringView jmeno) {
    auto* ovladac = new T(this);
    ovladac->SetName(jmeno);
    ovladac->SetParent(this);
    return ovladac;
  }
};

class WindowUserTest : public ::testing::Test {
protected:
  void SetUp() override {
    plat::ResetWindowSystem();
    // Every modal window is handed to user_ to act on, which requires the window system to be
    // reset first so that no earlier hook remains.
    plat::SetWindowUser([this](plat::TCustomForm& window) { user_.Act(window); });
  }
  // The reset removes the hook that captures this fixture, so the hook cannot outlive it.
  void TearDown() override { plat::ResetWindowSystem(); }

  // Shows a fresh dialog with the user's turns; its modal result.
  int Show(const char* turns) {
    // The flush callback marks each flush in out_, so the output shows where flushes fall relative
    // to the printing.
    user_.StartCall(sim::ParseWindowTurns(json::parse(turns)), [this] { out_ << "[flush]\n"; });
    window_ = plat::CreateForm<TZkouska>();
    return window_->ShowModal();
  }

  // out_ must be declared before user_, which receives it in its initializer.
  std::ostringstream out_;
  sim::SimWindowUser user_{out_};
  // Keeps the dialog alive after ShowModal returns, so the tests can read its controls.
  plat::TOwned<TZkouska> window_;
};

TEST_F(WindowUserTest, PrintsTheWindowThenActsOutItsStepsInOrder) {
  // The window is printed as it stood when shown, with an empty edit and empty cells. Then each
  // step is printed and acted on, with a flush before the window and after every step.
  EXPECT_EQ(Show(R"([{"window": "Zkouška", "do": [
      {"type": {"control": "Edit1", "text": "Eva"}},
      {"tick": {"control": "chbAktivni", "checked": true}},
      {"editCell": {"control": "tlPolozky", "node": 1, "column": "Počet", "text": "12"}},
      {"clickCell": {"control": "tlPolozky", "node": 0, "column": "colNazev"}},
      {"pressKey": "F2"},
      {"close": "ok"}]}])"),
            plat::mrOk);
  // FinishCall returns the faults collected during the call, and there are none here.
  EXPECT_TRUE(user_.FinishCall().empty());
  EXPECT_EQ(window_->Edit1->Text(), u"Eva");
  EXPECT_TRUE(window_->chbAktivni->Checked());
  ASSERT_EQ(window_->tlPolozky->Count(), 3);
  EXPECT_EQ(window_->tlPolozky->Items(1)->Values(1).AsInteger(), 12);
  EXPECT_EQ(window_->tlPolozky->Items(2)->Texts(0), u"nová");

  EXPECT_EQ(out_.str(),
            "[flush]\n"
            "  window:\n"
            "    TZkouska frmZkouska \"Zkouška\" 0,0 300x200\n"
            "      TEdit Edit1 text=\"\"\n"
            "      TCheckBox chbAktivni \"Aktivní\"\n"
            "      TTreeList tlPolozky\n"
            "        columns \"Název\" \"Počet\"\n"
            "          \"šroub\" \"\"\n"
            "          \"matice\" \"\"\n"
            "      TButton bOK \"OK\" default modal=1\n"
            "      TButton bStorno \"Storno\" cancel modal=2\n"
            "  user: {\"type\":{\"control\":\"Edit1\",\"text\":\"Eva\"}}\n"
            "[flush]\n"
            "  user: {\"tick\":{\"checked\":true,\"control\":\"chbAktivni\"}}\n"
            "[flush]\n"
            "  user: {\"editCell\":{\"column\":\"Počet\",\"control\":\"tlPolozky\",\"node\":1,\"text\":\"12\"}}\n"
            "[flush]\n"
            "  user: {\"clickCell\":{\"column\":\"colNazev\",\"control\":\"tlPolozky\",\"node\":0}}\n"
            "[flush]\n"
            "  user: {\"pressKey\":\"F2\"}\n"
            "[flush]\n"
            "  user: {\"close\":\"ok\"}\n"
            "[flush]\n")
      << "the window as it was shown, then each step and what it caused";
}

// An unknown control fails its step and ends the turn, so "close" is never run and the modal loop
// ends with the window cancelled.
TEST_F(WindowUserTest, AStepThatFailsEndsTheTurnAndIsAFaultOfTheCall) {
  EXPECT_EQ(Show(R"([{"window": "frmZkouska", "do": [
      {"click": "bNeni"},
      {"close": "ok"}]}])"),
            plat::mrCancel)
      << "the window is left to be cancelled";
  // The fault names the window as the turn gave it, the step number counted from 1 and the step's
  // JSON, followed by the reason.
  const std::string fault =
      "Scenario: window \"frmZkouska\", step 1 {\"click\":\"bNeni\"}: frmZkouska has no component bNeni of the kind "
      "asked for";
  EXPECT_EQ(user_.FinishCall(), std::vector<std::string>{fault});
  EXPECT_NE(out_.str().find("  " + fault + "\n"), std::string::npos);
  EXPECT_EQ(out_.str().find("close"), std::string::npos);
  // FinishCall hands over the faults and clears them, so a second call of it returns nothing.
  EXPECT_TRUE(user_.FinishCall().empty()) << "a call's faults are its own";
}

TEST_F(WindowUserTest, EachWindowTakesTheFirstTurnGivenToItAndAnUnusedTurnIsAFault) {
  // Each window takes the first unused turn whose window text matches its caption or its name;
  // "Jiné okno" matches no window here.
  user_.StartCall(sim::ParseWindowTurns(json::parse(R"([
      {"window": "Jiné okno", "do": [{"close": "ok"}]},
      {"window": "Zkouška", "do": [{"close": "cancel"}]},
      {"window": "Zkouška", "do": [{"close": "ok"}]}])")),
                  nullptr);
  std::vector<int> results;
  for (int i = 0; i < 3; ++i) results.push_back(plat::CreateForm<TZkouska>()->ShowModal());
  EXPECT_EQ(results, (std::vector<int>{plat::mrCancel, plat::mrOk, plat::mrCancel}))
      << "the third window has no turn left and is cancelled";
  // The turn that no window took is reported as a fault when the call finishes.
  EXPECT_EQ(user_.FinishCall(), std::vector<std::string>{"Scenario: no window \"Jiné okno\" took the user's steps"});
}

TEST_F(WindowUserTest, ACellOrButtonThatIsNotThereIsNamed) {
  const struct {
    const char* step;
    const char* fault;
  } cases[] = {
      {R"({"clickCell": {"control": "tlPolozky", "node": 5}})", "tlPolozky has no node 5"},
      {R"({"editCell": {"control": "tlPolozky", "node": 0, "column": "Cena", "text": "1"}})",
       "tlPolozky has no column Cena"},
      {R"({"tick": {"control": "Edit1", "checked": true}})", "frmZkouska has no component Edit1 of the kind asked for"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    Show((R"([{"window": "Zkouška", "do": [)" + std::string(c.step) + "]}]").c_str());
    const std::vector<std::string> faults = user_.FinishCall();
    ASSERT_EQ(faults.size(), 1u);
    // Everything after the last "}: " is the reason, which skips the window, step number and step
    // JSON in front of it.
    EXPECT_EQ(faults[0].substr(faults[0].rfind("}: ") + 3), c.fault);
  }
}

}  // namespace
