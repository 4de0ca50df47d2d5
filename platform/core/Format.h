// The platform's Format: a format text with specifiers filled from a list of
// arguments. Specifiers: %s %d %u %x %f %e %g %n %m %p and %%, each with an
// optional index ("%1:s"), left justification ("-"), width and precision, where
// width, precision and index may be "*" to take them from an integer argument.
// An index moves the argument position: plain specifiers after "%1:s" go on
// with the argument after it. A specifier that does not fit its argument, or a
// missing argument, raises EConvertError.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/core/String.h"

namespace plat {

// One argument of Format. Texts are held by reference: an argument lives as
// long as the Format call it is written in.
class FormatArg {
public:
  enum class Kind { Int32, Int64, UInt64, Float, Text, Pointer };

  FormatArg(int value) : kind_(Kind::Int32), int_(value) {}
  FormatArg(unsigned value) : kind_(Kind::Int64), int_(value) {}
  FormatArg(long value) : kind_(Kind::Int64), int_(value) {}
  FormatArg(long long value) : kind_(Kind::Int64), int_(value) {}
  FormatArg(unsigned long value) : kind_(Kind::UInt64), uint_(value) {}
  FormatArg(unsigned long long value) : kind_(Kind::UInt64), uint_(value) {}
  FormatArg(double value) : kind_(Kind::Float), float_(value) {}
  FormatArg(const char16_t* text)
      : kind_(Kind::Text), int_(0), text_(text ? StringView(text) : StringView()) {}
  FormatArg(const String& text) : kind_(Kind::Text), int_(0), text_(text) {}
  FormatArg(StringView text) : kind_(Kind::Text), int_(0), text_(text) {}
  FormatArg(const void* pointer) : kind_(Kind::Pointer), pointer_(pointer) {}

  // Kept out on purpose: they would silently turn into a number or a pointer.
  FormatArg(bool) = delete;
  FormatArg(char) = delete;
  FormatArg(char16_t) = delete;
  FormatArg(const char*) = delete;

  Kind kind() const { return kind_; }
  int64_t Int() const { return int_; }
  uint64_t UInt() const { return uint_; }
  double Float() const { return float_; }
  StringView Text() const { return text_; }
  const void* Pointer() const { return pointer_; }

private:
  Kind kind_;
  union {
    int64_t int_;
    uint64_t uint_;
    double float_;
    const void* pointer_;
  };
  StringView text_;
};

String Format(StringView format, std::initializer_list<FormatArg> args);

}  // namespace plat
