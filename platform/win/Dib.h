// Device-independent bitmaps as icon resources hold them: a 40-byte
// information header, a colour table, rows of colour bits from the bottom row
// up, and for icons a 1-bit mask after them; every row is padded to 32 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/win/Bitmap.h"

namespace plat {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr size_t kBitmapInfoHeaderSize = 40;
// Offsets of the fields the icon code rewrites in place.
constexpr size_t kBiHeightOffset = 8;
constexpr size_t kBiSizeImageOffset = 20;

struct TBitmapInfoHeader {
  uint32_t biSize = kBitmapInfoHeaderSize;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 0;
  uint32_t biCompression = BI_RGB;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t offset);
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t offset);
void WriteU32(std::span<uint8_t> bytes, size_t offset, uint32_t value);
void AppendU16(std::vector<uint8_t>& bytes, uint32_t value);
void AppendU32(std::vector<uint8_t>& bytes, uint32_t value);

// False when fewer than 40 bytes are given.
bool ReadBitmapInfoHeader(std::span<const uint8_t> bytes, TBitmapInfoHeader& header);
void AppendBitmapInfoHeader(std::vector<uint8_t>& bytes, const TBitmapInfoHeader& header);
// Bytes of one row, padded to 32 bits; 0 for a width that is not positive.
uint64_t DibRowBytes(int64_t width, uint32_t bitCount);
// Entries of the colour table (three masks for bit fields).
uint32_t DibColourTableEntries(const TBitmapInfoHeader& header);

// Where the parts of one icon image lie; every part lies inside the data.
struct TIconImageLayout {
  TBitmapInfoHeader Header;
  int32_t Height = 0;  // of the image, half the header's height
  size_t TableOffset = 0;
  size_t ColourOffset = 0;
  size_t MaskOffset = 0;
  size_t End = 0;
};
// False when the header, colour table, colour bits or mask do not fit the data
// or the format is one that icons cannot hold.
bool IconImageLayout(std::span<const uint8_t> image, TIconImageLayout& layout);

// A bitmap's pixels as DIB rows in a pixel format, bottom row first, each
// padded to 32 bits. At 8 bits or fewer a pixel is the index of the nearest
// colour among the palette's first entries that the depth can address (the
// first of equals); without a palette, black and white at 1 bit and the 16
// system colours at 4 and 8 bits. pf15bit packs 5-5-5, pf16bit 5-6-5; pf32bit
// leaves the fourth byte 0; pfDevice and pfCustom are the screen's 24 bits.
std::vector<uint8_t> DibBits(const TBitmap& bitmap, TPixelFormat format, const HPALETTE& palette);
// The same bits behind an information header and a colour table: the colours
// the pixels were matched against, padded with black to the depth's full
// table, or for pf16bit the three 5-6-5 masks.
std::vector<uint8_t> BitmapToDib(const TBitmap& bitmap, TPixelFormat format, const HPALETTE& palette);

// The colour bits of the image as a bitmap, and its mask (white where the
// mask is set).
TBitmap IconColourBitmap(std::span<const uint8_t> image, const TIconImageLayout& layout);
TBitmap IconMaskBitmap(std::span<const uint8_t> image, const TIconImageLayout& layout);

}  // namespace plat
