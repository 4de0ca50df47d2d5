// A font as the window system describes it: face name, height in pixels and
// character set.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/String.h"

namespace plat {

struct TFont {
  String Name = u"MS Sans Serif";
  int32_t Height = -11;
  uint8_t Charset = 1;  // DEFAULT_CHARSET

  bool operator==(const TFont&) const = default;
};

}  // namespace plat

namespace plat {

// The fonts the screen offers, found by face name ignoring case. The list is
// the system's; a host or a test may set it.
bool FontInstalled(StringView faceName);
void SetInstalledFonts(std::vector<String> faceNames);
void ResetInstalledFonts();

}  // namespace plat
