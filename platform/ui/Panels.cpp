/*
 * Panels, group boxes, radio groups and splitters. Each bevel or border setter calls Realign
 * because AdjustClientRect derives the client area from those settings. Group boxes and radio
 * groups answer accelerators through DialogChar, and a radio group's check always goes through
 * SetItemIndex, which clamps it and clicks the group only on a real change. Describe adds each
 * control's caption or items around the base description.
 */
#include "platform/ui/Panels.h"

#include <algorithm>

#include "platform/ui/Accelerators.h"
#include "platform/ui/FormText.h"
#include "platform/ui/TextMetrics.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

TCustomPanel::TCustomPanel(TComponent* owner) : TWinControl(owner) { SetColor(clBtnFace); }

void TCustomPanel::SetBevelOuter(TBevelCut cut) {
  bevelOuter_ = cut;
  Realign();
}

void TCustomPanel::SetBevelInner(TBevelCut cut) {
  bevelInner_ = cut;
  Realign();
}

void TCustomPanel::SetBevelWidth(int32_t width) {
  bevelWidth_ = width;
  Realign();
}

void TCustomPanel::SetBorderWidth(int32_t width) {
  borderWidth_ = width;
  Realign();
}

// Each bevel that is not bvNone adds one bevel width to the border, e.g. border 2, a raised outer
// and a lowered inner bevel of width 1 give an inset of 4, so a rect of 0,0,100,50 becomes
// 4,4,96,46.
void TCustomPanel::AdjustClientRect(TRect& rect) const {
  int32_t inset = borderWidth_;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  rect = TRect{rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
}

void TCustomPanel::Describe(TControlDescription& description) const {
  if (!Caption().empty()) description.AddCaption(Caption());
  TWinControl::Describe(description);
}

void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
  // The frame is two pixels wide; the caption's line stands on its top.
  rect = TRect{rect.Left + 2, rect.Top + TextHeight(Font()), rect.Right - 2, rect.Bottom - 2};
}

bool TCustomGroupBox::DialogChar(char16_t ch) {
  // A character that is not the caption's accelerator, or a box that cannot take the focus, goes
  // to the base handling unchanged.
  if (!IsAccel(ch, Caption()) || !CanFocus()) return TWinControl::DialogChar(ch);
  SelectFirst();
  return true;
}

void TCustomGroupBox::Describe(TControlDescription& description) const {
  description.AddCaption(Caption());
  TWinControl::Describe(description);
}

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner) { SetTabStop(true); }

// The stored index can exceed the list once items are removed through Items(), so reading clamps
// it to Count - 1: a stored 4 with three items reads 2, and with no items reads -1.
int TRadioGroup::ItemIndex() const { return std::min(itemIndex_, items_.Count() - 1); }

void TRadioGroup::SetItemIndex(int index) {
  // Count - 1 is never below -1, so the clamp's bounds stay ordered even for an empty list, where
  // any index becomes -1.
  index = std::clamp(index, -1, items_.Count() - 1);
  // Compared with the clamped reading rather than the stored field, so setting the value already
  // shown neither stores nor clicks.
  if (index == ItemIndex()) return;
  itemIndex_ = index;
  Click();
}

void TRadioGroup::DefaultKeyDown(uint16_t key, TShiftState shift) {
  // Up and Left stop at item 0 and move a group with no check (-1) to the first item; Down and
  // Right past the last item are clamped by SetItemIndex, which then sees no change and does not
  // click.
  if (key == VK_UP || key == VK_LEFT) SetItemIndex(std::max(ItemIndex() - 1, 0));
  if (key == VK_DOWN || key == VK_RIGHT) SetItemIndex(ItemIndex() + 1);
}

bool TRadioGroup::DialogChar(char16_t ch) {
  for (int i = 0; i < items_.Count(); ++i) {
    // The first item whose caption holds the accelerator wins; it focuses the group before
    // checking the item.
    if (!IsAccel(ch, items_[i]) || !CanFocus()) continue;
    SetFocus();
    SetItemIndex(i);
    return true;
  }
  return TCustomGroupBox::DialogChar(ch);
}

void TRadioGroup::Describe(TControlDescription& description) const {
  TCustomGroupBox::Describe(description);
  description.AddNumber(u"index", ItemIndex());
  for (int i = 0; i < items_.Count(); ++i) description.AddLine((i == ItemIndex() ? u"(*) " : u"( ) ") + QuoteText(items_[i]));
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetAlign(alLeft);
  SetWidth(3);
}

}  // namespace plat
