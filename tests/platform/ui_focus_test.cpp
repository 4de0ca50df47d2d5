// How the focus moves: the tab order, the enter and exit events in the
// platform's order, and what may take the focus.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UserActions.h"
#include "platform/win/VirtualKeys.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// Two panels, each with two edits, and a button below them.
class FocusTest : public WindowTest {
protected:
  // Left holds Edit1 and Edit2, Right holds Edit3 and Edit4, then comes OK; without SetTabOrder
  // the order of adding is the tab order. Every control is watched, so the log shows each enter
  // and exit.
  void SetUp() override {
    WindowTest::SetUp();
    form_ = CreateForm<TForm>(nullptr);
    form_->SetName(u"Form1");
    left_ = Add<TPanel>(*form_, u"Left");
    edit1_ = Add<TEdit>(*left_, u"Edit1");
    edit2_ = Add<TEdit>(*left_, u"Edit2");
    right_ = Add<TPanel>(*form_, u"Right");
    edit3_ = Add<TEdit>(*right_, u"Edit3");
    edit4_ = Add<TEdit>(*right_, u"Edit4");
    ok_ = Add<TButton>(*form_, u"OK");
    for (TWinControl* control : {static_cast<TWinControl*>(left_), static_cast<TWinControl*>(right_),
                                 static_cast<TWinControl*>(edit1_), static_cast<TWinControl*>(edit2_),
                                 static_cast<TWinControl*>(edit3_), static_cast<TWinControl*>(edit4_),
                                 static_cast<TWinControl*>(ok_)})
      Watch(*control);
  }

  // The handlers capture this and the control by reference, so they hold only while the fixture
  // lives. The exit entry also records which control the form already holds as active at that
  // moment.
  void Watch(TWinControl& control) {
    control.OnEnter = [this, &control](TObject*) { Log(u"enter " + control.Name()); };
    control.OnExit = [this, &control](TObject*) {
      const TWinControl* active = form_->ActiveControl();
      Log(u"exit " + control.Name() + u" (active " + (active ? active->Name() : u"none") + u")");
    };
  }

  String ActiveName() const { return form_->ActiveControl() ? form_->ActiveControl()->Name() : u"none"; }

  TOwned<TForm> form_;
  TPanel* left_ = nullptr;
  TPanel* right_ = nullptr;
  TEdit* edit1_ = nullptr;
  TEdit* edit2_ = nullptr;
  TEdit* edit3_ = nullptr;
  TEdit* edit4_ = nullptr;
  TButton* ok_ = nullptr;
};

// OnActivate already sees Edit1 as active, but the enter events run after it, the container before
// the control.
TEST_F(FocusTest, ShowingFocusesTheFirstTabStopAfterOnShowAndOnActivate) {
  form_->OnShow = [this](TObject*) { Log(u"show"); };
  form_->OnActivate = [this](TObject*) { Log(u"activate (active " + ActiveName() + u")"); };
  form_->Show();
  EXPECT_EQ(log_, (std::vector<std::string>{"show", "activate (active Edit1)", "enter Left", "enter Edit1"}));
  EXPECT_TRUE(edit1_->Focused());
  EXPECT_EQ(Screen().ActiveControl(), edit1_);
  EXPECT_EQ(Screen().ActiveForm(), form_.get());
}

TEST_F(FocusTest, AnActiveControlChosenBeforeShowingGetsTheFocus) {
  // Choosing a control before the form is shown fires nothing. Showing then enters Right and Edit3
  // instead of the first tab stop.
  form_->SetActiveControl(edit3_);
  EXPECT_TRUE(log_.empty());
  form_->Show();
  EXPECT_EQ(log_, (std::vector<std::string>{"enter Right", "enter Edit3"}));
}

TEST_F(FocusTest, TheNewControlIsActiveBeforeTheOldOneAndItsContainersExit) {
  form_->Show();
  log_.clear();
  // By the time Edit1 and Left exit, Edit4 is already active. The exits run innermost first, then
  // Right and Edit4 enter; the form, common to both, neither exits nor enters.
  edit4_->SetFocus();
  EXPECT_EQ(log_, (std::vector<std::string>{"exit Edit1 (active Edit4)", "exit Left (active Edit4)", "enter Right",
                                            "enter Edit4"}));
  EXPECT_FALSE(edit1_->Focused());
  log_.clear();
  edit3_->SetFocus();
  // A move inside Right exits only Edit4, and Right stays entered.
  EXPECT_EQ(log_, (std::vector<std::string>{"exit Edit4 (active Edit3)", "enter Edit3"}));
}

TEST_F(FocusTest, TabWalksTheTabOrderDepthFirstAndWraps) {
  // Tab order 0 puts Right before Left and Edit4 before Edit3, and the disabled Edit2 is skipped.
  // Tab therefore goes Edit4, Edit3, Edit1, OK and wraps to Edit4, and Shift+Tab from there goes
  // back to OK.
  right_->SetTabOrder(0);
  edit4_->SetTabOrder(0);
  edit2_->SetEnabled(false);
  form_->Show();
  std::vector<String> visited{ActiveName()};
  for (int i = 0; i < 4; ++i) {
    PressKey(*form_, VK_TAB);
    visited.push_back(ActiveName());
  }
  EXPECT_EQ(visited, (std::vector<String>{u"Edit4", u"Edit3", u"Edit1", u"OK", u"Edit4"}));
  PressKey(*form_, VK_TAB, ssShift);
  EXPECT_EQ(ActiveName(), u"OK");
}

TEST_F(FocusTest, AFocusedControlThatIsDisabledOrHiddenLosesTheFocusWithItsExitEvent) {
  form_->Show();
  log_.clear();
  // Disabling the focused edit exits it and its panel, and no control is active afterwards. The
  // next Tab lands on Edit2, the first tab stop left.
  edit1_->SetEnabled(false);
  EXPECT_EQ(log_, (std::vector<std::string>{"exit Edit1 (active none)", "exit Left (active none)"}));
  EXPECT_EQ(form_->ActiveControl(), nullptr);
  PressKey(*form_, VK_TAB);
  EXPECT_EQ(ActiveName(), u"Edit2");
  log_.clear();
  // Hiding a panel takes the focus from the edit inside it the same way.
  left_->SetVisible(false);
  EXPECT_EQ(log_, (std::vector<std::string>{"exit Edit2 (active none)", "exit Left (active none)"}));
}

TEST_F(FocusTest, AFocusedControlThatIsFreedGetsNoExitEventButItsContainerDoes) {
  form_->Show();
  log_.clear();
  // The freed edit fires no exit, only its panel does, and the screen's active control falls back
  // to the form itself.
  FreeComponent(edit1_);
  EXPECT_EQ(log_, (std::vector<std::string>{"exit Left (active none)"}));
  EXPECT_EQ(form_->ActiveControl(), nullptr);
  EXPECT_EQ(Screen().ActiveControl(), form_.get());
}

TEST_F(FocusTest, OnlyAVisibleEnabledControlOnAShownFormCanTakeTheFocus) {
  // Before showing, CanFocus is false while FocusableOnForm is already true. After showing, a
  // disabled or hidden parent makes CanFocus false again.
  EXPECT_FALSE(edit1_->CanFocus());
  EXPECT_TRUE(edit1_->FocusableOnForm());
  form_->Show();
  EXPECT_TRUE(edit1_->CanFocus());
  left_->SetEnabled(false);
  EXPECT_FALSE(edit1_->CanFocus());
  left_->SetEnabled(true);
  left_->SetVisible(false);
  EXPECT_FALSE(edit1_->CanFocus());
  // SetFocus on a control that can't take the focus throws EInvalidOperation with this message.
  try {
    edit1_->SetFocus();
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"Cannot focus a disabled or invisible window");
  }
}

TEST_F(FocusTest, AHandlerThatMovesTheFocusEndsTheChangeThatRanIt) {
  form_->Show();
  edit1_->OnExit = [this](TObject*) {
    Log(u"exit Edit1");
    // Moving the focus from inside OnExit drops the pending move to Edit4. Left then exits with OK
    // already active, and neither Right nor Edit4 enters.
    ok_->SetFocus();
  };
  log_.clear();
  edit4_->SetFocus();
  EXPECT_EQ(ActiveName(), u"OK");
  EXPECT_EQ(log_, (std::vector<std::string>{"exit Edit1", "exit Left (active OK)", "enter OK"}));
}

}  // namespace
}  // namespace plat
