// The fault sweep's side of the simulated host: a statement of a call made to
// fail on purpose, the transactions that statements leave open, what a call
// leaves behind, and the verdict on a call with a failed statement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostsim/CallLeftovers.h"
#include "hostsim/SimHost.h"
#include "hostsim/SimTransactions.h"
#include "hostsim/StatementFault.h"
#include "platform/core/Exception.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowSystem.h"
#include "sim_calls.h"

namespace {

using plat::String;
using sim::SimEventKind;
using sim::SimResult;

TEST(SimTransactions, FollowsTransactionsSentAsStatementsOfTheirOwn) {
  // BEGIN adds one to the count, COMMIT takes one away, ROLLBACK returns it to zero and a COMMIT
  // with nothing open leaves it at zero. A batch that begins without ending counts as one open
  // transaction, and the batch that jumps to CHYBA adds nothing to the one that is already open.
  const struct {
    std::vector<String> statements;
    int open;
  } cases[] = {
      {{u"BEGIN TRAN"}, 1},
      {{u"begin transaction;", u"BEGIN TRAN"}, 2},
      {{u"BEGIN TRAN", u"BEGIN TRAN", u"COMMIT"}, 1},
      {{u"BEGIN TRAN", u"BEGIN TRAN", u"ROLLBACK TRANSACTION"}, 0},
      {{u"BEGIN TRAN", u"IF @@TRANCOUNT > 0 COMMIT TRAN"}, 0},
      {{u"COMMIT"}, 0},
      {{u"BEGIN TRANSACTION\rUPDATE TabZakazka SET Nazev = N'a'"}, 1},
      // A batch that ends its own transaction on every path leaves the count alone.
      {{u"BEGIN TRY\rBEGIN TRANSACTION\rDELETE GTabPlan\rcommit transaction\rEND TRY\rBEGIN CATCH\r"
        u"IF @@TRANCOUNT > 0 Rollback transaction;\rTHROW;\rEND CATCH"},
       0},
      {{u"BEGIN TRAN", u"BEGIN TRANSACTION\rDECLARE @ID INT\rIF @@ERROR<>0 GOTO CHYBA\rCOMMIT\rCHYBA:\rROLLBACK"}, 1},
      {{u"SELECT ZmenyOK FROM TabPluginInfo", u"BEGIN TRY\rSELECT 1\rEND TRY BEGIN CATCH END CATCH"}, 0},
  };
  // Each case gets a fresh tracker, so the counts never carry over between cases.
  for (const auto& c : cases) {
    sim::SimTransactions transactions;
    for (const String& sql : c.statements) transactions.Track(sql);
    EXPECT_EQ(transactions.Open(), c.open) << plat::ToUtf8(c.statements.back());
  }
}

TEST(SimTransactions, OnlyAStatementThatDoesNothingElseIsTransactionControl) {
  // A statement counts as control when it is nothing but BEGIN, COMMIT or ROLLBACK, optionally
  // guarded by an IF @@TRANCOUNT test, with case, a trailing semicolon and surrounding spaces
  // ignored.
  for (const char16_t* sql : {u"BEGIN TRAN", u"begin transaction;", u"COMMIT", u"  COMMIT TRANSACTION ",
                              u"ROLLBACK TRAN", u"IF @@TRANCOUNT > 0 ROLLBACK", u"IF @@TRANCOUNT<>0 COMMIT"})
    EXPECT_TRUE(sim::SimTransactions::IsControl(sql)) << plat::ToUtf8(sql);
  // BEGIN TRY, a control statement joined to other statements, the word inside a string literal
  // and the word as part of a name are all not control statements.
  for (const char16_t* sql : {u"BEGIN TRY", u"BEGIN TRAN\rDELETE GTabPlan", u"SELECT 'COMMIT'", u"EXEC ROLLBACK_x",
                              u"COMMIT\rSELECT @ID"})
    EXPECT_FALSE(sim::SimTransactions::IsControl(sql)) << plat::ToUtf8(sql);
}

class SimHostFault : public testing::Test {
protected:
  // Returns the failure text of sending sql through OpenSql, or an empty text when the call
  // succeeds.
  String Failure(const String& sql) {
    return simtest::FailureText([&] { simtest::OpenSql(*host_.Get(), sql); });
  }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
};

TEST_F(SimHostFault, TheChosenStatementOfTheCallFailsBeforeTheDatabaseSeesIt) {
  host_->Database.OnPattern("^SELECT", SimResult::Value(int32_t{1}));
  // StartCall(2) arms the fault for the second statement of this call, with statements counted
  // from 1.
  host_->StartCall(2);
  EXPECT_EQ(Failure(u"SELECT 1"), u"");
  EXPECT_EQ(Failure(u"SELECT 2"), sim::InjectedErrorText(2));
  EXPECT_EQ(Failure(u"SELECT 3"), u"");
  // The statement that failed is still counted as sent.
  EXPECT_EQ(host_->StatementsSent(), 3);
  EXPECT_EQ(host_->Log.Texts(SimEventKind::SqlError), std::vector<String>{sim::InjectedErrorText(2)});

  // Without an argument StartCall starts a call with no fault and sets the statement count back to
  // zero.
  host_->StartCall();
  EXPECT_EQ(Failure(u"SELECT 2"), u"") << "a new call counts from 1 again, with no fault";
  EXPECT_EQ(host_->StatementsSent(), 1);
}

TEST_F(SimHostFault, AFailedStatementNeitherBeginsNorEndsATransaction) {
  host_->StartCall(1);
  // The statement fails before the tracker sees it, so no transaction is opened.
  EXPECT_EQ(Failure(u"BEGIN TRAN"), sim::InjectedErrorText(1));
  EXPECT_EQ(host_->Database.Transactions().Open(), 0);
  host_->StartCall(2);
  EXPECT_EQ(Failure(u"BEGIN TRAN"), u"") << "the host answers transaction control itself";
  // BEGIN was answered by the host itself, not by a responder, so it opened a transaction; the
  // failed COMMIT does not close it, which leaves one open.
  EXPECT_EQ(Failure(u"COMMIT"), sim::InjectedErrorText(2));
  EXPECT_EQ(host_->Database.Transactions().Open(), 1);
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

TEST(StatementFault, ReadsAStatementOfTheFirstCallOrOfANamedCall) {
  // A bare number is a statement of call 1, "C:N" is statement N of call C, and InCall returns 0
  // for any call the fault does not name.
  const sim::StatementFault first = sim::StatementFault::Parse("7");
  EXPECT_EQ(first.InCall(1), 7);
  EXPECT_EQ(first.InCall(2), 0);
  const sim::StatementFault third = sim::StatementFault::Parse("3:12");
  EXPECT_EQ(third.InCall(1), 0);
  EXPECT_EQ(third.InCall(3), 12);
  // Empty text, zero, non-numbers, negative values, a missing or extra part, statement 0 and an
  // out-of-range number are all rejected with a plat::Exception.
  for (const char* bad : {"", "0", "x", "-1", "1:", ":3", "1:2:3", "2:0", "99999999999"})
    EXPECT_THROW(sim::StatementFault::Parse(bad), plat::Exception) << bad;
}

class FaultVerdictTest : public testing::Test {
protected:
  // The call sent SELECT 1 and SELECT 2; the second failed.
  void SetUp() override {
    host_->Database.OnPattern("^SELECT", SimResult::Value(int32_t{1}));
    // fault_ names statement 2 of call 1, so the second SELECT below is the one that fails.
    host_->StartCall(fault_.Statement);
    // FailureText catches the injected failure so that SetUp itself does not fail.
    for (const char16_t* sql : {u"SELECT 1", u"SELECT 2"})
      simtest::FailureText([&] { simtest::OpenSql(*host_.Get(), sql); });
  }

  sim::FaultVerdict Verdict(bool failed, const String& error, const std::vector<String>& boxes = {}) {
    // The fixture's fault, the host's log and the given boxes are passed through to
    // FaultVerdict::Of along with the call's outcome.
    return sim::FaultVerdict::Of(fault_, host_->Log, 0, boxes, failed, error);
  }

  const sim::StatementFault fault_{1, 2};
  const String text_ = sim::InjectedErrorText(2);
  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
};

// TextShown holds when the injected text appears within the error of a failed call, in any of the
// boxes, or in a ShowError the host has logged; the error passed with a successful call is
// ignored.
TEST_F(FaultVerdictTest, TheDatabasesTextCountsWhereverItReachedTheUser) {
  EXPECT_TRUE(Verdict(true, u"Chyba:\r" + text_).TextShown);
  EXPECT_FALSE(Verdict(true, u"Plánování kapacit oddělení").TextShown);
  EXPECT_FALSE(Verdict(false, text_).TextShown) << "a call that succeeded has no error text";
  EXPECT_TRUE(Verdict(false, u"", {u"Pozor", text_}).TextShown);
  plat::OleCheck(host_->ShowError(plat::WideString(text_).Get()));
  EXPECT_TRUE(Verdict(false, u"").TextShown);
}

TEST_F(FaultVerdictTest, NamesTheFailedStatementAndTheResultInJson) {
  // The failed statement was sent, so the verdict counts as reached and names that statement's
  // SQL.
  sim::FaultVerdict verdict = Verdict(true, text_);
  EXPECT_TRUE(verdict.Reached);
  EXPECT_EQ(verdict.Sql, u"SELECT 2");
  verdict.Overview = 871;
  verdict.Command = -1;
  // Keys come out in alphabetical order, and a failed call is written as "result":"fail".
  EXPECT_EQ(verdict.Json(fault_, "ok"),
            R"({"call":1,"command":-1,"expect":"ok","overview":871,"reached":true,"result":"fail","sql":"SELECT 2",)"
            R"("statement":2,"textShown":true})");
  // Statement 3 of call 1 was never sent, so a fault aimed at it is not reached.
  const sim::StatementFault later{1, 3};
  EXPECT_FALSE(sim::FaultVerdict::Of(later, host_->Log, 0, {}, false, u"").Reached);
}

TEST(CallLeftovers, AnOpenTransactionOrWindowIsReportedAndTheTransactionClosed) {
  // The window system is reset before and after the test, so forms left by other tests are not
  // reported here and none from this test leak out.
  plat::ResetWindowSystem();
  plat::ComPtr<sim::SimHost> host(new sim::SimHost());
  EXPECT_TRUE(sim::CallLeftovers(*host.Get()).empty());

  simtest::ExecSql(*host.Get(), u"BEGIN TRAN");
  // The form is created but never shown, so it is reported as hidden, under both its name and its
  // caption.
  auto window = plat::CreateForm<plat::TForm>(nullptr);
  window->SetName(u"frmPlan");
  window->SetCaption(u"Plán");
  const std::vector<std::string> expected = {"the call left 1 transaction(s) open",
                                             "the call left the window frmPlan \"Plán\" (hidden)"};
  EXPECT_EQ(sim::CallLeftovers(*host.Get()), expected);
  window.reset();
  // With the form gone nothing is left to report, and the open transaction has also gone, because
  // the earlier report closed it.
  EXPECT_TRUE(sim::CallLeftovers(*host.Get()).empty());
  plat::ResetWindowSystem();
}

}  // namespace
