// Message boxes of the window system. There is no screen: a host or a test
// installs an answerer that sees every box and chooses the button; with none
// installed the box answers with its default button.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/String.h"

namespace plat {

using HWND = int32_t;

constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_RETRYCANCEL = 0x5;
constexpr uint32_t MB_ICONSTOP = 0x10;
constexpr uint32_t MB_ICONERROR = MB_ICONSTOP;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONWARNING = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
constexpr uint32_t MB_DEFBUTTON1 = 0x000;
constexpr uint32_t MB_DEFBUTTON2 = 0x100;
constexpr uint32_t MB_DEFBUTTON3 = 0x200;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
  HWND Owner;
  String Text;
  String Caption;
  uint32_t Flags;
};

// Returns the chosen button; the answerer may return DefaultMessageBoxButton(request).
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
int DefaultMessageBoxButton(uint32_t flags);
int MessageBox(HWND owner, const String& text, const String& caption, uint32_t flags);

}  // namespace plat
