// A file is replaced only by whole content; what fails leaves the old file and
// no temporary file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/core/FileReplace.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named from the run's random seed and the test's name. It holds
// only the target, containing old, so Files() counts exactly what a replace leaves behind.
class FileReplaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tv_filereplace_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing first clears a folder left by an earlier run that stopped before TearDown.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Write(Target(), "old");
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Target() const { return folder_ / "file.txt"; }
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts only entries directly in the folder, not recursively, and a directory counts as one
  // entry.
  size_t Files() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {})); }

  fs::path folder_;
};

TEST_F(FileReplaceTest, WholeContentReplacesTheFile) {
  const std::error_code error = plat::ReplaceFileWhole(Target(), [this](const fs::path& temporary) {
    // The writer gets a temporary path in the target's own folder, and it is never the target
    // itself.
    EXPECT_EQ(temporary.parent_path(), folder_);
    EXPECT_NE(temporary, Target());
    Write(temporary, "new");
  });
  EXPECT_FALSE(error);
  EXPECT_EQ(Read(Target()), "new");
  // A single file means the temporary was renamed onto the target, not left beside it.
  EXPECT_EQ(Files(), 1u);
}

TEST_F(FileReplaceTest, AFailingWriteLeavesTheOldFile) {
  EXPECT_THROW(plat::ReplaceFileWhole(Target(),
                                      [](const fs::path& temporary) {
                                        Write(temporary, "half");
                                        // The writer's exception passes out of ReplaceFileWhole
                                        // unchanged, and the half-written temporary is removed.
                                        throw std::runtime_error("disk full");
                                      }),
               std::runtime_error);
  EXPECT_EQ(Read(Target()), "old");
  EXPECT_EQ(Files(), 1u);
}

TEST_F(FileReplaceTest, AFailingRenameIsReturnedAndLeavesNoTemporaryFile) {
  // A folder of the target's name cannot be replaced by a file.
  fs::remove(Target());
  fs::create_directories(Target() / "inside");
  const std::error_code error =
      plat::ReplaceFileWhole(Target(), [](const fs::path& temporary) { Write(temporary, "new"); });
  // A failed rename comes back as an error_code, not an exception. The directory stays and the
  // temporary is gone.
  EXPECT_TRUE(error);
  EXPECT_TRUE(fs::is_directory(Target()));
  EXPECT_EQ(Files(), 1u);
}

TEST_F(FileReplaceTest, BytesReplaceTheFileOrGiveTheSystemsReason) {
  const std::string text = "new";
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  EXPECT_FALSE(plat::ReplaceFileBytes(Target(), bytes));
  EXPECT_EQ(Read(Target()), "new");
  // A missing parent folder gives the system's errc and is not created, so the count stays one.
  EXPECT_EQ(plat::ReplaceFileBytes(folder_ / "missing" / "file.txt", bytes), std::errc::no_such_file_or_directory);
  EXPECT_EQ(Files(), 1u);
}

}  // namespace
