/*
 * Converts and compares the values a Variant holds. Its value_ is a std::variant with one
 * alternative per type code. VarType and CannotConvert look up value_.index() in tables kept in
 * the alternatives' order. The As* readers go through two routes: ToInt64 for whole targets and
 * TryToDouble for floating and date targets. CannotConvert raises EVariantError naming both types.
 * Text is parsed by the platform's integer, float and date readers, so results follow the current
 * FormatSettings. operator== settles Null and Empty first, then text, whole numbers and last
 * doubles.
 */
#include "platform/core/Variant.h"

#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

#include "platform/core/FloatText.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"

namespace plat {

namespace {

// Merges the lambdas into one callable, so std::visit picks the overload that fits each
// alternative.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang before 17).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// A Single carries about 7 significant digits; more would show its binary noise.
constexpr int kSinglePrecision = 7;

// Rounds half to even, as the platform's variant conversions round.
std::optional<int64_t> RoundToInt64(double value) {
  // In the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
  double rounded = std::nearbyint(value);
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // The negated form also rejects NaN, since every comparison with it is false. 2^63 itself is
  // excluded because the largest int64 is 2^63 - 1.
  if (!(rounded >= -kLimit && rounded < kLimit)) return std::nullopt;
  return static_cast<int64_t>(rounded);
}

// SameText ignores ASCII case, so "TRUE" and "true" count.
bool IsTrueText(StringView text) { return SameText(text, u"True"); }
bool IsFalseText(StringView text) { return SameText(text, u"False"); }

}  // namespace

TVarType Variant::VarType() const {
  // The entries must follow the order of Value's alternatives, because index() selects them.
  static constexpr std::array<TVarType, std::variant_size_v<Value>> kCodes = {
      varEmpty, varNull, varSmallint, varInteger, varSingle, varDouble,
      varDate,  varOleStr, varBoolean, varByte,   varInt64};
  return kCodes[value_.index()];
}

void Variant::CannotConvert(const char16_t* target) const {
  static constexpr std::array<const char16_t*, std::variant_size_v<Value>> kNames = {
      u"Empty", u"Null", u"Smallint", u"Integer", u"Single", u"Double",
      u"Date",  u"String", u"Boolean", u"Byte",   u"Int64"};
  throw EVariantError(String(u"Could not convert variant of type (") + kNames[value_.index()] +
                      u") into type (" + target + u")");
}

int64_t Variant::ToInt64(const char16_t* target) const {
  // A double that is NaN or beyond the int64 range raises with the target's name.
  auto rounded = [&](double value) -> int64_t {
    std::optional<int64_t> result = RoundToInt64(value);
    if (!result) CannotConvert(target);
    return *result;
  };
  return std::visit(
      Overloaded{
          [](std::monostate) -> int64_t { return 0; },
          [&](NullValue) -> int64_t { CannotConvert(target); },
          [](bool value) -> int64_t { return value ? -1 : 0; },
          [](std::integral auto value) -> int64_t { return value; },
          [&](std::floating_point auto value) -> int64_t { return rounded(value); },
          [&](DateValue date) -> int64_t { return rounded(date.value); },
          [&](const String& text) -> int64_t {
            int64_t integer = 0;
            double number = 0;
            // Integer syntax is tried first, so "$FF" and large int64 texts convert exactly. A
            // float text is then rounded: "2,5" with the Czech separator gives 2.
            if (TryStrToInt64(text, integer)) return integer;
            if (TryStrToFloat(text, number)) return rounded(number);
            CannotConvert(target);
          },
      },
      value_);
}

// Empty reads as 0 and Null fails. textAsDate picks the date reader over the float reader for text
// only.
bool Variant::TryToDouble(bool textAsDate, double& number) const {
  return std::visit(
      Overloaded{
          [&](std::monostate) { number = 0; return true; },
          [](NullValue) { return false; },
          [&](bool value) { number = value ? -1 : 0; return true; },
          [&](std::integral auto value) { number = static_cast<double>(value); return true; },
          [&](std::floating_point auto value) { number = value; return true; },
          [&](DateValue date) { number = date.value; return true; },
          [&](const String& text) { return textAsDate ? TryStrToDate(text, number) : TryStrToFloat(text, number); },
      },
      value_);
}

double Variant::ToDouble(const char16_t* target, bool textAsDate) const {
  double number = 0;
  if (!TryToDouble(textAsDate, number)) CannotConvert(target);
  return number;
}

int32_t Variant::AsInteger() const {
  int64_t value = ToInt64(u"Integer");
  // The range check comes after the int64 conversion, so 3000000000 in any numeric form raises for
  // Integer.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    CannotConvert(u"Integer");
  }
  return static_cast<int32_t>(value);
}

int64_t Variant::AsInt64() const { return ToInt64(u"Int64"); }

double Variant::AsDouble() const { return ToDouble(u"Double", false); }

// Text is read as a date here, while numbers are taken as the day count they hold.
TDateTime Variant::AsDateTime() const { return ToDouble(u"Date", true); }

bool Variant::TryAsDouble(double& value) const { return TryToDouble(false, value); }

bool Variant::TryAsDateTime(TDateTime& value) const { return TryToDouble(true, value); }

bool Variant::AsBoolean() const {
  // Text may name the value ("True" or "False") or hold a number, any nonzero one meaning true.
  // Any other text raises.
  if (const String* text = std::get_if<String>(&value_)) {
    double number = 0;
    if (IsTrueText(*text)) return true;
    if (IsFalseText(*text)) return false;
    if (!TryStrToFloat(*text, number)) CannotConvert(u"Boolean");
    return number != 0;
  }
  // Other kinds go through the double: Empty gives false and Null raises.
  return ToDouble(u"Boolean", false) != 0;
}

String Variant::AsString() const {
  return std::visit(
      Overloaded{
          [](std::monostate) -> String { return {}; },
          [&](NullValue) -> String { CannotConvert(u"String"); },
          [](bool value) -> String { return value ? u"True" : u"False"; },
          [](std::integral auto value) -> String { return IntToStr(value); },
          [](float value) -> String {
            // A Single is shown with 7 significant digits, in general format, with the current
            // settings.
            return FloatToText(value, ffGeneral, kSinglePrecision, 0, FormatSettings());
          },
          [](double value) -> String { return FloatToStr(value); },
          [](DateValue date) -> String { return DateTimeToStr(date.value); },
          [](const String& text) -> String { return text; },
      },
      value_);
}

// Boolean counts as whole, so a bool against an integer is compared as -1 or 0 in int64.
bool Variant::IsWholeNumber() const {
  switch (VarType()) {
    case varBoolean:
    case varByte:
    case varSmallint:
    case varInteger:
    case varInt64:
      return true;
    default:
      return false;
  }
}

bool operator==(const Variant& a, const Variant& b) {
  // Null equals only Null, and never raises.
  if (VarIsNull(a) || VarIsNull(b)) return VarIsNull(a) && VarIsNull(b);
  // Empty takes the other side's kind: '' opposite a text, 0 opposite anything else.
  if (VarIsEmpty(a) || VarIsEmpty(b)) {
    if (VarIsEmpty(a) && VarIsEmpty(b)) return true;
    const Variant& other = VarIsEmpty(a) ? b : a;
    // Empty equals "" and 0, but not "0", because a text is compared with '' as text.
    return other == (other.IsText() ? Variant(u"") : Variant(0));
  }
  // Two texts are compared unit by unit, case included.
  if (a.IsText() && b.IsText()) return std::get<String>(a.value_) == std::get<String>(b.value_);
  if (a.IsText() || b.IsText()) {
    const Variant& text = a.IsText() ? a : b;
    const Variant& other = a.IsText() ? b : a;
    try {
      // The text is parsed to the other side's kind. "1,5" equals 1.5 under Czech settings. A text
      // that cannot be read, such as "True" against 1, raises inside, and that is taken as
      // inequality.
      return std::holds_alternative<bool>(other.value_) ? text.AsBoolean() == other.AsBoolean()
                                                        : text.AsDouble() == other.AsDouble();
    } catch (const EVariantError&) {
      return false;
    }
  }
  // Comparing whole numbers in int64 keeps values above 2^53 exact, which doubles could not hold.
  if (a.IsWholeNumber() && b.IsWholeNumber()) return a.AsInt64() == b.AsInt64();
  // Every other pair is compared as doubles, so a date compares by its day value.
  return a.AsDouble() == b.AsDouble();
}

// The NullValue alternative is named with in_place_type to choose it explicitly.
Variant Null() { return Variant(Variant::Value(std::in_place_type<Variant::NullValue>)); }

Variant Unassigned() { return Variant(); }

Variant VarFromDateTime(TDateTime value) {
  return Variant(Variant::Value(Variant::DateValue{value}));
}

bool VarIsNull(const Variant& value) { return value.VarType() == varNull; }

bool VarIsEmpty(const Variant& value) { return value.VarType() == varEmpty; }

bool VarIsClear(const Variant& value) { return VarIsEmpty(value); }

// Null becomes '' here, where AsString would raise.
String VarToStr(const Variant& value) { return VarIsNull(value) ? String() : value.AsString(); }

}  // namespace plat
