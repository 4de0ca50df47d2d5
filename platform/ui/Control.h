// The base of everything placed on a form: parent, bounds, alignment and
// anchors, size constraints, visibility, enabled state, colour and font (each
// either its own or the parent's), caption or text, hint, popup menu, action
// link and click. Controls without a window of their own (labels, images,
// speed buttons) derive from TGraphicControl; the others from TWinControl.
#pragma once

#include <cstdint>

#include "platform/ui/ActnList.h"
#include "platform/ui/Component.h"
#include "platform/ui/ControlTypes.h"
#include "platform/win/Font.h"
#include "platform/win/Graphics.h"

namespace plat {

class TControlDescription;
class TCustomForm;
class TPopupMenu;
class TWinControl;

// 0 is no limit.
struct TSizeConstraints {
  int32_t MinWidth = 0;
  int32_t MinHeight = 0;
  int32_t MaxWidth = 0;
  int32_t MaxHeight = 0;

  bool operator==(const TSizeConstraints&) const = default;
};

class TControl : public TComponent, public TActionClient {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  void SetLeft(int32_t left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int32_t top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int32_t width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int32_t height) { SetBounds(left_, top_, width_, height); }
  // The size is held within the constraints.
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
  // The area inside the control's frame, in its own coordinates.
  virtual TRect ClientRect() const { return TRect{0, 0, width_, height_}; }
  int32_t ClientWidth() const { return ClientRect().Width(); }
  int32_t ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int32_t width) { SetWidth(width + width_ - ClientWidth()); }
  void SetClientHeight(int32_t height) { SetHeight(height + height_ - ClientHeight()); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors) { anchors_ = anchors; }
  const TSizeConstraints& Constraints() const { return constraints_; }
  void SetConstraints(const TSizeConstraints& constraints);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  virtual void Show() { SetVisible(true); }
  virtual void Hide() { SetVisible(false); }
  // Visible, and so are its parents up to a shown form.
  virtual bool Showing() const;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Enabled, and so are its parents up to its form.
  bool EnabledOnForm() const;

  // The control's colour, or its parent's while ParentColor is on.
  TColor Color() const;
  // An own colour switches ParentColor off.
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor) { parentColor_ = parentColor; }

  // The control's font, or its parent's while ParentFont is on.
  const TFont& Font() const;
  // An own font switches ParentFont off.
  void SetFont(const TFont& font);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  // Which parts a visual style may draw; nothing is drawn here, the set is kept.
  TStyleElements StyleElements() const { return styleElements_; }
  void SetStyleElements(TStyleElements elements) { styleElements_ = elements; }

  // Caption and Text are one property, as on the platform.
  virtual String Text() const { return text_; }
  virtual void SetText(StringView text);
  String Caption() const { return Text(); }
  void SetCaption(StringView caption) { SetText(caption); }

  const String& Hint() const { return hint_; }
  void SetHint(StringView hint) { hint_ = String(hint); }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool showHint) { showHint_ = showHint; }

  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* action);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // OnClick when it is assigned, else the linked action.
  virtual void Click();
  virtual void DblClick();
  // What a click of the mouse on the control does; by default Click.
  virtual void MouseClick() { Click(); }
  // Updates the linked action, as the application does while it is idle.
  void InitiateAction();

  void ActionChanged(TBasicAction& action, bool checkDefaults) override;
  // The control's state for the form's text: caption or value, flags, lines.
  virtual void Describe(TControlDescription& description) const;

protected:
  friend class TWinControl;

  virtual void EnabledChanged() {}
  virtual void VisibleChanged();
  // A hidden control keeps its place in its parent's alignment when it says
  // so: the pages of a page control all fill it, shown or not.
  virtual bool AlignedWhileHidden() const { return false; }
  virtual void TextChanged() {}
  // The font the control shows changed (its own, or its parent's while it
  // follows the parent).
  virtual void FontChanged() {}
  // The parent's size changed by (dx, dy): anchored controls follow it.
  void ParentResized(int32_t dx, int32_t dy);
  virtual void Resized(int32_t oldWidth, int32_t oldHeight);
  void RequestAlign();

  // A character typed with Alt, or on a control that takes no characters:
  // true when the control acts on it as its accelerator.
  virtual bool DialogChar(char16_t ch) { return false; }
  // Enter, Esc, Tab or an arrow the focused control does not want.
  virtual bool DialogKey(uint16_t key, TShiftState shift) { return false; }

  void Notification(TComponent* component, TOperation operation) override;

  // Where a control with ParentFont takes its font from; none without a parent.
  virtual const TFont* InheritedFont() const;
  // Sets the visible flag without the consequences that SetVisible has.
  void StoreVisible(bool visible) { visible_ = visible; }

private:
  void ConstrainSize(int32_t& width, int32_t& height) const;

  TWinControl* parent_ = nullptr;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_ = akLeft | akTop;
  TSizeConstraints constraints_;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  TFont font_;
  bool parentFont_ = true;
  TStyleElements styleElements_ = seFont | seClient | seBorder;
  String text_;
  String hint_;
  bool showHint_ = false;
  TPopupMenu* popupMenu_ = nullptr;
  TBasicAction* action_ = nullptr;
};

// Controls without a window of their own: they never take the focus.
class TGraphicControl : public TControl {
public:
  using TControl::TControl;
};

// The form the control lies on (its topmost parent, when that is a form).
TCustomForm* GetParentForm(const TControl& control);

}  // namespace plat
