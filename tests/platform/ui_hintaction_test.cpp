// How the application executes an action for the controls of the active form.
#include <gtest/gtest.h>

#include "platform/ui/HintAction.h"
#include "platform/ui/Panels.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// Shows hints as a status bar that shows them by itself does.
class THintLine : public TWinControl, public TActionTarget {
public:
  using TWinControl::TWinControl;

  bool ExecuteAction(TBasicAction& action) override {
    const auto* hint = dynamic_cast<const THintAction*>(&action);
    if (hint == nullptr) return false;
    SetText(hint->Hint());
    return true;
  }
};

class HintActionTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_ = CreateForm<TForm>(nullptr);
    hidden_ = Add<THintLine>(*form_, u"Hidden");
    hidden_->Hide();
    panel_ = Add<TPanel>(*form_, u"Panel");
    shown_ = Add<THintLine>(*panel_, u"Shown");
    hint_.SetHint(u"Psst");
  }

  TOwned<TForm> form_;
  THintLine* hidden_ = nullptr;
  TPanel* panel_ = nullptr;
  THintLine* shown_ = nullptr;
  THintAction hint_{nullptr};
};

TEST_F(HintActionTest, TheFirstVisibleControlOfTheActiveFormThatHandlesTheActionTakesIt) {
  EXPECT_FALSE(ApplicationExecuteAction(hint_)) << "no form is active";
  form_->Show();
  EXPECT_TRUE(ApplicationExecuteAction(hint_));
  EXPECT_EQ(shown_->Text(), u"Psst");
  EXPECT_EQ(hidden_->Text(), u"");

  TAction other(nullptr);
  other.SetHint(u"Other");
  EXPECT_FALSE(ApplicationExecuteAction(other));
  EXPECT_EQ(shown_->Text(), u"Psst");
}

}  // namespace
}  // namespace plat
