#include "platform/win/Dib.h"

namespace plat {

namespace {

constexpr uint32_t kBitsPerRowUnit = 32;
constexpr uint32_t kBitFieldMasks = 3;
constexpr uint32_t kMaxPaletteBits = 8;
constexpr size_t kColourTableEntrySize = 4;

TColor Rgb(uint32_t r, uint32_t g, uint32_t b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// Spreads a masked field to eight bits.
uint32_t Field(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  uint32_t shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const uint32_t max = mask >> shift;
  return ((value & mask) >> shift) * 255 / max;
}

struct TFieldMasks {
  uint32_t Red;
  uint32_t Green;
  uint32_t Blue;
};

TFieldMasks Masks(std::span<const uint8_t> image, const TIconImageLayout& layout) {
  const TBitmapInfoHeader& h = layout.Header;
  if (h.biCompression == BI_BITFIELDS) {
    return {ReadU32(image, layout.TableOffset), ReadU32(image, layout.TableOffset + 4),
            ReadU32(image, layout.TableOffset + 8)};
  }
  if (h.biBitCount == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0x00FF00, 0x0000FF};
}

TColor TableColour(std::span<const uint8_t> image, const TIconImageLayout& layout, uint32_t index) {
  if (index >= DibColourTableEntries(layout.Header)) return clBlack;
  const size_t at = layout.TableOffset + index * kColourTableEntrySize;
  return Rgb(image[at + 2], image[at + 1], image[at]);
}

uint32_t PixelValue(std::span<const uint8_t> row, int32_t x, uint32_t bitCount) {
  const uint64_t bit = static_cast<uint64_t>(x) * bitCount;
  switch (bitCount) {
    case 1:
    case 4:
    case 8: {
      const uint32_t byte = row[bit / 8];
      const uint32_t shift = 8 - bitCount - static_cast<uint32_t>(bit % 8);
      return (byte >> shift) & ((1u << bitCount) - 1);
    }
    case 16: return ReadU16(row, bit / 8);
    case 24: return row[bit / 8] | (row[bit / 8 + 1] << 8) | (row[bit / 8 + 2] << 16);
    default: return ReadU32(row, bit / 8);
  }
}

bool SupportedFormat(const TBitmapInfoHeader& h) {
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24: return h.biCompression == BI_RGB;
    case 16:
    case 32: return h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS;
    default: return false;
  }
}

}  // namespace

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<uint32_t>(bytes[offset]) | (static_cast<uint32_t>(bytes[offset + 1]) << 8) |
         (static_cast<uint32_t>(bytes[offset + 2]) << 16) | (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

void WriteU32(std::span<uint8_t> bytes, size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void AppendU16(std::vector<uint8_t>& bytes, uint32_t value) {
  bytes.push_back(static_cast<uint8_t>(value));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void AppendU32(std::vector<uint8_t>& bytes, uint32_t value) {
  AppendU16(bytes, value);
  AppendU16(bytes, value >> 16);
}

bool ReadBitmapInfoHeader(std::span<const uint8_t> bytes, TBitmapInfoHeader& header) {
  if (bytes.size() < kBitmapInfoHeaderSize) return false;
  header.biSize = ReadU32(bytes, 0);
  header.biWidth = static_cast<int32_t>(ReadU32(bytes, 4));
  header.biHeight = static_cast<int32_t>(ReadU32(bytes, kBiHeightOffset));
  header.biPlanes = ReadU16(bytes, 12);
  header.biBitCount = ReadU16(bytes, 14);
  header.biCompression = ReadU32(bytes, 16);
  header.biSizeImage = ReadU32(bytes, kBiSizeImageOffset);
  header.biXPelsPerMeter = static_cast<int32_t>(ReadU32(bytes, 24));
  header.biYPelsPerMeter = static_cast<int32_t>(ReadU32(bytes, 28));
  header.biClrUsed = ReadU32(bytes, 32);
  header.biClrImportant = ReadU32(bytes, 36);
  return true;
}

uint64_t DibRowBytes(int64_t width, uint32_t bitCount) {
  if (width <= 0) return 0;
  return (static_cast<uint64_t>(width) * bitCount + kBitsPerRowUnit - 1) / kBitsPerRowUnit * 4;
}

uint32_t DibColourTableEntries(const TBitmapInfoHeader& header) {
  if (header.biCompression == BI_BITFIELDS) return kBitFieldMasks;
  if (header.biBitCount > kMaxPaletteBits) return 0;
  const uint32_t full = 1u << header.biBitCount;
  return header.biClrUsed != 0 && header.biClrUsed < full ? header.biClrUsed : full;
}

bool IconImageLayout(std::span<const uint8_t> image, TIconImageLayout& layout) {
  TBitmapInfoHeader& h = layout.Header;
  if (!ReadBitmapInfoHeader(image, h) || h.biSize != kBitmapInfoHeaderSize || !SupportedFormat(h)) return false;
  if (h.biWidth <= 0 || h.biHeight <= 1) return false;
  layout.Height = h.biHeight / 2;
  const uint64_t table = uint64_t{kBitmapInfoHeaderSize} + uint64_t{DibColourTableEntries(h)} * kColourTableEntrySize;
  const uint64_t colour = table + DibRowBytes(h.biWidth, h.biBitCount) * static_cast<uint64_t>(layout.Height);
  const uint64_t end = colour + DibRowBytes(h.biWidth, 1) * static_cast<uint64_t>(layout.Height);
  if (end > image.size()) return false;
  layout.TableOffset = kBitmapInfoHeaderSize;
  layout.ColourOffset = static_cast<size_t>(table);
  layout.MaskOffset = static_cast<size_t>(colour);
  layout.End = static_cast<size_t>(end);
  return true;
}

TBitmap IconColourBitmap(std::span<const uint8_t> image, const TIconImageLayout& layout) {
  const TBitmapInfoHeader& h = layout.Header;
  TBitmap bitmap(h.biWidth, layout.Height);
  const size_t rowBytes = static_cast<size_t>(DibRowBytes(h.biWidth, h.biBitCount));
  const TFieldMasks masks = Masks(image, layout);
  for (int32_t y = 0; y < layout.Height; ++y) {
    const auto row = image.subspan(layout.ColourOffset + static_cast<size_t>(layout.Height - 1 - y) * rowBytes, rowBytes);
    for (int32_t x = 0; x < h.biWidth; ++x) {
      const uint32_t value = PixelValue(row, x, h.biBitCount);
      bitmap.SetPixel(x, y, h.biBitCount <= kMaxPaletteBits
                                ? TableColour(image, layout, value)
                                : Rgb(Field(value, masks.Red), Field(value, masks.Green), Field(value, masks.Blue)));
    }
  }
  return bitmap;
}

TBitmap IconMaskBitmap(std::span<const uint8_t> image, const TIconImageLayout& layout) {
  const int32_t width = layout.Header.biWidth;
  TBitmap bitmap(width, layout.Height, pf1bit);
  const size_t rowBytes = static_cast<size_t>(DibRowBytes(width, 1));
  for (int32_t y = 0; y < layout.Height; ++y) {
    const auto row = image.subspan(layout.MaskOffset + static_cast<size_t>(layout.Height - 1 - y) * rowBytes, rowBytes);
    for (int32_t x = 0; x < width; ++x) bitmap.SetPixel(x, y, PixelValue(row, x, 1) != 0 ? clWhite : clBlack);
  }
  return bitmap;
}

}  // namespace plat
