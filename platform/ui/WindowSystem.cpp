/*
 * Records the foreground window and its observer in one function-local static. Reset restores
 * every piece of process-wide window-system state for tests by calling each module's reset or
 * uninstall routine in turn.
 */
#include "platform/ui/WindowSystem.h"

#include <utility>

#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "platform/win/Clipboard.h"
#include "platform/win/FolderBrowser.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Windows.h"

namespace plat {

namespace {

// Window stays 0 until a request succeeds; Observer may be empty.
struct TForeground {
  HWND Window = 0;
  TForegroundObserver Observer;
};

TForeground& Foreground() {
  static TForeground foreground;
  return foreground;
}

}  // namespace

// An invalid handle changes nothing and calls no observer. A valid one is recorded before the
// observer runs, so the observer already reads it from ForegroundWindow.
bool SetForegroundWindow(HWND window) {
  if (!IsWindow(window)) return false;
  Foreground().Window = window;
  if (Foreground().Observer) Foreground().Observer(window);
  return true;
}

HWND ForegroundWindow() { return Foreground().Window; }

void SetForegroundObserver(TForegroundObserver observer) { Foreground().Observer = std::move(observer); }

void ResetWindowSystem() {
  ResetApplication();
  ResetMessageQueue();
  ResetClipboard();
  SetWindowUser(nullptr);
  SetMessageBoxAnswerer(nullptr);
  SetFileDialogAnswerer(nullptr);
  SetFolderBrowserAnswerer(nullptr);
  SetCursorPos(0, 0);
  // Assigning a default-constructed value clears the window and the observer in one step.
  Foreground() = TForeground{};
}

}  // namespace plat
