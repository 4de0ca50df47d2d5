// The plug-in's edit controls: their colour rule, shortcuts and hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panels.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UserActions.h"
#include "platform/win/Messages.h"
#include "platform/win/VirtualKeys.h"
#include "src/plugin/ResetProcesu.h"
#include "src/controls/DBEditTV.h"

namespace plg {
namespace {

using plat::String;
using plat::StringView;

// Red, so that Shown() can tell a control showing its parent's colour apart from one showing the
// window or info colour.
constexpr plat::TColor PanelColor = plat::clRed;

// Every control is owned by the form but sits on the red panel next to Other, a plain edit that
// exists to take the focus away. ResetStavuProcesu runs before and after each test, so no process
// state carries over between tests.
class EditControlTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetStavuProcesu();
    form_ = plat::CreateForm<plat::TForm>(nullptr);
    panel_ = Place<plat::TPanel>(*form_, u"Panel");
    panel_->SetColor(PanelColor);
    other_ = Place<plat::TEdit>(*panel_, u"Other");
  }
  void TearDown() override {
    // The form owns every placed control, so resetting it frees them all before the process state
    // is reset again.
    form_.reset();
    ResetStavuProcesu();
  }

  // The form becomes the owner while the given control becomes the parent, so TearDown's form
  // reset frees the control whatever it is placed on.
  template <class T>
  T* Place(plat::TWinControl& parent, StringView name) {
    auto* control = new T(form_.get());
    control->SetName(name);
    control->SetParent(&parent);
    return control;
  }
  // Entries are kept as UTF-8, so the tests can compare log_ with plain std::string vectors.
  void Log(StringView entry) { log_.push_back(plat::ToUtf8(entry)); }

  plat::TOwned<plat::TForm> form_;
  plat::TPanel* panel_ = nullptr;
  plat::TEdit* other_ = nullptr;
  std::vector<std::string> log_;
};

// The colour rule, the same for the three controls.

template <class T>
class ColourRuleTest : public EditControlTest {
protected:
  // The control starts unfocused, because the focus goes to Other once the form is shown.
  void SetUp() override {
    EditControlTest::SetUp();
    edit_ = Place<T>(*panel_, u"Edit");
    form_->Show();
    plat::Focus(*other_);
  }
  // Its own colour, or its parent's.
  std::string Shown() const {
    // "parent?" stands for a control that claims its parent's colour but shows something other
    // than the panel's red, so that case fails the comparison instead of passing as "parent".
    if (edit_->ParentColor()) return edit_->Color() == PanelColor ? "parent" : "parent?";
    if (edit_->Color() == plat::clInfoBk) return "info";
    // Any colour the rule does not name reads as "other", which no test expects.
    return edit_->Color() == plat::clWindow ? "window" : "other";
  }

  T* edit_ = nullptr;
};

using EditControls = ::testing::Types<TComboEditTV, TDateEditTV, TMemoTv>;
TYPED_TEST_SUITE(ColourRuleTest, EditControls);

TYPED_TEST(ColourRuleTest, AnEditableControlShowsWhetherItHasTheFocus) {
  EXPECT_EQ(this->Shown(), "window");
  plat::Focus(*this->edit_);
  EXPECT_EQ(this->Shown(), "info");
  plat::Focus(*this->other_);
  EXPECT_EQ(this->Shown(), "window");
}

// The parent colour must outlast both a fresh enter and staying focused. Clearing read-only while
// focused brings back the info colour.
TYPED_TEST(ColourRuleTest, AReadOnlyControlTakesItsParentsColourAlsoWhileFocused) {
  plat::Focus(*this->edit_);
  this->edit_->SetReadOnly(true);
  EXPECT_EQ(this->Shown(), "parent");
  plat::Focus(*this->other_);
  plat::Focus(*this->edit_);
  EXPECT_EQ(this->Shown(), "parent");
  this->edit_->SetReadOnly(false);
  EXPECT_EQ(this->Shown(), "info");
}

// Disabling the control also takes the focus from it. When re-enabled without the focus, it shows
// the window colour, not info.
TYPED_TEST(ColourRuleTest, DisablingAFocusedControlGivesItItsParentsColour) {
  plat::Focus(*this->edit_);
  this->edit_->SetEnabled(false);
  EXPECT_EQ(this->Shown(), "parent");
  EXPECT_FALSE(this->edit_->Focused());
  this->edit_->SetEnabled(true);
  EXPECT_EQ(this->Shown(), "window");
  plat::Focus(*this->edit_);
  EXPECT_EQ(this->Shown(), "info");
}

// A colour set from outside stays on screen until the rule is applied again. Calling
// SetEnabled(true) on a control that is already enabled still applies it again, and so does moving
// the focus away.
TYPED_TEST(ColourRuleTest, AColourSetFromOutsideStaysUntilTheNextEnterExitOrEnable) {
  plat::Focus(*this->edit_);
  // As the routine that switches controls to read-only and back does it.
  this->edit_->SetReadOnly(false);
  this->edit_->SetColor(plat::clWindow);
  EXPECT_EQ(this->Shown(), "window");
  this->edit_->SetEnabled(true);
  EXPECT_EQ(this->Shown(), "info") << "enabling it again while it has the focus";
  this->edit_->SetReadOnly(true);
  this->edit_->SetColor(plat::clBtnFace);
  plat::Focus(*this->other_);
  EXPECT_EQ(this->Shown(), "parent");
}

// The combo edit.

class ComboEditTVTest : public EditControlTest {
protected:
  void SetUp() override {
    EditControlTest::SetUp();
    combo_ = Place<TComboEditTV>(*panel_, u"Combo");
    // The handlers log button clicks, Enter key-downs and every character, so the log shows which
    // of them a key press reached.
    combo_->OnButtonClick = [&](plat::TObject*) { Log(u"button"); };
    combo_->OnKeyDown = [&](plat::TObject*, uint16_t& key, plat::TShiftState) {
      if (key == plat::VK_RETURN) Log(u"key down Enter");
    };
    combo_->OnKeyPress = [&](plat::TObject*, char16_t& key) {
      Log(key == u'\n' ? String(u"line feed") : u"character " + String(1, key));
    };
    form_->Show();
    plat::Focus(*combo_);
  }
  void Send(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam = 0) {
    plat::SendMessage(combo_->Handle(), message, wParam, lParam);
  }

  TComboEditTV* combo_ = nullptr;
};

TEST_F(ComboEditTVTest, CreationSetsTheDefaults) {
  EXPECT_EQ(combo_->ClickKey(), 16397);
  EXPECT_EQ(combo_->GlyphKind(), plat::gkEllipsis);
  EXPECT_TRUE(combo_->AutoSize());
  EXPECT_TRUE(combo_->ShowHint());
  EXPECT_TRUE(combo_->AutoHint());
  EXPECT_TRUE(combo_->DefaultHint.empty());
  EXPECT_FALSE(combo_->AlwaysEnable());
  EXPECT_FALSE(combo_->ReadOnly());
  // If AutoSize is in force, CheckAutoSize undoes the 30 extra pixels.
  const int32_t height = combo_->Height();
  combo_->SetHeight(height + 30);
  combo_->CheckAutoSize();
  EXPECT_EQ(combo_->Height(), height);
}

TEST_F(ComboEditTVTest, CtrlEnterClicksTheButtonWhereItMayAndAlwaysSwallowsItsLineFeed) {
  struct Case {
    bool readOnly;
    bool alwaysEnable;
    int32_t buttonWidth;
    std::vector<std::string> seen;
  };
  // Each case gives read-only, always-enable, the button width and the expected log. The text
  // stays empty in every case, so the line feed never lands in the edit.
  const Case cases[] = {
      {false, false, 21, {"button"}},
      {true, false, 21, {}},  // no click, and still no line feed
      {true, true, 21, {"button"}},
      {false, false, 0, {"key down Enter", "line feed"}},  // no button: the key is the edit's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.readOnly << c.alwaysEnable << c.buttonWidth);
    log_.clear();
    combo_->SetReadOnly(c.readOnly);
    combo_->SetAlwaysEnable(c.alwaysEnable);
    combo_->SetButtonWidth(c.buttonWidth);
    // PressKey delivers both the key-down and the line-feed character, so one call tests the click
    // and the swallowing together.
    plat::PressKey(*form_, plat::VK_RETURN, plat::ssCtrl);
    EXPECT_EQ(log_, c.seen);
    EXPECT_EQ(combo_->Text(), u"");
  }
}

// The messages go straight to the handle. After the Ctrl+Enter key-down the button fires. The 'x'
// is logged and ends the pending state, so the later line feed reaches OnKeyPress.
TEST_F(ComboEditTVTest, APendingCtrlEnterSwallowsOnlyTheNextCharacterWhenItIsALineFeed) {
  Send(plat::WM_KEYDOWN, plat::VK_RETURN, plat::ssCtrl);
  Send(plat::WM_CHAR, u'x');
  Send(plat::WM_CHAR, u'\n');
  EXPECT_EQ(log_, (std::vector<std::string>{"button", "character x", "line feed"}));
}

TEST_F(ComboEditTVTest, LeavingTheEditDropsAPendingCtrlEnter) {
  // The click handler moves the focus away before the line feed arrives, so the line feed goes to
  // Other and the combo's pending state must be dropped on exit.
  combo_->OnButtonClick = [&](plat::TObject*) { other_->SetFocus(); };
  plat::PressKey(*form_, plat::VK_RETURN, plat::ssCtrl);
  EXPECT_TRUE(other_->Focused()) << "the line feed went to the edit that has the focus";
  plat::Focus(*combo_);
  Send(plat::WM_CHAR, u'\n');
  // "button" is missing only because the click handler was replaced. The lone entry shows that the
  // line feed sent after refocusing was not swallowed.
  EXPECT_EQ(log_, (std::vector<std::string>{"line feed"}));
}

TEST_F(ComboEditTVTest, TheHintShowsTheWholeTextWhenItDoesNotFit) {
  const int32_t charWidth = plat::TextWidth(combo_->Font(), u"x");
  // This leaves room beside the button for ten character widths. Ten characters keep the default
  // hint, while eleven turn the hint into the text, a CR and the default hint in brackets.
  combo_->SetWidth(combo_->ButtonWidth() + 10 * charWidth);
  combo_->DefaultHint = u"Kód";
  struct Case {
    const char16_t* text;
    const char16_t* hint;
  };
  for (const Case& c :
       {Case{u"0123456789", u"Kód"},  // exactly as wide as the room fits
        Case{u"0123456789A", u"0123456789A\r[Kód]"}, Case{u"a\r\nb", u"a\r\nb\r[Kód]"}, Case{u"", u"Kód"}}) {
    combo_->SetText(c.text);
    EXPECT_EQ(combo_->Hint(), c.hint) << plat::ToUtf8(c.text);
  }
  // Clearing DefaultHint changes nothing until the next SetText, which then shows empty brackets.
  combo_->DefaultHint.clear();
  EXPECT_EQ(combo_->Hint(), u"Kód") << "a new default hint waits for the next change";
  combo_->SetText(u"0123456789ABC");
  EXPECT_EQ(combo_->Hint(), u"0123456789ABC\r[]");
  // With AutoHint off, SetText leaves the last hint as it was.
  combo_->SetAutoHint(false);
  combo_->SetText(u"x");
  EXPECT_EQ(combo_->Hint(), u"0123456789ABC\r[]");
}

// The date edit.

class DateEditTVTest : public EditControlTest {
protected:
  void SetUp() override {
    EditControlTest::SetUp();
    date_ = Place<TDateEditTV>(*panel_, u"Datum");
    // The fixed clock makes "today" 17 May 2024, shown as day.month.year without leading zeros.
    plat::SetClock([] { return plat::EncodeDateTime(2024, 5, 17, 10, 30, 0, 0); });
    form_->Show();
    plat::Focus(*date_);
  }

  TDateEditTV* date_ = nullptr;
};

TEST_F(DateEditTVTest, CreationSetsTheDefaults) {
  EXPECT_EQ(date_->ShortCutToday, 0x4000 + 68);
  EXPECT_TRUE(date_->CheckOnExit());
  EXPECT_EQ(date_->CalendarStyle(), plat::csDialog);
  EXPECT_TRUE(date_->AutoSize());
  EXPECT_TRUE(date_->ShowHint());
  EXPECT_EQ(date_->DialogTitle(), u"");
}

TEST_F(DateEditTVTest, CtrlDEntersTodayUnlessTheEditIsReadOnly) {
  date_->SetDate(plat::EncodeDate(2020, 1, 1));
  date_->SetReadOnly(true);
  plat::PressKey(*form_, 'D', plat::ssCtrl);
  EXPECT_EQ(date_->Date(), plat::EncodeDate(2020, 1, 1));
  date_->SetReadOnly(false);
  plat::PressKey(*form_, 'D', plat::ssCtrl);
  EXPECT_EQ(date_->Text(), u"17.5.2024");
}

// OnKeyDown runs before the shortcut is handled. Setting key to 0 keeps the date at 0, its empty
// value.
TEST_F(DateEditTVTest, TheKeyHandlerSeesCtrlDFirstAndMayKeepTodayOut) {
  date_->OnKeyDown = [&](plat::TObject*, uint16_t& key, plat::TShiftState) {
    Log(u"key down");
    key = 0;
  };
  plat::PressKey(*form_, 'D', plat::ssCtrl);
  EXPECT_EQ(date_->Date(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"key down"}));
}

}  // namespace
}  // namespace plg
