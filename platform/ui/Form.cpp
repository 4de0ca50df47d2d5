/*
 * Implements the behaviour of top-level forms: showing and hiding, activation among the Screen's
 * forms, focus movement with exit and enter events, closing, window state and placement, and
 * dialog keys. A form is registered with the Screen for its whole lifetime, and HideForm and
 * Activate work through that registry. Showing runs ShowForm, which applies the window state,
 * fires OnShow, places the form and then activates it. Activate deactivates the previously active
 * form, picks an active control and moves the focus through SetFocusedControl. A process-wide
 * focus counter lets a focus event that starts a new focus change abort the change that fired it.
 */
#include "platform/ui/Form.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Dispatch.h"
#include "platform/ui/FormText.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

// The platform's message that frees a released form.
constexpr UINT CM_RELEASE = 0xB000 + 33;

// Raised by every focus change; a focus event that moved the focus elsewhere
// ends the change that ran it.
int& FocusCount() {
  // A single counter for all forms, shared by nested focus changes.
  static int count = 0;
  return count;
}

struct FrameMetrics {
  int32_t border;
  int32_t caption;
};

// The classic window frame: border width and caption height.
FrameMetrics FrameOf(TFormBorderStyle style) {
  switch (style) {
    case bsNone: return {0, 0};
    case bsSingle:
    case bsDialog: return {3, 19};
    case bsSizeable: return {4, 19};
    case bsToolWindow: return {3, 16};
    case bsSizeToolWin: return {4, 16};
  }
  // Reached only for a value outside the enumeration.
  return {0, 0};
}

bool IsArrow(uint16_t key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

void UpdateActionClients(TWinControl& container) {
  // A container that is not showing is skipped together with everything inside it.
  if (!container.Showing()) return;
  for (int i = 0; i < container.ControlCount(); ++i) {
    TControl* control = container.Controls(i);
    if (control->Visible()) control->InitiateAction();
    // The recursion runs whether or not the control is visible, but a hidden child container stops
    // at its own Showing check.
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) UpdateActionClients(*windowed);
  }
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner, true) {
  // The form starts not visible, so the first SetVisible(true) takes the ShowForm path.
  StoreVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
  Screen().AddForm(this);
}

TCustomForm::~TCustomForm() {
  // Set first so that DefocusControl calls made during teardown return at once.
  destroyed_ = true;
  activeControl_ = nullptr;
  focusedControl_ = nullptr;
  Screen().RemoveForm(this);
}

void TCustomForm::Initialize() {
  // Loaded runs before OnCreate, so the handler sees the form as its base classes completed it.
  Loaded();
  DeliverGuarded([&] {
    if (OnCreate) OnCreate(this);
  });
}

void TCustomForm::Paint() {
  canvas_.Clear(ClientWidth(), ClientHeight(), Color());
  if (OnPaint) OnPaint(this);
}

void TCustomForm::BeforeDestruction() {
  TWinControl::BeforeDestruction();
  // The form is hidden and deactivated before OnDestroy, while it is still whole.
  if (Visible()) HideForm();
  DeliverGuarded([&] {
    if (OnDestroy) OnDestroy(this);
  });
}

void TCustomForm::SetVisible(bool visible) {
  if (visible == Visible()) {
    // Showing a form that is already visible reactivates it; if it is already active, Activate
    // does nothing.
    if (visible) Activate();
    return;
  }
  if (visible)
    ShowForm();
  else
    HideForm();
}

void TCustomForm::ShowForm() {
  // The flag is set first because Activate refuses a form that is not visible.
  StoreVisible(true);
  ApplyWindowState();
  if (OnShow) OnShow(this);
  // Placement follows OnShow, so the handler can change Position or the size before the form is
  // centred.
  PlaceByPosition();
  Activate();
}

void TCustomForm::HideForm() {
  const bool wasActive = active_;
  Deactivate();
  StoreVisible(false);
  ShowWindow(Handle(), SW_HIDE);
  DeliverGuarded([&] {
    if (OnHide) OnHide(this);
  });
  // A modal form passes activation to no other form. Otherwise the first other form in Screen
  // order that is visible and enabled is activated.
  if (!wasActive || modal_) return;
  for (int i = 0; i < Screen().FormCount(); ++i) {
    TCustomForm* next = Screen().Forms(i);
    if (next != this && next->Visible() && IsWindowEnabled(next->Handle())) {
      next->Activate();
      return;
    }
  }
}

void TCustomForm::PlaceByPosition() {
  TRect area = Screen().PrimaryMonitor().BoundsRect;
  const auto* owner = dynamic_cast<const TCustomForm*>(Owner());
  const bool centreOnOwner = (position_ == poOwnerFormCenter || position_ == poMainFormCenter) && owner != nullptr &&
                             owner->Visible();
  // Both centring modes use the owner only when the owner is a visible form; otherwise they use
  // the primary monitor.
  if (centreOnOwner) area = owner->BoundsRect();
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
    case poMainFormCenter:
    case poOwnerFormCenter:
      // For example, with an area of 0,0,1920,1080 and a 400x300 form, the form is placed at left
      // 760 and top 390.
      SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
      break;
    default: break;
  }
  // Placement happens once; later showings keep the form where it is.
  position_ = poDesigned;
}

void TCustomForm::SetWindowState(TWindowState state) {
  if (state == windowState_) return;
  windowState_ = state;
  // The state of a hidden form is stored and applied by the next ShowForm.
  if (Visible()) ApplyWindowState();
}

void TCustomForm::ApplyWindowState() {
  const bool maximize = windowState_ == wsMaximized;
  // boundsMaximized_ keeps a second maximize from overwriting restoredBounds_ with the maximized
  // bounds.
  if (maximize && !boundsMaximized_) {
    restoredBounds_ = BoundsRect();
    boundsMaximized_ = true;
    const TRect area = Monitor().WorkareaRect;
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
  } else if (!maximize && boundsMaximized_) {
    boundsMaximized_ = false;
    SetBounds(restoredBounds_.Left, restoredBounds_.Top, restoredBounds_.Width(), restoredBounds_.Height());
  }
  const int command = maximize ? SW_SHOWMAXIMIZED : windowState_ == wsMinimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
  ShowWindow(Handle(), command);
}

void TCustomForm::Activate() {
  if (active_ || !Visible()) return;
  TCustomForm* previous = Screen().ActiveForm();
  if (previous != nullptr && previous != this) previous->Deactivate();
  active_ = true;
  Screen().SetActiveForm(this);
  // With no usable active control, the first focusable control in tab order is chosen, or null if
  // there is none.
  if (activeControl_ == nullptr || !activeControl_->FocusableOnForm())
    activeControl_ = FindNextControl(nullptr, true, true, false);
  DeliverGuarded([&] {
    if (OnActivate) OnActivate(this);
  });
  // active_ is checked again because OnActivate may have deactivated this form, for example by
  // activating another one.
  if (active_) SetFocusedControl(activeControl_ != nullptr ? activeControl_ : this);
}

void TCustomForm::Deactivate() {
  if (!active_) return;
  active_ = false;
  // The Screen is cleared only if it still points at this form, so a form that has already
  // replaced it keeps its place.
  if (Screen().ActiveForm() == this) {
    Screen().SetActiveForm(nullptr);
    Screen().SetActiveControl(nullptr);
  }
  DeliverGuarded([&] {
    if (OnDeactivate) OnDeactivate(this);
  });
}

void TCustomForm::SetFocus() {
  // An active form returns here even when it is disabled.
  if (active_) return;
  if (!Visible() || !Enabled()) throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
  Activate();
}

void TCustomForm::FocusControl(TWinControl* control) {
  const bool wasActive = active_;
  // The control is chosen first, so that Activate keeps it rather than picking the first control
  // in tab order.
  SetActiveControl(control);
  if (!wasActive) SetFocus();
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (control != nullptr && (control == this || GetParentForm(*control) != this || !control->FocusableOnForm()))
    throw EInvalidOperation(u"Cannot focus a disabled or invisible window");
  activeControl_ = control;
  // An inactive form only remembers the control; the focus moves there at the next Activate.
  if (active_) SetFocusedControl(control != nullptr ? control : this);
}

// The platform's order: the form's active control (and the screen's) is the
// new one before the old one and its containers get their exit events; then
// the containers of the new one and the new one itself get their enter events.
bool TCustomForm::SetFocusedControl(TWinControl* control) {
  const int count = ++FocusCount();
  // Focusing the form itself leaves it with no active control.
  activeControl_ = control == this ? nullptr : control;
  Screen().SetActiveControl(control);
  if (focusedControl_ == nullptr) focusedControl_ = this;
  // The focus climbs out until it reaches an ancestor that contains the target. focusedControl_ is
  // moved to the parent before DoExit runs, so the handler sees the new state. If the counter
  // moved, a nested change has taken over and this one stops with false.
  while (focusedControl_ != nullptr && !focusedControl_->ContainsControl(control)) {
    TWinControl* leaving = focusedControl_;
    focusedControl_ = leaving->Parent();
    DeliverGuarded([&] { leaving->DoExit(); });
    if (count != FocusCount()) return false;
  }
  // The climb went past the form's top, so the descent starts again from the form.
  if (focusedControl_ == nullptr) focusedControl_ = this;
  while (focusedControl_ != control) {
    TWinControl* entering = control;
    while (entering->Parent() != focusedControl_) entering = entering->Parent();
    focusedControl_ = entering;
    DeliverGuarded([&] { entering->DoEnter(); });
    if (count != FocusCount()) return false;
  }
  return true;
}

void TCustomForm::DefocusControl(TWinControl* control, bool removing) {
  if (destroyed_) return;
  // While a control is being removed, the focus falls back to its parent so it never points inside
  // that control.
  if (removing && control->ContainsControl(focusedControl_)) focusedControl_ = control->Parent();
  if (control->ContainsControl(activeControl_)) SetActiveControl(nullptr);
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TCustomForm::Close() {
  if (modal_) {
    // Closing is left to the modal loop, which sees the result.
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // With no OnClose handler, the form is hidden.
  TCloseAction action = caHide;
  DoClose(action);
  switch (action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    case caNone: break;
  }
}

void TCustomForm::Release() {
  // The posted message comes back to WndProc as CM_RELEASE and frees the form after the messages
  // queued before it.
  if (Owner() != nullptr)
    PostMessage(Handle(), CM_RELEASE, 0, 0);
  else
    Hide();
}

void TCustomForm::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_SYSCOMMAND:
      // The low four bits of the system command are masked off, as the platform requires. Commands
      // not listed here are swallowed rather than passed to the base class.
      switch (message.WParam & 0xFFF0) {
        case SC_MINIMIZE: SetWindowState(wsMinimized); return;
        case SC_MAXIMIZE: SetWindowState(wsMaximized); return;
        case SC_RESTORE: SetWindowState(wsNormal); return;
        case SC_CLOSE: Close(); return;
        default: return;
      }
    case WM_CLOSE: Close(); return;
    case CM_RELEASE: FreeComponent(this); return;
    default: TWinControl::WndProc(message);
  }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  // The client area depends on the border style, so the controls are aligned again.
  Realign();
}

TRect TCustomForm::ClientRect() const {
  const FrameMetrics frame = FrameOf(borderStyle_);
  // For example, a 400x300 bsSizeable form gives a client area of 392x273 (300 − 2·4 − 19).
  return TRect{0, 0, Width() - 2 * frame.border, Height() - 2 * frame.border - frame.caption};
}

const TFont* TCustomForm::InheritedFont() const { return &Application().DefaultFont(); }

bool TCustomForm::DialogKey(uint16_t key, TShiftState shift) {
  // Combinations with Alt are left to the base class.
  if ((shift & ssAlt) == 0) {
    if (key == VK_TAB && (shift & ssCtrl) == 0) {
      // Tab moves forward and Shift+Tab moves backward through the whole form.
      SelectNext(activeControl_, (shift & ssShift) == 0, true);
      return true;
    }
    if (IsArrow(key) && activeControl_ != nullptr && activeControl_->Parent() != nullptr) {
      // The arrow keys move among the active control's siblings; Right and Down move forward.
      activeControl_->Parent()->SelectNext(activeControl_, key == VK_RIGHT || key == VK_DOWN, false);
      return true;
    }
  }
  return TWinControl::DialogKey(key, shift);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  // This clears pointers to a component that is going away; the focus falls back to the form
  // itself.
  if (component == activeControl_) activeControl_ = nullptr;
  if (component == focusedControl_) focusedControl_ = this;
}

bool TCustomForm::IsShortCut(TShortCut shortCut) {
  std::vector<TActionList*> lists;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TActionList*>(Components(i))) lists.push_back(list);
  // The first action list, in component order, that handles the shortcut ends the search.
  for (TActionList* list : lists)
    if (list->IsShortCut(shortCut)) return true;
  return false;
}

void TCustomForm::UpdateActions() {
  // The form's own action is updated first, then those of its showing controls.
  InitiateAction();
  UpdateActionClients(*this);
}

void TCustomForm::Describe(TControlDescription& description) const {
  TWinControl::Describe(description);
  if (windowState_ == wsMaximized) description.AddFlag(u"maximized");
  if (windowState_ == wsMinimized) description.AddFlag(u"minimized");
}

}  // namespace plat
