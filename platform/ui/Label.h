// Labels: a caption on the form; with a focus control, its accelerator gives
// that control the focus.
#pragma once

#include "platform/ui/Control.h"

namespace plat {

class TLabel : public TGraphicControl {
public:
  explicit TLabel(TComponent* owner) : TGraphicControl(owner) {}

  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* control);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // The label takes the size of its caption (without accelerator marks),
  // unless it wraps its words.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool show);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }

  void Describe(TControlDescription& description) const override;

protected:
  bool DialogChar(char16_t ch) override;
  void Notification(TComponent* component, TOperation operation) override;
  void TextChanged() override { FitText(); }
  void FontChanged() override { FitText(); }

private:
  void FitText();

  TWinControl* focusControl_ = nullptr;
  bool wordWrap_ = false;
  bool autoSize_ = true;
  TAlignment alignment_ = taLeftJustify;
  bool showAccelChar_ = true;
  bool transparent_ = false;
};

}  // namespace plat
