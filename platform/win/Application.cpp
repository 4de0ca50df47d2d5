#include "platform/win/Application.h"

#include <memory>

#include "platform/win/MessageBox.h"

namespace plat {

namespace {
std::unique_ptr<TApplication> gApplication;
std::unique_ptr<TScreen> gScreen;
}  // namespace

void TApplication::SetOnException(TExceptionEvent handler, const void* owner) {
  onException_ = std::move(handler);
  onExceptionOwner_ = onException_ ? owner : nullptr;
}

void TApplication::HandleException(const Exception& e) {
  if (onException_) {
    onException_(e);
    return;
  }
  ShowException(e);
}

void TApplication::ShowException(const Exception& e) {
  MessageBox(handle_, e.Message(), title_, MB_OK | MB_ICONSTOP);
}

TApplication& Application() {
  if (!gApplication) gApplication = std::make_unique<TApplication>();
  return *gApplication;
}

TScreen& Screen() {
  if (!gScreen) gScreen = std::make_unique<TScreen>();
  return *gScreen;
}

void ResetApplication() {
  gApplication.reset();
  gScreen.reset();
}

}  // namespace plat
