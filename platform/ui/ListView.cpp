/*
 * List views keep columns and items in vectors of unique_ptr, and each item refers back to its
 * list. Selection is stored in each item. TListItem::SetSelected and TListView::SetSelected
 * together keep a single selection when MultiSelect is off, and report every change through
 * OnSelectItem. Describe draws each item through DrawItem so its line can show how the drawn font
 * differs from the list's.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/FormText.h"
#include "platform/ui/ImgList.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

EInvalidOperation IndexError(int index) { return EInvalidOperation(Format(u"List index out of bounds (%d)", {index})); }

// For example: item "A" "x" image=2 checked selected bold. An image or state index below 0 is left
// out.
String ItemLine(const TListItem& item, const TFont& drawn, const TFont& own) {
  String line = u"item " + QuoteText(item.Caption());
  for (int i = 0; i < item.SubItems().Count(); ++i) line += u" " + QuoteText(item.SubItems()[i]);
  if (item.ImageIndex() >= 0) line += u" image=" + IntToStr(item.ImageIndex());
  if (item.StateIndex() >= 0) line += u" state=" + IntToStr(item.StateIndex());
  if (item.Checked()) line += u" checked";
  if (item.Selected()) line += u" selected";
  return line + DrawnFont(drawn, own);
}

}  // namespace

TListColumn* TListColumns::Items(int index) const {
  if (index < 0 || index >= Count()) throw IndexError(index);
  return columns_[static_cast<size_t>(index)].get();
}

TListColumn* TListColumns::Add() {
  columns_.push_back(std::make_unique<TListColumn>());
  return columns_.back().get();
}

// Items is called only to throw for a bad index before the column is freed.
void TListColumns::Delete(int index) {
  Items(index);
  columns_.erase(columns_.begin() + index);
}

// A linear search; -1 when the item is not in the list.
int TListItem::Index() const { return owner_.Items().IndexOf(this); }

// An unchanged value reports nothing. In a single-selection list the others are deselected first,
// so their events come before this item's.
void TListItem::SetSelected(bool selected) {
  if (selected == selected_) return;
  if (selected && !owner_.MultiSelect()) owner_.SetSelected(nullptr);
  selected_ = selected;
  owner_.SelectionChanged(this, selected);
}

// The erase destroys this item, so nothing of it may be used after the call.
void TListItem::Delete() { owner_.Items().Delete(Index()); }

TListItem* TListItems::Item(int index) const {
  if (index < 0 || index >= Count()) throw IndexError(index);
  return items_[static_cast<size_t>(index)].get();
}

// The index is clamped, so -5 inserts at 0 and anything past the end appends.
TListItem* TListItems::Insert(int index) {
  index = std::clamp(index, 0, Count());
  auto inserted = items_.insert(items_.begin() + index, std::make_unique<TListItem>(owner_));
  return inserted->get();
}

// Items deleted here report no selection change.
void TListItems::Delete(int index) {
  Item(index);
  items_.erase(items_.begin() + index);
}

void TListItems::Clear() { items_.clear(); }

int TListItems::IndexOf(const TListItem* item) const {
  const auto found =
      std::find_if(items_.begin(), items_.end(), [&](const std::unique_ptr<TListItem>& own) { return own.get() == item; });
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

TListView::TListView(TComponent* owner) : TWinControl(owner), items_(*this) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TListView::SetSmallImages(TCustomImageList* images) {
  if (smallImages_ != nullptr) RemoveFreeNotification(smallImages_);
  smallImages_ = images;
  FreeNotification(images);
}

void TListView::SetStateImages(TCustomImageList* images) {
  if (stateImages_ != nullptr) RemoveFreeNotification(stateImages_);
  stateImages_ = images;
  FreeNotification(images);
}

TListItem* TListView::Selected() const {
  for (int i = 0; i < items_.Count(); ++i)
    if (items_.Item(i)->Selected()) return items_.Item(i);
  return nullptr;
}

// selected_ is written directly so that deselecting does not go back through
// TListItem::SetSelected. Each deselection is reported. nullptr clears every selection, and an
// item that is already selected raises no second event.
void TListView::SetSelected(TListItem* item) {
  for (int i = 0; i < items_.Count(); ++i) {
    TListItem* other = items_.Item(i);
    if (other != item && other->selected_) {
      other->selected_ = false;
      SelectionChanged(other, false);
    }
  }
  if (item != nullptr) item->SetSelected(true);
}

int TListView::SelCount() const {
  int count = 0;
  for (int i = 0; i < items_.Count(); ++i) count += items_.Item(i)->Selected() ? 1 : 0;
  return count;
}

int TListView::ItemIndex() const {
  const TListItem* selected = Selected();
  return selected != nullptr ? selected->Index() : -1;
}

void TListView::SelectionChanged(TListItem* item, bool selected) {
  if (OnSelectItem) OnSelectItem(this, item, selected);
}

// With no selection, either key selects the first item. Otherwise the selection moves by one and
// is clamped, so Down on the last of 3 items keeps index 2.
void TListView::DefaultKeyDown(uint16_t key, TShiftState shift) {
  if (items_.Count() == 0 || (key != VK_UP && key != VK_DOWN)) return;
  const int index = ItemIndex();
  const int next = index < 0 ? 0 : std::clamp(index + (key == VK_DOWN ? 1 : -1), 0, items_.Count() - 1);
  SetItemIndex(next);
}

void TListView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == smallImages_) smallImages_ = nullptr;
  if (component == stateImages_) stateImages_ = nullptr;
}

// Base attributes come first, then read-only, one line per column, grid lines, and one line per
// item.
void TListView::Describe(TControlDescription& description) const {
  TWinControl::Describe(description);
  if (readOnly_) description.AddFlag(u"read-only");
  for (int i = 0; i < columns_.Count(); ++i)
    description.AddLine(u"column " + QuoteText(columns_.Items(i)->Caption()) + u" width=" +
                        IntToStr(columns_.Items(i)->Width()));
  if (gridLines_) description.AddFlag(u"grid lines");
  for (int i = 0; i < items_.Count(); ++i)
    description.AddLine(ItemLine(*items_.Item(i), DrawItem(*items_.Item(i)), Font()));
}

// The canvas font is reset to the list's font for each item, so one item's custom font does not
// carry over to the next. The canvas is mutable, which lets a const list draw.
TFont TListView::DrawItem(TListItem& item) const {
  canvas_.Font = Font();
  bool defaultDraw = true;
  if (OnCustomDrawItem) OnCustomDrawItem(*this, item, 0, defaultDraw);
  return canvas_.Font;
}

}  // namespace plat
