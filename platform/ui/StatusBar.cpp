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
  Items(index);
  panels_.erase(panels_.begin() + index);
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  SetAlign(alBottom);
  SetHeight(19);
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
