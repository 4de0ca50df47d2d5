// Building the current image from a picture: its colours drawn stretched into
// the icon's size and depth, its mask where the picture has its transparent
// colour. Resizing, a new depth and a new palette rebuild the image from the
// icon itself.
#include <optional>

#include "platform/win/Dib.h"
#include "src/ui/unitExIcon.h"

namespace plg {

namespace {

constexpr size_t kColours1Bit = 2;
constexpr size_t kColours4Bit = 16;
constexpr size_t kColours8Bit = 256;
constexpr plat::TColor kColourBits = 0xFFFFFF;
constexpr uint32_t kBitsWithAlpha = 32;
constexpr size_t kBytesWithAlpha = kBitsWithAlpha / 8;
constexpr size_t kAlphaByte = 3;
constexpr uint8_t kOpaque = 0xFF;

// The depth that holds a palette of that many colours; none for an empty
// palette or one larger than 8 bits can address.
std::optional<plat::TPixelFormat> FormatPalety(const plat::HPALETTE& palette) {
  const size_t colours = palette ? palette->Entries.size() : 0;
  if (colours == 0 || colours > kColours8Bit) return std::nullopt;
  if (colours <= kColours1Bit) return plat::pf1bit;
  if (colours <= kColours4Bit) return plat::pf4bit;
  return plat::pf8bit;
}

// The palette a depth is rebuilt with; none above 8 bits. Palettes cannot be
// changed, so sharing one is as good as copying it.
plat::HPALETTE PaletaFormatu(plat::TPixelFormat format) {
  switch (format) {
    case plat::pf1bit: return Paleta2();
    case plat::pf4bit: return plat::CreatePalette(plat::SystemPalette16());
    case plat::pf8bit: return Paleta256();
    default: return nullptr;
  }
}

// Other programs take the fourth byte of a 32-bit icon's pixel for its
// opacity, and the host's own icon drawing turns to the mask only when every
// such byte is 0: an unmasked pixel is made opaque and a masked one stays all
// bits clear, so that both read the icon alike. The colour bits end `dib`.
void ZneprusledniNemaskovane(std::vector<uint8_t>& dib, const plat::TBitmap& mask) {
  const size_t row = static_cast<size_t>(plat::DibRowBytes(mask.Width(), kBitsWithAlpha));
  const size_t bits = dib.size() - row * static_cast<size_t>(mask.Height());
  for (int32_t y = 0; y < mask.Height(); ++y) {
    const size_t rowStart = bits + static_cast<size_t>(mask.Height() - 1 - y) * row;
    for (int32_t x = 0; x < mask.Width(); ++x) {
      if (mask.Pixel(x, y) == plat::clWhite) continue;
      dib[rowStart + static_cast<size_t>(x) * kBytesWithAlpha + kAlphaByte] = kOpaque;
    }
  }
}

}  // namespace

TExIconCursor::TImageShape TExIconCursor::CurrentShape() const {
  return {GetWidth(), GetHeight(), PixelFormat(), GetPalette()};
}

void TExIconCursor::BuildCurrentImage(const TImageShape& shape, const TDrawInto& draw, const plat::TBitmap& copy,
                                      plat::TColor maskColour) {
  if (shape.Width <= 0 || shape.Height <= 0) ChybaBitmapy();
  const plat::TPixelFormat format = FormatPalety(shape.Palette).value_or(shape.Format);
  plat::TBitmap colour(shape.Width, shape.Height, format);
  colour.SetPalette(shape.Palette);
  draw(colour, plat::Bounds(0, 0, shape.Width, shape.Height));

  // A masked pixel becomes black, which every depth writes as the palette
  // entry nearest to black, or as 0 above 8 bits: at 32 bits that is all bits
  // clear, transparent black, rather than opaque white, so that every depth
  // shows the same colour under the mask; there every other pixel is opaque.
  const plat::TBitmap source = plat::StretchBitmap(copy, shape.Width, shape.Height);
  plat::TBitmap mask(shape.Width, shape.Height, plat::pf1bit);
  for (int32_t y = 0; y < shape.Height; ++y) {
    for (int32_t x = 0; x < shape.Width; ++x) {
      if (source.Pixel(x, y) != (maskColour & kColourBits)) continue;
      mask.SetPixel(x, y, plat::clWhite);
      colour.SetPixel(x, y, plat::clBlack);
    }
  }

  std::vector<uint8_t> dib = plat::BitmapToDib(colour, format, colour.Palette());
  if (format == plat::pf32bit) ZneprusledniNemaskovane(dib, mask);
  const std::vector<uint8_t> maskBits = plat::DibBits(mask, plat::pf1bit, nullptr);
  dib.insert(dib.end(), maskBits.begin(), maskBits.end());
  auto image = std::make_shared<TExIconImage>(FIsIcon);
  image->SetImageFromDib(std::move(dib));
  ReplaceCurrent(std::move(image));
}

void TExIconCursor::Rebuild(const TImageShape& shape) {
  plat::TBitmap copy;
  AssignTo(copy);
  BuildCurrentImage(
      shape, [this](plat::TBitmap& canvas, const plat::TRect& rect) { Draw(canvas, rect); }, copy, FTransparentColor);
}

void TExIconCursor::Assign(const plat::TBitmap& source) {
  BuildCurrentImage(
      CurrentShape(), [&source](plat::TBitmap& canvas, const plat::TRect& rect) { canvas.StretchDraw(rect, source); },
      source, source.TransparentColor());
}

void TExIconCursor::SetWidth(int32_t width) {
  if (width == GetWidth()) return;
  TImageShape shape = CurrentShape();
  shape.Width = width;
  Rebuild(shape);
}

void TExIconCursor::SetHeight(int32_t height) {
  if (height == GetHeight()) return;
  TImageShape shape = CurrentShape();
  shape.Height = height;
  Rebuild(shape);
}

void TExIconCursor::SetPixelFormat(plat::TPixelFormat format) {
  if (format == PixelFormat()) return;
  TImageShape shape = CurrentShape();
  shape.Format = format;
  shape.Palette = PaletaFormatu(format);
  Rebuild(shape);
}

void TExIconCursor::SetPalette(const plat::HPALETTE& palette) {
  const std::optional<plat::TPixelFormat> format = FormatPalety(palette);
  if (!format) {
    Current().DropPalette();
    return;
  }
  TImageShape shape = CurrentShape();
  shape.Format = *format;
  shape.Palette = palette;
  Rebuild(shape);
}

}  // namespace plg
