/*
 * Labels size themselves to their shown caption while AutoSize is on and WordWrap is off. Every
 * setter that affects the text, and every text or font change, runs FitText again. The focus
 * control is tracked with a free notification and forgotten when it is removed, and the label's
 * accelerator moves the focus to it.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Accelerators.h"
#include "platform/ui/FormText.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/WinControl.h"

namespace plat {

// The old control's notification is removed before the new control is stored.
void TLabel::SetFocusControl(TWinControl* control) {
  if (focusControl_ != nullptr) RemoveFreeNotification(focusControl_);
  focusControl_ = control;
  FreeNotification(control);
}

void TLabel::SetWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  FitText();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitText();
}

void TLabel::SetShowAccelChar(bool show) {
  showAccelChar_ = show;
  FitText();
}

// Each \n and each lone \r starts a line, while \r\n counts once, so "a\r\nb\rc" has 3 lines. The
// width comes from TextWidth of the whole shown text.
void TLabel::FitText() {
  if (!autoSize_ || wordWrap_) return;
  const String shown = showAccelChar_ ? StripHotkey(Caption()) : Caption();
  int lines = 1;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == u'\n' || (shown[i] == u'\r' && (i + 1 == shown.size() || shown[i + 1] != u'\n'))) ++lines;
  SetBounds(Left(), Top(), TextWidth(Font(), shown), lines * TextHeight(Font()));
}

// Any failed condition returns false, so other controls may still take the character.
bool TLabel::DialogChar(char16_t ch) {
  if (focusControl_ == nullptr || !Enabled() || !showAccelChar_ || !IsAccel(ch, Caption()) ||
      !focusControl_->CanFocus())
    return false;
  focusControl_->SetFocus();
  return true;
}

void TLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TLabel::Describe(TControlDescription& description) const {
  description.AddCaption(Caption());
  if (focusControl_ != nullptr) description.AddFlag(u"focus=" + focusControl_->Name());
  TGraphicControl::Describe(description);
}

}  // namespace plat
