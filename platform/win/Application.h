// The process-wide application object and screen: the handles a host's plug-ins
// adopt, the default fonts, the handler of exceptions that leave an event
// handler while a modal window runs, the message loop's pump, and the screen's
// monitors and forms.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/win/Font.h"
#include "platform/win/Graphics.h"

namespace plat {

using HWND = int32_t;   // window handles are 32-bit, as on the original platform
using HICON = int32_t;

class TCustomForm;
class TWinControl;

class TApplication {
public:
  using TExceptionEvent = std::function<void(const Exception&)>;

  HWND Handle() const { return handle_; }
  void SetHandle(HWND handle) { handle_ = handle; }
  HICON IconHandle() const { return iconHandle_; }
  void SetIconHandle(HICON icon) { iconHandle_ = icon; }
  const String& Title() const { return title_; }
  void SetTitle(String title) { title_ = std::move(title); }
  TFont& DefaultFont() { return defaultFont_; }

  // The owner token says who installed the handler, so that an object can
  // detach it when it goes away, but only while the handler is still its own.
  void SetOnException(TExceptionEvent handler, const void* owner = nullptr);
  const void* OnExceptionOwner() const { return onExceptionOwner_; }
  bool HasOnException() const { return static_cast<bool>(onException_); }

  // Routes an exception to the installed handler, or shows it in a message box
  // when none is installed (the platform's default display). The silent
  // exception (EAbort) is dropped: it only unwinds.
  void HandleException(const Exception& e);
  void ShowException(const Exception& e);

  // Delivers every posted message, also those posted meanwhile.
  void ProcessMessages();
  // The quit request: modal loops end as cancelled from then on.
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

private:
  HWND handle_ = 1;
  HICON iconHandle_ = 0;
  String title_ = u"Tarvos";
  TFont defaultFont_;
  TExceptionEvent onException_;
  const void* onExceptionOwner_ = nullptr;
  bool terminated_ = false;
};

struct TMonitor {
  int MonitorNum = 0;
  TRect BoundsRect;
  TRect WorkareaRect;
  bool Primary = false;
};

// The screen: its monitors (one 1920 x 1080 monitor with a 40 pixel task bar at
// the bottom unless a host or a test describes others), the forms in order of
// their last activation (the active one first) and what has the focus.
class TScreen {
public:
  TScreen();

  TFont& MenuFont() { return menuFont_; }

  int MonitorCount() const { return static_cast<int>(monitors_.size()); }
  const TMonitor& Monitors(int index) const;
  const TMonitor& PrimaryMonitor() const;
  // The first monitor is the primary one; an empty list restores the default.
  void SetMonitors(std::vector<TMonitor> monitors);
  // The monitor that holds the largest part of the rectangle, else the nearest.
  const TMonitor& MonitorFromRect(const TRect& rect) const;
  int Width() const { return PrimaryMonitor().BoundsRect.Width(); }
  int Height() const { return PrimaryMonitor().BoundsRect.Height(); }
  const TRect& WorkAreaRect() const { return PrimaryMonitor().WorkareaRect; }

  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int index) const;
  TCustomForm* ActiveForm() const { return activeForm_; }
  TWinControl* ActiveControl() const { return activeControl_; }

  // Kept up to date by the window toolkit.
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  void SetActiveForm(TCustomForm* form);
  void SetActiveControl(TWinControl* control) { activeControl_ = control; }

private:
  TFont menuFont_;
  std::vector<TMonitor> monitors_;
  std::vector<TCustomForm*> forms_;
  TCustomForm* activeForm_ = nullptr;
  TWinControl* activeControl_ = nullptr;
};

TApplication& Application();
TScreen& Screen();

// Tests only: a fresh application and screen.
void ResetApplication();

}  // namespace plat
