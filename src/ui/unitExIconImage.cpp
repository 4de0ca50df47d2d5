/*
 * Holds one icon or cursor image as resource bytes in a memory stream (for cursors a 4-byte
 * prefix, then the DIB header, colour table, colour bits and mask) and converts them to a system
 * icon handle and back. SetMemoryImage and SetImageFromDib fill the stream, HandleNeeded builds
 * the handle from it on demand, and ImageNeeded rebuilds the stream from the handle when only a
 * handle exists. A palette is derived lazily from the DIB's colour table and is dropped whenever
 * the bytes or the handle change. The handle is released by FreeHandle or handed to a caller by
 * TakeHandle.
 */
#include <climits>
#include <span>

#include "platform/win/Dib.h"
#include "platform/win/Icons.h"
#include "src/ui/unitExIcon.h"

namespace plg {

namespace {

constexpr size_t kHotspotSize = 4;
constexpr uint32_t kIconFormatVersion = 0x30000;
constexpr uint32_t kMaxPaletteBits = 8;
constexpr int kCubeSteps = 6;
constexpr int kCubeStep = 51;
constexpr int kGreys = 24;
constexpr int kGreyStep = 10;
constexpr size_t kColourTableEntrySize = 4;

// Red goes in the low byte, green in the next and blue in the third, so Rgb(1, 2, 3) is 0x030201.
plat::TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

}  // namespace

void ChybaIkony() { throw plat::EInvalidGraphic(u"Invalid Icon or Cursor"); }

void ChybaBitmapy() { throw plat::EInvalidGraphic(u"Invalid Bitmap"); }

// The 16-bit depth is split by compression: BI_RGB gives pf15bit and BI_BITFIELDS gives pf16bit.
// Any other compression, or any other depth, falls through to the throw, and an unreadable header
// throws through ChybaIkony.
plat::TPixelFormat FormatObrazku(std::span<const uint8_t> header) {
  plat::TBitmapInfoHeader h;
  if (!plat::ReadBitmapInfoHeader(header, h)) ChybaIkony();
  switch (h.biBitCount) {
    case 1: return plat::pf1bit;
    case 4: return plat::pf4bit;
    case 8: return plat::pf8bit;
    case 16:
      if (h.biCompression == plat::BI_RGB) return plat::pf15bit;
      if (h.biCompression == plat::BI_BITFIELDS) return plat::pf16bit;
      break;
    case 24: return plat::pf24bit;
    case 32: return plat::pf32bit;
  }
  throw plat::EInvalidGraphic(u"Pixel Format Not Valid for Icons or Cursors");
}

// Built once on first use: a 6×6×6 cube of 216 colours with channels 0, 51, …, 255, then 24 greys
// from 10 to 240, making 240 entries before the SystemPalette16 colours are appended.
const plat::HPALETTE& Paleta256() {
  static const plat::HPALETTE palette = [] {
    std::vector<plat::TColor> entries;
    for (int i = 0; i < kCubeSteps; ++i) {
      for (int j = 0; j < kCubeSteps; ++j) {
        for (int k = 0; k < kCubeSteps; ++k) entries.push_back(Rgb(i * kCubeStep, j * kCubeStep, k * kCubeStep));
      }
    }
    for (int g = 1; g <= kGreys; ++g) entries.push_back(Rgb(g * kGreyStep, g * kGreyStep, g * kGreyStep));
    for (plat::TColor c : plat::SystemPalette16()) entries.push_back(c);
    return plat::CreatePalette(std::move(entries));
  }();
  return palette;
}

// Shared by every image; PaletteNeeded hands out copies of it.
const plat::HPALETTE& Paleta2() {
  static const plat::HPALETTE palette = plat::CreatePalette({plat::clBlack, plat::clWhite});
  return palette;
}

// A cursor's bitmap info starts after the 4-byte prefix, while an icon's starts at byte 0.
size_t TExIconImage::HeaderOffset() const { return FIsIcon ? 0 : kHotspotSize; }

// Empty when there is no image or the stream is shorter than the prefix; otherwise everything from
// the header onward, including the colour table and bits.
std::span<const uint8_t> TExIconImage::GetBitmapInfo() const {
  if (!FMemoryImage || FMemoryImage->Size() < HeaderOffset()) return {};
  return std::span<const uint8_t>(FMemoryImage->Bytes()).subspan(HeaderOffset());
}

// Empty when fewer than a header's bytes remain, so a later ReadBitmapInfoHeader on it fails
// instead of reading past the end.
std::span<const uint8_t> TExIconImage::GetBitmapInfoHeader() const {
  const std::span<const uint8_t> info = GetBitmapInfo();
  if (info.size() < plat::kBitmapInfoHeaderSize) return {};
  return info.first(plat::kBitmapInfoHeaderSize);
}

void TExIconImage::SetMemoryImage(std::span<const uint8_t> bytes, int32_t width, int32_t height) {
  FMemoryImage.emplace();
  FMemoryImage->Write(bytes);
  FWidth = width;
  FHeight = height;
  // The old palette belonged to the old bytes.
  DropPalette();
  std::span<uint8_t> data(FMemoryImage->Bytes());
  if (data.size() < HeaderOffset() + plat::kBitmapInfoHeaderSize) ChybaIkony();
  // Only the stored copy's biSizeImage is zeroed; the caller's bytes are untouched.
  plat::WriteU32(data.subspan(HeaderOffset()), plat::kBiSizeImageOffset, 0);
  FPixelFormat = FormatObrazku(GetBitmapInfoHeader());
}

void TExIconImage::SetImageFromDib(std::vector<uint8_t> dib) {
  plat::TBitmapInfoHeader h;
  // The stored height covers both the colour bits and the mask that follows them, so it is
  // doubled; for example, 32 is stored as 64. The INT32_MAX / 2 bound keeps the doubling from
  // overflowing.
  if (!plat::ReadBitmapInfoHeader(dib, h) || h.biHeight <= 0 || h.biHeight > INT32_MAX / 2) ChybaIkony();
  plat::WriteU32(dib, plat::kBiHeightOffset, static_cast<uint32_t>(h.biHeight * 2));
  // Inserts HeaderOffset() zero bytes at the front, so a cursor gets an all-zero prefix.
  dib.insert(dib.begin(), HeaderOffset(), 0);
  SetMemoryImage(dib, h.biWidth, h.biHeight);
}

void TExIconImage::SetSize(int32_t width, int32_t height) {
  FWidth = width;
  FHeight = height;
}

const plat::TMemoryStream& TExIconImage::MemoryImage() {
  ImageNeeded();
  return *FMemoryImage;
}

void TExIconImage::HandleNeeded() {
  // Nothing is done when a handle already exists, when there is no image, or when the stream holds
  // no more than the prefix, the header and 4 bytes.
  if (FHandle != 0 || !FMemoryImage || FMemoryImage->Size() <= HeaderOffset() + plat::kBitmapInfoHeaderSize + 4) {
    return;
  }
  DropPalette();
  plat::TBitmapInfoHeader h;
  plat::ReadBitmapInfoHeader(GetBitmapInfoHeader(), h);
  const std::vector<uint8_t> copy = FMemoryImage->Bytes();
  // The handle is requested at half the stored height, because that height counts the mask as
  // well.
  FHandle = plat::CreateIconFromResourceEx(copy, FIsIcon, kIconFormatVersion, h.biWidth, h.biHeight / 2, 0);
  if (FHandle == 0) ChybaIkony();
  FWidth = h.biWidth;
  FHeight = h.biHeight / 2;
  FPixelFormat = FormatObrazku(GetBitmapInfoHeader());
  // Only depths of 8 bits or fewer get a palette.
  if (h.biBitCount <= kMaxPaletteBits) PaletteNeeded();
}

// Does the reverse of HandleNeeded: the colour bitmap becomes a DIB in the current pixel format
// with its own palette, and the mask, stretched to the colour size, is appended as 1-bit rows.
// SetImageFromDib then doubles the height and adds the prefix.
void TExIconImage::ImageNeeded() {
  if (FMemoryImage) return;
  plat::TIconInfo info;
  if (FHandle == 0 || !plat::GetIconInfo(FHandle, info)) ChybaIkony();
  const plat::TBitmap& colour = info.Color;
  std::vector<uint8_t> dib = plat::BitmapToDib(colour, FPixelFormat, colour.Palette());
  const std::vector<uint8_t> mask =
      plat::DibBits(plat::StretchBitmap(info.Mask, colour.Width(), colour.Height()), plat::pf1bit, nullptr);
  dib.insert(dib.end(), mask.begin(), mask.end());
  SetImageFromDib(std::move(dib));
}

void TExIconImage::PaletteNeeded() {
  // The flag is set before any early return, so an image without a usable table is not re-examined
  // until DropPalette clears it.
  if (FGotPalette) return;
  FGotPalette = true;
  const std::span<const uint8_t> info = GetBitmapInfo();
  plat::TBitmapInfoHeader h;
  if (!plat::ReadBitmapInfoHeader(info, h) || h.biBitCount > kMaxPaletteBits) return;
  const uint32_t count = plat::DibColourTableEntries(h);
  if (count == 1) {
    FPalette = plat::CopyPalette(Paleta2());
    return;
  }
  // The whole colour table must be present; for example, 16 entries need 64 bytes after the
  // header.
  if (info.size() < plat::kBitmapInfoHeaderSize + count * kColourTableEntrySize) ChybaIkony();
  std::vector<plat::TColor> entries;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t at = plat::kBitmapInfoHeaderSize + i * kColourTableEntrySize;
    // Each table entry is stored blue, green, red, then a reserved byte.
    entries.push_back(Rgb(info[at + 2], info[at + 1], info[at]));
  }
  FPalette = plat::CreatePalette(std::move(entries));
}

void TExIconImage::FreeHandle() {
  if (FHandle != 0) plat::DestroyIcon(FHandle);
  FHandle = 0;
  DropPalette();
}

void TExIconImage::DropPalette() {
  FPalette.reset();
  FGotPalette = false;
}

// The caller becomes the owner; clearing FHandle stops a later FreeHandle from destroying the
// returned handle.
plat::HICON TExIconImage::TakeHandle() {
  const plat::HICON handle = FHandle;
  FHandle = 0;
  return handle;
}

}  // namespace plg
