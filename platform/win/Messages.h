// Window handles and the thread's message queue. Every window and control of
// the toolkit gets a handle with a window procedure; messages posted to it wait
// in one queue until the application's message loop delivers them. A handle
// that no procedure owns (the host's main window that the application adopted)
// still keeps its enabled and shown state, so that what is done to it can be
// observed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace plat {

using HWND = int32_t;
using UINT = uint32_t;
using WPARAM = uint32_t;  // 32-bit message parameters, as on the original platform
using LPARAM = int32_t;
using LRESULT = int32_t;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_USER = 0x0400;

// WM_SYSCOMMAND commands; the low four bits of the command are the system's own.
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

using TWindowProcedure = std::function<void(TMessage& message)>;

// A new window, hidden and enabled. Top-level windows take part in
// DisableTaskWindows; child windows (controls) do not.
HWND CreateWindowHandle(TWindowProcedure procedure, bool topLevel);
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);

// Queues the message for the window; false when no procedure owns the handle.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure at once; 0 for a handle without one.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Delivers the oldest posted message; false when the queue is empty. A message
// whose window was destroyed meanwhile is dropped.
bool DispatchPostedMessage();
bool HasPostedMessages();

// Returns true when the window was disabled before.
bool EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);
// Returns true when the window was visible before.
bool ShowWindow(HWND window, int command);
bool IsWindowVisible(HWND window);
bool IsIconic(HWND window);
bool IsZoomed(HWND window);

// Disables every visible and enabled top-level window but `activeWindow`, the
// application's window included, and returns them so that they can be enabled
// again; what a modal window or a progress window does while it is shown.
using TTaskWindowList = std::vector<HWND>;
TTaskWindowList DisableTaskWindows(HWND activeWindow);
void EnableTaskWindows(const TTaskWindowList& windows);

// Tests only: empties the queue and forgets the states of foreign windows.
void ResetMessageQueue();

}  // namespace plat
