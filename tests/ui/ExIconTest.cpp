#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "hostsim/SimIcons.h"
#include "platform/win/Dib.h"
#include "platform/win/Icons.h"
#include "platform/win/Resources.h"
#include "src/ui/unitExIcon.h"

namespace plg {
namespace {

using plat::TBitmap;
using sim::MakeIconImage;
using sim::TSimIconImage;

constexpr plat::TColor kRed = 0x0000FF;
constexpr plat::TColor kBackground = 0xFEFEFE;

class ExIconTest : public ::testing::Test {
protected:
  void TearDown() override {
    plat::ResetResourceModules();
    plat::ResetSystemIcons();
  }

  // A module with one group icon "ICO" of the images.
  static plat::HMODULE Module(std::vector<TSimIconImage> images) {
    plat::TResourceModule module;
    int32_t id = 1;
    sim::AddGroupIcon(module, plat::String(u"ICO"), images, id);
    return plat::RegisterResourceModule(u"test.dll", std::move(module));
  }

  static plat::TMemoryStream Stream(const std::vector<uint8_t>& bytes) {
    plat::TMemoryStream stream;
    stream.Write(bytes);
    stream.SetPosition(0);
    return stream;
  }

  static std::vector<uint8_t> Saved(TExIcon& icon) {
    plat::TMemoryStream stream;
    icon.SaveToStream(stream);
    return stream.Bytes();
  }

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
  EXPECT_EQ(canvas.Pixel(3, 0), c.format == plat::pf32bit ? kRed : kBackground);

  TBitmap viaHandle(16, 16);
  viaHandle.Fill(kBackground);
  ASSERT_NE(icon.Handle(), 0);
  ASSERT_TRUE(plat::DrawIconEx(viaHandle, 0, 0, icon.Handle(), 0, 0));
  EXPECT_EQ(viaHandle.Pixel(7, 9), kRed);
  EXPECT_EQ(viaHandle.Pixel(3, 0), kBackground);

  if (c.format == plat::pf15bit) {
    ExpectError<plat::EInvalidGraphic>([&] { Saved(icon); }, u"Invalid Icon or Cursor");
    return;
  }
  const std::vector<uint8_t> written = Saved(icon);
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
  icon.SetCurrentImage(3);
  EXPECT_EQ(icon.GetWidth(), 48);
}

TEST_F(ExIconTest, ACompressedImageHasNoValidPixelFormat) {
  TSimIconImage png{16, 32, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D, 'I', 'H', 'D', 'R'}};
  png.Data.resize(60, 0);
  TExIcon icon;
  ExpectError<plat::EInvalidGraphic>([&] { icon.LoadFromResourceName(Module({png}), u"ICO"); },
                                     u"Pixel Format Not Valid for Icons or Cursors");
  EXPECT_TRUE(icon.GetEmpty());
}

TEST_F(ExIconTest, MissingResourcesAreNotFound) {
  plat::TResourceModule module;
  int32_t id = 1;
  sim::AddGroupIcon(module, 7, std::vector{MakeIconImage(16, 4, kRed)}, id);
  module.Add(plat::RT_GROUP_ICON, plat::String(u"BROKEN"), {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 99, 0});
  const plat::HMODULE handle = plat::RegisterResourceModule(u"test.dll", std::move(module));
  TExIcon icon;
  EXPECT_THROW(icon.LoadFromResourceName(handle, u"NONE"), plat::EResNotFound);
  EXPECT_THROW(icon.LoadFromResourceName(handle, u"BROKEN"), plat::EResNotFound);
  EXPECT_THROW(icon.LoadFromResourceName(0, u"ICO"), plat::EResNotFound);
  icon.LoadFromResourceId(handle, 7);
  EXPECT_EQ(icon.PixelFormat(), plat::pf4bit);
}

TEST_F(ExIconTest, TheReservedWordIsIgnoredButTheTypeMustBeAnIcon) {
  std::vector<uint8_t> file = sim::IcoFile(std::vector{MakeIconImage(16, 8, kRed)});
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
  EXPECT_EQ(icon.GetWidth(), 0);
  icon.Handle();
  EXPECT_EQ(icon.GetWidth(), 256);
}

// Every count, offset and size is checked against the data; a failed read
// leaves the icon as it was.
TEST_F(ExIconTest, RejectsStreamsWhoseNumbersDoNotFitTheData) {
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
    EXPECT_EQ(icon.ImageCount(), 1);
    EXPECT_TRUE(icon.GetEmpty());
  }
}

TEST_F(ExIconTest, AnImageWhoseBitsDoNotFitItsDataIsNoIcon) {
  TSimIconImage image = MakeIconImage(16, 24, kRed);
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
  EXPECT_EQ(second.ImageCount(), 2);
  EXPECT_EQ(second.CurrentImage(), 1);
  EXPECT_EQ(&second.GetImage(0), &first.GetImage(0));

  const plat::HICON shared = second.Handle();
  const plat::HICON released = second.Releasehandle();
  EXPECT_NE(released, shared);
  EXPECT_EQ(first.Handle(), shared);
  plat::DestroyIcon(released);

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
  EXPECT_EQ(palette->Entries[1], kRed);

  const auto& big = Paleta256()->Entries;
  ASSERT_EQ(big.size(), 256u);
  EXPECT_EQ(Paleta256()->Version, 0x300);
  EXPECT_EQ(big[0], 0x000000);
  EXPECT_EQ(big[1 * 36 + 2 * 6 + 3], 0x99 << 16 | 0x66 << 8 | 0x33);
  EXPECT_EQ(big[215], 0xFFFFFF);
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
  icon.SaveImageToFile(plat::FromUtf8(path.string()));
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove(path);
  EXPECT_EQ(bytes, sim::IcoFile(std::vector{MakeIconImage(32, 24, kRed)}));
}


// An .ico file of `count` entries that all point at the one image after them.
std::vector<uint8_t> RepeatedImageFile(const TSimIconImage& image, size_t count) {
  std::vector<uint8_t> file;
  plat::AppendU16(file, 0);
  plat::AppendU16(file, 1);
  plat::AppendU16(file, static_cast<uint32_t>(count));
  for (size_t i = 0; i < count; ++i) {
    file.insert(file.end(), {static_cast<uint8_t>(image.Side), static_cast<uint8_t>(image.Side), 0, 0});
    plat::AppendU16(file, 1);
    plat::AppendU16(file, image.BitCount);
    plat::AppendU32(file, static_cast<uint32_t>(image.Data.size()));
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
  plat::TMemoryStream flood = Stream(RepeatedImageFile(image, 20000));
  ExpectError<plat::EInvalidGraphic>([&] { icon.LoadFromStream(flood); }, u"Invalid Icon or Cursor");
  EXPECT_EQ(icon.ImageCount(), 1);
  EXPECT_TRUE(icon.GetEmpty());

  plat::TMemoryStream twice = Stream(RepeatedImageFile(image, 2));
  icon.LoadFromStream(twice);
  EXPECT_EQ(icon.ImageCount(), 2);
  EXPECT_EQ(icon.GetImage(1).MemoryImage().Size(), image.Data.size());
}

}  // namespace
}  // namespace plg
