/*
 * Converts GUIDs to and from the braced 38-character text and makes random ones. StringToGUID uses
 * the same parser as compile-time MakeGuid and only adds the exception.
 */
#include "platform/com/Guid.h"

#include <cstdio>
#include <random>

#include "platform/core/Exception.h"

namespace plat {

GUID StringToGUID(StringView text) {
  GUID guid{};
  if (!detail::ParseGuid(text.data(), text.size(), guid)) {
    throw EConvertError(u"'" + String(text) + u"' is not a GUID of the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
  }
  return guid;
}

String GUIDToString(const GUID& guid) {
  // 38 visible characters plus the terminator that snprintf writes.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1],
                guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  // Leaves out the terminator, so the String holds exactly 38 characters.
  return String(text, text + 38);
}

GUID CreateGUID() {
  std::random_device source;
  std::uniform_int_distribution<uint32_t> word;
  GUID guid{word(source), static_cast<uint16_t>(word(source)), static_cast<uint16_t>(word(source)), {}};
  for (uint8_t& byte : guid.Data4) byte = static_cast<uint8_t>(word(source));
  // Keeps the low 12 bits and sets the top nibble: 0xABCD becomes 0x4BCD.
  guid.Data3 = static_cast<uint16_t>((guid.Data3 & 0x0FFF) | 0x4000);  // version 4: random
  // Sets the top two bits to 10: 0xFF becomes 0xBF.
  guid.Data4[0] = static_cast<uint8_t>((guid.Data4[0] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

}  // namespace plat
