// The two sides of a call across the binary boundary. The callee runs its body
// inside SafeCall, which turns any exception into a failure code with the
// exception's text as error information; the caller passes the code to
// OleCheck, which turns a failure back into an exception with that text.
#pragma once

#include <utility>

#include "platform/com/ComTypes.h"
#include "platform/com/ErrorInfo.h"

namespace plat {

// The failure code of a call whose body raised the exception being handled;
// stores that exception's text as this thread's error information. Call it
// only from inside a catch handler.
HRESULT HandleSafeCallException() noexcept;

template <class F>
HRESULT SafeCall(F&& body) noexcept {
  try {
    std::forward<F>(body)();
  } catch (...) {
    return HandleSafeCallException();
  }
  // A caller must not find the text of some earlier failure after a success.
  SetErrorInfo(0, nullptr);
  return S_OK;
}

// Raises EOleException for a failure code, with the callee's error text when
// it left one, else with a text that names the code.
void OleCheck(HRESULT result);

}  // namespace plat
