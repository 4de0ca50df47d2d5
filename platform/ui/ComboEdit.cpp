/*
 * Sends clicks on the button, and the click key pressed in the edit, to OnButtonClick. Without
 * direct input, it also filters the edit's default key handling so that only copying gets through.
 */
#include "platform/ui/ComboEdit.h"

#include "platform/ui/FormText.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

constexpr char16_t CtrlC = 3;
// As wide as a scroll bar's arrow and its frame.
constexpr int32_t DefaultButtonWidth = 21;

}  // namespace

TCustomComboEdit::TCustomComboEdit(TComponent* owner)
    : TCustomMaskEdit(owner), buttonWidth_(DefaultButtonWidth), clickKey_(ShortCut(VK_DOWN, ssAlt)) {}

bool TCustomComboEdit::ButtonEnabled() const { return buttonWidth_ > 0 && (!ReadOnly() || alwaysEnable_); }

void TCustomComboEdit::DoClick() {
  if (ButtonEnabled()) ButtonClick();
}

void TCustomComboEdit::ButtonClick() {
  if (OnButtonClick) OnButtonClick(this);
}

void TCustomComboEdit::KeyDown(uint16_t& key, TShiftState shift) {
  TCustomMaskEdit::KeyDown(key, shift);
  // The inherited KeyDown runs first so an OnKeyDown handler can zero the key; a width of 0 or
  // less means there is no button, so the key is left to the edit.
  if (key == 0 || clickKey_ == scNone || ShortCut(key, shift) != clickKey_ || buttonWidth_ <= 0) return;
  DoClick();
  // Zero swallows the key so the edit does not also act on it.
  key = 0;
}

void TCustomComboEdit::DefaultKeyDown(uint16_t key, TShiftState shift) {
  // Delete would change the text, so it is dropped while the text cannot be typed.
  if (!directInput_ && key == VK_DELETE) return;
  TCustomMaskEdit::DefaultKeyDown(key, shift);
}

void TCustomComboEdit::DefaultKeyPress(char16_t key) {
  // Only Ctrl+C, which copies, reaches the edit without direct input.
  if (!directInput_ && key != CtrlC) return;
  TCustomMaskEdit::DefaultKeyPress(key);
}

void TCustomComboEdit::Describe(TControlDescription& description) const {
  TCustomMaskEdit::Describe(description);
  if (!directInput_) description.AddFlag(u"no-direct-input");
  if (buttonWidth_ <= 0) description.AddFlag(u"no-button");
}

}  // namespace plat
