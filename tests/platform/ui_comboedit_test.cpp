// How a combo edit behaves: its button and click key, direct input, and the
// edit mask it shares with masked edits.
#include <gtest/gtest.h>

#include "platform/ui/ComboEdit.h"
#include "platform/ui/FormText.h"
#include "platform/ui/UserActions.h"
#include "platform/win/Clipboard.h"
#include "platform/win/VirtualKeys.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// Fixture with two combo edits on a shown form. Other is a second control that tests move the
// focus to and from. Edit's button handler writes "button" to the log, so the log counts clicks
// whether they come from the mouse or from the click key.
class ComboEditTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_ = CreateForm<TForm>(nullptr);
    form_->SetName(u"Form1");
    other_ = Add<TComboEdit>(*form_, u"Other");
    edit_ = Add<TComboEdit>(*form_, u"Edit");
    edit_->OnButtonClick = [&](TObject*) { Log(u"button"); };
    form_->Show();
  }

  TOwned<TForm> form_;
  TComboEdit* other_ = nullptr;
  TComboEdit* edit_ = nullptr;
};

TEST_F(ComboEditTest, TheButtonWorksWhileTheEditCanBeWrittenOrAlwaysEnableIsOn) {
  struct Case {
    bool readOnly;
    bool alwaysEnable;
    bool clicks;
  };
  // The three cases run one after another on the same edit, so each case sets both flags itself.
  // Only the read-only edit without AlwaysEnable has a disabled button.
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "read-only " << c.readOnly << ", always enable " << c.alwaysEnable);
    // Clearing the log and moving the focus to Other gives each case the same start, which lets
    // the clicking branch show that a button click also focuses the edit.
    log_.clear();
    Focus(*other_);
    edit_->SetReadOnly(c.readOnly);
    edit_->SetAlwaysEnable(c.alwaysEnable);
    EXPECT_EQ(edit_->ButtonEnabled(), c.clicks);
    if (c.clicks) {
      ClickEditButton(*edit_);
      EXPECT_TRUE(edit_->Focused());
    } else {
      // A simulated click on a disabled button throws EUserActionError instead of doing nothing,
      // so the edit is focused by hand before the key is tried.
      EXPECT_THROW(ClickEditButton(*edit_), EUserActionError);
      Focus(*edit_);
    }
    // Alt+Down is the click key unless it is changed. An enabled button therefore logs twice, once
    // for the click and once for this key; a disabled one logs nothing.
    PressKey(*form_, VK_DOWN, ssAlt);
    EXPECT_EQ(log_, c.clicks ? (std::vector<std::string>{"button", "button"}) : std::vector<std::string>{});
  }
}

TEST_F(ComboEditTest, WithoutAButtonNeitherTheClickNorTheClickKeyDoesAnything) {
  // A button width of zero counts as no button: the click throws, and Alt+Down leaves the log
  // empty even with the focus in the edit.
  edit_->SetButtonWidth(0);
  EXPECT_THROW(ClickEditButton(*edit_), EUserActionError);
  Focus(*edit_);
  PressKey(*form_, VK_DOWN, ssAlt);
  EXPECT_TRUE(log_.empty());
}

TEST_F(ComboEditTest, TheClickKeyClicksAfterOnKeyDownAndItsCharacterStillReachesTheEdit) {
  // Ctrl+Enter replaces Alt+Down as the click key.
  edit_->SetClickKey(ShortCut(VK_RETURN, ssCtrl));
  edit_->OnKeyDown = [&](TObject*, uint16_t& key, TShiftState shift) {
    Log(u"key down");
    // Zeroing the key when Shift is held stops the click, but the expected log shows the line feed
    // character still arriving in OnKeyPress.
    if (key == VK_RETURN && (shift & ssShift) != 0) key = 0;
  };
  edit_->OnKeyPress = [&](TObject*, char16_t& key) { Log(key == u'\n' ? u"line feed" : u"other character"); };
  Focus(*edit_);
  // Trace of the expected log: Ctrl+Enter gives "key down", then "button", then "line feed".
  // Ctrl+Shift+Enter gives "key down" and "line feed" without a click. Alt+Down gives only "key
  // down".
  PressKey(*form_, VK_RETURN, ssCtrl);
  PressKey(*form_, VK_RETURN, ssCtrl | ssShift);  // swallowed by the handler
  PressKey(*form_, VK_DOWN, ssAlt);               // no longer the click key
  EXPECT_EQ(log_, (std::vector<std::string>{"key down", "button", "line feed", "key down", "line feed", "key down"}));
}

TEST_F(ComboEditTest, WithoutDirectInputTheTextCanBeCopiedButNotTyped) {
  edit_->SetText(u"ABC");
  // With DirectInput off, typing, Delete and Backspace all leave "ABC" unchanged, while Ctrl+C
  // still copies the text and the button still clicks.
  edit_->SetDirectInput(false);
  TypeText(*edit_, u"xy");
  PressKey(*form_, VK_DELETE);
  PressKey(*form_, VK_BACK);
  EXPECT_EQ(edit_->Text(), u"ABC");
  PressKey(*form_, 'C', ssCtrl);
  EXPECT_EQ(Clipboard().AsText(), u"ABC");
  ClickEditButton(*edit_);
  EXPECT_EQ(log_, (std::vector<std::string>{"button"}));
}

// One mask case: the mask, the keys typed, the shown EditText with the blank character in empty
// positions, and the stored Text.
struct MaskCase {
  const char16_t* mask;
  const char16_t* typed;
  const char16_t* editText;
  const char16_t* text;
};

class MaskTest : public ComboEditTest, public testing::WithParamInterface<MaskCase> {};

TEST_P(MaskTest, TypedCharactersFillTheDigitPositions) {
  const MaskCase& c = GetParam();
  edit_->SetEditMask(c.mask);
  TypeText(*edit_, c.typed);
  EXPECT_EQ(edit_->EditText(), c.editText);
  EXPECT_EQ(edit_->Text(), c.text);
}

// The mask string has three parts split by ';': the mask, then 1 to keep the literals in Text or 0
// to drop them, then the blank character shown in EditText; in Text, empty positions are spaces.
// In the escaped case "\\0" is a literal 0, so typing 1, 2, 3 puts 1 and 2 in the two 9 positions
// and drops the 3.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskTest,
    testing::Values(MaskCase{u"99.99;1;_", u"1234", u"12.34", u"12.34"},  // literals are skipped
                    MaskCase{u"99.99;1;_", u"12", u"12.__", u"12.  "},    // empty positions are blanks
                    MaskCase{u"99.99;0;_", u"12", u"12.__", u"12  "},     // the text without the literals
                    MaskCase{u"99.99;1;_", u"1a2", u"12.__", u"12.  "},   // a letter is refused
                    MaskCase{u"!000-00; ;*", u"123456", u"123-45", u"123-45"},
                    MaskCase{u"\\09-9", u"123", u"01-2", u"01-2"},         // an escaped literal digit
                    MaskCase{u"99/99", u"1234567", u"12/34", u"12/34"}));  // the mask ends the text

TEST_F(ComboEditTest, BackspaceAndDeleteEmptyPositionsAndEnteringSelectsTheWholeText) {
  edit_->SetEditMask(u"99.99");
  // Trace: typing 123 gives "12.3_" and Backspace blanks the 3. Delete at Home blanks the 1
  // without moving the 2. From End, the two Backspaces pass over positions that are already empty
  // and leave the cursor just after the '.', so the 9 lands there as "_2.9_".
  TypeText(*edit_, u"123");
  PressKey(*form_, VK_BACK);
  EXPECT_EQ(edit_->EditText(), u"12.__");
  PressKey(*form_, VK_HOME);
  PressKey(*form_, VK_DELETE);
  EXPECT_EQ(edit_->EditText(), u"_2.__");
  PressKey(*form_, VK_END);
  PressKey(*form_, VK_BACK);
  PressKey(*form_, VK_BACK);
  EXPECT_EQ(edit_->EditText(), u"_2.__");
  TypeText(*edit_, u"9");
  EXPECT_EQ(edit_->EditText(), u"_2.9_");
  // Coming back into the edit selects all of it, so typing 4 replaces the whole text and starts
  // again from the first position.
  Focus(*other_);
  TypeText(*edit_, u"4");
  EXPECT_EQ(edit_->EditText(), u"4_.__");
}

TEST_F(ComboEditTest, AProgramTextIsLaidOverTheMaskAsTheLiteralsAreKept) {
  edit_->SetText(u"5678");
  // A text set before a mask that keeps literals is laid over it position by position. The 5 and 6
  // fill the digits, the 7 falls on the '.' literal and is lost, and the 8 takes the next digit,
  // giving "56.8_".
  edit_->SetEditMask(u"99.99;1;_");
  EXPECT_EQ(edit_->EditText(), u"56.8_");
  // Once literals are not kept, the four characters go to the four digit positions, and Text comes
  // back without the '.'.
  edit_->SetEditMask(u"99.99;0;_");
  edit_->SetText(u"5678");
  EXPECT_EQ(edit_->EditText(), u"56.78");
  EXPECT_EQ(edit_->Text(), u"5678");
  // Read-only blocks both typing and Backspace in a masked edit.
  edit_->SetReadOnly(true);
  TypeText(*edit_, u"1");
  PressKey(*form_, VK_BACK);
  EXPECT_EQ(edit_->Text(), u"5678");
}

TEST_F(ComboEditTest, TheFormTextShowsTheTextAndTheModesThatDifferFromTheDefaults) {
  edit_->SetEditMask(u"99.99");
  edit_->SetText(u"12.34");
  edit_->SetDirectInput(false);
  edit_->SetReadOnly(true);
  other_->SetButtonWidth(0);
  // Each combo edit is one line: class, name and text, then only the modes that differ from the
  // defaults. Other only lost its button, so it shows just "no-button".
  const String text = FormToText(*form_);
  EXPECT_NE(text.find(u"TComboEdit Edit text=\"12.34\" read-only mask=\"99.99\" no-direct-input\n"), String::npos)
      << ToUtf8(text);
  EXPECT_NE(text.find(u"TComboEdit Other text=\"\" no-button\n"), String::npos) << ToUtf8(text);
}

}  // namespace
}  // namespace plat
