// The way of a key: shortcuts, dialog keys (Tab, Enter, Esc), the form's key
// preview, swallowing, the character a key produces, and accelerators.
#include <gtest/gtest.h>

#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShortCut.h"
#include "platform/ui/UserActions.h"
#include "platform/win/Clipboard.h"
#include "platform/win/VirtualKeys.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// An edit, a memo, a default OK button, a cancel button and a third button,
// each logging its key events and clicks.
class KeyTest : public WindowTest {
protected:
  // OK is the default button with accelerator S, Cancel is the cancel button, and Other has
  // accelerator J. The edit and the memo log key downs as shortcut text and key presses as
  // character codes. Showing the form focuses Edit1, the first tab stop.
  void SetUp() override {
    WindowTest::SetUp();
    form_ = CreateForm<TForm>(nullptr);
    form_->SetName(u"Form1");
    edit_ = Add<TEdit>(*form_, u"Edit1");
    memo_ = Add<TMemo>(*form_, u"Memo1");
    ok_ = Add<TButton>(*form_, u"OK");
    ok_->SetCaption(u"&Spustit");
    ok_->SetDefault(true);
    cancel_ = Add<TButton>(*form_, u"Cancel");
    cancel_->SetCaption(u"Storno");
    cancel_->SetCancel(true);
    other_ = Add<TButton>(*form_, u"Other");
    other_->SetCaption(u"&Jiné");
    for (TButton* button : {ok_, cancel_, other_}) button->OnClick = [this, button](TObject*) { Log(u"click " + button->Name()); };
    for (TWinControl* control : {static_cast<TWinControl*>(edit_), static_cast<TWinControl*>(memo_)}) {
      control->OnKeyDown = [this, control](TObject*, uint16_t& key, TShiftState shift) {
        Log(u"down " + control->Name() + u" " + ShortCutToText(ShortCut(key, shift)));
      };
      control->OnKeyPress = [this, control](TObject*, char16_t& key) {
        Log(u"press " + control->Name() + u" " + IntToStr(key));
      };
    }
    form_->Show();
  }

  // Writes the character's code in decimal, so 'a' becomes 97.
  static String IntToStr(char16_t key) { return FromUtf8(std::to_string(static_cast<int>(key))); }

  TOwned<TForm> form_;
  TEdit* edit_ = nullptr;
  TMemo* memo_ = nullptr;
  TButton* ok_ = nullptr;
  TButton* cancel_ = nullptr;
  TButton* other_ = nullptr;
};

TEST_F(KeyTest, EnterAndEscapeGoToTheDefaultTheFocusedAndTheCancelButton) {
  struct Case {
    const char* focus;
    uint16_t key;
    TShiftState shift;
    std::vector<std::string> expected;
  };
  // Enter clicks the default button unless a button has the focus, in which case that button gets
  // the click. Escape clicks the cancel button whatever has the focus.
  const Case cases[] = {
      {"Edit1", VK_RETURN, 0, {"click OK"}},
      {"Other", VK_RETURN, 0, {"click Other"}},
      {"Edit1", VK_ESCAPE, 0, {"click Cancel"}},
      {"Other", VK_ESCAPE, 0, {"click Cancel"}},
      // The buttons answer only an Enter without Shift, Ctrl or Alt.
      {"Edit1", VK_RETURN, ssCtrl, {"down Edit1 Ctrl+Enter", "press Edit1 10"}},
      // A memo that wants returns keeps Enter for a new line.
      {"Memo1", VK_RETURN, 0, {"down Memo1 Enter", "press Memo1 13"}},
  };
  // Ctrl+Enter reaches the edit as character 10, while the memo gets a plain Enter as 13.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.key));
    FindControl<TWinControl>(*form_, FromUtf8(c.focus)).SetFocus();
    log_.clear();
    PressKey(*form_, c.key, c.shift);
    EXPECT_EQ(log_, c.expected);
  }
  // Only the memo case typed anything, so the memo's text is that one new line.
  EXPECT_EQ(memo_->Text(), u"\r\n");
}

TEST_F(KeyTest, ADisabledDefaultButtonLeavesEnterToTheFocusedControl) {
  ok_->SetEnabled(false);
  log_.clear();
  PressKey(*form_, VK_RETURN);
  EXPECT_EQ(log_, (std::vector<std::string>{"down Edit1 Enter", "press Edit1 13"}));
}

TEST_F(KeyTest, TheFormSeesKeysFirstWithKeyPreviewAndCanSwallowThem) {
  // With KeyPreview the form's OnKeyDown runs before the focused control's. Setting key to 0 there
  // swallows F2 entirely, so the edit gets neither a key down nor a press.
  form_->SetKeyPreview(true);
  form_->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
    Log(u"down form " + ShortCutToText(ShortCut(key, shift)));
    if (key == VK_F2) key = 0;
  };
  // Zeroing the character in OnKeyPress swallows only the press: X still reaches the edit's key
  // down but adds no text. The form logs no presses.
  form_->OnKeyPress = [this](TObject*, char16_t& key) {
    if (key == u'x') key = 0;
  };
  PressKey(*form_, VK_F2);
  PressKey(*form_, 'X');
  PressKey(*form_, 'Y', ssShift);
  EXPECT_EQ(log_, (std::vector<std::string>{"down form F2", "down form X", "down Edit1 X", "down form Shift+Y",
                                            "down Edit1 Shift+Y", "press Edit1 89"}));
  // Only Shift+Y, character 89, reached the edit's text.
  EXPECT_EQ(edit_->Text(), u"Y");
}

TEST_F(KeyTest, ASwallowedKeyDownStillProducesItsCharacter) {
  // Replaces the logging handler. Zeroing the key down does not stop the key press, so an
  // unshifted A still types a lowercase a.
  edit_->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) { key = 0; };
  PressKey(*form_, 'A');
  EXPECT_EQ(log_, (std::vector<std::string>{"press Edit1 97"}));
  EXPECT_EQ(edit_->Text(), u"a");
}

TEST_F(KeyTest, AnActionShortcutRunsBeforeTheKeyEventsUnlessTheActionIsDisabled) {
  auto* list = new TActionList(form_.get());
  auto* action = new TAction(form_.get());
  action->SetActionList(list);
  action->SetShortCut(ShortCut('D', ssCtrl));
  action->OnExecute = [this](TObject*) { Log(u"execute"); };
  action->OnUpdate = [this](TObject*) { Log(u"update"); };
  // A matching shortcut runs OnUpdate, then OnExecute, and the key goes no further.
  PressKey(*form_, 'D', ssCtrl);
  EXPECT_EQ(log_, (std::vector<std::string>{"update", "execute"}));
  log_.clear();
  action->OnUpdate = [this](TObject* sender) {
    Log(u"update");
    static_cast<TAction*>(sender)->SetEnabled(false);
  };
  // Once OnUpdate disables the action, the key passes through to the edit, where Ctrl+D yields
  // character 4.
  PressKey(*form_, 'D', ssCtrl);
  EXPECT_EQ(log_, (std::vector<std::string>{"update", "down Edit1 Ctrl+D", "press Edit1 4"}));
}

TEST_F(KeyTest, AcceleratorsAnswerAltAndPlainLettersOnControlsThatTakeNoCharacters) {
  auto* label = Add<TLabel>(*form_, u"Label1");
  label->SetCaption(u"&Memo:");
  label->SetFocusControl(memo_);
  PressKey(*form_, 'S', ssAlt);
  // Alt+M moves the focus to the memo, which is the label's FocusControl.
  PressKey(*form_, 'M', ssAlt);
  EXPECT_TRUE(memo_->Focused());
  log_.clear();
  // The memo takes characters, so a plain J is typed into it and is not taken as Other's
  // accelerator.
  PressKey(*form_, 'J');
  EXPECT_EQ(log_, (std::vector<std::string>{"down Memo1 J", "press Memo1 106"}));
  other_->SetFocus();
  log_.clear();
  // A button takes no characters, so while Other is focused a plain S works as OK's accelerator.
  PressKey(*form_, 'S');
  EXPECT_EQ(log_, (std::vector<std::string>{"click OK"}));
}

TEST_F(KeyTest, TypingReplacesTheSelectionWithinTheMaximumLength) {
  int changes = 0;
  edit_->OnChange = [&](TObject*) { ++changes; };
  edit_->SetText(u"old");
  other_->SetFocus();
  // The typed text replaces old, and MaxLength 5 keeps Nový and the space but drops the rest.
  edit_->SetMaxLength(5);
  TypeText(*edit_, u"Nový text");
  EXPECT_EQ(edit_->Text(), u"Nový ");
  EXPECT_TRUE(edit_->Modified());
  PressKey(*form_, VK_BACK);
  PressKey(*form_, VK_HOME);
  PressKey(*form_, VK_DELETE);
  EXPECT_EQ(edit_->Text(), u"ový");
  // The eight changes are SetText, the five typed characters, Backspace and Delete. Home and the
  // characters past the maximum change nothing.
  EXPECT_EQ(changes, 8);
  // A read-only edit ignores typing.
  edit_->SetReadOnly(true);
  TypeText(*edit_, u"x");
  EXPECT_EQ(edit_->Text(), u"ový");
}

TEST_F(KeyTest, TheClipboardKeysCopyCutAndPaste) {
  TypeText(*edit_, u"abc");
  edit_->SelectAll();
  // Ctrl+X moves the selected text to the clipboard.
  PressKey(*form_, 'X', ssCtrl);
  EXPECT_EQ(edit_->Text(), u"");
  EXPECT_EQ(Clipboard().AsText(), u"abc");
  TypeText(*memo_, u"1\r\n2");
  memo_->SelectAll();
  PressKey(*form_, 'C', ssCtrl);
  edit_->SetFocus();
  // Pasting the memo's two lines into a single-line edit keeps only the first line.
  PressKey(*form_, 'V', ssCtrl);
  EXPECT_EQ(Clipboard().AsText(), u"1\r\n2");
  EXPECT_EQ(edit_->Text(), u"1");
}

TEST(ShortCut, EncodesKeysWithTheModifierFlagsAndNamesThemThePlatformsWay) {
  struct Case {
    uint16_t key;
    TShiftState shift;
    TShortCut value;
    const char16_t* text;
  };
  // Each value is the key code with modifier bits added. Ctrl adds 0x4000, so Ctrl+D is 0x44 +
  // 0x4000 = 0x4044; Alt adds 0x8000 and Shift 0x2000, so all three on C give 0xE043. Keys without
  // modifiers keep their own code.
  const Case cases[] = {
      {VK_RETURN, ssCtrl, 16397, u"Ctrl+Enter"}, {'D', ssCtrl, 0x4044, u"Ctrl+D"},
      {'1', ssAlt, 32817, u"Alt+1"},             {VK_F2, 0, VK_F2, u"F2"},
      {VK_DELETE, 0, VK_DELETE, u"Del"},         {VK_INSERT, ssCtrl, 0x402D, u"Ctrl+Ins"},
      {'C', ssShift | ssCtrl | ssAlt, 0xE043, u"Shift+Ctrl+Alt+C"},
      {VK_ADD, ssCtrl, 0x406B, u"Ctrl+Num +"},
  };
  // Every case is checked both ways: to text and back, and to key and shift and back.
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(ShortCut(c.key, c.shift), c.value);
    EXPECT_EQ(ShortCutToText(c.value), c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.value);
    uint16_t key = 0;
    TShiftState shift = 0;
    ShortCutToKey(c.value, key, shift);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(shift, c.shift);
  }
  // Names are read without regard to case. A modifier with no key gives scNone, and a value that
  // has no name gives empty text.
  EXPECT_EQ(TextToShortCut(u"ctrl+d"), ShortCut('D', ssCtrl));
  EXPECT_EQ(TextToShortCut(u"Ctrl+"), scNone);
  EXPECT_EQ(ShortCutToText(0xFF), u"");
}

}  // namespace
}  // namespace plat
