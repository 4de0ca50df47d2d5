#include <charconv>
#include <iterator>
#include <limits>
#include <type_traits>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

namespace plat {

namespace {

int DigitValue(char16_t c, unsigned base) {
  int value = -1;
  if (c >= u'0' && c <= u'9') value = c - u'0';
  if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
  if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
  return value < static_cast<int>(base) ? value : -1;
}

// Reads the magnitude of the number in text[pos..] up to `limit`; false when
// there is no digit, anything after the digits, or the limit is exceeded.
bool ReadMagnitude(StringView text, size_t pos, unsigned base, uint64_t limit, uint64_t& value) {
  value = 0;
  if (pos >= text.size()) return false;
  for (; pos < text.size(); ++pos) {
    int digit = DigitValue(text[pos], base);
    if (digit < 0 || value > (limit - digit) / base) return false;
    value = value * base + digit;
  }
  return true;
}

template <typename T>
bool ParseInteger(StringView text, T& result) {
  using Unsigned = std::make_unsigned_t<T>;
  size_t pos = 0;
  while (pos < text.size() && text[pos] == u' ') ++pos;
  bool negative = pos < text.size() && text[pos] == u'-';
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) ++pos;
  unsigned base = 10;
  if (text.substr(pos, 1) == u"$") {
    base = 16;
    pos += 1;
  } else if (text.substr(pos, 2) == u"0x" || text.substr(pos, 2) == u"0X") {
    base = 16;
    pos += 2;
  }
  // Hexadecimal texts cover the unsigned range and wrap; decimal texts must fit.
  uint64_t limit = base == 16 ? std::numeric_limits<Unsigned>::max()
                   : negative ? Unsigned(std::numeric_limits<T>::max()) + 1u
                              : Unsigned(std::numeric_limits<T>::max());
  uint64_t magnitude = 0;
  if (!ReadMagnitude(text, pos, base, limit, magnitude)) return false;
  auto bits = static_cast<Unsigned>(magnitude);
  result = static_cast<T>(negative ? Unsigned(0u - bits) : bits);
  return true;
}

[[noreturn]] void InvalidInteger(StringView text) {
  throw EConvertError(u"'" + String(text) + u"' is not a valid integer value");
}

}  // namespace

// Written directly: catalogue readers turn hundreds of thousands of numbers
// into text, and the general formatter is needlessly slow for them.
String IntToStr(int64_t value) {
  char digits[std::numeric_limits<int64_t>::digits10 + 2];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  return String(digits, end);
}

String IntToHex(int32_t value, int digits) { return Format(u"%.*x", {digits, value}); }

String IntToHex(int64_t value, int digits) { return Format(u"%.*x", {digits, value}); }

bool TryStrToInt(StringView text, int32_t& value) { return ParseInteger(text, value); }

bool TryStrToInt64(StringView text, int64_t& value) { return ParseInteger(text, value); }

int32_t StrToInt(StringView text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) InvalidInteger(text);
  return value;
}

int64_t StrToInt64(StringView text) {
  int64_t value = 0;
  if (!TryStrToInt64(text, value)) InvalidInteger(text);
  return value;
}

int32_t StrToIntDef(StringView text, int32_t defaultValue) {
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : defaultValue;
}

int64_t StrToInt64Def(StringView text, int64_t defaultValue) {
  int64_t value = 0;
  return TryStrToInt64(text, value) ? value : defaultValue;
}

}  // namespace plat
