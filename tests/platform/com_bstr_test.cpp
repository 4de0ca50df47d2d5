// BSTRs as the automation runtime allocates them, and WideString that owns one.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/com/OleAuto.h"

namespace {

using plat::String;
using plat::WideString;

// The length prefix sits in the 32 bits just before the first character. memcpy reads it without
// assuming that the prefix is aligned for a uint32_t.
uint32_t StoredByteLength(BSTR text) {
  uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
  return bytes;
}

TEST(ComBstr, ByteLengthPrecedesTheCharactersAndAZeroFollowsThem) {
  BSTR text = SysAllocString(u"Žluťoučký kůň");
  ASSERT_NE(text, nullptr);
  // The text has 13 UTF-16 units, all in the basic plane, so the prefix holds 13 × 2 = 26 bytes.
  // The terminating zero is not counted.
  EXPECT_EQ(StoredByteLength(text), 26u);
  EXPECT_EQ(SysStringByteLen(text), 26u);
  EXPECT_EQ(SysStringLen(text), 13u);
  // The terminator is stored after the counted characters, so code that stops at the first zero
  // also sees the whole text here.
  EXPECT_EQ(text[13], u'\0');
  EXPECT_EQ(String(text), u"Žluťoučký kůň");
  SysFreeString(text);
}

TEST(ComBstr, LengthCountsEmbeddedZerosAndSurrogates) {
  // The surrogate pair 0xD83D 0xDE00 is one character but counts as two units. The embedded zero
  // does not shorten the length, because the length comes from the prefix and not from a scan.
  const char16_t chars[] = {u'a', u'\0', 0xD83D, 0xDE00, u'b'};
  BSTR text = SysAllocStringLen(chars, 5);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SysStringLen(text), 5u);
  // The length is passed explicitly because a scan of String(text) would stop at the embedded zero
  // after 'a'.
  EXPECT_EQ(String(text, 5), String(chars, 5));
  EXPECT_EQ(text[5], u'\0');
  SysFreeString(text);
}

TEST(ComBstr, WithoutSourceTextTheCharactersAreZero) {
  BSTR text = SysAllocStringLen(nullptr, 3);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SysStringLen(text), 3u);
  // Four units are compared: the three zero characters made from a null source, and then the
  // terminator.
  EXPECT_EQ(String(text, 4), String(4, u'\0'));
  SysFreeString(text);
}

TEST(ComBstr, NullIsTheEmptyText) {
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  // Null is accepted everywhere as the empty text: both length functions return 0, allocating from
  // null yields null, and freeing null does nothing harmful.
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  SysFreeString(nullptr);

  // An empty literal still allocates a real BSTR that holds only its terminator, which is distinct
  // from null.
  BSTR empty = SysAllocString(u"");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SysStringLen(empty), 0u);
  EXPECT_EQ(empty[0], u'\0');
  SysFreeString(empty);
}

TEST(ComBstr, RefusesALengthWhoseByteCountExceeds32Bits) {
  // 0x80000000 characters at 2 bytes each is 2^32 bytes, one more than the 32-bit prefix can
  // record. The allocation is therefore refused with null.
  EXPECT_EQ(SysAllocStringLen(u"x", 0x80000000u), nullptr);
}

TEST(ComWideString, CarriesTextBothWays) {
  const String text = u"Plán výroby \U0001F600";
  const WideString owned(text);
  EXPECT_EQ(owned.Length(), text.size());
  EXPECT_EQ(SysStringLen(owned.Get()), text.size());
  EXPECT_EQ(owned.ToString(), text);
  // A default WideString holds a null BSTR, yet ToString treats it as empty text.
  EXPECT_EQ(WideString().ToString(), u"");
  EXPECT_EQ(WideString().Get(), nullptr);
}

TEST(ComWideString, CopiesAreIndependentBstrs) {
  WideString original(u"řádek");
  WideString copy(original);
  // Copying allocates a second BSTR. Reassigning the original afterwards therefore cannot change
  // the copy.
  EXPECT_NE(copy.Get(), original.Get());
  original = WideString(u"jiný");
  EXPECT_EQ(copy.ToString(), u"řádek");
  EXPECT_EQ(original.ToString(), u"jiný");
}

// A callee writes a fresh BSTR through the out pointer; the text held before
// must be freed, not leaked (the leak checker watches this).
TEST(ComWideString, OutParamFreesTheOldTextBeforeTheCalleeWrites) {
  WideString value(u"starý");
  BSTR* out = value.OutParam();
  // OutParam frees the held text and nulls the slot before returning its address. Whatever the
  // callee writes becomes the owned value.
  EXPECT_EQ(*out, nullptr);
  *out = SysAllocString(u"nový");
  EXPECT_EQ(value.ToString(), u"nový");
}

TEST(ComWideString, DetachAndAttachPassOwnership) {
  WideString value(u"předat");
  // Detach hands the BSTR over without freeing it and leaves the WideString null. The receiver
  // becomes responsible for freeing it.
  BSTR raw = value.Detach();
  EXPECT_EQ(value.Get(), nullptr);
  EXPECT_EQ(String(raw), u"předat");

  WideString other(u"zahodit");
  // After Attach, other owns raw and holds exactly that pointer, so raw is freed only once, by
  // other.
  other.Attach(raw);
  EXPECT_EQ(other.Get(), raw);
  EXPECT_EQ(other.ToString(), u"předat");
}

}  // namespace
