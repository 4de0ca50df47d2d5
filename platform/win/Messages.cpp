/*
 * Keeps every window handle's state in one process-wide map and posted messages in one
 * process-wide FIFO deque, both created on first use by function-local statics. CreateWindowHandle
 * hands out rising numbers and stores the procedure. PostMessage queues a copy for an owned
 * handle, and DispatchPostedMessage pops the oldest and passes it through SendMessage, which calls
 * the procedure at once and returns the Result it leaves. Handles without a procedure get an entry
 * lazily when their enabled or shown state is set, so the Is* queries answer for them too.
 * DisableTaskWindows returns a list that is meant to be handed back to EnableTaskWindows.
 */
#include "platform/win/Messages.h"

#include <deque>
#include <map>

#include "platform/win/Application.h"

namespace plat {

namespace {

enum class ShowState { Hidden, Normal, Minimized, Maximized };

struct Window {
  // An empty procedure marks a foreign entry. Owned tests exactly this, so DestroyWindow,
  // IsWindow, PostMessage and SendMessage treat such entries as absent.
  TWindowProcedure procedure;  // empty for a foreign window
  bool topLevel = false;
  bool enabled = true;
  ShowState show = ShowState::Hidden;
};

struct PostedMessage {
  HWND window;
  TMessage message;
};

// Handles start far above the small numbers that hosts and tests give their
// own windows, so that the two do not meet.
constexpr HWND FirstHandle = 0x00010000;

std::map<HWND, Window>& Windows() {
  static std::map<HWND, Window> windows;
  return windows;
}

std::deque<PostedMessage>& Queue() {
  static std::deque<PostedMessage> queue;
  return queue;
}

// Counts up from FirstHandle. CreateWindowHandle increments before use, so the first handle given
// out is FirstHandle + 1.
HWND& LastHandle() {
  static HWND last = FirstHandle;
  return last;
}

Window* Find(HWND window) {
  auto found = Windows().find(window);
  return found == Windows().end() ? nullptr : &found->second;
}

bool Owned(const Window* entry) { return entry != nullptr && static_cast<bool>(entry->procedure); }

// A handle that no procedure owns comes to life, shown and enabled, the first
// time its state is set or read: it belongs to someone outside the toolkit.
Window& Entry(HWND window) {
  // try_emplace leaves an existing entry untouched; only a freshly added foreign entry is switched
  // from the default Hidden to Normal.
  auto [found, added] = Windows().try_emplace(window);
  if (added) found->second.show = ShowState::Normal;
  return found->second;
}

// An unknown handle reads as shown and normal, as Entry would create it, without adding it to the
// map.
ShowState StateOf(HWND window) {
  const Window* entry = Find(window);
  return entry == nullptr ? ShowState::Normal : entry->show;
}

// Commands not listed here, such as SW_SHOW (5), keep a minimized or maximized state and turn
// Hidden into Normal: a hidden window shown with 5 becomes Normal, while a minimized one stays
// Minimized.
ShowState ShowStateFor(int command, ShowState current) {
  switch (command) {
    case SW_HIDE: return ShowState::Hidden;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: return ShowState::Minimized;
    case SW_SHOWMAXIMIZED: return ShowState::Maximized;
    case SW_SHOWNORMAL:
    case SW_RESTORE: return ShowState::Normal;
    default: return current == ShowState::Hidden ? ShowState::Normal : current;
  }
}

}  // namespace

HWND CreateWindowHandle(TWindowProcedure procedure, bool topLevel) {
  HWND& last = LastHandle();
  // Skips numbers already in the map, including foreign entries that Entry created, and also the
  // application's handle, so a new handle never aliases either.
  do ++last;
  while (Windows().count(last) != 0 || last == Application().Handle());
  // Owned windows start hidden, unlike foreign entries, which start shown.
  Windows()[last] = Window{std::move(procedure), topLevel, true, ShowState::Hidden};
  return last;
}

bool DestroyWindow(HWND window) {
  // Foreign entries are not removed here; only ResetMessageQueue drops them.
  if (!Owned(Find(window))) return false;
  Windows().erase(window);
  return true;
}

bool IsWindow(HWND window) { return Owned(Find(window)); }

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(window)) return false;
  Queue().push_back(PostedMessage{window, TMessage{message, wParam, lParam, 0}});
  return true;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const Window* entry = Find(window);
  if (!Owned(entry)) return 0;
  // A copy, because the procedure may destroy its own window.
  const TWindowProcedure procedure = entry->procedure;
  TMessage delivered{message, wParam, lParam, 0};
  procedure(delivered);
  return delivered.Result;
}

bool DispatchPostedMessage() {
  if (Queue().empty()) return false;
  // Copied and popped before delivery. A message whose window was destroyed after posting still
  // reaches SendMessage and is dropped there, because the handle is no longer owned.
  const PostedMessage posted = Queue().front();
  Queue().pop_front();
  SendMessage(posted.window, posted.message.Msg, posted.message.WParam, posted.message.LParam);
  return true;
}

bool HasPostedMessages() { return !Queue().empty(); }

bool EnableWindow(HWND window, bool enable) {
  // For an unknown handle this first creates a foreign entry, shown and enabled. The result is
  // true only when the window was disabled beforehand.
  Window& entry = Entry(window);
  const bool wasDisabled = !entry.enabled;
  entry.enabled = enable;
  return wasDisabled;
}

bool IsWindowEnabled(HWND window) {
  const Window* entry = Find(window);
  // Unknown handles count as enabled.
  return entry == nullptr || entry->enabled;
}

bool ShowWindow(HWND window, int command) {
  Window& entry = Entry(window);
  const bool wasVisible = entry.show != ShowState::Hidden;
  entry.show = ShowStateFor(command, entry.show);
  return wasVisible;
}

bool IsWindowVisible(HWND window) { return StateOf(window) != ShowState::Hidden; }
bool IsIconic(HWND window) { return StateOf(window) == ShowState::Minimized; }
bool IsZoomed(HWND window) { return StateOf(window) == ShowState::Maximized; }

TTaskWindowList DisableTaskWindows(HWND activeWindow) {
  TTaskWindowList disabled;
  const HWND application = Application().Handle();
  // The application handle is tested on its own because it is foreign, and the loop below takes
  // only owned top-level windows. It is listed only when it is nonzero, is not the active window,
  // and is enabled and visible.
  if (application != 0 && application != activeWindow && !IsWindow(application) &&
      IsWindowEnabled(application) && IsWindowVisible(application))
    disabled.push_back(application);
  for (const auto& [handle, entry] : Windows())
    if (Owned(&entry) && entry.topLevel && handle != activeWindow && entry.enabled &&
        entry.show != ShowState::Hidden)
      disabled.push_back(handle);
  // Only windows that were enabled enter the list, so EnableTaskWindows re-enables exactly those
  // and leaves windows that were already disabled alone.
  for (HWND window : disabled) EnableWindow(window, false);
  return disabled;
}

void EnableTaskWindows(const TTaskWindowList& windows) {
  for (HWND window : windows)
    if (Find(window) != nullptr) EnableWindow(window, true);
}

void ResetMessageQueue() {
  Queue().clear();
  // Owned windows stay; only pending messages and foreign state entries are forgotten.
  std::erase_if(Windows(), [](const auto& item) { return !Owned(&item.second); });
}

}  // namespace plat
