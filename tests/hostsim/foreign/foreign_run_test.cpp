// Calls of the plug-in by a host that knows only the interface descriptions:
// the statements it must answer, in order and to the character, and what the
// module shows or fails with on each of the main paths of a call.
#include <gtest/gtest.h>

#include <cctype>

#include "ForeignModule.h"
#include "ForeignPlugin.h"
#include "ForeignTarvos.h"

namespace foreign {
namespace {

// Each statement here is matched character for character against what the module sends, both to
// pick the host's answer and in the expected sequences, so a changed blank, case or line break
// breaks the match.
const std::u16string kLanguages = u"SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()";
const std::u16string kIconSet = u"SELECT SadaIkonek FROM [Tarvos Config]..TabUserCfg WHERE LoginName = SUSER_SNAME()";
const std::u16string kLegislation = u"SELECT Legislativa FROM TabHGlob";
// Lines are joined with carriage returns alone, as the module sends them; when the plug-in has no
// row, the ELSE branch answers a version of twelve zeros and a 0 flag.
const std::u16string kInstalledVersion =
    u"IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'PlugLumbra121Tirmalunex')\r"
    u"SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'PlugLumbra121Tirmalunex'\r"
    u"ELSE\r"
    u"SELECT N'000000000000', CAST(0 AS INT)";
// Sent only in the cases with command 1201, right after the installed-version query; the cases
// with commands -7, -8 and 0 never send it.
const std::u16string kCommandGuid =
    u"SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))\rFROM TabExtKom WHERE ID=1201";
// The procedure name ends in the GUID answered to kCommandGuid with its dashes removed, and this
// test's 0 or 1 decides whether kProcedure is sent.
const std::u16string kProcedureTest =
    u"IF OBJECT_ID(N'dbo.epx_PlugLumbra121Tirmalunex_6D1C3F208B4A4C559E213A7B5C9D0E11', N'P') IS NULL "
    u"SELECT 0 ELSE SELECT 1";
const std::u16string kProcedure = u"EXEC dbo.epx_PlugLumbra121Tirmalunex_6D1C3F208B4A4C559E213A7B5C9D0E11";
// The orders overview's actions module reads the host's code settings when it is created.
const std::u16string kHostSettings = u"SELECT * FROM TabHGlob";
// One row with the four settings the module reads; a case that reaches kHostSettings must answer
// it, or the statement lands in the unanswered list the tests check.
const Table kHostSettingsRow{
    {u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi", u"ZarovnaniRegCislaZbozi"},
    {{int32_t{4}, int32_t{2}, int32_t{5}, int32_t{2}}}};

// Same twelve-character form as the installed version; the version cases compare it with
// 020020250409 (lower) and 020020251107 (higher).
const std::u16string kOwnVersion = u"020020251106";
// Recorded as a message, not as a failure, when the host calls with browse 871 and command -7.
const std::u16string kUninstallRefused = u"Tento plugin nepodporuje automatickou odinstalaci.";
// What follows "<public name> (<system name>)" and two line breaks in every refusal.
const std::u16string kAfterName = u" (PlugLumbra121Tirmalunex)\r\r";

// Wraps one value as a one-column, one-row answer.
Table Value(Cell value) { return Table{{u"C0"}, {{std::move(value)}}}; }

// Answer to kInstalledVersion: the version text and the changes flag; a 0 flag is what the
// unfinished-installation case gives.
Table InstalledVersion(const std::u16string& version, int32_t changesOK) {
  return Table{{u"VerzePluginu", u"C1"}, {{version, changesOK}}};
}

// These give a state with only one field set and the rest at HostState's defaults, for the two
// cases that fail on the host's own versions.
HostState SqlServer(int32_t version) {
  HostState state;
  state.sqlServerVersion = version;
  return state;
}

HostState HostVersion(int64_t version) {
  HostState state;
  state.version = version;
  return state;
}

// One row of the main-paths table; the lists after answers are what the host must record, in
// order, beyond the languages query that every call starts with.
struct CallCase {
  const char* what;
  int32_t browseId;
  int32_t commandId;
  std::map<std::u16string, Table> answers;  // over the answers every call gets
  std::vector<std::u16string> sqlAfterLanguages;
  std::vector<std::u16string> messages;
  std::vector<std::u16string> shownErrors;
  std::u16string refusal;  // empty: the call succeeds; else the text after the plug-in's name
  // In the test this replaces the host's whole state, and then browseId and commandId above are
  // written over it.
  HostState state = HostState();
};

// Lets gtest print a case by its description rather than as raw bytes.
void PrintTo(const CallCase& c, std::ostream* out) { *out << c.what; }

class ForeignHostTest : public testing::Test {
protected:
  void SetUp() override {
    // A module that cannot make foreign objects skips every test with its reason before any host
    // is created, so TearDown must cope with a null host_.
    const std::string refused = ForeignModule::Instance().WhyForeignObjectsAreRefused();
    if (!refused.empty()) GTEST_SKIP() << refused;
    // Runs before host_ exists, on a host of its own, so the expected sequences of host_ can start
    // with the languages query alone.
    FirstCallOfTheProcess();
    host_ = new ForeignTarvos();
    AnswerEveryCall(*host_);
  }
  void TearDown() override {
    // Null when SetUp skipped; otherwise this drops the test's own reference.
    if (host_) host_->Release();
  }

  // One call by a plug-in object made for it, as a host makes one per call.
  CallResult Call() {
    CallResult result;
    {
      // Scoped so the plug-in object is destroyed before the counts below are checked; inside the
      // scope the count is above 1 because the object still holds the host.
      ForeignPlugin plugin;
      result = plugin.Run(*host_);
      EXPECT_GT(host_->References(), 1u) << "the plug-in object keeps the host of its last call";
    }
    // 1 is the reference the test got from the new in SetUp.
    EXPECT_EQ(host_->References(), 1u) << "the plug-in object released the host";
    EXPECT_EQ(ForeignQuery::Alive(), 0) << "every query result was released";
    EXPECT_TRUE(host_->unusedSlots.empty()) << "the module called a slot the descriptions leave unused";
    return result;
  }

  ForeignTarvos* host_ = nullptr;

private:
  // Every call starts with these; a test overrides what it needs.
  static void AnswerEveryCall(ForeignTarvos& host) {
    host.answers[kLanguages] = Table{{u"Jazyk", u"Jazyk2"}, {{1, -1}}};
    host.answers[kIconSet] = Value(0);
    host.answers[kLegislation] = Value(0);
    host.answers[kInstalledVersion] = InstalledVersion(kOwnVersion, 1);
  }

  // The first call of the process also picks the icon set from the
  // configuration database (a name with a blank, so bracketed) and reads the
  // legislation; later calls do not repeat them.
  static void FirstCallOfTheProcess() {
    // Function-local static: only the first test of the process makes this call, whichever test
    // that is, so later calls in any test send no icon-set or legislation query.
    static bool done = false;
    if (done) return;
    done = true;
    auto* host = new ForeignTarvos();
    AnswerEveryCall(*host);
    // 871 and -7 take the uninstall path, which shows kUninstallRefused and still succeeds, as the
    // first main-paths case also checks.
    host->state.browseId = 871;
    host->state.commandId = -7;
    {
      ForeignPlugin plugin;
      const CallResult result = plugin.Run(*host);
      EXPECT_EQ(result.code, S_OK) << "the first call of the process failed";
      EXPECT_EQ(result.error, u"");
    }
    // No installed-version query here, because the uninstall path does not send one; the first
    // main-paths case expects nothing after the languages query.
    EXPECT_EQ(host->sql, (std::vector<std::u16string>{kLanguages, kIconSet, kLegislation}));
    EXPECT_EQ(host->messages, std::vector<std::u16string>{kUninstallRefused});
    // Drops the reference from new; this host is not used again.
    host->Release();
  }
};

class ForeignHostCalls : public ForeignHostTest, public testing::WithParamInterface<CallCase> {};

TEST_P(ForeignHostCalls, SendsTheDescribedStatementsAndAnswers) {
  const CallCase& c = GetParam();
  // Statements the case names replace the defaults under the same key; the others are added.
  for (const auto& [sql, table] : c.answers) host_->answers[sql] = table;
  // Order matters: the whole state is replaced first and the ids are set after, so a case's
  // HostState defaults never undo them.
  host_->state = c.state;
  host_->state.browseId = c.browseId;
  host_->state.commandId = c.commandId;

  const CallResult result = Call();

  std::vector<std::u16string> expectedSql = {kLanguages};
  expectedSql.insert(expectedSql.end(), c.sqlAfterLanguages.begin(), c.sqlAfterLanguages.end());
  EXPECT_EQ(host_->sql, expectedSql);
  EXPECT_EQ(host_->messages, c.messages);
  EXPECT_EQ(host_->shownErrors, c.shownErrors);
  // A statement without an answer fails the test even when the call succeeds.
  EXPECT_TRUE(host_->unanswered.empty());
  if (c.refusal.empty()) {
    EXPECT_EQ(result.code, S_OK) << "the call failed";
    EXPECT_EQ(result.error, u"");
  } else {
    EXPECT_LT(result.code, 0);
    // A refusal reads "<public name> (<system name>)\r\r<text>"; the public name must not be
    // empty, and everything after the marker must equal the case's refusal exactly.
    const size_t name = result.error.find(kAfterName);
    ASSERT_NE(name, std::u16string::npos) << "the text names the plug-in";
    EXPECT_GT(name, 0u) << "the public name comes first";
    EXPECT_EQ(result.error.substr(name + kAfterName.size()), c.refusal);
  }
}

// Builds a test name from the description by dropping blanks and capitalising each word, so "old
// sql server" gives "OldSqlServer"; gtest needs names without blanks.
std::string CaseName(const testing::TestParamInfo<CallCase>& info) {
  std::string name;
  bool upper = true;
  for (const char* p = info.param.what; *p; ++p) {
    if (*p == ' ') {
      upper = true;
    } else {
      // The cast to unsigned char comes first because std::toupper is undefined for negative char
      // values.
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
      upper = false;
    }
  }
  return name;
}

// Tail of the older-version refusal; the newer-version case writes the same two lines out with its
// own DB version.
const std::u16string kVersionLines = u"Verze v DB: 020020250409\rVerze pluginu: 020020251106";

// The last two cases fail before sending anything after the languages query, so their statement
// lists are empty; (3 << 40) | 0x20200099 puts the major 3 from bit 40 up and the build in the low
// 32 bits.
INSTANTIATE_TEST_SUITE_P(
    MainPaths, ForeignHostCalls,
    testing::Values(
        CallCase{"uninstall on the plugin list", 871, -7, {}, {}, {kUninstallRefused}, {}, u""},
        CallCase{"command zero", 59, 0, {}, {kInstalledVersion}, {}, {}, u""},
        CallCase{"debug controller", 59, -8, {}, {kInstalledVersion}, {}, {u"{Ladit} - Controller nenalezen!"}, u""},
        CallCase{"command without procedure",
                 59,
                 1201,
                 {{kCommandGuid, Value(u"6D1C3F20-8B4A-4C55-9E21-3A7B5C9D0E11")},
                  {kProcedureTest, Value(0)},
                  {kHostSettings, kHostSettingsRow}},
                 {kInstalledVersion, kCommandGuid, kProcedureTest, kHostSettings},
                 {},
                 {},
                 u""},
        CallCase{"command with procedure",
                 59,
                 1201,
                 {{kCommandGuid, Value(u"6D1C3F20-8B4A-4C55-9E21-3A7B5C9D0E11")},
                  {kProcedureTest, Value(1)},
                  {kProcedure, Table{{u"Akce", u"Prehled"}, {{u"{0A5E7C61-2D3F-4B8A-A1C4-5F6E7D8C9B0A}", u"59"}}}},
                  {kHostSettings, kHostSettingsRow}},
                 {kInstalledVersion, kCommandGuid, kProcedureTest, kProcedure, kHostSettings},
                 {},
                 {},
                 u""},
        CallCase{"older installed version",
                 59,
                 1201,
                 {{kInstalledVersion, InstalledVersion(u"020020250409", 1)}},
                 {kInstalledVersion},
                 {},
                 {},
                 u"Verze pluginu je vyšší než verze v databázi!\r\001Je třeba spustit instalaci pluginu!\001\r\r" +
                     kVersionLines},
        CallCase{"newer installed version",
                 59,
                 1201,
                 {{kInstalledVersion, InstalledVersion(u"020020251107", 1)}},
                 {kInstalledVersion},
                 {},
                 {},
                 u"Verze pluginu je nižší než verze v databázi!\r\rVerze v DB: 020020251107\rVerze pluginu: "
                 u"020020251106"},
        CallCase{"unfinished installation",
                 59,
                 1201,
                 {{kInstalledVersion, InstalledVersion(kOwnVersion, 0)}},
                 {kInstalledVersion},
                 {},
                 {},
                 u"Při minulé instalaci nebyly korektně provedeny všechny změny!\r\001Je třeba spustit instalaci "
                 u"pluginu!\001"},
        CallCase{"old sql server",
                 59,
                 1201,
                 {},
                 {},
                 {},
                 {},
                 u"Plugin vyžaduje MS SQL Server verze minimálně \001MS SQL Server 2014\001!",
                 SqlServer(0x0B0013C2)},
        CallCase{"old host",
                 59,
                 1201,
                 {},
                 {},
                 {},
                 {},
                 u"Plugin vyžaduje minimální verzi Tarvosu \0013.0.2020.0100\001 !",
                 HostVersion((int64_t{3} << 40) | 0x20200099)}),
    CaseName);

// A host error on one statement ends the call there: its text becomes the call's error unchanged,
// and no procedure test follows.
TEST_F(ForeignHostTest, AFailingHostCallFailsTheCallWithTheHostsText) {
  const std::u16string error = u"Invalid object name 'TabExtKom'.";
  host_->errors[kCommandGuid] = error;
  host_->state.commandId = 1201;
  const CallResult result = Call();
  EXPECT_LT(result.code, 0);
  EXPECT_EQ(result.error, error);
  EXPECT_EQ(host_->sql, (std::vector<std::u16string>{kLanguages, kInstalledVersion, kCommandGuid}));
}

// Prehled must be a number: "59" passes in the main-paths case, while a view name fails the call
// before the host settings are read.
TEST_F(ForeignHostTest, AProcedureNamingAViewOfNoOverviewFailsTheCall) {
  host_->answers[kCommandGuid] = Value(u"6D1C3F20-8B4A-4C55-9E21-3A7B5C9D0E11");
  host_->answers[kProcedureTest] = Value(1);
  host_->answers[kProcedure] = Table{{u"Akce", u"Prehled"}, {{u"{0A5E7C61-2D3F-4B8A-A1C4-5F6E7D8C9B0A}", u"hvw_Nic"}}};
  host_->state.commandId = 1201;
  const CallResult result = Call();
  EXPECT_LT(result.code, 0);
  EXPECT_NE(result.error.find(u"hvw_Nic"), std::u16string::npos) << "the text names what is not a number";
  EXPECT_EQ(host_->sql,
            (std::vector<std::u16string>{kLanguages, kInstalledVersion, kCommandGuid, kProcedureTest, kProcedure}));
}

}  // namespace
}  // namespace foreign
