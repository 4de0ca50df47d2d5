/*
 * Converts between bitmaps and DIB bytes. Writing picks a depth and compression from the pixel
 * format. It encodes each pixel as a nearest-colour table index or as packed colour fields, and
 * stores rows bottom-up, padded to 4 bytes. Reading lays out an icon image as colour rows followed
 * by a 1-bit mask, each half the header height. It checks that the image fits, then decodes pixels
 * through the colour table or the field masks. All integers are little-endian.
 */
#include "platform/win/Dib.h"

namespace plat {

namespace {

// Each row is padded to a whole number of 32-bit units.
constexpr uint32_t kBitsPerRowUnit = 32;
// With BI_BITFIELDS, three 32-bit masks stand where the colour table would be.
constexpr uint32_t kBitFieldMasks = 3;
// Depths up to this many bits store table indices rather than colours.
constexpr uint32_t kMaxPaletteBits = 8;
constexpr size_t kColourTableEntrySize = 4;

// A TColor holds red in the low byte and blue in the third.
TColor Rgb(uint32_t r, uint32_t g, uint32_t b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// Spreads a masked field to eight bits.
uint32_t Field(uint32_t value, uint32_t mask) {
  // A zero mask would never find a set bit, so it yields 0.
  if (mask == 0) return 0;
  uint32_t shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  // E.g. mask 0x03E0 gives shift 5 and max 31, so a field of 31 becomes 31*255/31 = 255 and a
  // field of 16 becomes 131.
  const uint32_t max = mask >> shift;
  return ((value & mask) >> shift) * 255 / max;
}

struct TFieldMasks {
  uint32_t Red;
  uint32_t Green;
  uint32_t Blue;
};

constexpr TFieldMasks kRgb555{0x7C00, 0x03E0, 0x001F};
constexpr TFieldMasks kRgb565{0xF800, 0x07E0, 0x001F};
constexpr TFieldMasks kRgb888{0xFF0000, 0x00FF00, 0x0000FF};

// The fields of a depth above 8 bits that carries no masks of its own.
TFieldMasks PlainMasks(uint32_t bitCount) { return bitCount == 16 ? kRgb555 : kRgb888; }

TFieldMasks Masks(std::span<const uint8_t> image, const TIconImageLayout& layout) {
  const TBitmapInfoHeader& h = layout.Header;
  // With BI_BITFIELDS the three masks are read from the start of the table area; otherwise the
  // defaults for the depth apply.
  if (h.biCompression == BI_BITFIELDS) {
    return {ReadU32(image, layout.TableOffset), ReadU32(image, layout.TableOffset + 4),
            ReadU32(image, layout.TableOffset + 8)};
  }
  return PlainMasks(h.biBitCount);
}

// Bits per pixel and compression of the DIB that a pixel format is written as.
struct TDibFormat {
  uint16_t BitCount;
  uint32_t Compression;
};

// pf15bit and pf16bit both write 16 bits, but only pf16bit uses bit fields. pfDevice, pf24bit and
// pfCustom all fall to 24 bits.
TDibFormat DibFormat(TPixelFormat format) {
  switch (format) {
    case pf1bit: return {1, BI_RGB};
    case pf4bit: return {4, BI_RGB};
    case pf8bit: return {8, BI_RGB};
    case pf15bit: return {16, BI_RGB};
    case pf16bit: return {16, BI_BITFIELDS};
    case pf32bit: return {32, BI_RGB};
    default: return {24, BI_RGB};
  }
}

TFieldMasks WrittenMasks(const TDibFormat& format) {
  // 16-bit bit fields are written with the 5-6-5 masks; plain 16 bits use 5-5-5 and 32 bits the
  // 8-bit fields.
  return format.Compression == BI_BITFIELDS ? kRgb565 : PlainMasks(format.BitCount);
}

// Squeezes an 8-bit component into a masked field, rounding to the nearest step.
uint32_t ToField(uint32_t component, uint32_t mask) {
  // Every mask passed here is one of the non-zero constant sets, so the shift search ends.
  uint32_t shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const uint32_t max = mask >> shift;
  // Rounds to the nearest step: component 200 into green mask 0x03E0 gives (200*31 + 127) / 255 =
  // 24, shifted to 0x300.
  return ((component * max + 127) / 255) << shift;
}

uint32_t Red(TColor colour) { return static_cast<uint32_t>(colour) & 0xFF; }
uint32_t Green(TColor colour) { return (static_cast<uint32_t>(colour) >> 8) & 0xFF; }
uint32_t Blue(TColor colour) { return (static_cast<uint32_t>(colour) >> 16) & 0xFF; }

// The colours a palette depth matches pixels against.
std::vector<TColor> MatchColours(uint32_t bitCount, const HPALETTE& palette) {
  std::vector<TColor> colours;
  // A non-empty palette is used as given. Otherwise 1 bit gets black and white, and 4 or 8 bits
  // get the 16 system colours, so an 8-bit write uses only 16 entries.
  if (palette && !palette->Entries.empty()) {
    colours = palette->Entries;
  } else if (bitCount == 1) {
    colours = {clBlack, clWhite};
  } else {
    colours = SystemPalette16();
  }
  // Entries past what the depth can index are dropped; e.g. a 20-entry palette at 4 bits keeps 16.
  const size_t addressable = size_t{1} << bitCount;
  if (colours.size() > addressable) colours.resize(addressable);
  return colours;
}

// Uses squared RGB distance. The strict comparison keeps the lowest index on ties, and an empty
// list yields index 0.
uint32_t NearestColour(const std::vector<TColor>& colours, TColor colour) {
  uint32_t nearest = 0;
  int64_t nearestDistance = INT64_MAX;
  for (uint32_t i = 0; i < colours.size(); ++i) {
    const int64_t dr = int64_t{Red(colours[i])} - Red(colour);
    const int64_t dg = int64_t{Green(colours[i])} - Green(colour);
    const int64_t db = int64_t{Blue(colours[i])} - Blue(colour);
    const int64_t distance = dr * dr + dg * dg + db * db;
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

uint32_t EncodedPixel(TColor colour, const TDibFormat& format, const std::vector<TColor>& colours) {
  // Depths up to 8 bits encode a table index; higher depths pack the three fields.
  if (format.BitCount <= kMaxPaletteBits) return NearestColour(colours, colour);
  const TFieldMasks masks = WrittenMasks(format);
  return ToField(Red(colour), masks.Red) | ToField(Green(colour), masks.Green) | ToField(Blue(colour), masks.Blue);
}

void PutPixelValue(std::span<uint8_t> row, int32_t x, uint32_t bitCount, uint32_t value) {
  const uint64_t bit = static_cast<uint64_t>(x) * bitCount;
  if (bitCount <= kMaxPaletteBits) {
    // Indices are packed from the most significant bit. At 4 bits, x = 1 lands in the low nibble
    // of byte 0 (shift 8-4-4 = 0). The OR relies on the row starting zeroed.
    row[bit / 8] |= static_cast<uint8_t>(value << (8 - bitCount - bit % 8));
    return;
  }
  // Wider pixels are stored as bitCount/8 little-endian bytes.
  for (uint32_t i = 0; i < bitCount / 8; ++i) row[bit / 8 + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> Rows(const TBitmap& bitmap, const TDibFormat& format, const std::vector<TColor>& colours) {
  const size_t rowBytes = static_cast<size_t>(DibRowBytes(bitmap.Width(), format.BitCount));
  // Every row starts zeroed, padding included.
  std::vector<uint8_t> bits(rowBytes * static_cast<size_t>(bitmap.Height()), 0);
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    // The top row, y = 0, goes last in the buffer because the rows run bottom-up.
    const auto row =
        std::span<uint8_t>(bits).subspan(static_cast<size_t>(bitmap.Height() - 1 - y) * rowBytes, rowBytes);
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      PutPixelValue(row, x, format.BitCount, EncodedPixel(bitmap.Pixel(x, y), format, colours));
    }
  }
  return bits;
}

// Table entries are blue, green, red, then a reserved zero byte.
void AppendTableColour(std::vector<uint8_t>& bytes, TColor colour) {
  bytes.push_back(static_cast<uint8_t>(Blue(colour)));
  bytes.push_back(static_cast<uint8_t>(Green(colour)));
  bytes.push_back(static_cast<uint8_t>(Red(colour)));
  bytes.push_back(0);
}

TColor TableColour(std::span<const uint8_t> image, const TIconImageLayout& layout, uint32_t index) {
  // An index past the table's entries reads as black instead of reading beyond the table.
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
      // Uses the same bit order as PutPixelValue; e.g. 1 bit at x = 3 gives shift 8-1-3 = 4.
      const uint32_t shift = 8 - bitCount - static_cast<uint32_t>(bit % 8);
      return (byte >> shift) & ((1u << bitCount) - 1);
    }
    case 16: return ReadU16(row, bit / 8);
    // A 24-bit value is three little-endian bytes.
    case 24: return row[bit / 8] | (row[bit / 8 + 1] << 8) | (row[bit / 8 + 2] << 16);
    default: return ReadU32(row, bit / 8);
  }
}

// Accepts only uncompressed 1, 4, 8 or 24 bits, and 16 or 32 bits either uncompressed or with bit
// fields.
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

// Fails only when the bytes are shorter than the header; it checks none of the fields.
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

void AppendBitmapInfoHeader(std::vector<uint8_t>& bytes, const TBitmapInfoHeader& header) {
  AppendU32(bytes, header.biSize);
  AppendU32(bytes, static_cast<uint32_t>(header.biWidth));
  AppendU32(bytes, static_cast<uint32_t>(header.biHeight));
  AppendU16(bytes, header.biPlanes);
  AppendU16(bytes, header.biBitCount);
  AppendU32(bytes, header.biCompression);
  AppendU32(bytes, header.biSizeImage);
  AppendU32(bytes, static_cast<uint32_t>(header.biXPelsPerMeter));
  AppendU32(bytes, static_cast<uint32_t>(header.biYPelsPerMeter));
  AppendU32(bytes, header.biClrUsed);
  AppendU32(bytes, header.biClrImportant);
}

// E.g. width 3 at 24 bits: 72 bits round up to 96, giving 12 bytes. A width of 0 or less gives 0.
uint64_t DibRowBytes(int64_t width, uint32_t bitCount) {
  if (width <= 0) return 0;
  return (static_cast<uint64_t>(width) * bitCount + kBitsPerRowUnit - 1) / kBitsPerRowUnit * 4;
}

uint32_t DibColourTableEntries(const TBitmapInfoHeader& header) {
  // Bit fields count as three four-byte entries, the masks.
  if (header.biCompression == BI_BITFIELDS) return kBitFieldMasks;
  if (header.biBitCount > kMaxPaletteBits) return 0;
  const uint32_t full = 1u << header.biBitCount;
  // biClrUsed shortens the table only when it is non-zero and below the full 2^bits; a larger
  // value is capped.
  return header.biClrUsed != 0 && header.biClrUsed < full ? header.biClrUsed : full;
}

bool IconImageLayout(std::span<const uint8_t> image, TIconImageLayout& layout) {
  TBitmapInfoHeader& h = layout.Header;
  // A header whose biSize differs from the plain information header is refused.
  if (!ReadBitmapInfoHeader(image, h) || h.biSize != kBitmapInfoHeaderSize || !SupportedFormat(h)) return false;
  // The height counts colour and mask rows together, so it must be at least 2; each part gets
  // half, rounded down.
  if (h.biWidth <= 0 || h.biHeight <= 1) return false;
  layout.Height = h.biHeight / 2;
  // Offsets are summed in 64 bits so large header values cannot wrap before the size check.
  const uint64_t table = uint64_t{kBitmapInfoHeaderSize} + uint64_t{DibColourTableEntries(h)} * kColourTableEntrySize;
  const uint64_t colour = table + DibRowBytes(h.biWidth, h.biBitCount) * static_cast<uint64_t>(layout.Height);
  const uint64_t end = colour + DibRowBytes(h.biWidth, 1) * static_cast<uint64_t>(layout.Height);
  // The mask must end within the image; trailing bytes are allowed.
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
    // Output row y is read from stored row Height-1-y, turning the bottom-up rows top-down.
    const auto row = image.subspan(layout.ColourOffset + static_cast<size_t>(layout.Height - 1 - y) * rowBytes, rowBytes);
    for (int32_t x = 0; x < h.biWidth; ++x) {
      const uint32_t value = PixelValue(row, x, h.biBitCount);
      // Table depths look up their colour; other depths spread each masked field to 8 bits.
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
    // A set mask bit becomes white, which StretchDraw treats as leaving the pixel underneath.
    for (int32_t x = 0; x < width; ++x) bitmap.SetPixel(x, y, PixelValue(row, x, 1) != 0 ? clWhite : clBlack);
  }
  return bitmap;
}

// Only the bits, without header or table, in the same encoding BitmapToDib writes.
std::vector<uint8_t> DibBits(const TBitmap& bitmap, TPixelFormat format, const HPALETTE& palette) {
  const TDibFormat dibFormat = DibFormat(format);
  return Rows(bitmap, dibFormat, MatchColours(dibFormat.BitCount, palette));
}

std::vector<uint8_t> BitmapToDib(const TBitmap& bitmap, TPixelFormat format, const HPALETTE& palette) {
  const TDibFormat dibFormat = DibFormat(format);
  const std::vector<TColor> colours = MatchColours(dibFormat.BitCount, palette);
  const std::vector<uint8_t> bits = Rows(bitmap, dibFormat, colours);
  TBitmapInfoHeader header;
  header.biWidth = bitmap.Width();
  header.biHeight = bitmap.Height();
  header.biBitCount = dibFormat.BitCount;
  header.biCompression = dibFormat.Compression;
  // biSizeImage counts the padded rows.
  header.biSizeImage = static_cast<uint32_t>(bits.size());
  std::vector<uint8_t> dib;
  AppendBitmapInfoHeader(dib, header);
  if (dibFormat.BitCount <= kMaxPaletteBits) {
    // The table is always written at full size for the depth, padded with black past the matched
    // colours; e.g. 2 colours at 4 bits give 16 entries.
    const size_t tableSize = size_t{1} << dibFormat.BitCount;
    for (size_t i = 0; i < tableSize; ++i) AppendTableColour(dib, i < colours.size() ? colours[i] : clBlack);
  } else if (dibFormat.Compression == BI_BITFIELDS) {
    const TFieldMasks masks = WrittenMasks(dibFormat);
    // The same masks that encoded the pixels, in red, green, blue order.
    for (uint32_t mask : {masks.Red, masks.Green, masks.Blue}) AppendU32(dib, mask);
  }
  dib.insert(dib.end(), bits.begin(), bits.end());
  return dib;
}

}  // namespace plat
