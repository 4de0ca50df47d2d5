// The process-wide application object and screen: the handles a host's plug-ins
// adopt, the default fonts, and the handler of exceptions that leave an event
// handler while a modal window runs.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Exception.h"
#include "platform/win/Font.h"

namespace plat {

using HWND = int32_t;   // window handles are 32-bit, as on the original platform
using HICON = int32_t;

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
  // when none is installed (the platform's default display).
  void HandleException(const Exception& e);
  void ShowException(const Exception& e);

private:
  HWND handle_ = 1;
  HICON iconHandle_ = 0;
  String title_ = u"Tarvos";
  TFont defaultFont_;
  TExceptionEvent onException_;
  const void* onExceptionOwner_ = nullptr;
};

class TScreen {
public:
  TFont& MenuFont() { return menuFont_; }

private:
  TFont menuFont_;
};

TApplication& Application();
TScreen& Screen();

// Tests only: a fresh application and screen.
void ResetApplication();

}  // namespace plat
