/*
 * Carries out what a user does with mouse and keyboard on controls. Each action first checks that
 * the control's form is visible, enabled and not ended modally, and that the control shows and is
 * enabled; otherwise it throws EUserActionError. It then moves the focus when the control takes
 * it, and runs the effect as one guarded input message that ends the loop's turn. A key press
 * becomes key down, a derived character and key up, each sent to whichever control holds the focus
 * at that moment. Checks are repeated between steps because an earlier message may hide, disable
 * or close things.
 */
#include "platform/ui/UserActions.h"

#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panels.h"
#include "platform/ui/TreeList.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Windows.h"

namespace plat {

namespace {

// Falls back to the class name so that error texts still identify an unnamed component.
String NameOf(const TComponent& component) {
  return component.Name().empty() ? component.ClassName() : component.Name();
}

// A window takes input only while visible, enabled at the window-system level and not ended by a
// modal result.
bool WindowTakesInput(const TCustomForm& form) {
  return form.Visible() && IsWindowEnabled(form.Handle()) && !form.ModalEnded();
}

TCustomForm& UsableForm(const TControl& control) {
  TCustomForm* form = GetParentForm(control);
  if (form == nullptr || !WindowTakesInput(*form))
    throw EUserActionError(Format(u"%s is not on a window that takes input", {NameOf(control)}));
  return *form;
}

// Returns the form so that callers can keep checking it between later steps.
TCustomForm& CheckUsable(const TControl& control) {
  TCustomForm& form = UsableForm(control);
  if (!control.Showing() || !control.EnabledOnForm())
    throw EUserActionError(Format(u"%s cannot be used: it is hidden or disabled", {NameOf(control)}));
  return form;
}

// One input message: its handlers run guarded, then the loop's turn ends.
void Input(const std::function<void()>& action) {
  DeliverGuarded(action);
  // Ending the turn after every message lets posted messages run and a modal form with a result
  // close before the next step.
  FinishInputTurn();
}

TWinControl& FocusOf(TCustomForm& form) {
  // Without an active control, keys go to the form itself.
  return form.ActiveControl() != nullptr ? *form.ActiveControl() : static_cast<TWinControl&>(form);
}

void FocusForInput(TWinControl& control) {
  // Skipped when already focused, so the enter and exit events do not run again.
  if (!control.Focused()) Input([&] { control.SetFocus(); });
}

// The character a key produces with the shift state, or 0.
char16_t CharOfKey(uint16_t key, TShiftState shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  // Ctrl together with Alt produces no character.
  if (ctrl && (shift & ssAlt) != 0) return 0;
  if (key >= 'A' && key <= 'Z') {
    // Ctrl with a letter gives a control code, e.g. Ctrl+C: 'C' - 'A' + 1 = 3.
    if (ctrl) return static_cast<char16_t>(key - 'A' + 1);
    // Without Shift the code is lowered by adding 32, e.g. 'A' (65) gives 'a' (97).
    return static_cast<char16_t>((shift & ssShift) != 0 ? key : key + 32);
  }
  if (key >= '0' && key <= '9') return ctrl ? 0 : static_cast<char16_t>(key);
  // Numpad keys give digits, e.g. VK_NUMPAD0 + 3 gives '3'.
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<char16_t>(u'0' + (key - VK_NUMPAD0));
  switch (key) {
    case VK_SPACE: return u' ';
    case VK_RETURN: return ctrl ? u'\n' : u'\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return 8;
    case VK_TAB: return ctrl ? 0 : u'\t';
    case VK_ADD: return u'+';
    case VK_SUBTRACT: return u'-';
    case VK_MULTIPLY: return u'*';
    case VK_DIVIDE: return u'/';
    case VK_DECIMAL: return FormatSettings().DecimalSeparator;
    default: return 0;
  }
}

struct KeyStroke {
  uint16_t key = 0;
  TShiftState shift = 0;
};

// The key that types the character, when the keyboard has one for it.
KeyStroke KeyOfChar(char16_t ch) {
  // Virtual-key codes of letters are the uppercase codes, e.g. 'q' (113) maps to key 81 without
  // Shift.
  if (ch >= u'a' && ch <= u'z') return {static_cast<uint16_t>(ch - 32), 0};
  if (ch >= u'A' && ch <= u'Z') return {static_cast<uint16_t>(ch), ssShift};
  if (ch >= u'0' && ch <= u'9') return {static_cast<uint16_t>(ch), 0};
  switch (ch) {
    case u' ': return {VK_SPACE, 0};
    case u'\r':
    case u'\n': return {VK_RETURN, 0};
    case u'\t': return {VK_TAB, 0};
    // A zero key means that no key types the character.
    default: return {};
  }
}

}  // namespace

void ThrowNoSuchComponent(const TComponent& owner, StringView name) {
  throw EUserActionError(Format(u"%s has no component %s of the kind asked for", {NameOf(owner), name}));
}

void Click(TControl& control) {
  CheckUsable(control);
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  // The focus moves before the click, so exit handlers of the old focus run first.
  if (windowed != nullptr && windowed->TakesFocusOnClick()) FocusForInput(*windowed);
  // A control that the focus change hid or disabled misses the click.
  if (control.Showing() && control.EnabledOnForm()) Input([&] { control.MouseClick(); });
}

void DoubleClick(TControl& control) {
  // A double click is a full click first; DblClick only follows if the control is still usable.
  Click(control);
  if (control.Showing() && control.EnabledOnForm()) Input([&] { control.DblClick(); });
}

void Focus(TWinControl& control) {
  CheckUsable(control);
  FocusForInput(control);
}

void PressKey(TCustomForm& form, uint16_t key, TShiftState shift) {
  if (!WindowTakesInput(form)) throw EUserActionError(Format(u"%s does not take input", {NameOf(form)}));
  bool consumed = false;
  // FocusOf is asked again in each step, as a handler may have moved the focus.
  Input([&] { consumed = FocusOf(form).PressKeyDown(key, shift); });
  // A key down that was consumed produces no character, e.g. an unconsumed 'A' without Shift
  // yields 'a'.
  const char16_t ch = consumed ? 0 : CharOfKey(key, shift);
  // Each step rechecks the form, since an earlier handler may have closed or disabled it.
  if (ch != 0 && WindowTakesInput(form)) Input([&] { FocusOf(form).PressChar(ch, (shift & ssAlt) != 0); });
  if (WindowTakesInput(form)) Input([&] { FocusOf(form).PressKeyUp(key, shift); });
}

void TypeText(TWinControl& control, StringView text) {
  TCustomForm& form = CheckUsable(control);
  FocusForInput(control);
  for (size_t i = 0; i < text.size(); ++i) {
    // Checked per character, because a typed key may close the form.
    if (!WindowTakesInput(form)) throw EUserActionError(Format(u"%s stopped taking input", {NameOf(form)}));
    const char16_t ch = text[i];
    // CR LF counts as one Enter, e.g. "a\r\nb" sends a, Enter, b.
    if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    const KeyStroke stroke = KeyOfChar(ch);
    if (stroke.key != 0)
      PressKey(form, stroke.key, stroke.shift);
    else
      Input([&] { FocusOf(form).PressChar(ch, false); });
  }
}

void Tick(TCheckBox& box, bool checked) {
  // Only a differing state clicks, relying on the click toggling the box.
  if (box.Checked() != checked) Click(box);
}

void ChooseItem(TRadioGroup& group, int index) {
  CheckUsable(group);
  if (index < 0 || index >= group.Items().Count())
    throw EUserActionError(Format(u"%s has no item %d", {NameOf(group), index}));
  FocusForInput(group);
  Input([&] { group.SetItemIndex(index); });
}

void SelectPage(TPageControl& pageControl, TTabSheet& page) {
  CheckUsable(pageControl);
  // The page must belong to this control and show its tab.
  if (page.PageControl() != &pageControl || !page.TabVisible())
    throw EUserActionError(Format(u"%s shows no tab %s", {NameOf(pageControl), NameOf(page)}));
  FocusForInput(pageControl);
  Input([&] { pageControl.SelectPageByUser(&page); });
}

void ClickNode(TTreeView& tree, TTreeNode* node, THitTests part) {
  CheckUsable(tree);
  FocusForInput(tree);
  Input([&] { tree.ClickNode(node, part); });
}

void SelectItem(TListView& list, TListItem* item) {
  CheckUsable(list);
  FocusForInput(list);
  Input([&] {
    // Selection and click run inside one message, so the click handler already sees the new
    // selection.
    list.SetSelected(item);
    list.Click();
  });
}

void OpenPopupMenu(TControl& control) {
  CheckUsable(control);
  TPopupMenu* menu = control.PopupMenu();
  if (menu == nullptr) throw EUserActionError(Format(u"%s has no popup menu", {NameOf(control)}));
  TPoint cursor;
  // The menu opens at the current cursor position, read before the message runs.
  GetCursorPos(cursor);
  Input([&] { menu->Popup(cursor.X, cursor.Y); });
}

void ChooseMenuItem(TMenuItem& item) {
  // A menu item is checked only through its own Usable, with no form check.
  if (!item.Usable()) throw EUserActionError(Format(u"%s cannot be used: it is hidden or disabled", {NameOf(item)}));
  Input([&] { item.Click(); });
}

void CloseWindow(TCustomForm& form) {
  if (!WindowTakesInput(form)) throw EUserActionError(Format(u"%s does not take input", {NameOf(form)}));
  Input([&] { form.Close(); });
}

void ClickEditButton(TCustomComboEdit& edit) {
  CheckUsable(edit);
  if (!edit.ButtonEnabled()) throw EUserActionError(Format(u"%s has no button that can be used", {NameOf(edit)}));
  FocusForInput(edit);
  // The focus change may have hidden or disabled the edit, so the click runs only if it is still
  // usable.
  if (edit.Showing() && edit.EnabledOnForm()) Input([&] { edit.DoClick(); });
}

void ClickCell(TTreeList& tree, TTreeListNode* node, TTreeListColumn* column, TShiftState shift) {
  CheckUsable(tree);
  // A nullptr node or column passes, while one from another tree list raises.
  if ((node != nullptr && &node->TreeList() != &tree) || (column != nullptr && column->TreeList() != &tree))
    throw EUserActionError(Format(u"%s shows no such cell", {NameOf(tree)}));
  FocusForInput(tree);
  Input([&] { tree.ClickCell(node, column, shift); });
}

void DoubleClickCell(TTreeList& tree, TTreeListNode* node, TTreeListColumn* column) {
  ClickCell(tree, node, column);
  if (tree.Showing() && tree.EnabledOnForm()) Input([&] { tree.DblClick(); });
}

void EditCell(TTreeList& tree, TTreeListNode& node, TTreeListColumn& column, StringView text) {
  ClickCell(tree, &node, &column);
  Input([&] { tree.ShowEditor(); });
  // The editor must be open on exactly the clicked cell before anything is typed.
  if (!tree.Editing() || tree.FocusedNode() != &node || tree.FocusedColumn() != &column)
    throw EUserActionError(Format(u"%s cannot edit the cell", {NameOf(tree)}));
  // Fetched again because the earlier messages may have changed the form; it raises if the form no
  // longer takes input.
  TCustomForm& form = UsableForm(tree);
  PressKey(form, VK_BACK);
  TypeText(tree, text);
  PressKey(form, VK_RETURN);
}

}  // namespace plat
