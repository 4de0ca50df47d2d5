// The scripted database of the simulated host: which responder answers a
// statement, how USE moves between databases, and how a statement that nothing
// answers fails the module's call the way a host SQL error does.
#include <gtest/gtest.h>

#include "hostsim/SimDatabase.h"
#include "hostsim/SimHost.h"
#include "sim_calls.h"

namespace {

using plat::String;
using plat::Variant;
using sim::SimAnswer;
using sim::SimDatabase;
using sim::SimEventKind;
using sim::SimResult;

// The first value that the database answers for a statement; the error text
// for a failing one.
Variant FirstValue(SimDatabase& database, const String& sql) {
  // An error wins over any rows, and an empty result becomes a marker text, so front() is never
  // taken on an empty row list.
  const SimAnswer answer = database.Answer(sql);
  if (answer.Error) return Variant(*answer.Error);
  if (answer.Result.Rows.empty()) return Variant(String(u"<no rows>"));
  return answer.Result.Rows.front().front();
}

// Each statement below is meant to be answered by exactly one of the three responder kinds
// registered here.
TEST(SimDatabase, AnswersByExactTextByPatternOrByComputation) {
  SimDatabase database;
  database.OnExact(u"SELECT Legislativa FROM TabHGlob", SimResult::Value(int32_t{1}));
  database.OnPattern(R"(FROM TabExtKom WHERE ID=\d+$)", SimResult::Value(String(u"pattern")));
  // The computation declines, by returning nullopt, any statement that does not mention
  // TabPluginInfo, and otherwise answers with the statement's length in characters.
  database.OnCompute([](const String& sql) -> std::optional<SimAnswer> {
    if (sql.find(u"TabPluginInfo") == String::npos) return std::nullopt;
    return SimAnswer::Rows(SimResult::Value(static_cast<int32_t>(sql.size())));
  });

  EXPECT_EQ(FirstValue(database, u"SELECT Legislativa FROM TabHGlob").AsInteger(), 1);
  // A pattern is searched for anywhere in the text, across its lines.
  EXPECT_EQ(FirstValue(database, u"SELECT CAST(GUID AS NVARCHAR(36))\rFROM TabExtKom WHERE ID=1201").AsString(),
            u"pattern");
  // "SELECT*FROM TabPluginInfo" is 7 + 4 + 1 + 13 = 25 characters long, so 25 shows that the
  // computation was the responder that answered.
  EXPECT_EQ(FirstValue(database, u"SELECT*FROM TabPluginInfo").AsInteger(), 25);
  // Every statement so far found a responder, so nothing has been recorded as unanswered.
  EXPECT_TRUE(database.Unanswered().empty());

  // An exact text must match to the character.
  const String nearMiss = u"SELECT Legislativa FROM TabHGlob ";
  // The trailing space defeats the exact text, and neither the pattern nor the computation matches
  // it, so the statement is recorded as unanswered.
  database.Answer(nearMiss);
  EXPECT_EQ(database.Unanswered(), std::vector<String>{nearMiss});
}

// Responders are tried newest first; a later exact text, pattern or failure takes over from an
// earlier one for the same statement.
TEST(SimDatabase, LaterRespondersWinAndADecliningComputationPassesOn) {
  SimDatabase database;
  const String sql = u"SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()";
  database.OnExact(sql, SimResult::Value(int32_t{1}));
  EXPECT_EQ(FirstValue(database, sql).AsInteger(), 1);

  // The pattern is registered after the exact text, so it answers 2 although the exact text still
  // matches.
  database.OnPattern("TabUziv", SimResult::Value(int32_t{2}));
  EXPECT_EQ(FirstValue(database, sql).AsInteger(), 2);

  // This computation declines every statement, so the lookup falls through to the pattern, which
  // still answers 2.
  database.OnCompute([](const String&) { return std::optional<SimAnswer>(); });
  EXPECT_EQ(FirstValue(database, sql).AsInteger(), 2);

  // An exact failure registered last overrides the pattern, and FirstValue hands back its error
  // text.
  database.OnExact(sql, SimAnswer::Fail(u"Uživatel nemá přístup"));
  EXPECT_EQ(FirstValue(database, sql).AsString(), u"Uživatel nemá přístup");
}

TEST(SimDatabase, UseSwitchesTheCurrentDatabaseWithoutAResponder) {
  // Inside brackets "]]" stands for a single "]". A bare name, a second statement after the USE,
  // or anything written before USE is not a switch, so such a statement is unanswered like any
  // other.
  const struct {
    String sql;
    String database;  // empty: not a switch, so nothing answers it
  } cases[] = {
      {u"USE [my]]db]", u"my]db"},
      {u"USE [Tarvos Config]", u"Tarvos Config"},
      {u"use [Výroba2025];", u"Výroba2025"},
      {u"  USE [x]  ", u"x"},
      {u"USE Tarvos", u""},
      {u"USE [a]\rSELECT 1", u""},
      {u"EXEC USE [a]", u""},
  };
  // Each case gets a fresh database that starts in "Tarvos", so a switch made by one case never
  // carries into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::ToUtf8(c.sql));
    SimDatabase database(u"Tarvos");
    const SimAnswer answer = database.Answer(c.sql);
    // A statement that is not a switch fails, leaves the current database where it was and appears
    // exactly once among the unanswered statements.
    if (c.database.empty()) {
      EXPECT_TRUE(answer.Error.has_value());
      EXPECT_EQ(database.CurrentDatabase(), u"Tarvos");
      EXPECT_EQ(database.Unanswered().size(), 1u);
    } else {
      EXPECT_FALSE(answer.Error.has_value());
      EXPECT_EQ(database.CurrentDatabase(), c.database);
      EXPECT_TRUE(database.Unanswered().empty());
    }
  }
}

TEST(SimDatabase, UnansweredStatementsAreListedInOrder) {
  SimDatabase database;
  database.OnExact(u"SELECT 1", SimResult::Value(int32_t{1}));
  // The same DELETE is sent twice and is listed twice, in sending order, while the answered SELECT
  // 1 sent between them never appears.
  const std::vector<String> unexpected = {u"DELETE FROM TabKmenZbozi", u"SELECT 2", u"DELETE FROM TabKmenZbozi"};
  for (const auto& sql : unexpected) {
    const SimAnswer answer = database.Answer(sql);
    ASSERT_TRUE(answer.Error.has_value());
    // The error text must contain the statement itself, so a failure reported to the module shows
    // which SQL went unanswered.
    EXPECT_NE(answer.Error->find(sql), String::npos) << "the error names the statement";
    database.Answer(u"SELECT 1");
  }
  EXPECT_EQ(database.Unanswered(), unexpected);
}

class SimHostSql : public testing::Test {
protected:
  // Each test gets a fresh host, so responders and log entries never leak from one test into
  // another.
  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
};

// Each event records the database that was current when the statement was sent, so a USE is logged
// under the database it leaves.
TEST_F(SimHostSql, RecordsEveryStatementWithTheDatabaseItWasSentTo) {
  host_->Database.OnExact(u"SELECT 1", SimResult::Value(int32_t{1}));
  simtest::ExecSql(*host_.Get(), u"USE [my]]db]");
  simtest::OpenSql(*host_.Get(), u"SELECT 1");
  simtest::ExecSql(*host_.Get(), u"USE [Tarvos]");
  // ExecSql is answered by the same exact responder as OpenSql; the two differ only in the kind of
  // event they log.
  simtest::ExecSql(*host_.Get(), u"SELECT 1");

  const auto& events = host_->Log.Events();
  ASSERT_EQ(events.size(), 4u);
  const struct {
    SimEventKind kind;
    String text;
    String database;
  } expected[] = {
      {SimEventKind::ExecSql, u"USE [my]]db]", u"Tarvos"},
      {SimEventKind::OpenSql, u"SELECT 1", u"my]db"},
      {SimEventKind::ExecSql, u"USE [Tarvos]", u"my]db"},
      {SimEventKind::ExecSql, u"SELECT 1", u"Tarvos"},
  };
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].Kind, expected[i].kind);
    EXPECT_EQ(events[i].Text, expected[i].text);
    EXPECT_EQ(events[i].Database, expected[i].database);
  }
}

// OpenSql with no responder returns a failing HRESULT and leaves the query null; OleCheck turns
// that HRESULT into an exception carrying the host's text, which is the fixed message, then "\r",
// then the statement.
TEST_F(SimHostSql, AnUnansweredStatementFailsTheCallWithTheHostsText) {
  const String sql = u"SELECT Cislo FROM TabObecnyPrehled WHERE NazevSys=N'hvw_Plan'";
  ITvQuery* query = nullptr;
  const HRESULT result = host_->OpenSql(plat::WideString(sql).Get(), &query);
  EXPECT_TRUE(FAILED(result));
  EXPECT_EQ(query, nullptr);
  const String text = simtest::FailureText([&] { plat::OleCheck(result); });
  EXPECT_EQ(text, u"Simulated host: no responder answers this SQL:\r" + sql);

  // A single failure is recorded in three places: once among the unanswered statements, once as an
  // OpenSql event and once as a SqlError event holding the same text.
  EXPECT_EQ(host_->Database.Unanswered(), std::vector<String>{sql});
  EXPECT_EQ(host_->Log.Texts(SimEventKind::OpenSql), std::vector<String>{sql});
  EXPECT_EQ(host_->Log.Texts(SimEventKind::SqlError), std::vector<String>{text});
}

TEST_F(SimHostSql, AnErrorResponderFailsTheCallWithItsTextButIsNotUnanswered) {
  const String error = u"The DELETE statement conflicted with the REFERENCE constraint \"FK_GTabPlan\".";
  // The "^" anchors the pattern at the start of the statement, so both DELETE statements below
  // match it.
  host_->Database.OnPattern("^DELETE FROM GTabPlan", SimAnswer::Fail(error));

  EXPECT_EQ(simtest::FailureText([&] { simtest::ExecSql(*host_.Get(), u"DELETE FROM GTabPlan WHERE ID=7"); }),
            error);
  EXPECT_EQ(simtest::FailureText([&] { simtest::OpenSql(*host_.Get(), u"DELETE FROM GTabPlan"); }), error);
  // A failure that a responder supplies still counts as an answer, so the unanswered list stays
  // empty.
  EXPECT_TRUE(host_->Database.Unanswered().empty());
  // ExecSql and OpenSql both log the responder's error, which gives one SqlError event per call.
  EXPECT_EQ(host_->Log.Texts(SimEventKind::SqlError), (std::vector<String>{error, error}));
}

}  // namespace
