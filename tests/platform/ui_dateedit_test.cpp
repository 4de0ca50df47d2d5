// How a date edit holds its date: as text in the short date format, empty for
// no date, checked when the user leaves it.
#include <gtest/gtest.h>

#include "platform/core/FormatSettings.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UserActions.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

class DateEditTest : public WindowTest {
protected:
  // Resets the global format settings so the default short date format holds, which writes
  // day.month.year without leading zeros. The exception handler sends error messages to log_ so a
  // failed exit check can be seen, and the form is shown so the focus can move.
  void SetUp() override {
    WindowTest::SetUp();
    ResetFormatSettings();
    form_ = CreateForm<TForm>(nullptr);
    date_ = Add<TDateEdit>(*form_, u"Date");
    next_ = Add<TEdit>(*form_, u"Next");
    Application().SetOnException([&](const Exception& e) { Log(e.Message()); });
    form_->Show();
  }
  // Resets again because the first test changes the global settings, which would otherwise carry
  // into the next test.
  void TearDown() override {
    ResetFormatSettings();
    WindowTest::TearDown();
  }

  TOwned<TForm> form_;
  TDateEdit* date_ = nullptr;
  TEdit* next_ = nullptr;
};

TEST_F(DateEditTest, TheDateIsTheTextInTheShortDateFormatAndZeroIsEmpty) {
  const TDateTime day = EncodeDate(2024, 3, 5);
  // The 0.75 time part is dropped: the text shows only the day and Date() returns the day itself.
  date_->SetDate(day + 0.75);
  EXPECT_EQ(date_->Text(), u"5.3.2024");
  EXPECT_EQ(date_->Date(), day);
  // Zero stands for no date: it is written as empty text, and that empty text counts as valid.
  date_->SetDate(0);
  EXPECT_EQ(date_->Text(), u"");
  EXPECT_EQ(date_->Date(), 0);
  EXPECT_TRUE(date_->ValidDate());

  // The '/' in the format is replaced by DateSeparator, and mm and dd pad to two digits, giving
  // 2024-03-05.
  FormatSettings().ShortDateFormat = u"yyyy/mm/dd";
  FormatSettings().DateSeparator = u'-';
  date_->SetDate(day);
  EXPECT_EQ(date_->Text(), u"2024-03-05");
}

TEST_F(DateEditTest, ATypedTextIsReadAsADateOrAsNoDate) {
  struct Case {
    const char16_t* typed;
    TDateTime date;
    bool valid;
  };
  // Blank text reads as no date and is valid. 31.2 is no real day, so it reads as 0 and is
  // invalid, as is text that is no date at all; for both, CheckValidDate throws EConvertError.
  for (const Case& c : {Case{u"1.2.2023", EncodeDate(2023, 2, 1), true}, Case{u"   ", 0, true},
                        Case{u"31.2.2023", 0, false}, Case{u"zítra", 0, false}}) {
    SCOPED_TRACE(ToUtf8(c.typed));
    date_->SetText(c.typed);
    EXPECT_EQ(date_->Date(), c.date);
    EXPECT_EQ(date_->ValidDate(), c.valid);
    if (c.valid)
      EXPECT_NO_THROW(date_->CheckValidDate());
    else
      EXPECT_THROW(date_->CheckValidDate(), EConvertError);
  }
  Focus(*next_);
  // Typing with the keys updates Date() just as SetText does.
  TypeText(*date_, u"1.2.2023");
  EXPECT_EQ(date_->Date(), EncodeDate(2023, 2, 1));
}

TEST_F(DateEditTest, LeavingAWrongDateWithCheckOnExitReportsItAndKeepsTheFocus) {
  date_->OnExit = [&](TObject*) { Log(u"exit"); };
  TypeText(*date_, u"31.2.2023");
  Focus(*next_);
  EXPECT_TRUE(next_->Focused()) << "without CheckOnExit the date edit lets the focus go";

  // With CheckOnExit a wrong date is reported through the application's exception handler and the
  // focus stays. OnExit does not run then, so the log holds one exit before the message and one
  // after it.
  date_->SetCheckOnExit(true);
  Focus(*date_);
  Focus(*next_);
  EXPECT_TRUE(date_->Focused());

  TypeText(*date_, u"28.2.2023");
  Focus(*next_);
  EXPECT_TRUE(next_->Focused());
  EXPECT_EQ(log_, (std::vector<std::string>{"exit", "'31.2.2023' is not a valid date", "exit"}));
}

}  // namespace
}  // namespace plat
