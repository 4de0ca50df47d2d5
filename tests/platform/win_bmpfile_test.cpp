// Bitmap files: a file header and a 24-bit device-independent bitmap with its
// rows from the bottom up, each padded to 32 bits; a file is replaced only by
// a whole new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Stream.h"
#include "platform/win/BmpFile.h"
#include "tests/support/BmpReader.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class BmpFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    folder_ = fs::temp_directory_path() /
              ("tv_bmpfile_" + std::to_string(run.random_seed()) + "_" + run.current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  size_t Files() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {})); }

  // Every pixel a colour of its own, so that a row or a channel out of place shows.
  static TBitmap Numbered(int32_t width, int32_t height, TPixelFormat format) {
    TBitmap bitmap(width, height, format);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) bitmap.SetPixel(x, y, 0x102030 * (y + 1) + 0x0A0B01 * x);
    return bitmap;
  }

  fs::path folder_;
};

TEST_F(BmpFileTest, AFileReadsBackAsTheBitmapItWasWrittenFrom) {
  struct TCase {
    int32_t width;
    int32_t height;
    TPixelFormat format;
    size_t fileSize;  // header 14 + 40, then the padded rows
  };
  const TCase cases[] = {
      {3, 2, pf24bit, 54 + 2 * 12},  // 9 bytes a row, padded to 12
      {4, 3, pf24bit, 54 + 3 * 12},  // no padding
      {1, 1, pf24bit, 54 + 4},
      {2, 2, pf8bit, 54 + 2 * 8},  // held in full colour, written in full colour
      {0, 0, pf24bit, 54},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const TBitmap bitmap = Numbered(c.width, c.height, c.format);
    EXPECT_EQ(BitmapFileBytes(bitmap).size(), c.fileSize);
    const fs::path file = folder_ / "picture.bmp";
    SaveBitmapToFile(bitmap, FromUtf8(file.string()));
    EXPECT_EQ(fs::file_size(file), c.fileSize);
    const TBitmap read = tvtest::ReadBmpFile(file);
    ASSERT_EQ(read.Width(), c.width);
    ASSERT_EQ(read.Height(), c.height);
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x) EXPECT_EQ(read.Pixel(x, y), bitmap.Pixel(x, y)) << x << ", " << y;
  }
  EXPECT_EQ(Files(), 1u) << "no temporary file stays";
}

TEST_F(BmpFileTest, AFileThatCannotBeWrittenRaisesAndLeavesWhatWasThere) {
  const TBitmap bitmap = Numbered(2, 2, pf24bit);
  const fs::path missing = folder_ / "missing" / "picture.bmp";
  try {
    SaveBitmapToFile(bitmap, FromUtf8(missing.string()));
    ADD_FAILURE() << "no error";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(ToUtf8(error.Message()), "Cannot create file \"" + missing.string() + "\". No such file or directory");
  }

  // A folder of the name cannot be replaced by the file.
  const fs::path folder = folder_ / "taken.bmp";
  fs::create_directories(folder / "inside");
  EXPECT_THROW(SaveBitmapToFile(bitmap, FromUtf8(folder.string())), EFCreateError);
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_EQ(Files(), 1u) << "no temporary file stays";
}

}  // namespace
}  // namespace plat
