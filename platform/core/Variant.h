// The platform's Variant: a value of one of a few kinds, converted on demand
// the way the platform converts. Empty (never assigned) and Null (an SQL NULL)
// are kept apart: Empty reads as 0, '' or False, Null refuses to be read as
// anything but Null.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

#include "platform/core/DateTime.h"
#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {

// The kind of a Variant; the numbers are the COM runtime's VT_ codes, so a
// Variant becomes a VARIANT by a switch.
using TVarType = uint16_t;
constexpr TVarType varEmpty = 0;
constexpr TVarType varNull = 1;
constexpr TVarType varSmallint = 2;
constexpr TVarType varInteger = 3;
constexpr TVarType varSingle = 4;
constexpr TVarType varDouble = 5;
constexpr TVarType varDate = 7;
constexpr TVarType varOleStr = 8;
constexpr TVarType varBoolean = 11;
constexpr TVarType varByte = 17;
constexpr TVarType varInt64 = 20;

// A Variant that cannot be read as the type asked for, e.g.
// "Could not convert variant of type (Null) into type (Integer)".
class EVariantError : public Exception {
public:
  using Exception::Exception;
};

class Variant {
public:
  Variant() = default;
  Variant(bool value) : value_(value) {}
  Variant(int16_t value) : value_(value) {}
  Variant(int32_t value) : value_(value) {}
  Variant(int64_t value) : value_(value) {}
  Variant(uint8_t value) : value_(value) {}
  Variant(float value) : value_(value) {}
  Variant(double value) : value_(value) {}
  Variant(String value) : value_(std::move(value)) {}
  Variant(StringView value) : value_(String(value)) {}
  Variant(const char16_t* value) : value_(String(value)) {}

  // Kept out on purpose: a pointer would become a Boolean, a character a number.
  Variant(const void*) = delete;
  Variant(const char*) = delete;
  Variant(char16_t) = delete;

  TVarType VarType() const;

  // Strings are read with StrToInt and StrToFloat (an integer from a decimal
  // text is rounded to even), "True"/"False" in any case as Booleans; True is
  // -1 as a number and "True" as a text; numbers are written with IntToStr and
  // FloatToStr, dates with DateTimeToStr. A value out of the target's range
  // raises EVariantError as Null does.
  int32_t AsInteger() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  bool AsBoolean() const;
  String AsString() const;
  TDateTime AsDateTime() const;
  // The same conversions as a question: false, with `value` unspecified,
  // where the As... form raises.
  bool TryAsDouble(double& value) const;
  bool TryAsDateTime(TDateTime& value) const;

  // Null equals only Null; Empty equals Empty, '', 0 and False; a text and a
  // number are equal when the text reads as that number; texts compare
  // exactly, numbers by value.
  friend bool operator==(const Variant& a, const Variant& b);

private:
  struct NullValue {};
  struct DateValue {
    TDateTime value;
  };
  // In the order of their VT_ codes.
  using Value = std::variant<std::monostate, NullValue, int16_t, int32_t, float, double, DateValue,
                             String, bool, uint8_t, int64_t>;

  explicit Variant(Value value) : value_(std::move(value)) {}
  friend Variant Null();
  friend Variant VarFromDateTime(TDateTime value);

  [[noreturn]] void CannotConvert(const char16_t* target) const;
  int64_t ToInt64(const char16_t* target) const;
  double ToDouble(const char16_t* target, bool textAsDate) const;
  bool TryToDouble(bool textAsDate, double& number) const;
  bool IsText() const { return std::holds_alternative<String>(value_); }
  bool IsWholeNumber() const;

  Value value_;
};

Variant Null();
Variant Unassigned();
Variant VarFromDateTime(TDateTime value);

bool VarIsNull(const Variant& value);
bool VarIsEmpty(const Variant& value);
// Not assigned: the same as VarIsEmpty for the kinds a Variant holds here.
bool VarIsClear(const Variant& value);
// The text of the value, '' for Null.
String VarToStr(const Variant& value);

}  // namespace plat
