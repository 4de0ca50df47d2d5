// Forms: the top-level windows of the toolkit.
//
// A form is built in two phases. Its constructor (and those of the classes
// derived from it) create and place its controls, as the form resource does on
// the platform; Initialize() then runs what a base class must do once the whole
// form exists (Loaded, overridable) and OnCreate. CreateForm does both.
//
// ShowModal runs the modal loop: the other windows are disabled, the form is
// shown (OnShow, then its placement by Position, then OnActivate and the focus
// on its active control or the first control in tab order), and its modal
// result is cleared. Then messages posted meanwhile are delivered; while the
// window still waits, the installed window user (WindowUser.h) is asked to act
// on it; a window still open after that, or with no user installed, is closed
// as cancelled. A modal result set by a handler closes the window once the
// message or user action that set it is done, unless OnCloseQuery refuses or
// OnClose answers caNone. An exception that leaves a handler goes to the
// application's exception handler and the window stays open. A window that
// refuses even to be cancelled with nothing left to do raises EInvalidOperation.
// WaitWhileShown runs the same loop for a form that is shown without being
// modal.
//
// Nothing asks a form to repaint without a screen: Paint does what the window
// system's request would, and the canvas keeps what OnPaint drew.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/WinControl.h"
#include "platform/win/Application.h"
#include "platform/win/Messages.h"

namespace plat {

enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

using TBorderIcons = uint8_t;
constexpr TBorderIcons biSystemMenu = 0x01;
constexpr TBorderIcons biMinimize = 0x02;
constexpr TBorderIcons biMaximize = 0x04;
constexpr TBorderIcons biHelp = 0x08;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

class TCustomForm : public TWinControl {
public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // The second phase of creation: Loaded, then OnCreate (an exception from
  // OnCreate goes to the application's exception handler).
  virtual void Initialize();
  // Hides the form and fires OnDestroy while the whole form still exists.
  void BeforeDestruction() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnPaint;

  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }
  // Clears the canvas to the form's colour at the size of its client area,
  // then runs OnPaint.
  void Paint();

  void SetVisible(bool visible) override;
  bool Showing() const override { return Visible(); }
  void SetFocus() override;
  // Closes the window: a modal one gets the modal result mrCancel; another
  // asks OnCloseQuery and OnClose and does what the close action says.
  void Close();
  int ShowModal();
  // For a form shown without being modal: runs the message loop until the form
  // is hidden. Posted messages are delivered, then the window user is asked to
  // act; a form still shown after that, or with no user installed, is closed.
  // A form that refuses to close raises EInvalidOperation.
  void WaitWhileShown();
  // Frees the form once the messages posted before have been delivered; a form
  // without an owner is only hidden (its holder frees it).
  void Release();
  bool CloseQuery();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Modal() const { return modal_; }
  // A modal form whose loop ends: it is closed and only waits to be hidden.
  bool ModalEnded() const { return modal_ && modalEnded_; }
  bool Active() const { return active_; }

  // The control that has (or gets, when the form is shown) the focus.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  void FocusControl(TWinControl* control);
  // Moves the focus away from `control` and what it holds.
  void DefocusControl(TWinControl* control, bool removing);

  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
  bool Scaled() const { return scaled_; }
  void SetScaled(bool scaled) { scaled_ = scaled; }
  // Scroll bars appear when the controls reach beyond the client area.
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool autoScroll) { autoScroll_ = autoScroll; }

  // Inside the classic window frame of the border style.
  TRect ClientRect() const override;
  const TMonitor& Monitor() const { return Screen().MonitorFromRect(BoundsRect()); }
  // Runs the shortcuts of the form's action lists.
  bool IsShortCut(TShortCut shortCut);
  // Updates the actions linked to the form's visible controls.
  void UpdateActions();

  void Describe(TControlDescription& description) const override;

protected:
  // Runs once the form's components exist, before OnCreate.
  virtual void Loaded() {}
  void WndProc(TMessage& message) override;
  const TFont* InheritedFont() const override;
  bool DialogKey(uint16_t key, TShiftState shift) override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  friend class TModalRun;
  friend void FinishInputTurn();

  void ShowForm();
  void HideForm();
  void PlaceByPosition();
  void ApplyWindowState();
  void Activate();
  void Deactivate();
  void FocusFirstControl();
  bool SetFocusedControl(TWinControl* control);
  void DoClose(TCloseAction& action);
  void CloseModal();
  void CheckModalEnd();
  void DeliverWhileModal();
  void RunModalLoop();

  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool modalEnded_ = false;
  bool active_ = false;
  bool destroyed_ = false;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;
  bool keyPreview_ = false;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  TRect restoredBounds_;
  bool boundsMaximized_ = false;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  bool scaled_ = true;
  bool autoScroll_ = true;
  TCanvas canvas_;
};

class TForm : public TCustomForm {
public:
  using TCustomForm::TCustomForm;
};

// Builds a form in both phases: constructor, then Initialize. For a form
// without an owner; one with an owner is created with new and freed by it.
template <class T, class... Args>
TOwned<T> CreateForm(Args&&... args) {
  TOwned<T> form(new T(std::forward<Args>(args)...));
  form->Initialize();
  return form;
}

// What the message loop does after an input message: the posted messages are
// delivered, and the innermost modal window closes when it has a modal result.
void FinishInputTurn();
// The modal windows now running, the innermost last.
TCustomForm* InnermostModalForm();

}  // namespace plat
