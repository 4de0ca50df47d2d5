// GUIDs as text, as compile-time constants and freshly made.
#include <gtest/gtest.h>

#include <set>

#include "platform/com/Guid.h"
#include "platform/core/Exception.h"

namespace {

using plat::GUIDToString;
using plat::StringToGUID;

// MakeGuid parses the braced text at compile time. The asserts check the split of fields: the
// first 8 digits form Data1, the next 4 form Data2, the next 4 form Data3, and the last 16 digits
// become the eight Data4 bytes in order.
constexpr GUID kPlugin = plat::MakeGuid("{f19c20ab-052d-4211-8bc5-02c76f2457f1}");
static_assert(kPlugin.Data1 == 0xF19C20AB && kPlugin.Data2 == 0x052D && kPlugin.Data3 == 0x4211);
// Data4[0] and Data4[1] come from the "8BC5" group, and Data4[7] comes from the final "F1".
static_assert(kPlugin.Data4[0] == 0x8B && kPlugin.Data4[1] == 0xC5 && kPlugin.Data4[7] == 0xF1);

TEST(ComGuid, TextRoundTripsInUpperCase) {
  const struct {
    const char16_t* text;
    const char16_t* written;
  } cases[] = {
      {u"{F19C20AB-052D-4211-8BC5-02C76F2457F1}", u"{F19C20AB-052D-4211-8BC5-02C76F2457F1}"},
      {u"{224bfce4-62a1-4990-b723-fcf5bd14f45d}", u"{224BFCE4-62A1-4990-B723-FCF5BD14F45D}"},
      {u"{00000000-0000-0000-0000-000000000000}", u"{00000000-0000-0000-0000-000000000000}"},
      {u"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", u"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
  };
  // Each case is parsed and formatted again. Lower-case digits are accepted on input, but output
  // is always upper case with braces and hyphens.
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::ToUtf8(c.text));
    EXPECT_EQ(GUIDToString(StringToGUID(c.text)), c.written);
  }
}

TEST(ComGuid, CompileTimeAndRunTimeParsingAgree) {
  EXPECT_EQ(StringToGUID(u"{F19C20AB-052D-4211-8BC5-02C76F2457F1}"), kPlugin);
  // This text differs only in its last digit, which changes Data4[7] from 0xF1 to 0xF2, so runtime
  // parsing must see every digit.
  EXPECT_NE(StringToGUID(u"{F19C20AB-052D-4211-8BC5-02C76F2457F2}"), kPlugin);
}

TEST(ComGuid, WellKnownIds) {
  // IUnknown's identifier is compared in its fixed text form, and GUID_NULL is the one value that
  // IsNullGuid accepts.
  EXPECT_EQ(GUIDToString(IID_IUnknown), u"{00000000-0000-0000-C000-000000000046}");
  EXPECT_TRUE(plat::IsNullGuid(GUID_NULL));
  EXPECT_FALSE(plat::IsNullGuid(IID_IUnknown));
}

TEST(ComGuid, MalformedTextIsAConversionError) {
  // Every case must throw EConvertError. A text that parses is reported as a failure, and the
  // message must quote the rejected text.
  const char16_t* cases[] = {
      u"",
      u"F19C20AB-052D-4211-8BC5-02C76F2457F1",      // no braces
      u"{F19C20AB-052D-4211-8BC5-02C76F2457F1",     // no closing brace
      u"{F19C20AB-052D-4211-8BC5-02C76F2457F1} ",   // trailing blank
      u"{F19C20AB-052D-4211-8BC5-02C76F2457F}",     // one digit short
      u"{F19C20AB-052D-4211-8BC5-02C76F2457F11}",   // one digit over
      u"{F19C20AB-052D-4211-8BC502-C76F2457F1}",    // hyphen moved
      u"{F19C20AB-052D-4211-8BC5-02C76F2457G1}",    // not hexadecimal
      u"{F19C20AB 052D-4211-8BC5-02C76F2457F1}",    // blank for a hyphen
      u"{F19C20AB-052D-4211-8BC5-02C76F2457F\u0661}",  // a digit, but not an ASCII one
  };
  for (const char16_t* text : cases) {
    SCOPED_TRACE(plat::ToUtf8(text));
    try {
      StringToGUID(text);
      ADD_FAILURE() << "accepted";
    } catch (const plat::EConvertError& e) {
      // The message is searched for the exact input, including the trailing blank and the
      // non-ASCII digit, so the message can identify what was rejected.
      EXPECT_NE(e.Message().find(text), plat::String::npos) << "the message names the text";
    }
  }
}

// Version 4 puts 4 in the top four bits of Data3. The variant rule puts the bits 10 at the top of
// Data4[0]. A hundred distinct strings shows that this sample contains no repeats.
TEST(ComGuid, CreatedGuidsAreRandomVersion4) {
  std::set<plat::String> seen;
  for (int i = 0; i < 100; ++i) {
    const GUID guid = plat::CreateGUID();
    EXPECT_EQ(guid.Data3 >> 12, 4);
    EXPECT_EQ(guid.Data4[0] & 0xC0, 0x80);
    seen.insert(GUIDToString(guid));
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
