/*
 * Runs a handler and passes any Exception, or a std::exception wrapped as one, to the application;
 * the result tells whether the handler finished.
 */
#include "platform/ui/Dispatch.h"

#include <exception>

#include "platform/core/Exception.h"
#include "platform/win/Application.h"

namespace plat {

bool DeliverGuarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const Exception& e) {
    Application().HandleException(e);
  } catch (const std::exception& e) {
    Application().HandleException(Exception(FromUtf8(e.what())));
  }
  return false;
}

}  // namespace plat
