// Colours as the window system encodes them: 0x00BBGGRR, or a system colour
// with the high byte set; points and rectangles in pixels.
#pragma once

#include <cstdint>

namespace plat {

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
constexpr TColor clInfoBk = static_cast<TColor>(0xFF000018);
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;

  bool operator==(const TPoint&) const = default;
};

// Right and Bottom lie just outside the rectangle, as the window system counts.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  return TRect{left, top, left + width, top + height};
}

// An image component; the window toolkit defines it.
class TImage;

}  // namespace plat
