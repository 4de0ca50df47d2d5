/*
 * Turns keys, accelerators and clicks into what push buttons, check boxes, radio buttons and speed
 * buttons do. A dialog key or character is claimed, and the control clicked, only when the control
 * can take the focus. A checked radio button clears the other radio buttons under the same parent,
 * and a speed button that goes down clears the others of its group.
 */
#include "platform/ui/Buttons.h"

#include <algorithm>

#include "platform/ui/Accelerators.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormText.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

TButton::TButton(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TButton::Click() {
  // The modal result reaches the form before TWinControl::Click runs OnClick, so the OnClick
  // handler can still change it.
  if (TCustomForm* form = GetParentForm(*this)) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

bool TButton::IsEnterTarget() const {
  const TCustomForm* form = GetParentForm(*this);
  const auto* focusedButton = form != nullptr ? dynamic_cast<const TButton*>(form->ActiveControl()) : nullptr;
  // A focused button takes Enter itself, so it wins over the default button; when the focus is not
  // on a button, only the default button takes Enter.
  return focusedButton != nullptr ? focusedButton == this : default_;
}

bool TButton::DialogKey(uint16_t key, TShiftState shift) {
  const bool mine = (key == VK_RETURN && IsEnterTarget()) || (key == VK_ESCAPE && cancel_);
  // Any modifier held with the key, such as Shift+Enter, leaves the key for other controls.
  if (!mine || shift != 0 || !CanFocus()) return false;
  Click();
  return true;
}

bool TButton::DialogChar(char16_t ch) {
  if (!IsAccel(ch, Caption()) || !CanFocus()) return false;
  Click();
  return true;
}

void TButton::DefaultKeyPress(char16_t key) {
  if (key == u' ') MouseClick();
}

void TButton::Describe(TControlDescription& description) const {
  description.AddCaption(Caption());
  if (default_) description.AddFlag(u"default");
  if (cancel_) description.AddFlag(u"cancel");
  if (modalResult_ != mrNone) description.AddNumber(u"modal", modalResult_);
  TWinControl::Describe(description);
}

// For example, 0 becomes 1 and 7 becomes 4.
void TButtonGlyph::SetNumGlyphs(int32_t count) { numGlyphs_ = std::clamp(count, kMinNumGlyphs, kMaxNumGlyphs); }

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

void TCheckBox::SetState(TCheckBoxState state) {
  if (state == state_) return;
  state_ = state;
  if (!clicksDisabled_) Click();
}

void TCheckBox::Toggle() {
  switch (state_) {
    // Grayed is reached only from unchecked and only when allowed, and grayed always goes on to
    // checked.
    case cbUnchecked: SetState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
  }
}

void TCheckBox::ActionChanged(TBasicAction& action, bool checkDefaults) {
  TWinControl::ActionChanged(action, checkDefaults);
  const auto* custom = dynamic_cast<const TCustomAction*>(&action);
  // When the link is made, a box that is already checked keeps its state; clicksDisabled_ stops
  // SetState from calling Click while the action's value is copied in.
  if (custom == nullptr || (checkDefaults && Checked())) return;
  clicksDisabled_ = true;
  SetChecked(custom->Checked());
  clicksDisabled_ = false;
}

bool TCheckBox::DialogChar(char16_t ch) {
  if (!IsAccel(ch, Caption()) || !CanFocus()) return false;
  SetFocus();
  // The box toggles only if the focus really arrived, yet the character is claimed either way.
  if (Focused()) Toggle();
  return true;
}

void TCheckBox::DefaultKeyPress(char16_t key) {
  if (key == u' ') Toggle();
}

void TCheckBox::Describe(TControlDescription& description) const {
  description.AddCaption(Caption());
  if (state_ == cbChecked) description.AddFlag(u"checked");
  if (state_ == cbGrayed) description.AddFlag(u"grayed");
  TWinControl::Describe(description);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  SetTabStop(checked);
  if (!checked) return;
  if (TWinControl* parent = Parent()) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
      // A sibling unchecked with SetChecked(false) returns before Click, so only this button
      // clicks.
      if (sibling != nullptr && sibling != this) sibling->SetChecked(false);
    }
  }
  Click();
}

void TRadioButton::DoEnter() {
  TWinControl::DoEnter();
  SetChecked(true);
}

bool TRadioButton::DialogChar(char16_t ch) {
  if (!IsAccel(ch, Caption()) || !CanFocus()) return false;
  SetFocus();
  if (Focused()) SetChecked(true);
  return true;
}

void TRadioButton::Describe(TControlDescription& description) const {
  description.AddCaption(Caption());
  if (checked_) description.AddFlag(u"checked");
  TWinControl::Describe(description);
}

void TSpeedButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  if (!down || groupIndex_ == 0 || Parent() == nullptr) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    // Other buttons are cleared through down_ directly, not through SetDown, so the change does
    // not run its group logic again.
    if (other != nullptr && other != this && other->groupIndex_ == groupIndex_) other->down_ = false;
  }
}

void TSpeedButton::MouseClick() {
  // With allowAllUp_ a down button goes up; without it a grouped button always ends down, so
  // clicking a button that is already down leaves it down.
  if (groupIndex_ != 0) SetDown(!(down_ && allowAllUp_));
  Click();
}

void TSpeedButton::Describe(TControlDescription& description) const {
  description.AddCaption(Caption());
  if (down_) description.AddFlag(u"down");
  TGraphicControl::Describe(description);
}

}  // namespace plat
