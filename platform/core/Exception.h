// The platform's exception hierarchy. Every exception carries a 16-bit message,
// as the original platform's exceptions do; what() gives it as UTF-8.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/core/String.h"

namespace plat {

class Exception : public std::exception {
public:
  explicit Exception(String message);
  const String& Message() const { return message_; }
  void SetMessage(String message);
  const char* what() const noexcept override { return utf8_.c_str(); }

private:
  String message_;
  std::string utf8_;
};

// A text that is not a number, date or other value of the type asked for.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Stand-in for the platform's hardware and system faults (access violation and
// the like); callers that must treat them apart catch this class.
class EExternal : public Exception {
public:
  using Exception::Exception;
};

// Raised on the calling side of a failed COM call; carries the failure code and
// the callee's error text.
class EOleException : public Exception {
public:
  EOleException(String message, int32_t errorCode);
  int32_t ErrorCode() const { return errorCode_; }

private:
  int32_t errorCode_;
};

// An index outside the range of a list or an array ("Range check error").
class ERangeError : public Exception {
public:
  using Exception::Exception;
};

// The silent exception that only unwinds (the platform's Abort).
class EAbort : public Exception {
public:
  using Exception::Exception;
};

}  // namespace plat
