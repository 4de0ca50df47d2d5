// Tool bars and their buttons: plain, check and drop-down buttons and
// separators, with pictures from the tool bar's image list.
#pragma once

#include <cstdint>

#include "platform/ui/WinControl.h"

namespace plat {

// Only pointers to these are held, so declarations suffice here.
class TCustomImageList;
class TMenuItem;
class TPopupMenu;

// Separators and dividers ignore clicks and are described only as a separator.
enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
public:
  explicit TToolButton(TComponent* owner) : TGraphicControl(owner) {}

  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle style) { style_ = style; }
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t index) { imageIndex_ = index; }
  bool Down() const { return down_; }
  void SetDown(bool down) { down_ = down; }
  TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
  void SetDropdownMenu(TPopupMenu* menu);
  TMenuItem* MenuItem() const { return menuItem_; }
  void SetMenuItem(TMenuItem* item);

  // A check button changes its state before it clicks.
  void MouseClick() override;
  // Takes the image index and checked state from a custom action; with checkDefaults only those
  // still at their defaults are filled in.
  void ActionChanged(TBasicAction& action, bool checkDefaults) override;
  void Describe(TControlDescription& description) const override;

protected:
  // Clears the drop-down menu or menu item pointer when that component is removed.
  void Notification(TComponent* component, TOperation operation) override;

private:
  TToolButtonStyle style_ = tbsButton;
  // -1 means no picture, and Describe then omits the image.
  int32_t imageIndex_ = -1;
  // Toggled by clicks on check-style buttons and set from a linked action's checked state.
  bool down_ = false;
  // Not owned; cleared when the menu's removal is notified.
  TPopupMenu* dropdownMenu_ = nullptr;
  // Not owned; cleared when the item's removal is notified.
  TMenuItem* menuItem_ = nullptr;
};

class TToolBar : public TWinControl {
public:
  explicit TToolBar(TComponent* owner);

  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool show) { showCaptions_ = show; }
  // Captions beside the pictures instead of below them.
  bool List() const { return list_; }
  void SetList(bool list) { list_ = list; }
  bool Flat() const { return flat_; }
  void SetFlat(bool flat) { flat_ = flat; }
  // Counts only the child controls that are tool buttons.
  int ButtonCount() const;
  // The index counts tool buttons only; out-of-range indexes throw EInvalidOperation.
  TToolButton* Buttons(int index) const;

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  // Not owned; cleared when the image list's removal is notified.
  TCustomImageList* images_ = nullptr;
  bool showCaptions_ = false;
  bool list_ = false;
  bool flat_ = true;
};

}  // namespace plat
