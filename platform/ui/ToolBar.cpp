/*
 * Tool buttons and the tool bar keep pointers they do not own to a drop-down menu, a menu item and
 * an image list. Each setter asks for free notification from the new component, and the
 * Notification overrides clear the matching pointer when that component is removed. A button's
 * click, down state and image follow its style and any linked custom action. The bar counts and
 * indexes only those child controls that are tool buttons.
 */
#include "platform/ui/ToolBar.h"

#include "platform/core/Format.h"
#include "platform/ui/FormText.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/Menus.h"

namespace plat {

void TToolButton::SetDropdownMenu(TPopupMenu* menu) {
  // The old menu's notification is dropped before the pointer is replaced, so its later removal no
  // longer reaches this button.
  if (dropdownMenu_ != nullptr) RemoveFreeNotification(dropdownMenu_);
  dropdownMenu_ = menu;
  FreeNotification(menu);
}

void TToolButton::SetMenuItem(TMenuItem* item) {
  if (menuItem_ != nullptr) RemoveFreeNotification(menuItem_);
  menuItem_ = item;
  FreeNotification(item);
}

void TToolButton::MouseClick() {
  // Separators and dividers never click.
  if (style_ == tbsSeparator || style_ == tbsDivider) return;
  // A check button toggles before Click, so click handlers already see the new state.
  if (style_ == tbsCheck) down_ = !down_;
  Click();
}

void TToolButton::ActionChanged(TBasicAction& action, bool checkDefaults) {
  TGraphicControl::ActionChanged(action, checkDefaults);
  const auto* custom = dynamic_cast<const TCustomAction*>(&action);
  if (custom == nullptr) return;
  // With checkDefaults only values still at their defaults are taken: an image index of -1 and an
  // up button; a pressed button therefore stays pressed even if the action is unchecked.
  if (!checkDefaults || imageIndex_ == -1) imageIndex_ = custom->ImageIndex();
  if (!checkDefaults || !down_) down_ = custom->Checked();
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == dropdownMenu_) dropdownMenu_ = nullptr;
  if (component == menuItem_) menuItem_ = nullptr;
}

void TToolButton::Describe(TControlDescription& description) const {
  if (style_ == tbsSeparator || style_ == tbsDivider) {
    description.AddFlag(u"separator");
    return;
  }
  description.AddCaption(Caption());
  if (imageIndex_ >= 0) description.AddNumber(u"image", imageIndex_);
  if (style_ == tbsDropDown) description.AddFlag(u"drop-down");
  if (down_) description.AddFlag(u"down");
  TGraphicControl::Describe(description);
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetAlign(alTop);
  SetHeight(29);
}

void TToolBar::SetImages(TCustomImageList* images) {
  if (images_ != nullptr) RemoveFreeNotification(images_);
  images_ = images;
  FreeNotification(images);
}

int TToolBar::ButtonCount() const {
  int count = 0;
  // Controls of other kinds on the bar are not counted.
  for (int i = 0; i < ControlCount(); ++i) count += dynamic_cast<TToolButton*>(Controls(i)) != nullptr ? 1 : 0;
  return count;
}

TToolButton* TToolBar::Buttons(int index) const {
  for (int i = 0, found = 0; i < ControlCount(); ++i) {
    auto* button = dynamic_cast<TToolButton*>(Controls(i));
    // found counts buttons only, e.g. with controls button, panel, button, index 1 returns the
    // third control.
    if (button != nullptr && found++ == index) return button;
  }
  // Reached for a negative index or one at or past the number of buttons.
  throw EInvalidOperation(Format(u"List index out of bounds (%d)", {index}));
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == images_) images_ = nullptr;
}

}  // namespace plat
