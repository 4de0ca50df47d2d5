// A bitmap written as a device-independent bitmap in any pixel format reads
// back as the same pixels; rows go from the bottom up, padded to 32 bits, and
// palette depths take the nearest colour of the palette.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/Dib.h"

namespace plat {
namespace {

constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;

// Reads the DIB back as the colour part of an icon image: a mask is appended
// and the height doubled, as icon images hold them.
TBitmap ReadBack(std::vector<uint8_t> dib, int32_t width, int32_t height) {
  dib.resize(dib.size() + DibRowBytes(width, 1) * static_cast<size_t>(height), 0);
  WriteU32(dib, kBiHeightOffset, static_cast<uint32_t>(height * 2));
  TIconImageLayout layout;
  EXPECT_TRUE(IconImageLayout(dib, layout));
  return IconColourBitmap(dib, layout);
}

TEST(DibTest, EveryPixelFormatReadsBackAsWritten) {
  struct Case {
    TPixelFormat format;
    uint16_t bitCount;
    uint32_t compression;
    size_t tableBytes;
    size_t rowBytes;  // of three pixels
  };
  const Case cases[] = {
      {pf1bit, 1, BI_RGB, 2 * 4, 4}, {pf4bit, 4, BI_RGB, 16 * 4, 4},     {pf8bit, 8, BI_RGB, 256 * 4, 4},
      {pf15bit, 16, BI_RGB, 0, 8},   {pf16bit, 16, BI_BITFIELDS, 12, 8}, {pf24bit, 24, BI_RGB, 0, 12},
      {pf32bit, 32, BI_RGB, 0, 12},  {pfDevice, 24, BI_RGB, 0, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitCount);
    TBitmap bitmap(3, 2);
    const std::vector<TColor> colours = c.format == pf1bit
                                            ? std::vector<TColor>{clBlack, clWhite, clWhite, clBlack, clBlack, clWhite}
                                            : std::vector<TColor>{clRed, kGreen, kBlue, kYellow, clWhite, clBlack};
    for (int32_t i = 0; i < 6; ++i) bitmap.SetPixel(i % 3, i / 3, colours[static_cast<size_t>(i)]);

    const std::vector<uint8_t> dib = BitmapToDib(bitmap, c.format, nullptr);
    TBitmapInfoHeader header;
    ASSERT_TRUE(ReadBitmapInfoHeader(dib, header));
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 3);
    EXPECT_EQ(header.biHeight, 2);
    EXPECT_EQ(header.biBitCount, c.bitCount);
    EXPECT_EQ(header.biCompression, c.compression);
    EXPECT_EQ(dib.size(), 40 + c.tableBytes + 2 * c.rowBytes);
    EXPECT_EQ(DibBits(bitmap, c.format, nullptr), std::vector<uint8_t>(dib.begin() + 40 + c.tableBytes, dib.end()));

    const TBitmap back = ReadBack(dib, 3, 2);
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(back.Pixel(i % 3, i / 3), colours[static_cast<size_t>(i)]) << i;
  }
}

TEST(DibTest, SixteenBitFormatsPackTheirFieldsAsTheirMasksSay) {
  TBitmap bitmap(1, 1);
  bitmap.SetPixel(0, 0, clRed);
  EXPECT_EQ(DibBits(bitmap, pf15bit, nullptr), (std::vector<uint8_t>{0x00, 0x7C, 0, 0}));
  EXPECT_EQ(DibBits(bitmap, pf16bit, nullptr), (std::vector<uint8_t>{0x00, 0xF8, 0, 0}));
  const std::vector<uint8_t> dib = BitmapToDib(bitmap, pf16bit, nullptr);
  EXPECT_EQ(ReadU32(dib, 40), 0xF800u);
  EXPECT_EQ(ReadU32(dib, 44), 0x07E0u);
  EXPECT_EQ(ReadU32(dib, 48), 0x001Fu);
  EXPECT_EQ(DibBits(bitmap, pf32bit, nullptr), (std::vector<uint8_t>{0x00, 0x00, 0xFF, 0x00}));
}

// Bits of the top row lie last; the table lists the palette, then black.
TEST(DibTest, APaletteDepthTakesTheNearestColourOfThePalette) {
  const HPALETTE palette = CreatePalette({clWhite, 0x202020, clRed});
  TBitmap bitmap(4, 2);
  bitmap.Fill(clWhite);
  bitmap.SetPixel(0, 0, clBlack);
  bitmap.SetPixel(1, 0, 0x1010F0);
  bitmap.SetPixel(2, 0, 0xF0F0F0);
  bitmap.SetPixel(3, 0, kBlue);
  EXPECT_EQ(DibBits(bitmap, pf4bit, palette), (std::vector<uint8_t>{0x00, 0x00, 0, 0, 0x12, 0x01, 0, 0}));

  const std::vector<uint8_t> dib = BitmapToDib(bitmap, pf4bit, palette);
  const std::vector<uint8_t> table(dib.begin() + 40, dib.begin() + 40 + 16 * 4);
  std::vector<uint8_t> expected = {0xFF, 0xFF, 0xFF, 0, 0x20, 0x20, 0x20, 0, 0, 0, 0xFF, 0};
  expected.resize(16 * 4, 0);
  EXPECT_EQ(table, expected);
}

}  // namespace
}  // namespace plat
