/*
 * Stores a bitmap as a row-major grid of colours and clears each colour's top byte on write.
 * Drawing goes through SetPixel, so anything falling outside the target is dropped. Palettes are
 * shared pointers, copied only when CopyPalette is asked.
 */
#include "platform/win/Bitmap.h"

namespace plat {

namespace {

// Pixels keep only the low three bytes of a colour.
constexpr TColor kColourBits = 0xFFFFFF;

}  // namespace

HPALETTE CreatePalette(std::vector<TColor> entries) {
  auto palette = std::make_shared<TPalette>();
  palette->Entries = std::move(entries);
  return palette;
}

// A null palette stays null; any other gets a new handle with its own copy of the entries.
HPALETTE CopyPalette(const HPALETTE& palette) {
  if (!palette) return nullptr;
  return std::make_shared<TPalette>(*palette);
}

const std::vector<TColor>& SystemPalette16() {
  static const std::vector<TColor> colours = {
      0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
      0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  return colours;
}

TBitmap::TBitmap(int32_t width, int32_t height, TPixelFormat format) : pixelFormat_(format) {
  SetSize(width, height);
}

void TBitmap::SetSize(int32_t width, int32_t height) {
  // Negative sizes clamp to 0, which gives an empty bitmap with no pixels.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), clBlack);
}

TColor TBitmap::Pixel(int32_t x, int32_t y) const {
  if (!Inside(x, y)) return clBlack;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void TBitmap::SetPixel(int32_t x, int32_t y, TColor colour) {
  if (!Inside(x, y)) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = colour & kColourBits;
}

void TBitmap::Fill(TColor colour) {
  for (TColor& pixel : pixels_) pixel = colour & kColourBits;
}

void TBitmap::Draw(int32_t x, int32_t y, const TBitmap& source) {
  for (int32_t sy = 0; sy < source.Height(); ++sy) {
    for (int32_t sx = 0; sx < source.Width(); ++sx) {
      const TColor colour = source.Pixel(sx, sy);
      // The transparent colour is masked the same way as stored pixels, so a colour with its top
      // byte set still matches.
      if (source.Transparent() && colour == (source.TransparentColor() & kColourBits)) continue;
      SetPixel(x + sx, y + sy, colour);
    }
  }
}

void TBitmap::StretchDraw(const TRect& rect, const TBitmap& source, const TBitmap* mask) {
  const int32_t w = rect.Width();
  const int32_t h = rect.Height();
  // There is nothing to draw into or from.
  if (w <= 0 || h <= 0 || source.Empty()) return;
  for (int32_t dy = 0; dy < h; ++dy) {
    // Nearest-neighbour sampling in 64 bits: source row = dy * sourceHeight / h. E.g. a 4-row
    // source drawn into 8 rows maps dy 0..7 to rows 0,0,1,1,2,2,3,3.
    const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(dy) * source.Height() / h);
    for (int32_t dx = 0; dx < w; ++dx) {
      const int32_t sx = static_cast<int32_t>(static_cast<int64_t>(dx) * source.Width() / w);
      // The mask is read at source coordinates; a white mask pixel skips the write.
      if (mask != nullptr && mask->Pixel(sx, sy) == clWhite) continue;
      SetPixel(rect.Left + dx, rect.Top + dy, source.Pixel(sx, sy));
    }
  }
}

TBitmap StretchBitmap(const TBitmap& source, int32_t width, int32_t height) {
  // A side of 0 keeps the source's size; a negative side clamps to 0 in SetSize.
  TBitmap stretched(width != 0 ? width : source.Width(), height != 0 ? height : source.Height(), source.PixelFormat());
  stretched.SetPalette(source.Palette());
  stretched.StretchDraw(Bounds(0, 0, stretched.Width(), stretched.Height()), source);
  return stretched;
}

}  // namespace plat
