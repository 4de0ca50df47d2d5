// Menus: items with caption, shortcut, checked, enabled and visible state and
// sub-items, linked to actions like controls are; popup menus that a control
// or a button pops up. Nothing is drawn: a popup only records where it opened.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/ActnList.h"
#include "platform/ui/Component.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/ShortCut.h"
#include "platform/win/Graphics.h"

namespace plat {

class TCustomImageList;

class TMenuItem : public TComponent, public TActionClient {
public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  // Frees its sub-items and leaves its parent item.
  ~TMenuItem() override;

  const String& Caption() const { return caption_; }
  void SetCaption(StringView caption) { caption_ = String(caption); }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool Default() const { return default_; }
  void SetDefault(bool isDefault) { default_ = isDefault; }
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t index) { imageIndex_ = index; }
  const String& Hint() const { return hint_; }
  void SetHint(StringView hint) { hint_ = String(hint); }
  TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* action);

  TNotifyEvent OnClick;

  TMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  int IndexOf(const TMenuItem* item) const;
  int MenuIndex() const { return parent_ != nullptr ? parent_->IndexOf(this) : -1; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Takes the item out of this one; it stays alive.
  void Remove(TMenuItem* item);
  // Frees the sub-item.
  void Delete(int index);
  void Clear();
  // The sub-item with this caption, compared without accelerator marks.
  TMenuItem* Find(StringView caption) const;
  // Enabled and visible, and so are its parents.
  bool Usable() const;

  // OnClick when it is assigned, else the linked action; nothing when disabled.
  virtual void Click();
  void InitiateAction();
  // The item with this shortcut, here or in a sub-item; nullptr when none.
  TMenuItem* FindShortCut(TShortCut shortCut);

  void ActionChanged(TBasicAction& action, bool checkDefaults) override;

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  String caption_;
  TShortCut shortCut_ = scNone;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool default_ = false;
  int32_t imageIndex_ = -1;
  String hint_;
  TBasicAction* action_ = nullptr;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
public:
  explicit TMenu(TComponent* owner);

  // The invisible root item whose sub-items the menu shows.
  TMenuItem& Items() const { return *items_; }
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);

  // Clicks the enabled item with this shortcut; true when one was clicked.
  bool IsShortCut(TShortCut shortCut);

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  TMenuItem* items_;
  TCustomImageList* images_ = nullptr;
};

class TPopupMenu : public TMenu {
public:
  using TMenu::TMenu;

  TNotifyEvent OnPopup;

  // Opens the menu at a screen position: OnPopup, then the items' actions
  // update themselves. The position and the number of popups are recorded.
  void Popup(int32_t x, int32_t y);
  const TPoint& PopupPoint() const { return popupPoint_; }
  int PopupCount() const { return popupCount_; }

private:
  TPoint popupPoint_;
  int popupCount_ = 0;
};

}  // namespace plat
