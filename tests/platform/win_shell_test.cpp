// ShellExecute hands each request to the installed handler; without one, or
// when the handler opens nothing, no application is associated.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/Messages.h"
#include "platform/win/Shell.h"

namespace plat {
namespace {

class ShellTest : public ::testing::Test {
protected:
  // The handler a test installs captures its locals by reference, so it is removed here before
  // they go out of scope and before the next test could reach it.
  void TearDown() override { SetShellExecuteHandler(nullptr); }
};

TEST_F(ShellTest, WithoutAHandlerNothingIsAssociated) {
  // With no handler installed, even a plain open request ends in SE_ERR_NOASSOC.
  EXPECT_EQ(ShellExecute({0, u"open", u"/tmp", String(), String(), SW_SHOWNORMAL}), SE_ERR_NOASSOC);
}

TEST_F(ShellTest, TheHandlerSeesTheRequestAndItsAnswerDecidesTheResult) {
  std::vector<ShellExecuteRequest> requests;
  bool opens = true;
  SetShellExecuteHandler([&](const ShellExecuteRequest& request) {
    requests.push_back(request);
    return opens;
  });
  // A true answer only has to give some result above SE_ERR_LAST, not one specific value.
  EXPECT_GT(ShellExecute({7, u"open", u"/opt/plugin", u"-x", u"/opt", SW_SHOWNORMAL}), SE_ERR_LAST);
  // The handler's answer is read on each call, so changing opens between requests changes the
  // result.
  opens = false;
  EXPECT_EQ(ShellExecute({7, u"print", u"/opt/plugin/a.txt", String(), String(), SW_SHOWNORMAL}), SE_ERR_NOASSOC);
  // The refused request still reaches the handler, and every field arrives as it was passed.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Owner, 7);
  EXPECT_EQ(requests[0].Operation, u"open");
  EXPECT_EQ(requests[0].File, u"/opt/plugin");
  EXPECT_EQ(requests[0].Parameters, u"-x");
  EXPECT_EQ(requests[0].Directory, u"/opt");
  EXPECT_EQ(requests[0].ShowCmd, SW_SHOWNORMAL);
  EXPECT_EQ(requests[1].Operation, u"print");
}

}  // namespace
}  // namespace plat
