// Combo edits: a (masked) edit with a button at its right end. A click on the
// button, or the click key pressed in the edit, runs OnButtonClick, while the
// edit can be written or AlwaysEnable is on. Without DirectInput the text
// cannot be typed, only copied; the program and the button set it.
#pragma once

#include <cstdint>

#include "platform/ui/MaskEdit.h"
#include "platform/ui/ShortCut.h"

namespace plat {

// The picture on the button; only its kind is kept.
enum TGlyphKind { gkCustom, gkDefault, gkDropDown, gkEllipsis };

class TCustomComboEdit : public TCustomMaskEdit {
public:
  explicit TCustomComboEdit(TComponent* owner);

  // 0 hides the button.
  int32_t ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int32_t width) { buttonWidth_ = width; }
  TGlyphKind GlyphKind() const { return glyphKind_; }
  void SetGlyphKind(TGlyphKind kind) { glyphKind_ = kind; }
  // Alt+Down unless set; scNone leaves every key to the edit.
  TShortCut ClickKey() const { return clickKey_; }
  void SetClickKey(TShortCut key) { clickKey_ = key; }
  bool DirectInput() const { return directInput_; }
  void SetDirectInput(bool directInput) { directInput_ = directInput; }
  bool AlwaysEnable() const { return alwaysEnable_; }
  void SetAlwaysEnable(bool alwaysEnable) { alwaysEnable_ = alwaysEnable; }

  // The button is shown and does something: the edit can be written, or
  // AlwaysEnable is on.
  bool ButtonEnabled() const;
  // What a click on the button does: ButtonClick while the button is enabled.
  void DoClick();

  TNotifyEvent OnButtonClick;

  void Describe(TControlDescription& description) const override;

protected:
  // Runs OnButtonClick.
  virtual void ButtonClick();
  // OnKeyDown first; then the click key, when the handler left it, clicks.
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void DefaultKeyDown(uint16_t key, TShiftState shift) override;
  void DefaultKeyPress(char16_t key) override;

private:
  int32_t buttonWidth_;
  TGlyphKind glyphKind_ = gkDefault;
  TShortCut clickKey_;
  bool directInput_ = true;
  bool alwaysEnable_ = false;
};

class TComboEdit : public TCustomComboEdit {
public:
  using TCustomComboEdit::TCustomComboEdit;
};

}  // namespace plat
