// What the window user does: finds controls on a form and acts on them the way
// a person does with mouse and keyboard. Every action goes through the window
// system: the events it causes run as messages do (an exception that leaves a
// handler goes to the application's exception handler), posted messages are
// delivered after it, and a modal form that got a modal result closes. Acting
// on a control that is hidden or disabled, or on a window that is disabled,
// raises EUserActionError, as does looking for a control that is not there.
#pragma once

#include <cstdint>

#include "platform/core/Exception.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

namespace plat {

class TCheckBox;
class TCustomComboEdit;
class TListItem;
class TListView;
class TMenuItem;
class TPageControl;
class TRadioGroup;
class TTabSheet;
class TTreeList;
class TTreeListColumn;
class TTreeListNode;

class EUserActionError : public Exception {
public:
  using Exception::Exception;
};

[[noreturn]] void ThrowNoSuchComponent(const TComponent& owner, StringView name);

// The component of the form with this name and kind.
template <class T>
T& FindControl(const TComponent& form, StringView name) {
  T* found = dynamic_cast<T*>(form.FindComponent(name));
  if (found == nullptr) ThrowNoSuchComponent(form, name);
  return *found;
}

// A click of the mouse: a control that takes the focus on a click gets it
// first (the focused control's exit events run), then the control does what a
// click does to it (a button clicks, a check box toggles, a radio button is
// checked, a grouped speed button goes down).
void Click(TControl& control);
void DoubleClick(TControl& control);
// Moves the focus to the control, as the Tab key does.
void Focus(TWinControl& control);
// A key pressed and released on the form's focused control (or the form):
// its shortcut, dialog key, key events and the character it produces.
void PressKey(TCustomForm& form, uint16_t key, TShiftState shift = 0);
// Focuses the control and types the text there, each character as the key
// that produces it (CR LF as one Enter) or as the bare character.
void TypeText(TWinControl& control, StringView text);
// Clicks the check box when its state differs.
void Tick(TCheckBox& box, bool checked);
void ChooseItem(TRadioGroup& group, int index);
void SelectPage(TPageControl& pageControl, TTabSheet& page);
// A click on a part of a node; nullptr clicks beside every node.
void ClickNode(TTreeView& tree, TTreeNode* node, THitTests part = htOnLabel);
void SelectItem(TListView& list, TListItem* item);
// Opens the control's popup menu at the mouse cursor.
void OpenPopupMenu(TControl& control);
void ChooseMenuItem(TMenuItem& item);
// The window's close box.
void CloseWindow(TCustomForm& form);
// A click on the button of a combo edit: the edit takes the focus, then the
// button does what a click does. A hidden or disabled button raises.
void ClickEditButton(TCustomComboEdit& edit);
// A click on a cell of a tree list (beside every node for nullptr, in the
// focused column for no column); with Ctrl it adds the node to a multiple
// selection or takes it out.
void ClickCell(TTreeList& tree, TTreeListNode* node, TTreeListColumn* column = nullptr, TShiftState shift = 0);
void DoubleClickCell(TTreeList& tree, TTreeListNode* node, TTreeListColumn* column = nullptr);
// Clicks the cell, opens its editor, types the text over the cell's text and
// presses Enter. A cell that cannot be edited raises.
void EditCell(TTreeList& tree, TTreeListNode& node, TTreeListColumn& column, StringView text);

}  // namespace plat
