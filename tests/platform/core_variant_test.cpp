/*
 * Tests Variant, a tagged value whose VarType codes follow the COM type codes. Empty reads as
 * zero, empty text or false, while Null refuses every As conversion with EVariantError. Texts
 * parse like StrToInt, StrToFloat and StrToDate under the default settings, fractions round half
 * to even, and numbers and dates print like FloatToStr and DateTimeToStr. Try forms report failure
 * where As forms raise, and == converts between kinds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace plat {
namespace {

TEST(Variant, KindsCarryTheirComTypeCodes) {
  struct Case {
    Variant value;
    TVarType type;
  };
  // The constructor overload picks the kind from the C++ type, so int16_t, int, float, double,
  // bool, uint8_t and int64_t each give a different code.
  const Case cases[] = {
      {Variant(), 0},          {Null(), 1},
      {Variant(int16_t{1}), 2}, {Variant(1), 3},
      {Variant(1.5f), 4},      {Variant(1.5), 5},
      {VarFromDateTime(1), 7}, {Variant(u"x"), 8},
      {Variant(true), 11},     {Variant(uint8_t{1}), 17},
      {Variant(int64_t{1}), 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.VarType(), c.type);
  }
}

TEST(Variant, EmptyReadsAsNothingButNullRefuses) {
  Variant empty;
  EXPECT_TRUE(VarIsEmpty(empty));
  EXPECT_TRUE(VarIsClear(empty));
  EXPECT_FALSE(VarIsNull(empty));
  EXPECT_EQ(empty.AsInteger(), 0);
  EXPECT_EQ(empty.AsString(), u"");
  EXPECT_FALSE(empty.AsBoolean());
  EXPECT_EQ(empty.AsDouble(), 0);

  Variant null = Null();
  EXPECT_TRUE(VarIsNull(null));
  EXPECT_FALSE(VarIsEmpty(null));
  // VarToStr turns Null into empty text, while AsString on Null raises.
  EXPECT_EQ(VarToStr(null), u"");
  try {
    null.AsInteger();
    ADD_FAILURE() << "no exception";
  } catch (const EVariantError& error) {
    EXPECT_EQ(error.Message(), u"Could not convert variant of type (Null) into type (Integer)");
  }
  EXPECT_THROW(null.AsString(), EVariantError);
  EXPECT_THROW(null.AsBoolean(), EVariantError);
  EXPECT_THROW(null.AsDouble(), EVariantError);
  EXPECT_THROW(null.AsDateTime(), EVariantError);
}

TEST(Variant, BooleanIsMinusOneAndTrueAsText) {
  // true converts to -1 as an integer and to True as text.
  EXPECT_EQ(Variant(true).AsInteger(), -1);
  EXPECT_EQ(Variant(false).AsInteger(), 0);
  EXPECT_EQ(Variant(true).AsString(), u"True");
  EXPECT_EQ(VarToStr(Variant(false)), u"False");
  EXPECT_TRUE(Variant(u"true").AsBoolean());
  EXPECT_FALSE(Variant(u"FALSE").AsBoolean());
  // Text reads as a boolean when it is True or False in any case, or an integer where nonzero
  // means true. Other text raises.
  EXPECT_TRUE(Variant(u"-1").AsBoolean());
  EXPECT_FALSE(Variant(u"0").AsBoolean());
  EXPECT_TRUE(Variant(2).AsBoolean());
  EXPECT_THROW(Variant(u"ano").AsBoolean(), EVariantError);
}

TEST(Variant, TextsReadAsNumbersTheWayStrToIntAndStrToFloatDo) {
  EXPECT_EQ(Variant(u"42").AsInteger(), 42);
  EXPECT_EQ(Variant(u"$FF").AsInt64(), 255);
  EXPECT_EQ(Variant(u"2,5").AsDouble(), 2.5);
  // The text 2,5 parses as 2.5 and then rounds half to even, giving 2, while 3,5 gives 4.
  EXPECT_EQ(Variant(u"2,5").AsInteger(), 2);
  EXPECT_EQ(Variant(u"3,5").AsInteger(), 4);
  try {
    Variant(u"abc").AsInteger();
    ADD_FAILURE() << "no exception";
  } catch (const EVariantError& error) {
    EXPECT_EQ(error.Message(), u"Could not convert variant of type (String) into type (Integer)");
  }
  // A dot is not the default separator, so 2.5 is not read as a number.
  EXPECT_THROW(Variant(u"2.5").AsDouble(), EVariantError);
}

TEST(Variant, FractionsRoundToEvenAndRangeIsChecked) {
  EXPECT_EQ(Variant(2.5).AsInteger(), 2);
  EXPECT_EQ(Variant(3.5).AsInteger(), 4);
  EXPECT_EQ(Variant(-2.5).AsInteger(), -2);
  EXPECT_EQ(Variant(int64_t{1} << 40).AsInt64(), int64_t{1} << 40);
  // 2^40 fits AsInt64 but not the 32-bit AsInteger, which raises instead of truncating.
  EXPECT_THROW(Variant(int64_t{1} << 40).AsInteger(), EVariantError);
  EXPECT_THROW(Variant(1e30).AsInt64(), EVariantError);
}

TEST(Variant, NumbersAndDatesWriteLikeTheirTextRoutines) {
  EXPECT_EQ(Variant(2.5).AsString(), u"2,5");
  // The float 0.1f prints as 0,1, not through its widened double value, which at 15 digits would
  // show 0,100000001490116.
  EXPECT_EQ(Variant(0.1f).AsString(), u"0,1");
  EXPECT_EQ(Variant(int64_t{1} << 40).AsString(), u"1099511627776");
  EXPECT_EQ(Variant(uint8_t{200}).AsString(), u"200");
  const TDateTime day = EncodeDate(2026, 12, 12);
  EXPECT_EQ(VarFromDateTime(day).AsString(), u"12.12.2026");
  // With a time, the output always includes seconds, as DateTimeToStr does.
  EXPECT_EQ(VarFromDateTime(day + EncodeTime(10, 5, 0, 0)).AsString(), u"12.12.2026 10:05:00");
  EXPECT_EQ(Variant(u"12.12.2026").AsDateTime(), day);
  // AsDouble of a date returns the day count itself.
  EXPECT_EQ(VarFromDateTime(day).AsDouble(), day);
}

// The Try forms answer exactly where the As forms would raise, and give the
// same value where they would not.
TEST(Variant, TryFormsAnswerWhereTheAsFormsWouldRaise) {
  const TDateTime day = EncodeDate(2026, 12, 12);
  // Each row says whether a number and a date can be read. A number text is not a date and a date
  // text is not a number, while Unassigned, booleans and numbers read as both.
  const struct {
    Variant value;
    bool number;
    bool date;
  } cases[] = {
      {Unassigned(), true, true},      {Null(), false, false},         {Variant(true), true, true},
      {Variant(7), true, true},        {Variant(2.5), true, true},     {VarFromDateTime(day), true, true},
      {Variant(u"2,5"), true, false},  {Variant(u"12.12.2026"), false, true},
      {Variant(u"abc"), false, false},
  };
  for (const auto& c : cases) {
    // Null is named directly because AsString on it would raise inside the trace.
    SCOPED_TRACE(VarIsNull(c.value) ? std::string("Null") : ToUtf8(c.value.AsString()));
    double number = -99;
    // ASSERT ends the test at the first disagreement, since the As check after it would otherwise
    // follow the wrong branch.
    ASSERT_EQ(c.value.TryAsDouble(number), c.number);
    if (c.number) EXPECT_EQ(number, c.value.AsDouble());
    else EXPECT_THROW(c.value.AsDouble(), EVariantError);
    TDateTime date = -99;
    ASSERT_EQ(c.value.TryAsDateTime(date), c.date);
    if (c.date) EXPECT_EQ(date, c.value.AsDateTime());
    else EXPECT_THROW(c.value.AsDateTime(), EVariantError);
  }
}

TEST(Variant, EqualityConvertsAndNullEqualsOnlyNull) {
  EXPECT_TRUE(Null() == Null());
  // Null differs from Empty and from 0, though Empty equals both 0 and empty text.
  EXPECT_FALSE(Null() == Variant());
  EXPECT_FALSE(Null() == Variant(0));
  EXPECT_TRUE(Variant() == Variant());
  EXPECT_TRUE(Variant() == Variant(u""));
  EXPECT_TRUE(Variant(0) == Variant());
  // Against the text 0, Empty is compared as text, so the two differ.
  EXPECT_FALSE(Variant() == Variant(u"0"));
  EXPECT_TRUE(Variant(1) == Variant(int64_t{1}));
  EXPECT_TRUE(Variant(1) == Variant(1.0));
  // Text against a number is parsed: 1 matches and a simply does not, without raising.
  EXPECT_TRUE(Variant(u"1") == Variant(1));
  EXPECT_FALSE(Variant(u"a") == Variant(1));
  // true equals -1 and the text True, and texts compare with case, so a and A differ.
  EXPECT_TRUE(Variant(true) == Variant(-1));
  EXPECT_TRUE(Variant(u"True") == Variant(true));
  EXPECT_FALSE(Variant(u"a") == Variant(u"A"));
}

}  // namespace
}  // namespace plat
