/*
 * Implements the control base. Parenting moves a control between its parent's control and tab
 * lists, bounds pass through the size constraints, and layout changes ask the parent to realign.
 * Colour and font come from the parent while the Parent flags are on. Popup menu and action
 * pointers are dropped through free notifications when those components go. A click runs OnClick,
 * or else the action.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "platform/ui/FormText.h"
#include "platform/ui/Menus.h"
#include "platform/ui/WinControl.h"

namespace plat {

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  // Unlinks the action and leaves the parent so neither keeps a pointer to this control.
  SetAction(nullptr);
  SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation(u"A control cannot have itself as its parent");
  if (TWinControl* old = parent_) {
    if (auto* windowed = dynamic_cast<TWinControl*>(this)) {
      // A windowed child gives up the focus and its tab entry; parent_ is cleared before Realign
      // so the old parent lays out without it.
      windowed->RemoveFocus(true);
      std::erase(old->tabList_, windowed);
    }
    std::erase(old->controls_, this);
    parent_ = nullptr;
    old->Realign();
  }
  if (parent == nullptr) return;
  parent_ = parent;
  parent->controls_.push_back(this);
  if (auto* windowed = dynamic_cast<TWinControl*>(this)) parent->tabList_.push_back(windowed);
  // A control that follows its parent's font now shows the new parent's font.
  if (parentFont_) FontChanged();
  RequestAlign();
}

void TControl::ConstrainSize(int32_t& width, int32_t& height) const {
  // A maximum of 0 means no limit; the minimum is applied last, so it wins over the maximum:
  // MinWidth 100 with MaxWidth 50 gives 100.
  if (constraints_.MaxWidth > 0) width = std::min(width, constraints_.MaxWidth);
  if (constraints_.MaxHeight > 0) height = std::min(height, constraints_.MaxHeight);
  width = std::max(width, constraints_.MinWidth);
  height = std::max(height, constraints_.MinHeight);
}

void TControl::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  ConstrainSize(width, height);
  // The comparison comes after constraining, so a request clipped back to the current size changes
  // nothing.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const int32_t oldWidth = width_;
  const int32_t oldHeight = height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (width != oldWidth || height != oldHeight) Resized(oldWidth, oldHeight);
  RequestAlign();
}

void TControl::Resized(int32_t oldWidth, int32_t oldHeight) {}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  RequestAlign();
}

void TControl::SetConstraints(const TSizeConstraints& constraints) {
  constraints_ = constraints;
  // Re-applies the current bounds so the new limits take effect at once.
  SetBounds(left_, top_, width_, height_);
}

void TControl::RequestAlign() {
  if (parent_ != nullptr && align_ != alNone) parent_->Realign();
}

void TControl::ParentResized(int32_t dx, int32_t dy) {
  if (align_ != alNone) return;
  int32_t left = left_;
  int32_t top = top_;
  int32_t width = width_;
  int32_t height = height_;
  // With right and left both anchored the width grows by dx, otherwise the control moves: a parent
  // 30 wider moves a right-only control 30 right.
  if ((anchors_ & akRight) != 0) ((anchors_ & akLeft) != 0 ? width : left) += dx;
  if ((anchors_ & akBottom) != 0) ((anchors_ & akTop) != 0 ? height : top) += dy;
  SetBounds(left, top, width, height);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  if (parent_ != nullptr) parent_->Realign();
}

bool TControl::Showing() const { return visible_ && parent_ != nullptr && parent_->Showing(); }

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

bool TControl::EnabledOnForm() const {
  for (const TControl* control = this; control != nullptr; control = control->parent_)
    if (!control->enabled_) return false;
  return true;
}

TColor TControl::Color() const { return parentColor_ && parent_ != nullptr ? parent_->Color() : color_; }

void TControl::SetColor(TColor color) {
  color_ = color;
  parentColor_ = false;
}

const TFont* TControl::InheritedFont() const { return parent_ != nullptr ? &parent_->Font() : nullptr; }

const TFont& TControl::Font() const {
  const TFont* inherited = parentFont_ ? InheritedFont() : nullptr;
  // Without a parent the control's own font is shown even while ParentFont is on.
  return inherited != nullptr ? *inherited : font_;
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  parentFont_ = false;
  FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  FontChanged();
}

void TControl::SetText(StringView text) {
  if (text == text_) return;
  text_ = String(text);
  TextChanged();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  // The old menu's link is dropped first; FreeNotification ignores null, so the menu can be
  // cleared.
  if (popupMenu_ != nullptr) RemoveFreeNotification(popupMenu_);
  popupMenu_ = menu;
  FreeNotification(menu);
}

void TControl::SetAction(TBasicAction* action) {
  LinkAction(*this, *this, action_, action);
}

void TControl::ActionChanged(TBasicAction& action, bool checkDefaults) {
  const auto* custom = dynamic_cast<const TCustomAction*>(&action);
  if (custom == nullptr) return;
  // With checkDefaults, a value follows the action only while it is still at its default: an empty
  // caption or one equal to the name, an enabled or visible control, an empty hint.
  if (!checkDefaults || Caption().empty() || Caption() == Name()) SetCaption(custom->Caption());
  if (!checkDefaults || Enabled()) SetEnabled(custom->Enabled());
  if (!checkDefaults || hint_.empty()) SetHint(custom->Hint());
  if (!checkDefaults || Visible()) SetVisible(custom->Visible());
}

void TControl::Click() {
  if (!OnClick && action_ != nullptr) {
    action_->Execute();
    return;
  }
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::InitiateAction() {
  if (action_ != nullptr) action_->Update();
}

void TControl::Describe(TControlDescription& description) const {
  if (!enabled_) description.AddFlag(u"disabled");
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == popupMenu_) popupMenu_ = nullptr;
  // The action is being destroyed: only the pointer may be dropped.
  if (component == action_) action_ = nullptr;
}

TCustomForm* GetParentForm(const TControl& control) {
  const TControl* top = &control;
  while (top->Parent() != nullptr) top = top->Parent();
  // Null when the topmost parent is not a form.
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

}  // namespace plat
