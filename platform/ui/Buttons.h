// Buttons: push buttons with a default, cancel and modal-result role, and bit
// buttons, push buttons with a picture; check boxes; radio buttons (one checked
// among the radio buttons of a parent); and speed buttons, which never take the
// focus and show a picture too.
#pragma once

#include <cstdint>

#include "platform/ui/WinControl.h"
#include "platform/win/Bitmap.h"

namespace plat {

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* owner);

  // Enter clicks the default button unless another button has the focus.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault) { default_ = isDefault; }
  // Esc clicks the cancel button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // Given to the form, before OnClick, when the button is clicked.
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  void Click() override;
  void Describe(TControlDescription& description) const override;

protected:
  bool DialogKey(uint16_t key, TShiftState shift) override;
  bool DialogChar(char16_t ch) override;
  void DefaultKeyPress(char16_t key) override;

private:
  bool IsEnterTarget() const;

  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

// The picture of a bit button or a speed button: one bitmap of up to four
// equal parts side by side (up, disabled, clicked, down), of which NumGlyphs
// says how many it holds. Nothing is drawn; the bitmap is kept as it was set.
class TButtonGlyph {
public:
  static constexpr int32_t kMinNumGlyphs = 1;
  static constexpr int32_t kMaxNumGlyphs = 4;

  const TBitmap& Glyph() const { return glyph_; }
  // Keeps a copy of the bitmap.
  void SetGlyph(const TBitmap& glyph) { glyph_ = glyph; }
  int32_t NumGlyphs() const { return numGlyphs_; }
  // A count outside 1..4 is taken as the nearest of them.
  void SetNumGlyphs(int32_t count);

private:
  TBitmap glyph_;
  int32_t numGlyphs_ = kMinNumGlyphs;
};

class TBitBtn : public TButton, public TButtonGlyph {
public:
  using TButton::TButton;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
public:
  explicit TCheckBox(TComponent* owner);

  TCheckBoxState State() const { return state_; }
  // A new state clicks the box (OnClick, or its action).
  void SetState(TCheckBoxState state);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool allowGrayed) { allowGrayed_ = allowGrayed; }
  // Unchecked -> checked (or grayed when allowed) -> unchecked.
  void Toggle();

  void MouseClick() override { Toggle(); }
  void ActionChanged(TBasicAction& action, bool checkDefaults) override;
  void Describe(TControlDescription& description) const override;

protected:
  bool DialogChar(char16_t ch) override;
  void DefaultKeyPress(char16_t key) override;

private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  bool clicksDisabled_ = false;
};

class TRadioButton : public TWinControl {
public:
  explicit TRadioButton(TComponent* owner) : TWinControl(owner) {}

  bool Checked() const { return checked_; }
  // Checking one unchecks the other radio buttons of its parent and clicks it.
  // Only the checked one is a tab stop.
  void SetChecked(bool checked);

  void MouseClick() override { SetChecked(true); }
  bool TakesFocusOnClick() const override { return true; }
  void Describe(TControlDescription& description) const override;

protected:
  // A radio button that gets the focus gets checked.
  void DoEnter() override;
  bool DialogChar(char16_t ch) override;

private:
  bool checked_ = false;
};

class TSpeedButton : public TGraphicControl, public TButtonGlyph {
public:
  explicit TSpeedButton(TComponent* owner) : TGraphicControl(owner) {}

  bool Flat() const { return flat_; }
  void SetFlat(bool flat) { flat_ = flat; }
  // Buttons of one group index (not 0) stay down one at a time.
  int32_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int32_t index) { groupIndex_ = index; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
  bool Down() const { return down_; }
  void SetDown(bool down);

  // A grouped button goes down (or up, when all may be up) before it clicks.
  void MouseClick() override;
  void Describe(TControlDescription& description) const override;

private:
  bool flat_ = false;
  int32_t groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
};

}  // namespace plat
