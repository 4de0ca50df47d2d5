/*
 * Implements both ends of an exception crossing the binary boundary. HandleSafeCallException
 * rethrows the active exception to get its text and stores it as error information; OleCheck takes
 * that information back out, or falls back to naming the hexadecimal code.
 */
#include "platform/com/Safecall.h"

#include <cstdio>
#include <exception>

#include "platform/com/OleAuto.h"
#include "platform/core/Exception.h"

namespace plat {

namespace {

String TextOfCurrentException() {
  try {
    // Rethrowing is how the active exception is classified, which is why this must run inside a
    // catch handler.
    throw;
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return FromUtf8(e.what());
  } catch (...) {
    return u"An exception of an unknown type was raised";
  }
}

String TextOfCode(HRESULT result) {
  char code[11];
  // "0x", eight digits and a terminator fill the eleven characters.
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(result));
  return u"The call failed with error code " + FromUtf8(code);
}

String ErrorTextOf(HRESULT result) {
  ComPtr<IErrorInfo> info;
  WideString description;
  // GetErrorInfo also empties the slot; only S_OK guarantees a non-null object, and an empty
  // description falls back to the code.
  if (GetErrorInfo(0, info.OutParam()) == S_OK && SUCCEEDED(info->GetDescription(description.OutParam())) &&
      description.Length() > 0) {
    return description.ToString();
  }
  return TextOfCode(result);
}

}  // namespace

HRESULT HandleSafeCallException() noexcept {
  try {
    // The temporary ComPtr lives to the end of the statement, so the pointer is valid during
    // SetErrorInfo.
    SetErrorInfo(0, CreateErrorInfo(TextOfCurrentException()).Get());
  } catch (...) {
    // Out of memory for the text: the caller still gets the failure code.
    SetErrorInfo(0, nullptr);
  }
  // Every exception maps to the same code; only the stored text tells them apart.
  return E_UNEXPECTED;
}

void OleCheck(HRESULT result) {
  if (FAILED(result)) throw EOleException(ErrorTextOf(result), result);
}

}  // namespace plat
