// The clipboard holds text or one block of a clipboard format; whatever is put
// on it replaces what it held.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/Clipboard.h"

namespace plat {
namespace {

class ClipboardTest : public ::testing::Test {
protected:
  void TearDown() override { ResetClipboard(); }
};

TEST_F(ClipboardTest, TextAndABitmapBlockReplaceEachOther) {
  const std::vector<uint8_t> block = {40, 0, 0, 0, 7};
  Clipboard().SetAsText(u"text");
  Clipboard().SetAsHandle(CF_DIB, block);
  EXPECT_EQ(Clipboard().AsText(), u"");
  const auto held = Clipboard().GetAsHandle(CF_DIB);
  EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.end()), block);

  Clipboard().SetAsText(u"again");
  EXPECT_EQ(Clipboard().AsText(), u"again");
  EXPECT_TRUE(Clipboard().GetAsHandle(CF_DIB).empty());
}

TEST_F(ClipboardTest, AFormatTheClipboardDoesNotHoldReadsEmpty) {
  constexpr uint16_t kOtherFormat = 2;
  EXPECT_TRUE(Clipboard().GetAsHandle(CF_DIB).empty());
  Clipboard().SetAsHandle(CF_DIB, {1, 2, 3});
  EXPECT_TRUE(Clipboard().GetAsHandle(kOtherFormat).empty());
  Clipboard().Clear();
  EXPECT_TRUE(Clipboard().GetAsHandle(CF_DIB).empty());
}

}  // namespace
}  // namespace plat
