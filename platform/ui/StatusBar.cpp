/*
 * Status panels live in TStatusPanels, which owns them through unique pointers and checks each
 * index it is given. The bar lays the panels out left to right in Paint, handing owner-drawn ones
 * to OnDrawPanel. Describe lists the panels unless the bar shows its simple text.
 */
#include "platform/ui/StatusBar.h"

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/FormText.h"

namespace plat {

TStatusPanel* TStatusPanels::Items(int index) const {
  if (index < 0 || index >= Count()) throw EInvalidOperation(Format(u"List index out of bounds (%d)", {index}));
  return panels_[static_cast<size_t>(index)].get();
}

TStatusPanel* TStatusPanels::Add() {
  panels_.push_back(std::make_unique<TStatusPanel>());
  return panels_.back().get();
}

void TStatusPanels::Delete(int index) {
  // Called for its bounds check only, so a bad index throws before the erase; erasing destroys the
  // panel, and pointers to it become invalid.
  Items(index);
  panels_.erase(panels_.begin() + index);
}

int TStatusPanels::IndexOf(const TStatusPanel* panel) const {
  for (int i = 0; i < Count(); ++i)
    if (panels_[static_cast<size_t>(i)].get() == panel) return i;
  return -1;
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetAlign(alBottom);
  SetHeight(19);
}

void TStatusBar::Paint() {
  canvas_.Clear(Width(), Height(), Color());
  if (simplePanel_) return;
  int32_t left = 0;
  for (int i = 0; i < panels_.Count(); ++i) {
    TStatusPanel& panel = *panels_[i];
    // Every panel advances the left edge, drawn or not, e.g. widths 50 and 80 give rectangles
    // spanning 0 to 50 and 50 to 130.
    const TRect rect = Bounds(left, 0, panel.Width(), Height());
    left = rect.Right;
    if (panel.Style() != psOwnerDraw || !OnDrawPanel) continue;
    // Set before each call, so a font changed by one handler does not carry over to the next
    // owner-drawn panel.
    canvas_.Font = Font();
    OnDrawPanel(*this, panel, rect);
  }
}

void TStatusBar::Describe(TControlDescription& description) const {
  TWinControl::Describe(description);
  if (simplePanel_) {
    description.AddText(u"text", simpleText_);
    return;
  }
  for (int i = 0; i < panels_.Count(); ++i)
    description.AddLine(u"panel " + QuoteText(panels_[i]->Text()) + u" width=" + IntToStr(panels_[i]->Width()));
}

}  // namespace plat
