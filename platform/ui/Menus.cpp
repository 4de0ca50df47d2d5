/*
 * Keeps a tree of menu items linked by raw parent and child pointers. Insert and Remove keep an
 * item's parent_ and its parent's items_ in step; Delete also frees the item, and the destructor
 * detaches the action, frees the children and leaves the parent. TMenu owns an unseen root item. A
 * shortcut goes from a depth-first search through InitiateAction and Usable to Click. Actions push
 * their state in through ActionChanged.
 */
#include "platform/ui/Menus.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/ImgList.h"

namespace plat {

TMenuItem::~TMenuItem() {
  // The action link is dropped before the sub-items are freed.
  SetAction(nullptr);
  Clear();
  if (parent_ != nullptr) parent_->Remove(this);
}

void TMenuItem::SetAction(TBasicAction* action) {
  LinkAction(*this, *this, action_, action);
}

TMenuItem* TMenuItem::Items(int index) const {
  // A bad index throws and reports the index.
  if (index < 0 || index >= Count()) throw EComponentError(Format(u"List index out of bounds (%d)", {index}));
  return items_[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  // An item that has a parent must be removed from it before it is inserted again.
  if (item->parent_ != nullptr) throw EComponentError(u"Menu inserted twice");
  // An out-of-range index clamps: -5 inserts first and 99 appends.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  // An item that is not a child of this one is left alone.
  if (item->parent_ != this) return;
  std::erase(items_, item);
  item->parent_ = nullptr;
}

void TMenuItem::Delete(int index) {
  TMenuItem* item = Items(index);
  Remove(item);
  FreeComponent(item);
}

// Deleting from the end frees every sub-item, along with each one's own sub-items.
void TMenuItem::Clear() {
  while (!items_.empty()) Delete(Count() - 1);
}

TMenuItem* TMenuItem::Find(StringView caption) const {
  const String wanted = StripHotkey(caption);
  for (TMenuItem* item : items_)
    if (StripHotkey(item->caption_) == wanted) return item;
  return nullptr;
}

// Walks up the parent chain to the root, so a hidden or disabled ancestor blocks the item.
bool TMenuItem::Usable() const {
  for (const TMenuItem* item = this; item != nullptr; item = item->parent_)
    if (!item->enabled_ || !item->visible_) return false;
  return true;
}

void TMenuItem::Click() {
  if (!enabled_) return;
  // An assigned OnClick takes precedence, and the action runs only without one.
  if (!OnClick && action_ != nullptr) {
    action_->Execute();
    return;
  }
  if (OnClick) OnClick(this);
}

void TMenuItem::InitiateAction() {
  if (action_ != nullptr) action_->Update();
}

// Searches depth first, checking an item before its sub-items; the first match in that order wins.
TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  for (TMenuItem* item : items_) {
    if (item->shortCut_ == shortCut) return item;
    if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
  }
  return nullptr;
}

// Only TCustomAction state is copied; other actions change nothing.
void TMenuItem::ActionChanged(TBasicAction& action, bool checkDefaults) {
  const auto* custom = dynamic_cast<const TCustomAction*>(&action);
  if (custom == nullptr) return;
  // With checkDefaults a property is taken only while it still holds its default: an empty
  // caption, unchecked, enabled, no hint, no image, no shortcut, visible.
  if (!checkDefaults || caption_.empty()) caption_ = custom->Caption();
  if (!checkDefaults || !checked_) checked_ = custom->Checked();
  if (!checkDefaults || enabled_) enabled_ = custom->Enabled();
  if (!checkDefaults || hint_.empty()) hint_ = custom->Hint();
  if (!checkDefaults || imageIndex_ == -1) imageIndex_ = custom->ImageIndex();
  if (!checkDefaults || shortCut_ == scNone) shortCut_ = custom->ShortCut();
  if (!checkDefaults || visible_) visible_ = custom->Visible();
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // The action is being destroyed: only the pointer may be dropped.
  if (operation == opRemove && component == action_) action_ = nullptr;
}

// The root item is owned by the menu.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {}

void TMenu::SetImages(TCustomImageList* images) {
  // The previous image list stops notifying this menu.
  if (images_ != nullptr) RemoveFreeNotification(images_);
  images_ = images;
  FreeNotification(images);
}

bool TMenu::IsShortCut(TShortCut shortCut) {
  // scNone never matches, even though unassigned items hold it.
  if (shortCut == scNone) return false;
  TMenuItem* item = items_->FindShortCut(shortCut);
  if (item == nullptr) return false;
  // The action updates before Usable is checked, so it can enable or disable the item first.
  item->InitiateAction();
  if (!item->Usable()) return false;
  item->Click();
  return true;
}

void TMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == images_) images_ = nullptr;
  if (component == items_) items_ = nullptr;
}

void TPopupMenu::Popup(int32_t x, int32_t y) {
  popupPoint_ = TPoint{x, y};
  ++popupCount_;
  if (OnPopup) OnPopup(this);
  // Only the top-level items update their actions here.
  for (int i = 0; i < Items().Count(); ++i) Items().Items(i)->InitiateAction();
}

}  // namespace plat
