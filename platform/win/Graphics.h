// Colours as the window system encodes them: 0x00BBGGRR, or a system colour
// with the high byte set.
#pragma once

#include <cstdint>

namespace plat {

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clInfoBk = static_cast<TColor>(0xFF000018);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);

// An image component; the window toolkit defines it.
class TImage;

}  // namespace plat
