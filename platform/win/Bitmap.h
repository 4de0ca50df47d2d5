// Bitmaps as the drawing toolkit keeps them: a grid of colours with a pixel
// format, a transparent colour and the few drawing operations the module uses.
// Nothing reaches a screen; tests read the pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/win/Graphics.h"

namespace plat {

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

// "Invalid Bitmap", "Invalid Icon or Cursor" and the like.
class EInvalidGraphic : public Exception {
public:
  using Exception::Exception;
};

// A logical palette: its version and its colours (0x00BBGGRR). Handles are
// shared pointers; "copying a palette" makes a new one with the same entries.
struct TPalette {
  uint16_t Version = 0x300;
  std::vector<TColor> Entries;
};
using HPALETTE = std::shared_ptr<const TPalette>;

HPALETTE CreatePalette(std::vector<TColor> entries);
HPALETTE CopyPalette(const HPALETTE& palette);
// The window system's 16 standard colours, in their usual order.
const std::vector<TColor>& SystemPalette16();

class TBitmap {
public:
  TBitmap() = default;
  TBitmap(int32_t width, int32_t height, TPixelFormat format = pf24bit);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // A new size keeps no pixels: the bitmap becomes black.
  void SetSize(int32_t width, int32_t height);
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat format) { pixelFormat_ = format; }
  const HPALETTE& Palette() const { return palette_; }
  void SetPalette(HPALETTE palette) { palette_ = std::move(palette); }
  TColor TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(TColor colour) { transparentColor_ = colour; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Pixels outside the bitmap read as black and are not written.
  TColor Pixel(int32_t x, int32_t y) const;
  void SetPixel(int32_t x, int32_t y, TColor colour);
  void Fill(TColor colour);
  // Draws the source at its own size; a transparent source leaves its
  // transparent colour out.
  void Draw(int32_t x, int32_t y, const TBitmap& source);
  // Stretches the source into the rectangle; where the mask (of the source's
  // size) is white, the pixel underneath stays.
  void StretchDraw(const TRect& rect, const TBitmap& source, const TBitmap* mask = nullptr);

private:
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int32_t width_ = 0;
  int32_t height_ = 0;
  TPixelFormat pixelFormat_ = pf24bit;
  HPALETTE palette_;
  TColor transparentColor_ = clBlack;
  bool transparent_ = false;
  std::vector<TColor> pixels_;
};

// A copy of the bitmap stretched to width x height (0 keeps that side), in its
// pixel format and with its palette.
TBitmap StretchBitmap(const TBitmap& source, int32_t width, int32_t height);

}  // namespace plat
