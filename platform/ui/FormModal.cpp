// The modal loop of forms; see Form.h.
#include <algorithm>
#include <vector>

#include "platform/core/Format.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowUser.h"

namespace plat {

namespace {

// The modal forms in the order they were shown, innermost at the back. TModalRun pushes and erases
// entries, and InnermostModalForm reads the back.
std::vector<TCustomForm*>& ModalStack() {
  static std::vector<TCustomForm*> stack;
  return stack;
}

// A linear search of the screen's forms. A form pointer saved before a handler ran is used only
// while the screen still lists it.
bool IsLiveForm(const TCustomForm* form) {
  for (int i = 0; i < Screen().FormCount(); ++i)
    if (Screen().Forms(i) == form) return true;
  return false;
}

// What the application does while it waits for input: the actions of the
// visible, enabled forms update themselves.
void UpdateActionsWhileIdle() {
  // The forms are copied first so that an UpdateActions handler can change the screen's form list
  // without disturbing this loop. Each copied form is checked again with IsLiveForm before it is
  // used.
  std::vector<TCustomForm*> forms;
  for (int i = 0; i < Screen().FormCount(); ++i) forms.push_back(Screen().Forms(i));
  for (TCustomForm* form : forms)
    if (IsLiveForm(form) && form->Visible() && IsWindowEnabled(form->Handle()))
      DeliverGuarded([&] { form->UpdateActions(); });
}

}  // namespace

// One modal showing: the other windows disabled and the form on the modal
// stack while it lasts; afterwards the form hidden, the windows enabled again
// and the form that was active before activated again, also when it ends by an
// exception.
class TModalRun {
public:
  // previous_ is read before anything else changes the active form, and disabled_ keeps exactly
  // the windows that DisableTaskWindows turned off so they can be enabled again. modalEnded_ is
  // cleared so that the end of an earlier showing does not end this one.
  explicit TModalRun(TCustomForm& form)
      : form_(form), previous_(Screen().ActiveForm()), disabled_(DisableTaskWindows(form.Handle())) {
    form.modal_ = true;
    form.modalEnded_ = false;
    ModalStack().push_back(&form);
  }

  // The order matters. The form is hidden and taken off the stack before the windows are enabled
  // again. The previous form is activated last, because it qualifies only once its window is
  // enabled again.
  ~TModalRun() {
    if (form_.Visible()) form_.HideForm();
    form_.modal_ = false;
    std::erase(ModalStack(), &form_);
    EnableTaskWindows(disabled_);
    if (previous_ != nullptr && previous_ != &form_ && IsLiveForm(previous_) && previous_->Visible() &&
        IsWindowEnabled(previous_->Handle()))
      previous_->Activate();
  }

  TModalRun(const TModalRun&) = delete;
  TModalRun& operator=(const TModalRun&) = delete;

private:
  TCustomForm& form_;
  TCustomForm* previous_;
  TTaskWindowList disabled_;
};

// A visible, disabled or already modal form throws before anything changes. Otherwise the run
// disables the other windows before the form becomes visible. modalResult_ is reset after
// SetVisible, so the loop always starts from mrNone. The run's destructor restores everything on
// return and on exception.
int TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || modal_) throw EInvalidOperation(u"Cannot make a visible window modal");
  TModalRun run(*this);
  SetVisible(true);
  modalResult_ = mrNone;
  RunModalLoop();
  return modalResult_;
}

// Nothing blocks here. Posted messages are drained, idle actions are updated and the window user
// gets one turn. If the form is still open, mrCancel is set as a cancel would set it, and
// CheckModalEnd tries a normal close. If CloseQuery still refuses, this throws instead of waiting
// forever.
void TCustomForm::RunModalLoop() {
  DeliverWhileModal();
  if (modalEnded_) return;
  UpdateActionsWhileIdle();
  const TWindowUser user = WindowUser();
  if (user) {
    user(*this);
    DeliverWhileModal();
    if (modalEnded_) return;
  }
  modalResult_ = mrCancel;
  DeliverWhileModal();
  if (!modalEnded_)
    throw EInvalidOperation(Format(u"The window %s refuses to close and no user answers it", {Name()}));
}

// The same sequence for a form shown without a modal loop. Here Visible is the sign that it ended,
// and Close replaces mrCancel.
void TCustomForm::WaitWhileShown() {
  Application().ProcessMessages();
  if (!Visible()) return;
  UpdateActionsWhileIdle();
  const TWindowUser user = WindowUser();
  if (user) {
    user(*this);
    Application().ProcessMessages();
    if (!Visible()) return;
  }
  DeliverGuarded([&] { Close(); });
  Application().ProcessMessages();
  if (Visible()) throw EInvalidOperation(Format(u"The window %s refuses to close and no user answers it", {Name()}));
}

// One message is dispatched at a time, with a check after each, so no message reaches a form whose
// result has already ended it. The last check covers a result that was set when no message was
// waiting.
void TCustomForm::DeliverWhileModal() {
  while (!modalEnded_ && DispatchPostedMessage()) CheckModalEnd();
  CheckModalEnd();
}

// Termination ends the run with mrCancel without asking CloseQuery. A nonzero result closes
// through CloseModal, and the run ends only if the result survives. For example, an OK button sets
// mrOk, CloseQuery answers false, the result drops to mrNone and the loop goes on.
void TCustomForm::CheckModalEnd() {
  if (!modal_ || modalEnded_) return;
  if (Application().Terminated()) {
    modalResult_ = mrCancel;
    modalEnded_ = true;
    return;
  }
  if (modalResult_ == mrNone) return;
  CloseModal();
  modalEnded_ = modalResult_ != mrNone;
}

// action becomes caHide only when CloseQuery agrees, and DoClose may change it. caNone keeps the
// form open by clearing the result, and caFree also releases the form. When DeliverGuarded reports
// false, the result is cleared too.
void TCustomForm::CloseModal() {
  const bool closed = DeliverGuarded([&] {
    TCloseAction action = caNone;
    if (CloseQuery()) {
      action = caHide;
      DoClose(action);
    }
    if (action == caNone) modalResult_ = mrNone;
    if (action == caFree) Release();
  });
  if (!closed) modalResult_ = mrNone;
}

// Null when no form is shown modally.
TCustomForm* InnermostModalForm() { return ModalStack().empty() ? nullptr : ModalStack().back(); }

// After an input, the innermost modal form delivers the messages itself so that its end is
// noticed. With no modal form, the application processes them.
void FinishInputTurn() {
  if (TCustomForm* form = InnermostModalForm())
    form->DeliverWhileModal();
  else
    Application().ProcessMessages();
}

}  // namespace plat
