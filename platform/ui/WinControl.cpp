/*
 * Implements windowed controls. Each owns a window handle whose messages run guarded through
 * MainWndProc into WndProc, which turns key messages into the PressKey calls. A parent keeps its
 * children in controls_ and a separate tabList_; the tab order of a subtree is a depth-first walk
 * of these lists. Realign places aligned children by alignment class, each one shrinking a shared
 * area, with aligning_ guarding against re-entry. The focus is held by the parent form, and
 * removing it goes through the form's DefocusControl.
 */
#include "platform/ui/WinControl.h"

#include <algorithm>
#include <array>

#include "platform/core/Format.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"

namespace plat {

namespace {

// The order in which aligned controls take their place, and the position
// that orders the controls of one alignment among themselves.
constexpr std::array<TAlign, 5> AlignOrder{alTop, alBottom, alLeft, alRight, alClient};

// Orders controls within one alignment. Bottom and right keys are negated so that the outermost is
// placed first, e.g. bottom edges 300 and 280 give keys -300 and -280, so the one at 300 takes the
// area's bottom first.
int32_t AlignKey(const TControl& control) {
  switch (control.Align()) {
    case alTop: return control.Top();
    case alBottom: return -(control.Top() + control.Height());
    case alLeft: return control.Left();
    case alRight: return -(control.Left() + control.Width());
    default: return 0;
  }
}

// Each placement shrinks the shared area; alClient takes what is left without shrinking it, so
// several client controls overlap.
void PlaceAligned(TControl& control, TRect& area) {
  switch (control.Align()) {
    case alTop:
      control.SetBounds(area.Left, area.Top, area.Width(), control.Height());
      area.Top += control.Height();
      break;
    case alBottom:
      control.SetBounds(area.Left, area.Bottom - control.Height(), area.Width(), control.Height());
      area.Bottom -= control.Height();
      break;
    case alLeft:
      control.SetBounds(area.Left, area.Top, control.Width(), area.Height());
      area.Left += control.Width();
      break;
    case alRight:
      control.SetBounds(area.Right - control.Width(), area.Top, control.Width(), area.Height());
      area.Right -= control.Width();
      break;
    case alClient:
      control.SetBounds(area.Left, area.Top, area.Width(), area.Height());
      break;
    case alNone: break;
  }
}

}  // namespace

TWinControl::TWinControl(TComponent* owner, bool topLevel)
    : TControl(owner), handle_(CreateWindowHandle([this](TMessage& message) { MainWndProc(message); }, topLevel)) {}

TWinControl::~TWinControl() {
  // Setting aligning_ first keeps the child removals below from realigning or resizing.
  aligning_ = true;  // nothing is placed any more
  RemoveFocus(true);
  SetParent(nullptr);
  // The loop ends only because SetParent(nullptr) takes the child out of controls_.
  while (!controls_.empty()) {
    TControl* child = controls_.back();
    child->SetParent(nullptr);
    FreeComponent(child);
  }
  // Clears the screen's active control so it does not point at the destroyed control.
  if (Screen().ActiveControl() == this) Screen().SetActiveControl(nullptr);
  DestroyWindow(handle_);
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw EInvalidOperation(Format(u"List index out of bounds (%d)", {index}));
  return controls_[static_cast<size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const {
  // Walks up the parent chain, so a control contains itself.
  for (const TControl* c = control; c != nullptr; c = c->Parent())
    if (c == this) return true;
  return false;
}

int TWinControl::TabOrder() const {
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->tabList_;
  // A control missing from its parent's list gets the list's size.
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (Parent() == nullptr) return;
  auto& list = Parent()->tabList_;
  std::erase(list, this);
  // Out-of-range orders are clamped, e.g. 99 in a list of 3 goes to position 3 (the end), and -5
  // goes to 0.
  const auto position = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + position, this);
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tabList_) {
    list.push_back(child);
    child->CollectTabOrder(list);
  }
}

std::vector<TWinControl*> TWinControl::GetTabOrderList() const {
  std::vector<TWinControl*> list;
  CollectTabOrder(list);
  return list;
}

bool TWinControl::FocusableOnForm() const {
  const TCustomForm* form = GetParentForm(*this);
  if (form == nullptr) return false;
  // Stops at the form, so the form's own visibility and enabling are left to CanFocus.
  for (const TControl* control = this; control != form; control = control->Parent())
    if (!control->Visible() || !control->Enabled()) return false;
  return true;
}

bool TWinControl::CanFocus() const {
  const TCustomForm* form = GetParentForm(*this);
  return form != nullptr && form->Visible() && form->Enabled() && FocusableOnForm();
}

bool TWinControl::Focused() const { return Screen().ActiveControl() == this; }

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm(*this);
  if (form == nullptr || !CanFocus()) throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
  form->FocusControl(this);
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  const std::vector<TWinControl*> list = GetTabOrderList();
  if (list.empty()) return nullptr;
  const int count = static_cast<int>(list.size());
  int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
  // When current is not in the list (also for nullptr), the start is set so that the first step
  // lands on the first control going forward and on the last going backward. E.g. with 4 controls
  // forward: start 3, then (3 + 1) % 4 = 0.
  if (start == count) start = goForward ? count - 1 : 0;
  int i = start;
  do {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* candidate = list[static_cast<size_t>(i)];
    if (candidate->FocusableOnForm() && (!checkTabStop || candidate->TabStop()) &&
        (!checkParent || candidate->Parent() == this))
      return candidate;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  // Without the tab-stop check, only direct children are chosen.
  TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop);
  if (next != nullptr) next->SetFocus();
}

void TWinControl::SelectFirst() {
  TWinControl* first = FindNextControl(nullptr, true, true, false);
  if (first != nullptr) first->SetFocus();
}

void TWinControl::Realign() {
  // SetBounds in PlaceAligned may resize controls, so this guard keeps Realign from re-entering.
  if (aligning_) return;
  aligning_ = true;
  TRect area = ClientRect();
  AdjustClientRect(area);
  for (TAlign align : AlignOrder) {
    std::vector<TControl*> aligned;
    for (TControl* child : controls_)
      if ((child->Visible() || child->AlignedWhileHidden()) && child->Align() == align) aligned.push_back(child);
    // A stable sort keeps the child order for equal keys.
    std::stable_sort(aligned.begin(), aligned.end(),
                     [](const TControl* a, const TControl* b) { return AlignKey(*a) < AlignKey(*b); });
    for (TControl* child : aligned) PlaceAligned(*child, area);
  }
  aligning_ = false;
}

void TWinControl::Resized(int32_t oldWidth, int32_t oldHeight) {
  if (aligning_) return;
  const int32_t dx = Width() - oldWidth;
  const int32_t dy = Height() - oldHeight;
  // Works on a copy, because ParentResized handlers may change the child list; e.g. a width going
  // from 400 to 450 passes dx 50.
  const std::vector<TControl*> children = controls_;
  for (TControl* child : children) child->ParentResized(dx, dy);
  Realign();
}

void TWinControl::EnabledChanged() {
  if (!Enabled()) RemoveFocus(false);
}

void TWinControl::VisibleChanged() {
  TControl::VisibleChanged();
  if (!Visible()) RemoveFocus(false);
}

void TWinControl::FontChanged() {
  for (TControl* child : controls_)
    if (child->ParentFont()) child->FontChanged();
}

void TWinControl::RemoveFocus(bool removing) {
  TCustomForm* form = GetParentForm(*this);
  // The form itself is excluded, since it holds the focus record.
  if (form != nullptr && form != this) form->DefocusControl(this, removing);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char16_t& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

bool TWinControl::DialogChar(char16_t ch) {
  // Iterates a copy, because a handler may add or remove children; the first child that handles
  // the character stops the search.
  const std::vector<TControl*> children = controls_;
  for (TControl* child : children)
    if (child->DialogChar(ch)) return true;
  return false;
}

bool TWinControl::DialogKey(uint16_t key, TShiftState shift) {
  const std::vector<TControl*> children = controls_;
  for (TControl* child : children)
    if (child->DialogKey(key, shift)) return true;
  return false;
}

void TWinControl::MainWndProc(TMessage& message) {
  DeliverGuarded([&] { WndProc(message); });
}

void TWinControl::WndProc(TMessage& message) {
  // Key messages carry the shift state in LParam and the key in WParam.
  const auto shift = static_cast<TShiftState>(message.LParam);
  const auto key = static_cast<uint16_t>(message.WParam);
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: PressKeyDown(key, shift); break;
    case WM_CHAR: PressChar(static_cast<char16_t>(key), false); break;
    case WM_SYSCHAR: PressChar(static_cast<char16_t>(key), true); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: PressKeyUp(key, shift); break;
    default: break;
  }
}

}  // namespace plat
