/*
 * Keeps the window-update lock, the cursor position and an overridable command line in file-level
 * globals, and finds a module's file through the dynamic loader. The command line is read from
 * /proc/self/cmdline on the first ParamCount or ParamStr call and cached until ResetCommandLine.
 * SetCommandLine replaces the cache outright.
 */
#include "platform/win/Windows.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace plat {

namespace {

HWND gLockedWindow = 0;
TPoint gCursorPos;
std::optional<std::vector<String>> gCommandLine;

std::vector<String> ReadProcessCommandLine() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<String> arguments;
  std::string::size_type start = 0;
  while (start < raw.size()) {
    // Each argument in /proc/self/cmdline ends with a NUL, and a last argument without one still
    // counts. For "prog\0-x\0" this yields "prog" and "-x"; an empty or unreadable file yields no
    // arguments.
    const auto end = raw.find('\0', start);
    const auto stop = end == std::string::npos ? raw.size() : end;
    arguments.push_back(FromUtf8(std::string_view(raw).substr(start, stop - start)));
    start = stop + 1;
  }
  return arguments;
}

const std::vector<String>& CommandLine() {
  if (!gCommandLine) gCommandLine = ReadProcessCommandLine();
  return *gCommandLine;
}

}  // namespace

bool LockWindowUpdate(HWND window) {
  gLockedWindow = window;
  return true;
}

HWND LockedWindow() { return gLockedWindow; }

bool GetCursorPos(TPoint& point) {
  point = gCursorPos;
  return true;
}

bool SetCursorPos(int32_t x, int32_t y) {
  gCursorPos = TPoint{x, y};
  return true;
}

int ParamCount() {
  const auto& arguments = CommandLine();
  // An empty argument list gives 0 rather than -1.
  return arguments.empty() ? 0 : static_cast<int>(arguments.size()) - 1;
}

String ParamStr(int index) {
  const auto& arguments = CommandLine();
  // An out-of-range index, negative ones included, gives an empty string instead of failing.
  if (index < 0 || index >= static_cast<int>(arguments.size())) return String();
  return arguments[static_cast<size_t>(index)];
}

void SetCommandLine(std::vector<String> arguments) { gCommandLine = std::move(arguments); }

void ResetCommandLine() { gCommandLine.reset(); }

String GetModuleFileName(const void* addressInModule) {
  Dl_info info{};
  if (dladdr(addressInModule, &info) == 0 || info.dli_fname == nullptr) return String();
  // The loader records the path as it was asked for, which may be relative.
  std::error_code error;
  // The error_code overload is used so that a failure falls back to the loader's path as given,
  // instead of throwing.
  const auto full = std::filesystem::absolute(info.dli_fname, error);
  return FromUtf8(error ? std::string(info.dli_fname) : full.lexically_normal().string());
}

}  // namespace plat
