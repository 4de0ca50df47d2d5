/*
 * Keeps each exception's 16-bit message beside a UTF-8 copy for what(), rebuilt whenever the
 * message changes.
 */
#include "platform/core/Exception.h"

#include <utility>

namespace plat {

Exception::Exception(String message) { SetMessage(std::move(message)); }

void Exception::SetMessage(String message) {
  message_ = std::move(message);
  utf8_ = ToUtf8(message_);
}

EOleException::EOleException(String message, int32_t errorCode)
    : Exception(std::move(message)), errorCode_(errorCode) {}

}  // namespace plat
