// Controls with a window of their own: they hold child controls, have a window
// handle, take part in the tab order, can take the focus and receive keys.
//
// A key pressed on the focused control goes the platform's way:
// 1. shortcuts: the popup menus of the control and its parents, then the
//    action lists of its form; a shortcut that runs ends the key;
// 2. dialog keys that the control does not want (Tab, arrows, Enter, Esc) go
//    to the form: Tab and arrows move the focus, Enter clicks the focused
//    button or else the default button, Esc the cancel button;
// 3. OnKeyDown of the form (with KeyPreview), then of the control; a handler
//    that sets the key to 0 swallows it; then the control's own handling;
// 4. the character the key produces: an accelerator when typed with Alt or on
//    a control that takes no characters; else OnKeyPress of the form (with
//    KeyPreview) and of the control, then the control's own handling;
// 5. OnKeyUp of the form (with KeyPreview) and of the control.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/win/Messages.h"

namespace plat {

// What a focused control wants for itself of the dialog keys and characters.
using TDialogCodes = uint8_t;
constexpr TDialogCodes DLGC_WANTARROWS = 0x01;
constexpr TDialogCodes DLGC_WANTTAB = 0x02;
constexpr TDialogCodes DLGC_WANTALLKEYS = 0x04;  // Enter and Esc
constexpr TDialogCodes DLGC_WANTCHARS = 0x80;

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* owner) : TWinControl(owner, false) {}
  ~TWinControl() override;

  HWND Handle() const { return handle_; }

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;
  // True for the control itself and everything inside it.
  bool ContainsControl(const TControl* control) const;

  // The position among the parent's windowed children in tab order.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  // The windowed children in tab order.
  const std::vector<TWinControl*>& TabList() const { return tabList_; }
  // Every windowed control inside this one, depth first in tab order.
  std::vector<TWinControl*> GetTabOrderList() const;

  // Only while its form is shown and it and its parents are visible and enabled.
  bool CanFocus() const;
  // Visible and enabled up to its form; the form may still be hidden.
  bool FocusableOnForm() const;
  bool Focused() const;
  // Whether a click of the mouse gives the control the focus.
  virtual bool TakesFocusOnClick() const { return tabStop_; }
  // Raises EInvalidOperation "Cannot focus a disabled or invisible window"
  // when the control cannot take the focus.
  virtual void SetFocus();

  // The next control after `current` in this control's tab order, wrapping
  // around; nullptr when none qualifies.
  TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
  void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
  void SelectFirst();

  // Places the aligned children within the client area.
  void Realign();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

  // The keyboard acting on this control as the focused one (see above). A key
  // consumed as a shortcut or a dialog key (true) produces no character.
  bool PressKeyDown(uint16_t key, TShiftState shift);
  void PressChar(char16_t ch, bool withAlt);
  void PressKeyUp(uint16_t key, TShiftState shift);

  // Messages sent or posted to the handle arrive here; an exception that
  // leaves it goes to the application's exception handler. Key messages carry
  // the key (or character) in WParam and the shift state in LParam.
  void MainWndProc(TMessage& message);

protected:
  friend class TControl;
  friend class TCustomForm;

  // Forms are top-level windows; every other control is a child window.
  TWinControl(TComponent* owner, bool topLevel);

  // The window procedure. Key messages are pressed on the control; derived
  // controls handle their messages and pass the rest on.
  virtual void WndProc(TMessage& message);

  // Focus events: the form's focus logic runs them.
  virtual void DoEnter();
  virtual void DoExit();
  // Key events: the base runs OnKeyDown, OnKeyPress, OnKeyUp.
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char16_t& key);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  // The control's own handling of what no handler swallowed.
  virtual void DefaultKeyDown(uint16_t key, TShiftState shift) {}
  virtual void DefaultKeyPress(char16_t key) {}
  virtual TDialogCodes DialogCodes() const { return 0; }
  // The part of the client area that aligned children fill (inside bevels,
  // captions and tabs).
  virtual void AdjustClientRect(TRect& rect) const {}

  void EnabledChanged() override;
  void VisibleChanged() override;
  // Tells the children that follow this control's font.
  void FontChanged() override;
  void Resized(int32_t oldWidth, int32_t oldHeight) override;
  // The children in turn, until one acts.
  bool DialogChar(char16_t ch) override;
  bool DialogKey(uint16_t key, TShiftState shift) override;

  bool DoKeyDown(uint16_t& key, TShiftState shift);
  bool DoKeyPress(char16_t& key);
  bool DoKeyUp(uint16_t& key, TShiftState shift);
  // Hands the focus away when this control can no longer hold it.
  void RemoveFocus(bool removing);

private:
  bool IsMenuKey(uint16_t key, TShiftState shift) const;
  bool HandleDialogKey(uint16_t key, TShiftState shift);
  void CollectTabOrder(std::vector<TWinControl*>& list) const;

  HWND handle_;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  bool aligning_ = false;
};

}  // namespace plat
