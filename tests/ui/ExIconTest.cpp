/*
 * Tests the icon and cursor graphics: reading them from resource modules, .ico streams, the
 * clipboard and system icon handles; drawing them; writing them back; rebuilding the current image
 * when its size, depth or palette changes; and refusing data whose numbers do not fit. Inputs come
 * from sim::MakeIconImage and sim::IcoFile. TReadImage parses the current image's bytes, so a test
 * can check single pixels and mask bits instead of only drawn results. The fixture registers
 * resource modules, wraps bytes in rewound streams and checks exception texts, and TearDown clears
 * the simulated modules, system icons and clipboard so that no test sees another's state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <utility>

#include "hostsim/SimIcons.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Dib.h"
#include "platform/win/Icons.h"
#include "platform/win/Resources.h"
#include "src/ui/unitExIcon.h"

namespace plg {
namespace {

using plat::TBitmap;
using sim::MakeIconImage;
using sim::TSimIconImage;

// Colours are 0x00BBGGRR, so red sits in the low byte. kBackground differs from the other three,
// so a canvas filled with it shows where a masked pixel let the background through.
constexpr plat::TColor kRed = 0x0000FF;
constexpr plat::TColor kBlue = 0xFF0000;
constexpr plat::TColor kGreen = 0x00FF00;
constexpr plat::TColor kBackground = 0xFEFEFE;

// The current image's data read as an icon reader reads it: the header, the
// colour table, the value of each pixel and its mask bit.
class TReadImage {
public:
  // Works on its own copy of the bytes, skipping `hotspot` leading bytes (4 for the cursor images
  // below). Valid reports whether IconImageLayout could lay out header, table, colour bits and
  // mask; tests assert it before reading pixels.
  explicit TReadImage(const TExIconCursor& icon, size_t hotspot = 0) {
    const auto& bytes = icon.GetImage(icon.CurrentImage()).MemoryImage().Bytes();
    data_.assign(bytes.begin() + static_cast<ptrdiff_t>(hotspot), bytes.end());
    valid_ = plat::IconImageLayout(data_, layout_);
  }
  bool Valid() const { return valid_; }
  const plat::TBitmapInfoHeader& Header() const { return layout_.Header; }
  const std::vector<uint8_t>& Data() const { return data_; }
  // The colour table's entries as colours (0x00BBGGRR).
  std::vector<plat::TColor> Table() const {
    // Entries are four bytes in blue, green, red, reserved order. Bytes FF 00 00 00 give
    // data_[at+2] = 0 and data_[at] << 16 = 0xFF0000, which is kBlue. The range ends at
    // ColourOffset, so an image without a table gives an empty vector.
    std::vector<plat::TColor> table;
    for (size_t at = layout_.TableOffset; at < layout_.ColourOffset; at += 4) {
      table.push_back(data_[at + 2] | data_[at + 1] << 8 | data_[at] << 16);
    }
    return table;
  }
  // The raw stored value: a table index up to 8 bits, or the pixel's bytes read little-endian
  // above that. So a 24-bit blue pixel stored B, G, R reads 0x0000FF, and red reads 0xFF0000.
  uint32_t Value(int32_t x, int32_t y) const { return Bits(layout_.ColourOffset, layout_.Header.biBitCount, x, y); }
  // A set mask bit means the pixel is transparent.
  bool Masked(int32_t x, int32_t y) const { return Bits(layout_.MaskOffset, 1, x, y) != 0; }

private:
  // Rows are stored bottom-up, so row y lies Height - 1 - y rows past `part`, each padded to
  // DibRowBytes. Below 8 bits, pixels are packed from the high bit: at 4 bits, x = 3 gives bit 12,
  // byte 1, shift 8 - 4 - 4 = 0, the low nibble; in the 1-bit mask, x = 3 shifts by 4.
  uint32_t Bits(size_t part, uint32_t bitCount, int32_t x, int32_t y) const {
    const size_t row = part + static_cast<size_t>(layout_.Height - 1 - y) *
                                  static_cast<size_t>(plat::DibRowBytes(layout_.Header.biWidth, bitCount));
    const size_t bit = static_cast<size_t>(x) * bitCount;
    if (bitCount < 8) return (data_[row + bit / 8] >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
    uint32_t value = 0;
    for (size_t i = 0; i < bitCount / 8; ++i) value |= uint32_t{data_[row + bit / 8 + i]} << (8 * i);
    return value;
  }

  // A copy, so the reader stays readable after the icon changes or rebuilds its image.
  std::vector<uint8_t> data_;
  plat::TIconImageLayout layout_;
  bool valid_ = false;
};

// A picture of another kind: black on the left half, green on the right.
class TStripes : public plat::TGraphic {
public:
  void Draw(plat::TBitmap& canvas, const plat::TRect& rect) const override {
    for (int32_t y = rect.Top; y < rect.Bottom; ++y) {
      for (int32_t x = rect.Left; x < rect.Right; ++x) {
        canvas.SetPixel(x, y, x - rect.Left < rect.Width() / 2 ? plat::clBlack : kGreen);
      }
    }
  }
  bool GetEmpty() const override { return false; }
  int32_t GetWidth() const override { return 8; }
  int32_t GetHeight() const override { return 8; }
  // The stream methods do nothing; the picture is only ever drawn.
  void LoadFromStream(plat::TMemoryStream&) override {}
  void SaveToStream(plat::TMemoryStream&) override {}
};

// Built with false; as the cursor tests below show, its images hold four bytes before the bitmap
// header.
class TExCursor : public TExIconCursor {
public:
  TExCursor() : TExIconCursor(false) {}
};

class ExIconTest : public ::testing::Test {
protected:
  // Modules registered by Module, icons made from bitmaps and clipboard contents live in the
  // simulated platform, not in the fixture, so they are cleared here.
  void TearDown() override {
    plat::ResetResourceModules();
    plat::ResetSystemIcons();
    plat::ResetClipboard();
  }

  // A 16 x 16 icon of the depth: red, its top row transparent.
  static void LoadRed(TExIcon& icon, uint16_t bitCount, int32_t side = 16) {
    // The one image is wrapped in an .ico directory; Stream rewinds it so LoadFromStream starts at
    // the directory.
    plat::TMemoryStream stream = Stream(sim::IcoFile(std::vector{MakeIconImage(side, bitCount, kRed)}));
    icon.LoadFromStream(stream);
  }

  static void ExpectShape(const TExIconCursor& icon, int32_t width, int32_t height, plat::TPixelFormat format) {
    EXPECT_EQ(icon.GetWidth(), width);
    EXPECT_EQ(icon.GetHeight(), height);
    EXPECT_EQ(icon.PixelFormat(), format);
  }

  // The icon drawn over a square of the background colour.
  static TBitmap Drawn(const TExIconCursor& icon, int32_t side, plat::TColor background) {
    TBitmap canvas(side, side);
    canvas.Fill(background);
    icon.Draw(canvas, plat::Bounds(0, 0, side, side));
    return canvas;
  }

  static size_t IndexOf(const std::vector<plat::TColor>& table, plat::TColor colour) {
    // Returns table.size() when the colour is missing, so a comparison with an expected index
    // fails instead of reading past the table.
    return static_cast<size_t>(std::find(table.begin(), table.end(), colour) - table.begin());
  }

  // A module with one group icon "ICO" of the images.
  static plat::HMODULE Module(std::vector<TSimIconImage> images) {
    // The group is named "ICO"; tests load it as both "ico" and "ICO", so name lookup ignores
    // case.
    plat::TResourceModule module;
    int32_t id = 1;
    sim::AddGroupIcon(module, plat::String(u"ICO"), images, id);
    // The returned handle is what LoadFromResourceName takes; TearDown unregisters it.
    return plat::RegisterResourceModule(u"test.dll", std::move(module));
  }

  static plat::TMemoryStream Stream(const std::vector<uint8_t>& bytes) {
    plat::TMemoryStream stream;
    stream.Write(bytes);
    // Rewound so that a loader reads the bytes just written, not from their end.
    stream.SetPosition(0);
    return stream;
  }

  // The whole icon, every image, as .ico bytes.
  static std::vector<uint8_t> Saved(TExIcon& icon) {
    plat::TMemoryStream stream;
    icon.SaveToStream(stream);
    return stream.Bytes();
  }

  // Only E is caught, so any other exception escapes and fails the test; returning normally is
  // reported as "no error". The message must match exactly.
  template <class E>
  static void ExpectError(const std::function<void()>& action, const char16_t* text) {
    try {
      action();
      ADD_FAILURE() << "no error";
    } catch (const E& e) {
      EXPECT_EQ(e.Message(), text);
    }
  }
};

// With one image, index 1 is out of range; an empty icon has no system handle, so Handle() is 0.
TEST_F(ExIconTest, ANewIconHasOneEmptyImageOfTheSystemIconSize) {
  TExIcon icon;
  EXPECT_EQ(icon.ImageCount(), 1);
  EXPECT_TRUE(icon.GetEmpty());
  EXPECT_EQ(icon.GetWidth(), 32);
  EXPECT_EQ(icon.GetHeight(), 32);
  EXPECT_EQ(icon.PixelFormat(), plat::pf4bit);
  EXPECT_EQ(icon.TransparentColor(), 0x00F8E6FE);
  EXPECT_EQ(icon.Handle(), 0);
  EXPECT_THROW(icon.GetImage(1), plat::ERangeError);
}

// bitFields asks for a 16-bit image with BI_BITFIELDS (pf16bit) instead of BI_RGB (pf15bit).
// entryColours and entryBitCount are what the written directory entry holds for colour count and
// bit count, file bytes 8 and 12: 1 bit writes 2 and 0, 8 bits writes 0 and 8.
struct DepthCase {
  uint16_t bitCount;
  bool bitFields;
  plat::TPixelFormat format;
  uint8_t entryColours;
  uint16_t entryBitCount;
};

class ExIconDepthTest : public ExIconTest, public ::testing::WithParamInterface<DepthCase> {};

// Each depth reads from a resource, draws its colour with the mask (32 bits
// straight from the colour bits), makes a system icon that honours the mask,
// and writes itself back as it was read.
TEST_P(ExIconDepthTest, ReadsDrawsAndWritesEveryDepth) {
  const DepthCase c = GetParam();
  // Red with its top row transparent, as LoadRed makes it.
  const TSimIconImage image = MakeIconImage(16, c.bitCount, kRed, c.bitFields);
  TExIcon icon;
  icon.LoadFromResourceName(Module({image}), u"ico");
  ASSERT_EQ(icon.ImageCount(), 1);
  EXPECT_EQ(icon.PixelFormat(), c.format);
  EXPECT_EQ(icon.GetWidth(), 16);
  EXPECT_FALSE(icon.GetEmpty());

  TBitmap canvas(16, 16);
  canvas.Fill(kBackground);
  icon.Draw(canvas, plat::Bounds(0, 0, 16, 16));
  EXPECT_EQ(canvas.Pixel(7, 9), kRed);
  // (3, 0) is in the transparent top row: Draw honours the mask except at 32 bits, while the
  // system icon drawn below honours it at every depth.
  EXPECT_EQ(canvas.Pixel(3, 0), c.format == plat::pf32bit ? kRed : kBackground);

  TBitmap viaHandle(16, 16);
  viaHandle.Fill(kBackground);
  ASSERT_NE(icon.Handle(), 0);
  ASSERT_TRUE(plat::DrawIconEx(viaHandle, 0, 0, icon.Handle(), 0, 0));
  EXPECT_EQ(viaHandle.Pixel(7, 9), kRed);
  EXPECT_EQ(viaHandle.Pixel(3, 0), kBackground);

  // A 16-bit BI_RGB image loads and draws but cannot be written.
  if (c.format == plat::pf15bit) {
    ExpectError<plat::EInvalidGraphic>([&] { Saved(icon); }, u"Invalid Icon or Cursor");
    return;
  }
  const std::vector<uint8_t> written = Saved(icon);
  // Apart from the entry's colour count and bit count, the written file must equal the simulator's
  // byte for byte; reading it again and writing must give the same bytes.
  std::vector<uint8_t> expected = sim::IcoFile(std::vector{image});
  expected[8] = c.entryColours;
  expected[12] = static_cast<uint8_t>(c.entryBitCount);
  EXPECT_EQ(written, expected);
  TExIcon again;
  plat::TMemoryStream stream = Stream(written);
  again.LoadFromStream(stream);
  EXPECT_EQ(Saved(again), written);
}

INSTANTIATE_TEST_SUITE_P(Depths, ExIconDepthTest,
                         ::testing::Values(DepthCase{1, false, plat::pf1bit, 2, 0}, DepthCase{4, false, plat::pf4bit, 16, 0},
                                           DepthCase{8, false, plat::pf8bit, 0, 8},
                                           DepthCase{16, false, plat::pf15bit, 0, 0},
                                           DepthCase{16, true, plat::pf16bit, 0, 16},
                                           DepthCase{24, false, plat::pf24bit, 0, 24},
                                           DepthCase{32, false, plat::pf32bit, 0, 32}));

// The directory is a 6-byte header and 16 bytes per entry, so with four entries the first image
// starts at 6 + 64 = 70. Each next offset adds the previous image's size, and the last offset is
// the file's length. Within an entry, byte 0 is the width, +8 the size and +12 the offset.
TEST_F(ExIconTest, WritesEveryImageAfterTheDirectory) {
  std::vector<TSimIconImage> images;
  for (int32_t side : {16, 24, 32, 48}) images.push_back(MakeIconImage(side, 32, kRed));
  TExIcon icon;
  icon.LoadFromResourceName(Module(images), u"ICO");
  ASSERT_EQ(icon.ImageCount(), 4);
  const std::vector<uint8_t> written = Saved(icon);
  EXPECT_EQ(plat::ReadU16(written, 4), 4);
  uint32_t offset = 70;
  for (size_t i = 0; i < 4; ++i) {
    const size_t entry = 6 + 16 * i;
    EXPECT_EQ(written[entry], images[i].Side);
    EXPECT_EQ(plat::ReadU32(written, entry + 8), images[i].Data.size());
    EXPECT_EQ(plat::ReadU32(written, entry + 12), offset);
    offset += static_cast<uint32_t>(images[i].Data.size());
  }
  EXPECT_EQ(written.size(), offset);
  // Width and height are the current image's: index 3 is the 48-pixel one.
  icon.SetCurrentImage(3);
  EXPECT_EQ(icon.GetWidth(), 48);
}

TEST_F(ExIconTest, ACompressedImageHasNoValidPixelFormat) {
  constexpr size_t kPngImageSize = 60;
  // Starts with the PNG signature and the IHDR chunk name; the rest of the 60 bytes are zero.
  const uint8_t pngStart[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'};
  TSimIconImage png{16, 32, std::vector<uint8_t>(kPngImageSize, 0)};
  std::copy(std::begin(pngStart), std::end(pngStart), png.Data.begin());
  TExIcon icon;
  ExpectError<plat::EInvalidGraphic>([&] { icon.LoadFromResourceName(Module({png}), u"ICO"); },
                                     u"Pixel Format Not Valid for Icons or Cursors");
  // The failed load leaves the icon empty rather than half-read.
  EXPECT_TRUE(icon.GetEmpty());
}

TEST_F(ExIconTest, MissingResourcesAreNotFound) {
  plat::TResourceModule module;
  int32_t id = 1;
  // Group 7 is found by number; "BROKEN" is a group added from raw bytes, not through
  // AddGroupIcon, and loading it by name fails like a name that is absent.
  sim::AddGroupIcon(module, 7, std::vector{MakeIconImage(16, 4, kRed)}, id);
  module.Add(plat::RT_GROUP_ICON, plat::String(u"BROKEN"), {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 99, 0});
  const plat::HMODULE handle = plat::RegisterResourceModule(u"test.dll", std::move(module));
  TExIcon icon;
  EXPECT_THROW(icon.LoadFromResourceName(handle, u"NONE"), plat::EResNotFound);
  EXPECT_THROW(icon.LoadFromResourceName(handle, u"BROKEN"), plat::EResNotFound);
  // Module handle 0 finds no resource either.
  EXPECT_THROW(icon.LoadFromResourceName(0, u"ICO"), plat::EResNotFound);
  icon.LoadFromResourceId(handle, 7);
  EXPECT_EQ(icon.PixelFormat(), plat::pf4bit);
}

TEST_F(ExIconTest, TheReservedWordIsIgnoredButTheTypeMustBeAnIcon) {
  std::vector<uint8_t> file = sim::IcoFile(std::vector{MakeIconImage(16, 8, kRed)});
  // Bytes 0 to 1, the reserved word, may hold anything; the type word at bytes 2 to 3 set to 2
  // makes the icon refuse the file.
  file[0] = 0xFF;
  TExIcon icon;
  plat::TMemoryStream stream = Stream(file);
  icon.LoadFromStream(stream);
  EXPECT_EQ(icon.PixelFormat(), plat::pf8bit);
  file[2] = 2;
  plat::TMemoryStream cursor = Stream(file);
  ExpectError<plat::EInvalidGraphic>([&] { icon.LoadFromStream(cursor); }, u"Invalid Icon or Cursor");
}

TEST_F(ExIconTest, AnImageOf256PixelsKeepsTheWidthItsEntryHolds) {
  TExIcon icon;
  plat::TMemoryStream stream = Stream(sim::IcoFile(std::vector{MakeIconImage(256, 1, kRed)}));
  icon.LoadFromStream(stream);
  // An entry's width byte cannot hold 256, so GetWidth reads 0 from it until Handle() builds the
  // system icon from the bitmap data; then it reports 256.
  EXPECT_EQ(icon.GetWidth(), 0);
  icon.Handle();
  EXPECT_EQ(icon.GetWidth(), 256);
}

// Every count, offset and size is checked against the data; a failed read
// leaves the icon as it was.
TEST_F(ExIconTest, RejectsStreamsWhoseNumbersDoNotFitTheData) {
  // For this one-image file, the count is at byte 4, the entry at 6, its size at 6 + 8 = 14 and
  // its offset at 6 + 12 = 18. resize(5) cuts the 6-byte header; count 200 needs 6 + 3200 bytes of
  // directory; size 20 is smaller than the 40-byte header an image starts with.
  const std::vector<uint8_t> good = sim::IcoFile(std::vector{MakeIconImage(16, 4, kRed)});
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
  };
  const Case cases[] = {
      {"short header", [](auto& f) { f.resize(5); }},
      {"count beyond the directory", [](auto& f) { f[4] = 200; }},
      {"offset beyond the data", [](auto& f) { plat::WriteU32(f, 18, 0xFFFFFFF0); }},
      {"size beyond the data", [](auto& f) { plat::WriteU32(f, 14, 0xFFFFFFFF); }},
      {"image shorter than its header", [](auto& f) { plat::WriteU32(f, 14, 20); }},
      {"no images", [](auto& f) { f[4] = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = good;
    c.spoil(file);
    TExIcon icon;
    plat::TMemoryStream stream = Stream(file);
    EXPECT_THROW(icon.LoadFromStream(stream), plat::EInvalidGraphic);
    // Each failure leaves the new icon with its one empty image.
    EXPECT_EQ(icon.ImageCount(), 1);
    EXPECT_TRUE(icon.GetEmpty());
  }
}

TEST_F(ExIconTest, AnImageWhoseBitsDoNotFitItsDataIsNoIcon) {
  TSimIconImage image = MakeIconImage(16, 24, kRed);
  // Cutting one byte leaves the bits shorter than the header asks for. Loading from a resource
  // still succeeds; drawing and making a handle refuse the image.
  image.Data.resize(image.Data.size() - 1);
  TExIcon icon;
  icon.LoadFromResourceName(Module({image}), u"ICO");
  TBitmap canvas(16, 16);
  ExpectError<plat::EInvalidGraphic>([&] { icon.Draw(canvas, plat::Bounds(0, 0, 16, 16)); },
                                     u"Invalid Icon or Cursor");
  ExpectError<plat::EInvalidGraphic>([&] { icon.Handle(); }, u"Invalid Icon or Cursor");
}

// Objects share images; replacing the image of one leaves the other's alone.
TEST_F(ExIconTest, AssignSharesImagesAndAChangeOfOneLeavesTheOther) {
  TExIcon first;
  first.LoadFromResourceName(Module({MakeIconImage(16, 4, kRed), MakeIconImage(32, 4, kRed)}), u"ICO");
  first.SetCurrentImage(1);
  TExIcon second;
  second.Assign(&first);
  // Assign copies the current index and shares the image objects themselves: both icons hold image
  // 0 at one address.
  EXPECT_EQ(second.ImageCount(), 2);
  EXPECT_EQ(second.CurrentImage(), 1);
  EXPECT_EQ(&second.GetImage(0), &first.GetImage(0));

  // Releasehandle hands back a handle distinct from the shared one and leaves first's handle in
  // place; the caller owns it and destroys it.
  const plat::HICON shared = second.Handle();
  const plat::HICON released = second.Releasehandle();
  EXPECT_NE(released, shared);
  EXPECT_EQ(first.Handle(), shared);
  plat::DestroyIcon(released);

  // Assigning nullptr empties this icon back to one 32-pixel image; the shared images stay with
  // first.
  second.Assign(nullptr);
  EXPECT_TRUE(second.GetEmpty());
  EXPECT_EQ(second.GetWidth(), 32);
  EXPECT_FALSE(first.GetEmpty());
  EXPECT_EQ(first.Handle(), shared);
}

TEST_F(ExIconTest, DrawsIntoABitmapWithItsTransparentColour) {
  TExIcon icon;
  icon.LoadFromResourceName(Module({MakeIconImage(16, 4, kRed)}), u"ICO");
  TBitmap bitmap;
  // AssignTo gives a 24-bit bitmap whose masked pixels hold the icon's TransparentColor, and sets
  // that as the bitmap's transparent colour. (0, 0) lies in the transparent top row.
  icon.AssignTo(bitmap);
  EXPECT_EQ(bitmap.Width(), 16);
  EXPECT_EQ(bitmap.PixelFormat(), plat::pf24bit);
  EXPECT_TRUE(bitmap.Transparent());
  EXPECT_EQ(bitmap.TransparentColor(), 0x00F8E6FE);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0xF8E6FE);
  EXPECT_EQ(bitmap.Pixel(0, 15), kRed);
}

TEST_F(ExIconTest, PalettesComeFromTheColourTable) {
  TExIcon icon;
  icon.LoadFromResourceName(Module({MakeIconImage(16, 4, kRed)}), u"ICO");
  const plat::HPALETTE palette = icon.GetPalette();
  ASSERT_TRUE(palette);
  ASSERT_EQ(palette->Entries.size(), 16u);
  // Index 1 is the red used by the test image, as the 4-bit table shows elsewhere.
  EXPECT_EQ(palette->Entries[1], kRed);

  const auto& big = Paleta256()->Entries;
  ASSERT_EQ(big.size(), 256u);
  EXPECT_EQ(Paleta256()->Version, 0x300);
  EXPECT_EQ(big[0], 0x000000);
  // The first 216 entries are a 6 x 6 x 6 cube with levels in steps of 0x33, indexed red * 36 +
  // green * 6 + blue: index 51 has red 1, green 2, blue 3, giving 0x33, 0x66, 0x99; 215 is white
  // and 180 is pure red.
  EXPECT_EQ(big[1 * 36 + 2 * 6 + 3], 0x99 << 16 | 0x66 << 8 | 0x33);
  EXPECT_EQ(big[215], 0xFFFFFF);
  // Entries 216 to 239 are greys rising by 0x0A: entry 216 + k is (k + 1) * 0x0A in each channel,
  // so 239 gives 0xF0. The last sixteen are the system palette.
  EXPECT_EQ(big[216], 0x0A0A0A);
  EXPECT_EQ(big[239], 0xF0F0F0);
  EXPECT_EQ(std::vector(big.begin() + 240, big.end()), plat::SystemPalette16());
  EXPECT_EQ(Paleta2()->Entries, (std::vector<plat::TColor>{0x000000, 0xFFFFFF}));
}

TEST_F(ExIconTest, SavesTheCurrentImageAloneToAFile) {
  TExIcon icon;
  icon.LoadFromResourceName(Module({MakeIconImage(16, 8, kRed), MakeIconImage(32, 24, kRed)}), u"ICO");
  icon.SetCurrentImage(1);
  const auto path = std::filesystem::temp_directory_path() / "exicon_single.ico";
  // Only the current image, the 32-pixel 24-bit one, is written, as a one-entry .ico.
  icon.SaveImageToFile(plat::FromUtf8(path.string()));
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  // The file is removed before the comparison, so a failing expectation leaves nothing behind.
  std::filesystem::remove(path);
  EXPECT_EQ(bytes, sim::IcoFile(std::vector{MakeIconImage(32, 24, kRed)}));
}


TEST_F(ExIconTest, BuildsASixteenPixelFourBitImageFromABitmapWithATransparentColour) {
  TExIcon icon;
  icon.SetWidth(16);
  icon.SetHeight(16);
  // An empty icon resized is an image of that size that hides everything.
  EXPECT_FALSE(icon.GetEmpty());
  // An empty icon given width and height gets an image whose mask hides every pixel.
  EXPECT_TRUE(TReadImage(icon).Masked(7, 7));

  TBitmap bitmap(16, 16);
  bitmap.Fill(kRed);
  for (int32_t i = 0; i < 16; ++i) {
    bitmap.SetPixel(i, 0, kGreen);
    bitmap.SetPixel(0, i, kGreen);
  }
  bitmap.SetPixel(8, 8, kBlue);
  // Green marks the left column and top row as transparent; the blue pixel at (8, 8) checks that
  // colours are mapped one by one.
  bitmap.SetTransparentColor(kGreen);
  int changes = 0;
  icon.OnChange = [&](plat::TGraphic&) { ++changes; };
  icon.Assign(bitmap);
  // One Assign fires OnChange once.
  EXPECT_EQ(changes, 1);
  ExpectShape(icon, 16, 16, plat::pf4bit);

  const TReadImage image(icon);
  ASSERT_TRUE(image.Valid());
  // biHeight is twice the height because the colour bits and the mask are stacked.
  EXPECT_EQ(image.Header().biHeight, 32);
  // 40-byte header, 16 table entries of 4 bytes, 16 rows of 16 pixels at 4 bits (8 bytes), and 16
  // mask rows of 2 bytes padded to 4.
  EXPECT_EQ(image.Data().size(), 40u + 16 * 4 + 16 * 8 + 16 * 4);
  const std::vector<plat::TColor> table = image.Table();
  EXPECT_EQ(table, plat::SystemPalette16());
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < 16; ++x) {
      const bool masked = x == 0 || y == 0;
      // Masked pixels are stored as the table's black, which is what the masked case expects of
      // Value.
      const plat::TColor colour = masked ? plat::clBlack : x == 8 && y == 8 ? kBlue : kRed;
      EXPECT_EQ(image.Masked(x, y), masked) << x << "," << y;
      EXPECT_EQ(image.Value(x, y), IndexOf(table, colour)) << x << "," << y;
    }
  }
}

// The 16-pixel bitmap is stretched to the 32-pixel 24-bit image: its transparent top-left 8 x 8
// becomes a masked 16 x 16.
TEST_F(ExIconTest, BuildsAThirtyTwoPixelTrueColourImageStretchingTheBitmap) {
  TExIcon icon;
  LoadRed(icon, 24, 32);
  TBitmap bitmap(16, 16);
  bitmap.Fill(kBlue);
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) bitmap.SetPixel(x, y, kBackground);
  }
  bitmap.SetTransparentColor(kBackground);
  icon.Assign(bitmap);
  ExpectShape(icon, 32, 32, plat::pf24bit);

  const TReadImage image(icon);
  ASSERT_TRUE(image.Valid());
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 0; x < 32; ++x) {
      const bool masked = x < 16 && y < 16;
      EXPECT_EQ(image.Masked(x, y), masked) << x << "," << y;
      // Masked pixels hold 0 in the colour bits.
      EXPECT_EQ(image.Value(x, y), masked ? 0u : 0x0000FFu) << x << "," << y;  // blue's byte comes first
    }
  }
  const TBitmap canvas = Drawn(icon, 32, kGreen);
  // The green canvas shows through the masked corner; (16, 15) is the first blue pixel beside it.
  EXPECT_EQ(canvas.Pixel(15, 15), kGreen);
  EXPECT_EQ(canvas.Pixel(16, 15), kBlue);
}

TEST_F(ExIconTest, AnotherPictureIsTransparentWhereItIsBlack) {
  TExIcon icon;
  LoadRed(icon, 24);
  TStripes stripes;
  // TStripes has no transparent colour; its black half becomes the mask.
  icon.Assign(&stripes);
  const TReadImage image(icon);
  ASSERT_TRUE(image.Valid());
  for (int32_t x = 0; x < 16; ++x) EXPECT_EQ(image.Masked(x, 5), x < 8) << x;
  // Green is its middle byte in either byte order.
  EXPECT_EQ(image.Value(12, 5), 0x00FF00u);
}

// The icon that shared the old image keeps it whole.
TEST_F(ExIconTest, ANewWidthOrHeightRebuildsTheCurrentImageAloneInThatSize) {
  TExIcon icon;
  LoadRed(icon, 4);
  TExIcon sharer;
  sharer.Assign(&icon);
  const std::vector<uint8_t> shared = sharer.GetImage(0).MemoryImage().Bytes();
  int changes = 0;
  icon.OnChange = [&](plat::TGraphic&) { ++changes; };
  // Setting the width it already has rebuilds nothing and fires no change.
  icon.SetWidth(16);
  EXPECT_EQ(changes, 0);

  icon.SetWidth(32);
  EXPECT_EQ(changes, 1);
  // Only the width changes; the height stays 16 and the depth 4 bits.
  ExpectShape(icon, 32, 16, plat::pf4bit);
  const TReadImage wide(icon);
  ASSERT_TRUE(wide.Valid());
  // The rebuilt image keeps the table of the shared original.
  EXPECT_EQ(wide.Table(), TReadImage(sharer).Table());
  for (int32_t x = 0; x < 32; ++x) {
    EXPECT_TRUE(wide.Masked(x, 0));
    EXPECT_EQ(wide.Value(x, 0), 0u);  // the table's black
    EXPECT_FALSE(wide.Masked(x, 15));
    EXPECT_EQ(wide.Value(x, 15), 1u);  // the table's red
  }

  // Halving the height maps the one transparent top row onto row 0 alone, and biHeight becomes 2 *
  // 8.
  icon.SetHeight(8);
  const TReadImage flat(icon);
  ASSERT_TRUE(flat.Valid());
  EXPECT_EQ(flat.Header().biHeight, 16);
  EXPECT_TRUE(flat.Masked(31, 0));
  EXPECT_FALSE(flat.Masked(31, 1));

  // The rebuild made a new image for icon; sharer's stays 16 x 16 with the same bytes.
  ExpectShape(sharer, 16, 16, plat::pf4bit);
  EXPECT_EQ(sharer.GetImage(0).MemoryImage().Bytes(), shared);

  // Width 0 is refused and the 32-pixel image stays.
  ExpectError<plat::EInvalidGraphic>([&] { icon.SetWidth(0); }, u"Invalid Bitmap");
  EXPECT_EQ(icon.GetWidth(), 32);
}

// Each depth is rebuilt from the same red icon whose top row is transparent;
// a masked pixel is the table's colour nearest to black, or 0 above 8 bits.
TEST_F(ExIconTest, ANewPixelFormatRebuildsTheImageInItWithThatDepthsPalette) {
  // Each source has another depth than the case's format (24 bits for pf4bit, 4 bits otherwise),
  // so SetPixelFormat always converts.
  struct Case {
    plat::TPixelFormat format;
    uint16_t bitCount;
    uint32_t compression;
    std::vector<plat::TColor> table;
    uint32_t red;
  };
  const std::vector<plat::TColor>& system = plat::SystemPalette16();
  // red is the stored value a red pixel must get: the table's index of its nearest colour for 1, 4
  // and 8 bits (0, the black, at 1 bit; 180 in the cube), the top field of the 5-5-5 and 5-6-5
  // layouts at 15 and 16 bits, and the pixel's bytes at 24 and 32 bits.
  const Case cases[] = {
      {plat::pf1bit, 1, plat::BI_RGB, {plat::clBlack, plat::clWhite}, 0},
      {plat::pf4bit, 4, plat::BI_RGB, system, static_cast<uint32_t>(IndexOf(system, kRed))},
      {plat::pf8bit, 8, plat::BI_RGB, Paleta256()->Entries, 5 * 36},
      {plat::pf15bit, 16, plat::BI_RGB, {}, 0x7C00},
      {plat::pf16bit, 16, plat::BI_BITFIELDS, {}, 0xF800},
      {plat::pf24bit, 24, plat::BI_RGB, {}, 0xFF0000},
      {plat::pf32bit, 32, plat::BI_RGB, {}, 0xFFFF0000},  // opaque
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitCount);
    TExIcon icon;
    LoadRed(icon, c.format == plat::pf4bit ? 24 : 4);
    icon.SetPixelFormat(c.format);
    EXPECT_EQ(icon.PixelFormat(), c.format);
    const TReadImage image(icon);
    ASSERT_TRUE(image.Valid());
    EXPECT_EQ(image.Header().biBitCount, c.bitCount);
    EXPECT_EQ(image.Header().biCompression, c.compression);
    if (!c.table.empty()) {
      EXPECT_EQ(image.Table(), c.table);
    }
    const uint32_t black = c.table.empty() ? 0 : static_cast<uint32_t>(IndexOf(c.table, plat::clBlack));
    EXPECT_TRUE(image.Masked(3, 0));
    EXPECT_EQ(image.Value(3, 0), black);
    EXPECT_FALSE(image.Masked(3, 9));
    EXPECT_EQ(image.Value(3, 9), c.red);

    int changes = 0;
    icon.OnChange = [&](plat::TGraphic&) { ++changes; };
    // Setting the format it already has fires no change.
    icon.SetPixelFormat(c.format);
    EXPECT_EQ(changes, 0);
  }
}

TEST_F(ExIconTest, APalettesSizeDecidesTheDepthAndItsColourNearestToBlackFillsTheMask) {
  TExIcon icon;
  LoadRed(icon, 24);
  // Three colours fit 4 bits; the table is padded to 16 with black. Of white, 0x202020 and red,
  // 0x202020 lies nearest to black, so masked pixels get index 1 and red gets 2.
  icon.SetPalette(plat::CreatePalette({plat::clWhite, 0x202020, kRed}));
  EXPECT_EQ(icon.PixelFormat(), plat::pf4bit);
  TReadImage image(icon);
  ASSERT_TRUE(image.Valid());
  std::vector<plat::TColor> table = {plat::clWhite, 0x202020, kRed};
  table.resize(16, plat::clBlack);
  EXPECT_EQ(image.Table(), table);
  EXPECT_EQ(image.Value(3, 0), 1u);
  EXPECT_EQ(image.Value(3, 9), 2u);

  // Seventeen colours need 8 bits; red is entry 16.
  std::vector<plat::TColor> seventeen(17, plat::clWhite);
  seventeen[16] = kRed;
  icon.SetPalette(plat::CreatePalette(seventeen));
  EXPECT_EQ(icon.PixelFormat(), plat::pf8bit);
  EXPECT_EQ(TReadImage(icon).Value(3, 9), 16u);

  // Two colours give 1 bit, and the palette's order is kept: red is index 0.
  icon.SetPalette(plat::CreatePalette({kRed, plat::clWhite}));
  EXPECT_EQ(icon.PixelFormat(), plat::pf1bit);
  EXPECT_EQ(TReadImage(icon).Value(3, 9), 0u);

  // Any other palette only drops the image's palette, which its colour table gives again.
  const std::vector<uint8_t> bytes = icon.GetImage(0).MemoryImage().Bytes();
  int changes = 0;
  icon.OnChange = [&](plat::TGraphic&) { ++changes; };
  // A null palette, an empty one and 257 colours fit no depth: the bytes and format stay and no
  // change fires, but GetPalette gives a new handle built from the table.
  for (const plat::HPALETTE& other :
       {plat::HPALETTE(), plat::CreatePalette({}), plat::CreatePalette(std::vector<plat::TColor>(257, kRed))}) {
    const plat::HPALETTE before = icon.GetPalette();
    icon.SetPalette(other);
    EXPECT_EQ(icon.PixelFormat(), plat::pf1bit);
    EXPECT_EQ(icon.GetImage(0).MemoryImage().Bytes(), bytes);
    EXPECT_NE(icon.GetPalette(), before);
    EXPECT_EQ(icon.GetPalette()->Entries, (std::vector<plat::TColor>{kRed, plat::clWhite}));
  }
  EXPECT_EQ(changes, 0);
}

// Sixteen pixels wide, the mask's rows are padded to 32 bits like the colour's.
TEST_F(ExIconTest, TheCurrentImageGoesThroughTheClipboardWithItsMask) {
  TExIcon icon;
  LoadRed(icon, 4);
  const std::vector<uint8_t> data = icon.GetImage(0).MemoryImage().Bytes();
  uint16_t format = 0;
  std::vector<uint8_t> block;
  plat::HPALETTE palette = Paleta2();
  // The palette argument is an output: it is cleared, since the table travels inside the block.
  icon.SaveToClipboardFormat(format, block, palette);
  EXPECT_EQ(format, 8);
  EXPECT_FALSE(palette);
  // The block has the image's length; its height at offset 8 reads 16, not twice 16, while the
  // image's own bytes stay as they were.
  EXPECT_EQ(block.size(), data.size());
  EXPECT_EQ(plat::ReadU32(block, 8), 16u);
  EXPECT_EQ(icon.GetImage(0).MemoryImage().Bytes(), data);

  plat::Clipboard().SetAsHandle(format, block);
  TExIcon other;
  // Reading the block back restores the image byte for byte, doubled height and mask included.
  other.Assign(plat::Clipboard());
  EXPECT_EQ(other.GetImage(0).MemoryImage().Bytes(), data);
  ExpectShape(other, 16, 16, plat::pf4bit);
  const TBitmap canvas = Drawn(other, 16, kBackground);
  EXPECT_EQ(canvas.Pixel(3, 0), kBackground);
  EXPECT_EQ(canvas.Pixel(3, 1), kRed);
}

TEST_F(ExIconTest, AClipboardBitmapWithoutAMaskHidesNothing) {
  const std::vector<uint8_t> data = MakeIconImage(16, 24, kRed).Data;
  // Header plus 16 rows of 16 pixels at 3 bytes, with no mask after them.
  std::vector<uint8_t> block(data.begin(), data.begin() + 40 + 16 * 48);
  plat::WriteU32(block, 8, 16);
  plat::Clipboard().SetAsHandle(plat::CF_DIB, block);
  TExIcon icon;
  icon.Assign(plat::Clipboard());
  const TReadImage image(icon);
  ASSERT_TRUE(image.Valid());
  EXPECT_EQ(image.Header().biHeight, 32);
  // Loading adds a clear mask of 16 rows of 4 bytes and doubles biHeight.
  EXPECT_EQ(image.Data().size(), block.size() + 16 * 4);
  for (int32_t x = 0; x < 16; ++x) EXPECT_FALSE(image.Masked(x, 0));

  plat::Clipboard().SetAsText(u"text");
  // A clipboard that holds only text and a block offered as format 2 both leave the image as it
  // was.
  icon.Assign(plat::Clipboard());
  icon.LoadFromClipboardFormat(2, block, nullptr);
  EXPECT_EQ(TReadImage(icon).Data(), image.Data());
}

TEST_F(ExIconTest, AClipboardBitmapThatCannotBeReadIsRefused) {
  const std::vector<uint8_t> data = MakeIconImage(16, 24, kRed).Data;
  std::vector<uint8_t> good(data.begin(), data.begin() + 40 + 16 * 48);
  plat::WriteU32(good, 8, 16);
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char16_t* text;
  };
  // The block must hold a 40-byte header with that exact size, positive height, no compression, a
  // known depth and all its colour bits; offset 8 is the height, 14 the bit count and 16 the
  // compression.
  const Case cases[] = {
      {"shorter than a header", [](auto& b) { b.resize(39); }, u"Invalid Bitmap"},
      {"colour bits cut short", [](auto& b) { b.pop_back(); }, u"Invalid Bitmap"},
      {"rows from the top down", [](auto& b) { plat::WriteU32(b, 8, static_cast<uint32_t>(-16)); }, u"Invalid Bitmap"},
      {"a larger header", [](auto& b) { plat::WriteU32(b, 0, 124); }, u"Invalid Bitmap"},
      {"run-length compressed", [](auto& b) { plat::WriteU32(b, 16, 2); }, u"Invalid Bitmap"},
      {"an unknown depth", [](auto& b) { b[14] = 7; }, u"Pixel Format Not Valid for Icons or Cursors"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> block = good;
    c.spoil(block);
    TExIcon icon;
    ExpectError<plat::EInvalidGraphic>([&] { icon.LoadFromClipboardFormat(plat::CF_DIB, block, nullptr); }, c.text);
    // Each refused block leaves the icon empty.
    EXPECT_TRUE(icon.GetEmpty());
  }
}

TEST_F(ExIconTest, AdoptsASystemIconAndMakesItsDataFromIt) {
  TBitmap bitmap(16, 16);
  bitmap.Fill(kRed);
  for (int32_t x = 0; x < 16; ++x) bitmap.SetPixel(x, 0, kGreen);
  const plat::HICON handle = plat::CreateIconFromBitmap(bitmap, kGreen);
  TExIcon icon;
  // SetHandle adopts the handle itself and builds the image's data from it.
  icon.SetHandle(handle);
  EXPECT_EQ(icon.Handle(), handle);
  EXPECT_FALSE(icon.GetEmpty());
  ExpectShape(icon, 16, 16, plat::pf24bit);

  const TReadImage image(icon);
  ASSERT_TRUE(image.Valid());
  EXPECT_EQ(image.Header().biBitCount, 24);
  for (int32_t x = 0; x < 16; ++x) {
    EXPECT_TRUE(image.Masked(x, 0));
    EXPECT_FALSE(image.Masked(x, 1));
    // The 24-bit bits are stored blue, green, red, so red reads 0xFF0000.
    EXPECT_EQ(image.Value(x, 1), 0xFF0000u);  // red's byte comes last
  }
  // Saving adds the 6-byte header and one 16-byte entry to the image.
  EXPECT_EQ(Saved(icon).size(), 22 + image.Data().size());

  // The image owns the icon: it goes with the image.
  icon.Assign(nullptr);
  EXPECT_FALSE(plat::IsIcon(handle));
}

TEST_F(ExIconTest, AMonochromeIconOrNoIconIsNoBitmapToAdopt) {
  plat::TIconInfo info;
  // An icon with a mask but no colour bitmap.
  info.Mask = TBitmap(16, 32, plat::pf1bit);
  const plat::HICON monochrome = plat::CreateIconIndirect(info);
  TExIcon icon;
  LoadRed(icon, 4);
  // The monochrome icon, handle 0 and a handle that names no icon are all refused; the loaded
  // image stays and the monochrome handle is not destroyed.
  for (plat::HICON handle : {monochrome, plat::HICON{0}, monochrome + 1}) {
    ExpectError<plat::EInvalidGraphic>([&] { icon.SetHandle(handle); }, u"Invalid Bitmap");
    EXPECT_EQ(icon.PixelFormat(), plat::pf4bit);
  }
  EXPECT_TRUE(plat::IsIcon(monochrome));
}

TEST_F(ExIconTest, ACursorImageBuiltFromABitmapKeepsRoomForItsHotspot) {
  TExCursor cursor;
  // The image is sized and given its depth first, so Assign builds a 16 x 16 24-bit image.
  cursor.GetImage(0).SetSize(16, 16);
  cursor.GetImage(0).SetPixelFormat(plat::pf24bit);
  TBitmap bitmap(16, 16);
  bitmap.Fill(kRed);
  bitmap.SetPixel(0, 0, kGreen);
  bitmap.SetTransparentColor(kGreen);
  cursor.Assign(bitmap);
  const auto& bytes = cursor.GetImage(0).MemoryImage().Bytes();
  // The first four bytes are the hotspot, zero here; the bitmap follows.
  EXPECT_EQ(plat::ReadU32(bytes, 0), 0u);
  const TReadImage image(cursor, 4);
  ASSERT_TRUE(image.Valid());
  EXPECT_TRUE(image.Masked(0, 0));
  EXPECT_EQ(image.Value(1, 0), 0xFF0000u);

  uint16_t format = 0;
  std::vector<uint8_t> block;
  plat::HPALETTE palette;
  cursor.SaveToClipboardFormat(format, block, palette);
  // The clipboard gets the bitmap without the hotspot, its height set back to 16.
  EXPECT_EQ(block, [&] {
    std::vector<uint8_t> dib = image.Data();
    plat::WriteU32(dib, 8, 16);
    return dib;
  }());
}

// Both start at the information header, past a cursor's hotspot: the bitmap
// with everything after its header, and the header alone.
TEST_F(ExIconTest, TheBitmapInfoAndItsHeaderStartPastACursorsHotspot) {
  TExIcon icon;
  LoadRed(icon, 4);
  TExCursor cursor;
  cursor.GetImage(0).SetSize(16, 16);
  cursor.GetImage(0).SetPixelFormat(plat::pf4bit);
  TBitmap bitmap(16, 16);
  bitmap.Fill(kRed);
  cursor.Assign(bitmap);
  // Icon images start at their header; cursor images four bytes later.
  for (auto [graphic, hotspot] : {std::pair<TExIconCursor*, size_t>{&icon, 0}, {&cursor, 4}}) {
    SCOPED_TRACE(hotspot);
    TExIconImage& image = graphic->GetImage(0);
    const std::vector<uint8_t>& bytes = image.MemoryImage().Bytes();
    const std::span<const uint8_t> info = image.GetBitmapInfo();
    const std::span<const uint8_t> header = image.GetBitmapInfoHeader();
    EXPECT_EQ(info.data(), bytes.data() + hotspot);
    EXPECT_EQ(info.size(), bytes.size() - hotspot);
    EXPECT_EQ(header.data(), info.data());
    EXPECT_EQ(header.size(), 40u);
    EXPECT_EQ(plat::ReadU32(header, 0), 40u);  // the header's own size
    EXPECT_EQ(plat::ReadU32(header, 8), 32u);  // twice the image's height
  }
  // An image built with true holds no bytes, so both views are empty.
  const TExIconImage empty(true);
  EXPECT_TRUE(empty.GetBitmapInfo().empty());
  EXPECT_TRUE(empty.GetBitmapInfoHeader().empty());
}

// Programs that read a 32-bit icon take each pixel's fourth byte for its
// opacity: every way of building a 32-bit image leaves it 255 exactly where
// the mask is clear and 0, with the colour, where it is set.
TEST_F(ExIconTest, AThirtyTwoBitImageBuiltFromAPictureIsOpaqueExactlyWhereItsMaskIsClear) {
  // Counts the masked pixels while checking each: masked ones must hold 0, clear ones alpha 255.
  const auto expectAlphaFollowsMask = [](const TExIconCursor& icon, int32_t side) {
    const TReadImage image(icon);
    size_t masked = 0;
    if (!image.Valid() || image.Header().biBitCount != 32) {
      ADD_FAILURE() << "not a 32-bit image";
      return masked;
    }
    for (int32_t y = 0; y < side; ++y) {
      for (int32_t x = 0; x < side; ++x) {
        const uint32_t alpha = image.Value(x, y) >> 24;
        if (image.Masked(x, y)) {
          ++masked;
          EXPECT_EQ(image.Value(x, y), 0u) << x << "," << y;
        } else {
          EXPECT_EQ(alpha, 0xFFu) << x << "," << y;
        }
      }
    }
    return masked;
  };

  TExIcon icon;
  LoadRed(icon, 32);
  TBitmap bitmap(16, 16);
  bitmap.Fill(kRed);
  // The green diagonal gives 16 masked pixels.
  for (int32_t i = 0; i < 16; ++i) bitmap.SetPixel(i, i, kGreen);
  bitmap.SetTransparentColor(kGreen);
  icon.Assign(bitmap);
  ExpectShape(icon, 16, 16, plat::pf32bit);
  EXPECT_EQ(expectAlphaFollowsMask(icon, 16), 16u);
  EXPECT_EQ(TReadImage(icon).Value(1, 0), 0xFFFF0000u);  // red, opaque

  TExIcon fourBit;
  LoadRed(fourBit, 4);
  fourBit.SetPixelFormat(plat::pf32bit);
  EXPECT_EQ(expectAlphaFollowsMask(fourBit, 16), 16u);  // the top row

  // Resizing a 32-bit image must keep the same rule.
  fourBit.SetWidth(24);
  fourBit.SetHeight(24);
  expectAlphaFollowsMask(fourBit, 24);
}

// An .ico file of `count` entries that all point at the one image after them.
std::vector<uint8_t> RepeatedImageFile(const TSimIconImage& image, size_t count) {
  std::vector<uint8_t> file;
  // Reserved word 0, type 1, then the entry count.
  plat::AppendU16(file, 0);
  plat::AppendU16(file, 1);
  plat::AppendU16(file, static_cast<uint32_t>(count));
  for (size_t i = 0; i < count; ++i) {
    // Width and height bytes, colour count 0, reserved 0, then one plane and the bit count.
    file.insert(file.end(), {static_cast<uint8_t>(image.Side), static_cast<uint8_t>(image.Side), 0, 0});
    plat::AppendU16(file, 1);
    plat::AppendU16(file, image.BitCount);
    plat::AppendU32(file, static_cast<uint32_t>(image.Data.size()));
    // Every entry points just past the directory, at the one image.
    plat::AppendU32(file, static_cast<uint32_t>(6 + 16 * count));
  }
  file.insert(file.end(), image.Data.begin(), image.Data.end());
  return file;
}

// Twenty thousand entries at one image would be more than a thousand times
// the file in copies.
TEST_F(ExIconTest, AFileWhoseEntriesRepeatOneImageFarBeyondItsSizeIsRefused) {
  const TSimIconImage image = MakeIconImage(48, 32, kRed);
  TExIcon icon;
  // The flood of entries is refused as a whole, leaving the icon with its one empty image.
  plat::TMemoryStream flood = Stream(RepeatedImageFile(image, 20000));
  ExpectError<plat::EInvalidGraphic>([&] { icon.LoadFromStream(flood); }, u"Invalid Icon or Cursor");
  EXPECT_EQ(icon.ImageCount(), 1);
  EXPECT_TRUE(icon.GetEmpty());

  // Two entries sharing one image still load, each as a full-size image.
  plat::TMemoryStream twice = Stream(RepeatedImageFile(image, 2));
  icon.LoadFromStream(twice);
  EXPECT_EQ(icon.ImageCount(), 2);
  EXPECT_EQ(icon.GetImage(1).MemoryImage().Size(), image.Data.size());
}

}  // namespace
}  // namespace plg
