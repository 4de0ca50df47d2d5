// Small window-system services: the window-update lock, the mouse cursor's
// position, the process's command line and the file a loaded module came from.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "platform/win/Graphics.h"

namespace plat {

using HWND = int32_t;

// Locks drawing of one window (0 releases the lock); the locked window is
// observable, as nothing is drawn here.
bool LockWindowUpdate(HWND window);
HWND LockedWindow();

// The mouse cursor's position on the screen; a host or a test moves it.
bool GetCursorPos(TPoint& point);
bool SetCursorPos(int32_t x, int32_t y);

// The host process's parameters: ParamStr(0) is the program, 1..ParamCount the
// parameters. Read from the process unless a host or a test sets them.
int ParamCount();
String ParamStr(int index);
void SetCommandLine(std::vector<String> arguments);
void ResetCommandLine();

// The full path of the shared object or program that holds the address.
String GetModuleFileName(const void* addressInModule);

}  // namespace plat
