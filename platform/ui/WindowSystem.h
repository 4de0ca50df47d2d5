// The process-wide state of the window system as one whole, and the requests
// of the module that only a screen would carry out.
#pragma once

#include <functional>

#include "platform/win/Messages.h"

namespace plat {

// Asks for the window to be brought to the front and given the input. With
// no screen the window system records the request (ForegroundWindow) and
// tells the observer that a host installed, as the quit request is recorded
// for a host to see. False for a handle that is no window.
bool SetForegroundWindow(HWND window);
// The window last brought to the foreground; 0 while none was.
HWND ForegroundWindow();
using TForegroundObserver = std::function<void(HWND window)>;
void SetForegroundObserver(TForegroundObserver observer);

// Tests only: a fresh application and screen, an empty message queue and
// clipboard, no window user, no message box, file dialog or folder browser
// answerer, no foreground window or observer and the mouse cursor at the
// origin.
void ResetWindowSystem();

}  // namespace plat
