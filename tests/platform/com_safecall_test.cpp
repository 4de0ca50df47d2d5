// A failure travelling across the binary boundary: the callee's exception
// becomes a failure code and error information, and the caller's check turns
// them back into an exception with the same text.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/com/ErrorInfo.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"

namespace {

using plat::ComPtr;
using plat::OleCheck;
using plat::SafeCall;
using plat::String;

// SafeCall is noexcept even when the body throws, which the compiler checks here.
static_assert(noexcept(SafeCall([] { throw 1; })), "no exception may leave a call across the boundary");

class ComSafecall : public testing::Test {
protected:
  // This thread's error slot is cleared before and after each test, so no test sees another test's
  // leftovers.
  void SetUp() override { SetErrorInfo(0, nullptr); }
  void TearDown() override { SetErrorInfo(0, nullptr); }

  // The description left in this thread's error information, which is taken.
  static String TakeErrorText() {
    // GetErrorInfo hands out and empties the slot. It returns S_FALSE when the slot is empty, and
    // the marker text makes that case visible in a comparison.
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.OutParam()) != S_OK) return u"<no error info>";
    plat::WideString text;
    // The description arrives as a BSTR written through OutParam. The WideString then owns it and
    // frees it.
    EXPECT_EQ(info->GetDescription(text.OutParam()), S_OK);
    return text.ToString();
  }
};

TEST_F(ComSafecall, AnyExceptionBecomesUnexpectedWithItsText) {
  const struct {
    const char* kind;
    std::function<void()> body;
    String text;
  } cases[] = {
      {"platform exception", [] { throw plat::Exception(u"Chyba konfigurace: příliš žluťoučký kůň"); },
       u"Chyba konfigurace: příliš žluťoučký kůň"},
      {"platform subclass", [] { throw plat::EConvertError(u"'x' není číslo"); }, u"'x' není číslo"},
      {"standard exception as UTF-8", [] { throw std::runtime_error("Nelze uložit plán – zámek"); },
       u"Nelze uložit plán – zámek"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Whatever was thrown, SafeCall returns E_UNEXPECTED and stores the exception's message as the
    // description. For std::exception, what() is read as UTF-8.
    EXPECT_EQ(SafeCall(c.body), E_UNEXPECTED);
    EXPECT_EQ(TakeErrorText(), c.text);
  }
}

TEST_F(ComSafecall, AnExceptionOfNoKnownClassStillLeavesAText) {
  // An int carries no message, yet a non-empty description is still stored.
  EXPECT_EQ(SafeCall([] { throw 42; }), E_UNEXPECTED);
  const String text = TakeErrorText();
  EXPECT_NE(text, u"<no error info>");
  EXPECT_FALSE(text.empty());
}

TEST_F(ComSafecall, CallerGetsBackTheCalleesTextAndCode) {
  const String text = u"Výrobní příkaz č. 12 je uzavřen; úprava není možná.";
  try {
    // On failure, OleCheck takes the thread's error information and throws EOleException, which
    // carries that description and the failure code.
    OleCheck(SafeCall([&] { throw plat::Exception(text); }));
    FAIL() << "no exception";
  } catch (const plat::EOleException& e) {
    EXPECT_EQ(e.Message(), text);
    EXPECT_EQ(e.ErrorCode(), E_UNEXPECTED);
  }
  // OleCheck consumed the slot, so the same error cannot be reported twice.
  EXPECT_EQ(TakeErrorText(), u"<no error info>") << "the caller consumed the error information";
}

TEST_F(ComSafecall, SuccessRunsTheBodyAndClearsStaleErrorInformation) {
  // Stale information is planted first. A successful SafeCall must clear it, and OleCheck must not
  // throw for S_OK or S_FALSE.
  SetErrorInfo(0, plat::CreateErrorInfo(u"stará chyba").Get());
  bool ran = false;
  EXPECT_EQ(SafeCall([&] { ran = true; }), S_OK);
  EXPECT_TRUE(ran);
  EXPECT_NO_THROW(OleCheck(S_OK));
  EXPECT_NO_THROW(OleCheck(S_FALSE));
  EXPECT_EQ(TakeErrorText(), u"<no error info>");
}

TEST_F(ComSafecall, WithoutErrorInformationTheTextNamesTheCode) {
  try {
    OleCheck(E_FAIL);
    FAIL() << "no exception";
  } catch (const plat::EOleException& e) {
    // With no error information available, the message falls back to the code in hexadecimal,
    // which is 0x80004005 for E_FAIL.
    EXPECT_NE(e.Message().find(u"0x80004005"), String::npos) << plat::ToUtf8(e.Message());
    EXPECT_EQ(e.ErrorCode(), E_FAIL);
  }
}

TEST_F(ComSafecall, ErrorInformationIsHandedOutOnce) {
  SetErrorInfo(0, plat::CreateErrorInfo(u"jednou").Get());
  // A non-null sentinel shows that the second, empty fetch actively nulls the out pointer as well
  // as returning S_FALSE.
  IErrorInfo* info = reinterpret_cast<IErrorInfo*>(1);
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  ASSERT_NE(info, nullptr);
  info->Release();
  EXPECT_EQ(GetErrorInfo(0, &info), S_FALSE);
  EXPECT_EQ(info, nullptr);
}

TEST_F(ComSafecall, ErrorInformationOfATextCarriesOnlyTheText) {
  ComPtr<IErrorInfo> info = plat::CreateErrorInfo(u"popis");
  // Each out value is seeded with something else first: IUnknown's ID, "x" and 7. This shows that
  // the getters overwrite them with the null GUID, empty texts and zero.
  GUID guid = IID_IUnknown;
  EXPECT_EQ(info->GetGUID(&guid), S_OK);
  EXPECT_TRUE(plat::IsNullGuid(guid));
  plat::WideString source(u"x"), helpFile(u"x");
  EXPECT_EQ(info->GetSource(source.OutParam()), S_OK);
  EXPECT_EQ(info->GetHelpFile(helpFile.OutParam()), S_OK);
  EXPECT_EQ(source.Length(), 0u);
  EXPECT_EQ(helpFile.Length(), 0u);
  uint32_t context = 7;
  EXPECT_EQ(info->GetHelpContext(&context), S_OK);
  EXPECT_EQ(context, 0u);
  EXPECT_TRUE(info.As<IErrorInfo>());
  // A null out pointer for the description is refused with E_POINTER.
  EXPECT_EQ(info->GetDescription(nullptr), E_POINTER);
}

// Each thread has a slot of its own: a failure on one thread is not reported
// to a caller on another.
TEST_F(ComSafecall, ErrorInformationBelongsToItsThread) {
  SetErrorInfo(0, plat::CreateErrorInfo(u"hlavní vlákno").Get());
  HRESULT otherThread = S_OK;
  // The new thread's slot is empty even though the main thread's slot is full. The main thread's
  // text is still there afterwards.
  std::thread([&] {
    IErrorInfo* info = nullptr;
    otherThread = GetErrorInfo(0, &info);
  }).join();
  EXPECT_EQ(otherThread, S_FALSE);
  EXPECT_EQ(TakeErrorText(), u"hlavní vlákno");
}

}  // namespace
