// A query result of the simulated host as the module reads it: positioned on
// its first row, failing like the host when there is no row to read.
#include <gtest/gtest.h>

#include "hostsim/SimQuery.h"
#include "sim_calls.h"

namespace {

using plat::ComPtr;
using plat::String;
using plat::Variant;
using sim::SimResult;
using simtest::FailureText;
using simtest::Value;

// Wraps a scripted result in the query object that the module reads through ITvQuery.
ComPtr<ITvQuery> Query(SimResult result) { return ComPtr<ITvQuery>(new sim::SimQuery(std::move(result))); }

// Three rows whose second column holds, in turn, a null, a string and an integer, so each kind of
// variant is exercised.
SimResult Languages() {
  SimResult result;
  result.Columns = {u"Jazyk", u"Jazyk2"};
  result.Rows = {{int32_t{1}, plat::Null()}, {int32_t{2}, String(u"en")}, {int32_t{3}, int32_t{-1}}};
  return result;
}

bool Eof(ITvQuery& query) {
  // Seeded with 7 as in Ask, so a call that writes no value fails the check below.
  VARIANT_BOOL eof = 7;
  plat::OleCheck(query.GetEof(&eof));
  EXPECT_TRUE(eof == VARIANT_TRUE || eof == VARIANT_FALSE) << "a WordBool is 0 or -1";
  return eof != VARIANT_FALSE;
}

int32_t RecordCount(ITvQuery& query) {
  // Seeded with -1 so a call that writes nothing cannot pass for an empty result.
  int32_t count = -1;
  plat::OleCheck(query.GetRecordCount(&count));
  return count;
}

// A query starts on its first row, Next past the last row stays at the end, the record count
// ignores the position and First rewinds to row 1.
TEST(SimQuery, WalksItsRowsFromTheFirstAndBackWithFirst) {
  const auto query = Query(Languages());
  EXPECT_EQ(RecordCount(*query.Get()), 3);
  for (int32_t row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    ASSERT_FALSE(Eof(*query.Get()));
    EXPECT_EQ(Value(*query.Get(), 0).AsInteger(), row);
    plat::OleCheck(query->Next());
  }
  EXPECT_TRUE(Eof(*query.Get()));
  plat::OleCheck(query->Next());
  EXPECT_TRUE(Eof(*query.Get())) << "Next at the end stays at the end";
  EXPECT_EQ(RecordCount(*query.Get()), 3);

  plat::OleCheck(query->First());
  EXPECT_FALSE(Eof(*query.Get()));
  EXPECT_EQ(Value(*query.Get(), 0).AsInteger(), 1);
}

// A null crosses as VT_NULL, a string as VT_BSTR and an int32 as VT_I4.
TEST(SimQuery, ValuesCrossAsVariantsWithNullKeptApart) {
  const auto query = Query(Languages());
  plat::OleVariant value;
  plat::OleCheck(query->GetValue(1, value.OutParam()));
  EXPECT_EQ(value.vt(), VT_NULL);
  plat::OleCheck(query->Next());
  plat::OleCheck(query->GetValue(1, value.OutParam()));
  ASSERT_EQ(value.vt(), VT_BSTR);
  // The BSTR's length comes from SysStringLen and is not found by scanning for a terminator.
  EXPECT_EQ(String(value.Get()->bstrVal, SysStringLen(value.Get()->bstrVal)), u"en");
  plat::OleCheck(query->GetValue(0, value.OutParam()));
  EXPECT_EQ(value.vt(), VT_I4);
  EXPECT_EQ(value.Get()->lVal, 2);
}

TEST(SimQuery, ReadingWithoutACurrentRowFailsLikeAHostError) {
  // An empty result is at its end from the start, and reading it by index or by name fails with
  // the host-style text.
  const auto empty = Query(SimResult::Empty({u"Legislativa"}));
  EXPECT_TRUE(Eof(*empty.Get()));
  EXPECT_EQ(RecordCount(*empty.Get()), 0);
  EXPECT_EQ(FailureText([&] { Value(*empty.Get(), 0); }), u"Simulated host: the query has no current row");
  EXPECT_EQ(FailureText([&] { simtest::ValueByName(*empty.Get(), u"Legislativa"); }),
            u"Simulated host: the query has no current row");

  const auto walked = Query(SimResult::Value(int32_t{5}));
  // The only row is passed over, so the query has no current row left to read.
  plat::OleCheck(walked->Next());
  EXPECT_EQ(FailureText([&] { Value(*walked.Get(), 0); }), u"Simulated host: the query has no current row");

  const auto narrow = Query(SimResult::Value(int32_t{5}));
  // A result with one column has no column -1 and no column 1; only a nonempty fault text is
  // required here.
  for (int32_t column : {-1, 1}) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(FailureText([&] { Value(*narrow.Get(), column); }).empty());
  }
}

// A name lookup ignores case, and an unknown name fails with a text that names the column.
TEST(SimQuery, GetValueByNameIgnoresTheCaseOfTheColumnName) {
  const auto query = Query(Languages());
  plat::OleCheck(query->Next());
  EXPECT_EQ(simtest::ValueByName(*query.Get(), u"JAZYK").AsInteger(), 2);
  EXPECT_EQ(simtest::ValueByName(*query.Get(), u"jazyk2").AsString(), u"en");
  EXPECT_EQ(FailureText([&] { simtest::ValueByName(*query.Get(), u"Jazyk3"); }),
            u"Simulated host: the query has no column Jazyk3");
}

TEST(SimQuery, FindFieldAnswersNilForAnAbsentColumn) {
  const auto query = Query(Languages());
  const struct {
    String name;
    bool found;
  } cases[] = {{u"jazyk2", true}, {u"Jazyk", true}, {u"Jazyk3", false}, {u"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::ToUtf8(c.name));
    ComPtr<IUnknown> field;
    // FindField returns S_OK even for a missing column and reports the absence through a null
    // field, and an empty name counts as missing.
    EXPECT_EQ(query->FindField(plat::WideString(c.name).Get(), field.OutParam()), S_OK);
    EXPECT_EQ(static_cast<bool>(field), c.found);
  }
}

TEST(SimQuery, UnusedSlotsAnswerNotImplemented) {
  const auto query = Query(Languages());
  // Each listed slot takes no arguments and must return E_NOTIMPL.
  HRESULT (ITvQuery::*const unused[])() = {
      &ITvQuery::Reserved09, &ITvQuery::Reserved10, &ITvQuery::Reserved11, &ITvQuery::Reserved12,
      &ITvQuery::Reserved14, &ITvQuery::Reserved15, &ITvQuery::Reserved16, &ITvQuery::Reserved17,
      &ITvQuery::Reserved18, &ITvQuery::Reserved19, &ITvQuery::Reserved20,
  };
  for (auto slot : unused) EXPECT_EQ((query.Get()->*slot)(), E_NOTIMPL);
}

}  // namespace
