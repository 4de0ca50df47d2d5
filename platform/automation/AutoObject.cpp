/*
 * Helpers that raise automation errors as EOleException with the matching DISP_E code, and read
 * arguments a caller may have left out.
 */
#include "platform/automation/AutoObject.h"

namespace plat {

void RaiseAutoError(StringView text) { throw EOleException(String(text), DISP_E_EXCEPTION); }

void RaiseUnknownName(StringView name) {
  throw EOleException(u"Unknown name \"" + String(name) + u"\".", DISP_E_UNKNOWNNAME);
}

const Variant& AutoArg(TAutoArgs args, size_t index) {
  // One shared Empty value, so a left-out argument can still be returned by reference.
  static const Variant empty;
  return index < args.size() ? args[index].Value() : empty;
}

void CheckArgCount(TAutoArgs args, size_t min, size_t max) {
  if (args.size() < min || args.size() > max) throw EOleException(u"Invalid number of parameters.", DISP_E_BADPARAMCOUNT);
}

}  // namespace plat
