#include "platform/win/Shell.h"

#include <utility>

namespace plat {

namespace {

// What ShellExecute gives back for a request that was carried out: any
// value above the error codes.
constexpr HINSTANCE kOpened = 42;

ShellExecuteHandler& Handler() {
  static ShellExecuteHandler handler;
  return handler;
}

}  // namespace

void SetShellExecuteHandler(ShellExecuteHandler handler) { Handler() = std::move(handler); }

HINSTANCE ShellExecute(const ShellExecuteRequest& request) {
  if (!Handler() || !Handler()(request)) return SE_ERR_NOASSOC;
  return kOpened;
}

}  // namespace plat
