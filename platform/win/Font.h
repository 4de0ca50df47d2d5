// A font as the window system describes it: face name, height in pixels,
// character set, style and colour.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "platform/win/Graphics.h"

namespace plat {

using TFontStyles = uint8_t;
constexpr TFontStyles fsBold = 0x01;
constexpr TFontStyles fsItalic = 0x02;
constexpr TFontStyles fsUnderline = 0x04;
constexpr TFontStyles fsStrikeOut = 0x08;

struct TFont {
  String Name = u"MS Sans Serif";
  int32_t Height = -11;
  uint8_t Charset = 1;  // DEFAULT_CHARSET
  TFontStyles Style = 0;
  TColor Color = clWindowText;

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
