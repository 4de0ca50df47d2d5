// GUIDs as text and as compile-time constants. Interface classes declare their
// ID as `static constexpr GUID IID = MakeGuid("{...}")`, so a typo in an ID
// fails the build instead of a QueryInterface at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "platform/com/ComTypes.h"
#include "platform/core/String.h"

constexpr bool operator==(const GUID& a, const GUID& b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (std::size_t i = 0; i < sizeof a.Data4; ++i) {
    if (a.Data4[i] != b.Data4[i]) return false;
  }
  return true;
}

namespace plat {

namespace detail {

template <class Char>
constexpr int HexDigitValue(Char c) {
  if (c >= Char('0') && c <= Char('9')) return static_cast<int>(c - Char('0'));
  if (c >= Char('A') && c <= Char('F')) return static_cast<int>(c - Char('A')) + 10;
  if (c >= Char('a') && c <= Char('f')) return static_cast<int>(c - Char('a')) + 10;
  return -1;
}

template <class Char>
constexpr bool ReadHex(const Char* text, int digits, uint32_t& value) {
  value = 0;
  for (int i = 0; i < digits; ++i) {
    const int digit = HexDigitValue(text[i]);
    if (digit < 0) return false;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return true;
}

// The one parser behind MakeGuid and StringToGUID: exactly
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, hexadecimal digits in any case.
template <class Char>
constexpr bool ParseGuid(const Char* text, std::size_t length, GUID& guid) {
  constexpr std::size_t kLength = 38;
  if (length != kLength || text[0] != Char('{') || text[37] != Char('}')) return false;
  for (std::size_t hyphen : {9, 14, 19, 24}) {
    if (text[hyphen] != Char('-')) return false;
  }
  uint32_t data1 = 0, data2 = 0, data3 = 0;
  if (!ReadHex(text + 1, 8, data1) || !ReadHex(text + 10, 4, data2) || !ReadHex(text + 15, 4, data3)) {
    return false;
  }
  constexpr int kBytePositions[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  GUID parsed{data1, static_cast<uint16_t>(data2), static_cast<uint16_t>(data3), {}};
  for (int i = 0; i < 8; ++i) {
    uint32_t byte = 0;
    if (!ReadHex(text + kBytePositions[i], 2, byte)) return false;
    parsed.Data4[i] = static_cast<uint8_t>(byte);
  }
  guid = parsed;
  return true;
}

}  // namespace detail

// A GUID written in the source; malformed text does not compile.
consteval GUID MakeGuid(const char (&text)[39]) {
  GUID guid{};
  if (!detail::ParseGuid(text, 38, guid)) throw "malformed GUID text";
  return guid;
}

// Raises EConvertError for anything but the braced 38-character form.
GUID StringToGUID(StringView text);
// Braced, upper-case hexadecimal digits.
String GUIDToString(const GUID& guid);
// A random (version 4) GUID.
GUID CreateGUID();

}  // namespace plat

inline constexpr GUID GUID_NULL{};
inline constexpr GUID IID_IUnknown = plat::MakeGuid("{00000000-0000-0000-C000-000000000046}");

namespace plat {

constexpr bool IsNullGuid(const GUID& guid) { return guid == GUID_NULL; }

// The interface ID of an interface class. IUnknown is declared with the binary
// types and carries no IID member, so that no interface inherits its ID by
// forgetting to declare one.
template <class I>
constexpr const GUID& IidOf() {
  if constexpr (std::is_same_v<I, IUnknown>) {
    return IID_IUnknown;
  } else {
    return I::IID;
  }
}

}  // namespace plat
