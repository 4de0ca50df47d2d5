// The way of a key through the window system; see WinControl.h.
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/WinControl.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

// Maps a navigation key to the dialog code with which a control keeps that key: Tab, the arrows,
// Return or Escape. Every other key gives 0 and is never a dialog key.
TDialogCodes WantedFor(uint16_t key) {
  switch (key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE: return DLGC_WANTALLKEYS;
    default: return 0;
  }
}

}  // namespace

// Key and shift form one shortcut. The popup menus of this control and of each of its parents are
// asked first, then the parent form's shortcuts.
bool TWinControl::IsMenuKey(uint16_t key, TShiftState shift) const {
  const TShortCut shortCut = ShortCut(key, shift);
  for (const TControl* control = this; control != nullptr; control = control->Parent())
    if (control->PopupMenu() != nullptr && control->PopupMenu()->IsShortCut(shortCut)) return true;
  TCustomForm* form = GetParentForm(*this);
  return form != nullptr && form->IsShortCut(shortCut);
}

// A navigation key the control does not want goes to its form's DialogKey. For example, Tab in a
// control without DLGC_WANTTAB reaches the form.
bool TWinControl::HandleDialogKey(uint16_t key, TShiftState shift) {
  const TDialogCodes wanted = WantedFor(key);
  if (wanted == 0 || (DialogCodes() & wanted) != 0) return false;
  TCustomForm* form = GetParentForm(*this);
  return form != nullptr && static_cast<TControl&>(*form).DialogKey(key, shift);
}

// With KeyPreview on, the form's own DoKeyDown sees the key first and may change it or take it.
// The form != this check keeps the form from previewing itself. The key counts as handled when a
// handler has set it to 0.
bool TWinControl::DoKeyDown(uint16_t& key, TShiftState shift) {
  TCustomForm* form = GetParentForm(*this);
  if (form != nullptr && form != this && form->KeyPreview() && static_cast<TWinControl&>(*form).DoKeyDown(key, shift))
    return true;
  KeyDown(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyPress(char16_t& key) {
  TCustomForm* form = GetParentForm(*this);
  if (form != nullptr && form != this && form->KeyPreview() && static_cast<TWinControl&>(*form).DoKeyPress(key))
    return true;
  KeyPress(key);
  return key == 0;
}

bool TWinControl::DoKeyUp(uint16_t& key, TShiftState shift) {
  TCustomForm* form = GetParentForm(*this);
  if (form != nullptr && form != this && form->KeyPreview() && static_cast<TWinControl&>(*form).DoKeyUp(key, shift))
    return true;
  KeyUp(key, shift);
  return key == 0;
}

// The order is shortcuts, then dialog keys, then the control's KeyDown, and the default handling
// runs only for a key nobody zeroed. The result is true only when a menu or dialog key took the
// key.
bool TWinControl::PressKeyDown(uint16_t key, TShiftState shift) {
  if (IsMenuKey(key, shift) || HandleDialogKey(key, shift)) return true;
  if (!DoKeyDown(key, shift)) DefaultKeyDown(key, shift);
  return false;
}

// A character with Alt, or one the control does not want, is offered to the form as an accelerator
// first. An Alt character never reaches KeyPress, even when no accelerator matched.
void TWinControl::PressChar(char16_t ch, bool withAlt) {
  TCustomForm* form = GetParentForm(*this);
  const bool acceleratorOnly = withAlt || (DialogCodes() & DLGC_WANTCHARS) == 0;
  if (acceleratorOnly && form != nullptr && static_cast<TControl&>(*form).DialogChar(ch)) return;
  if (withAlt) return;
  if (!DoKeyPress(ch)) DefaultKeyPress(ch);
}

// Key up goes through no menu, dialog or default handling.
void TWinControl::PressKeyUp(uint16_t key, TShiftState shift) { DoKeyUp(key, shift); }

}  // namespace plat
