// The installer window end to end through the simulated host and its
// catalogue fixture: an empty database, a second run against what the
// scripts left, the unattended run, a script that fails halfway, the change
// scripts of an upgrade with a UNICODE conversion, one declared out of
// order and one that fails, two databases, the registrations of steps 2 and
// 10 with what one hands to the other, and what stops a run before it starts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>

#include "hostsim/CallAnswers.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Form.h"
#include "platform/ui/Progress.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "platform/core/Format.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/installer/plgInstalace.h"
#include "src/runtime/TichyRezim.h"
#include "src/runtime/plgVerze.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/runtime/TabHGlobBezLegislativy.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::Variant;
using sim::SimEventKind;

// Drives the whole installer window through the simulated host. SetUp answers the plug-in's
// bookkeeping statements with empty results and computes TabPluginInfo from the version records
// the run writes. It also makes the catalogue fixture gain each table when its CREATE TABLE runs.
// Uzivatel installs a window user that starts the run and confirms each window it opens, keeping
// that window's heading and first node. Tests then read the ordered log of executed SQL through
// Poradi and OcekavejPoradi, the recorded version and ZmenyOK flag, and the exceptions kept by the
// application's handler.
constexpr auto kVerzeZaznam = u"SET @VerzePluginu = N'";
// The headings of the reviews: the registrations, and the missing tables.
constexpr auto kRegistrace = u"Vytvoření a změna základních přehledů, akcí a vazeb.";
constexpr auto kChybejiciTabulky = u"Byla detekována změna struktury.\rUvedené tabulky v databázi chybí.";

// GTabA with an identity key and a NOT NULL column, GTabB with a text to
// run after it is created.
DeclarationStore DveTabulky() {
  // GTabA's ID is an identity primary key, and both of its columns are NOT NULL.
  TplgTabulkaDef a{.JmenoSys = u"GTabA"};
  a.Atributy = {{.JmenoSys = u"ID", .Typ = taIdentity, .NULL_ = nNOTNULL, .PK_UQ = puPrimaryKey},
                {.JmenoSys = u"Pocet", .Typ = taInt, .NULL_ = nNOTNULL}};
  // AfterCreateTable runs once GTabB exists, so its INSERT follows GTabB's CREATE in the order
  // checked below.
  TplgTabulkaDef b{.JmenoSys = u"GTabB", .AfterCreateTable = u"INSERT GTabB(ID) VALUES(1)"};
  b.Atributy = {{.JmenoSys = u"ID", .Typ = taInt, .NULL_ = nNOTNULL}};
  return Deklarace({std::move(a), std::move(b)});
}

class InstalaceOkno : public InstalaceTest {
 protected:
  void SetUp() override {
    InstalaceTest::SetUp();
    // Exceptions the application handles are kept in chyby_ for the checks.
    plat::Application().SetOnException([this](const plat::Exception& e) { chyby_.push_back(e.Message()); });
    deklarace_ = DveTabulky();
    // Legislation 0, answering the settings read the installer makes when it is shown.
    host_->Database.OnExact(u"SELECT Legislativa FROM TabHGlob", sim::SimResult::Value(int32_t{0}));
    host_->Database.OnPattern(R"(^EXEC dbo\.hp_ZapisDoZurnalu )", sim::SimResult{});
    // A statement that is only a caption comment, such as a section heading.
    host_->Database.OnPattern(R"(^/\* [^\r]* \*/$)", sim::SimResult{});
    // Every registration item: its caption as a comment, then its script.
    host_->Database.OnPattern(R"(^/\* [^\r]* \*/\r)", sim::SimResult{});
    host_->Database.OnPattern(R"(^IF OBJECT_ID\('dbo\.TabTriggeryZakazane'\))", sim::SimResult{});
    host_->Database.OnPattern(R"(^DECLARE @cmd NVARCHAR\(MAX\))", sim::SimResult{});
    host_->Database.OnPattern(R"(^IF OBJECT_ID\(N'tempdb\.\.#RestartPlease')", sim::SimResult{});
    // The version query and the version records are answered from and into verze_ and zmenyOK_.
    host_->Database.OnCompute([this](const String& sql) { return TabPluginInfo(sql); });
    // When GTabA's CREATE runs, the catalogue gains the table with the two columns and the primary
    // key the declaration asks for. A later run then sees the table as the script left it.
    katalog_.PoSkriptu(R"(^CREATE TABLE dbo\.GTabA\()", [](sim::SimKatalogDB& db) {
      db.Tabulky.push_back({u"GTabA",
                            {{u"ID", u"int", 4, 10, 0, true, false, u""}, {u"Pocet", u"int", 4, 10, 0, false, false, u""}},
                            {{u"PK__GTabA__ID", u"PK", u"", false}}, {}, {}, {}});
    });
    katalog_.PoSkriptu(R"(^CREATE TABLE dbo\.GTabB\()", [](sim::SimKatalogDB& db) {
      db.Tabulky.push_back({u"GTabB", {{u"ID", u"int", 4, 10, 0, false, false, u""}}, {}, {}, {}, {}});
    });
    // The INSERT after GTabB's creation gets a handler that leaves the catalogue unchanged.
    katalog_.PoSkriptu(R"(^INSERT GTabB)", [](sim::SimKatalogDB&) {});
  }

  void TearDown() override {
    // The window user captures this fixture, so it is removed before the fixture goes away.
    plat::SetWindowUser(nullptr);
    InstalaceTest::TearDown();
  }

  // TabPluginInfo as the version records leave it.
  std::optional<sim::SimAnswer> TabPluginInfo(const String& sql) {
    // The installed-version query is answered from the fields, so a second run sees what the first
    // one recorded.
    if (sql == sim::InstalledVersionQuery())
      return sim::SimAnswer::Rows(sim::SimResult::Row({Variant(verze_), Variant(int32_t{zmenyOK_})}));
    if (!sql.starts_with(u"DECLARE @VerzePluginu")) return std::nullopt;
    // The version is the text from the end of kVerzeZaznam to the next apostrophe: "SET
    // @VerzePluginu = N'020020250202'" gives 020020250202.
    const size_t od = sql.find(kVerzeZaznam) + std::char_traits<char16_t>::length(kVerzeZaznam);
    verze_ = sql.substr(od, sql.find(u'\'', od) - od);
    // ZmenyOK=1 followed by a CR marks a completed run; a record without it sets 0.
    zmenyOK_ = sql.find(u"ZmenyOK=1\r") != String::npos ? 1 : 0;
    // Other statements get nullopt, which leaves them to the other answers.
    return sim::SimAnswer::Rows(sim::SimResult{});
  }

  // The user presses Spustit and confirms each review (or, with `storno`,
  // cancels it after trying); what each review showed is kept.
  void Uzivatel(bool storno = false) {
    plat::SetWindowUser([this, storno](plat::TCustomForm& okno) {
      // In the main window, pressing bOK starts the run, and the windows the run opens come back
      // to this same callback.
      if (okno.Name() == u"frmInstalace") {
        plat::Click(plat::FindControl<plat::TControl>(okno, u"bOK"));
        return;
      }
      // Any other window is a confirmation window: its heading from Label1 and the first node
      // below the tree's root are kept before ButtonProvest is pressed.
      revize_.push_back(plat::FindControl<plat::TControl>(okno, u"Label1").Caption());
      const plat::TTreeNode* koren = plat::FindControl<plat::TTreeView>(okno, u"TreeView1").Items().GetFirstNode();
      const plat::TTreeNode* prvni = koren != nullptr ? koren->GetNext() : nullptr;
      prvniUzly_.push_back(prvni != nullptr ? prvni->Text() : String());
      plat::Click(plat::FindControl<plat::TControl>(okno, u"ButtonProvest"));
      // With storno, a window still visible after ButtonProvest is closed with ButtonStorno.
      if (storno && okno.Visible()) plat::Click(plat::FindControl<plat::TControl>(okno, u"ButtonStorno"));
    });
  }

  void Instaluj() {
    // The declarations are moved out and an empty store is put back so the field stays usable. A
    // test that installs twice sets them again.
    InstallDeclarations(std::move(deklarace_));
    deklarace_ = Deklarace({});
    ZobrazInstalaci(tarvos_);
  }

  std::vector<String> Sql(SimEventKind druh = SimEventKind::ExecSql) const { return host_->Log.Texts(druh); }
  // Gives the index of the first statement starting with `zacatek`, or sql.size() when none does,
  // which the tests read as never sent.
  size_t Poradi(const std::vector<String>& sql, std::u16string_view zacatek) const {
    for (size_t i = 0; i < sql.size(); ++i) {
      if (sql[i].starts_with(zacatek)) return i;
    }
    return sql.size();
  }
  // Each of `zacatky` begins a statement of `sql`, in this order.
  void OcekavejPoradi(const std::vector<String>& sql, std::initializer_list<std::u16string_view> zacatky) const {
    // Ties are allowed, so consecutive prefixes may match the same statement. A missing prefix
    // stops only this helper, not the test.
    size_t predchozi = 0;
    for (std::u16string_view zacatek : zacatky) {
      const size_t at = Poradi(sql, zacatek);
      ASSERT_LT(at, sql.size()) << plat::ToUtf8(String(zacatek));
      EXPECT_GE(at, predchozi) << plat::ToUtf8(String(zacatek));
      predchozi = at;
    }
  }

  // GTabA and GTabB as an earlier installation left them, and the version it
  // recorded.
  void Nainstalovano(const String& verze) {
    // zmenyOK_ 1 makes the version query report a completed earlier installation of `verze`.
    verze_ = verze;
    zmenyOK_ = 1;
    // Database Tarvos gets both tables in the catalogue as the scripts would leave them.
    katalog_.Tabulka(u"Tarvos", u"GTabA").Sloupce = {{u"ID", u"int", 4, 10, 0, true, false, u""},
                                                    {u"Pocet", u"int", 4, 10, 0, false, false, u""}};
    katalog_.Tabulka(u"Tarvos", u"GTabA").Omezeni = {{u"PK__GTabA__ID", u"PK", u"", false}};
    katalog_.Tabulka(u"Tarvos", u"GTabB").Sloupce = {{u"ID", u"int", 4, 10, 0, false, false, u""}};
  }

  DeclarationStore deklarace_;
  // Twelve zeros, read back as the installed version of an empty database; the first record of
  // such a run writes them again.
  String verze_ = u"000000000000";
  int zmenyOK_ = 0;
  std::vector<String> revize_;
  std::vector<String> prvniUzly_;  // of each review, the first node under the root
  std::vector<String> chyby_;
};

TEST_F(InstalaceOkno, AnEmptyDatabaseGetsItsTablesAndTheVersionAndTheHostCloses) {
  Uzivatel();
  Instaluj();
  // No external attribute is declared, so step 2 shows nothing; step 10 always has its tool group.
  EXPECT_EQ(revize_, (std::vector<String>{kChybejiciTabulky, kRegistrace}));
  const std::vector<String> sql = Sql();
  OcekavejPoradi(sql, {
      u"DECLARE @VerzePluginu", u"/* Změnové skripty */", u"/* Kontrola externích atributů */",
      u"/* Kontrola tabulek */", u"CREATE TABLE dbo.GTabA(", u"CREATE TABLE dbo.GTabB(", u"INSERT GTabB(ID)",
      u"/* Kontrola jednotlivých atributů */", u"/* Kontrola unikátních klíčů */",
      u"/* Kontrola integritních omezení */", u"/* Kontrola cizích klíčů */", u"/* Kontrola triggerů */",
      u"/* Kontrola indexů */", u"/* Kontrola def.přehledů a externích akcí */", u"/* Kontrola uložených procedur */",
      u"/* Kontrola uživatelských funkcí */", u"EXEC dbo.hp_ZapisDoZurnalu 0,77,"});
  // The first statement records the version found, before anything else runs. Everything from SET
  // @NazevSys on is taken from the statement itself and not compared.
  EXPECT_EQ(sql.front(), (String(u"DECLARE @VerzePluginu NVARCHAR(12), @NazevSys NVARCHAR(100)\r") + kVerzeZaznam +
                          u"000000000000'\r" + sql.front().substr(sql.front().find(u"SET @NazevSys"))));
  // An empty database skips the trigger bookkeeping, and a single database means no USE switch.
  EXPECT_EQ(Poradi(sql, u"IF OBJECT_ID('dbo.TabTriggeryZakazane')"), sql.size()) << "nothing to upgrade";
  EXPECT_EQ(Poradi(sql, u"USE "), sql.size());
  // At the end the run records the plug-in's own version with ZmenyOK 1. The journal's last entry
  // says OK, and the host is told it will close, terminates and keeps no window.
  EXPECT_EQ(verze_, VratVerziPluginu(6));
  EXPECT_EQ(zmenyOK_, 1);
  EXPECT_NE(sql.back().find(u"Instalace OK - "), String::npos);
  EXPECT_EQ(Sql(SimEventKind::ShowMessage), std::vector<String>{u"Aplikace Tarvos bude ukončena."});
  EXPECT_TRUE(plat::Application().Terminated());
  EXPECT_EQ(plat::Screen().FormCount(), 0);
  EXPECT_TRUE(chyby_.empty());
}

TEST_F(InstalaceOkno, ARunAgainstWhatTheScriptsLeftReviewsOnlyTheRegistrations) {
  Uzivatel();
  Instaluj();
  // A fresh application for the second run, with the exception handler set again.
  plat::ResetApplication();
  plat::Application().SetOnException([this](const plat::Exception& e) { chyby_.push_back(e.Message()); });
  revize_.clear();
  host_->Log.Clear();
  deklarace_ = DveTabulky();
  Instaluj();
  EXPECT_EQ(revize_, std::vector<String>{kRegistrace});
  const std::vector<String> sql = Sql();
  // The catalogue already matches, so no table is created or altered and only the registrations
  // are confirmed.
  EXPECT_EQ(Poradi(sql, u"CREATE TABLE"), sql.size());
  EXPECT_EQ(Poradi(sql, u"ALTER TABLE"), sql.size());
  // Installed already: the trigger bookkeeping runs, and its undoing at the end of step 1.
  EXPECT_LT(Poradi(sql, u"IF OBJECT_ID('dbo.TabTriggeryZakazane')"), Poradi(sql, u"DECLARE @cmd NVARCHAR(MAX)"));
  EXPECT_EQ(zmenyOK_, 1);
  EXPECT_TRUE(chyby_.empty());
}

TEST_F(InstalaceOkno, UnattendedItCompletesWithoutAUserAndAsksForARestart) {
  // No window user is set, and the run goes ahead without one.
  NastavTichouInstalaci(true);
  Instaluj();
  const std::vector<String> sql = Sql();
  EXPECT_LT(Poradi(sql, u"CREATE TABLE dbo.GTabB("), sql.size());
  EXPECT_EQ(zmenyOK_, 1);
  // Instead of closing the host, the last statement creates the temporary #RestartPlease table
  // when it does not exist yet.
  EXPECT_EQ(sql.back(),
            u"IF OBJECT_ID(N'tempdb..#RestartPlease', N'U')IS NULL CREATE TABLE #RestartPlease(ID INT NOT NULL)");
  EXPECT_FALSE(plat::Application().Terminated());
  EXPECT_TRUE(Sql(SimEventKind::ShowMessage).empty());
}

TEST_F(InstalaceOkno, AScriptFailingHalfwayLeavesTheInstallationUnfinished) {
  // The second CREATE fails, and Uzivatel(true) cancels the confirmation window if it is still
  // open.
  host_->Database.OnPattern(R"(^CREATE TABLE dbo\.GTabB\()", sim::SimAnswer::Fail(u"There is already an object"));
  Uzivatel(true);
  Instaluj();
  ASSERT_EQ(chyby_.size(), 1u);
  EXPECT_NE(chyby_[0].find(u"There is already an object"), String::npos);
  EXPECT_EQ(zmenyOK_, 0);
  const std::vector<String> sql = Sql();
  // Nothing after the failed statement is sent, neither GTabB's INSERT nor the later checks. The
  // journal records ERROR and ZmenyOK stays 0.
  EXPECT_EQ(Poradi(sql, u"INSERT GTabB"), sql.size());
  EXPECT_EQ(Poradi(sql, u"/* Kontrola jednotlivých atributů */"), sql.size());
  EXPECT_NE(sql.back().find(u"Instalace ERROR - "), String::npos);
  EXPECT_FALSE(plat::Application().Terminated());
  EXPECT_EQ(plat::Screen().FormCount(), 0);
}

TEST_F(InstalaceOkno, UnattendedAFailingScriptFailsTheCallWithTheHostsText) {
  NastavTichouInstalaci(true);
  host_->Database.OnPattern(R"(^CREATE TABLE dbo\.GTabB\()", sim::SimAnswer::Fail(u"There is already an object"));
  // In silent mode the failure leaves Instaluj as an exception carrying the host's text.
  try {
    Instaluj();
    FAIL() << "no exception";
  } catch (const plat::Exception& e) {
    EXPECT_NE(e.Message().find(u"There is already an object"), String::npos);
  }
  EXPECT_EQ(zmenyOK_, 0);
  // A failed silent run asks for no restart.
  EXPECT_EQ(Poradi(Sql(), u"IF OBJECT_ID(N'tempdb..#RestartPlease'"), Sql().size());
  // The administrator reads the journal afterwards, as after a cancelled review.
  EXPECT_NE(Sql().back().find(u"Instalace ERROR - "), String::npos);
  EXPECT_EQ(plat::Screen().FormCount(), 0);
}

TEST_F(InstalaceOkno, ChangeScriptsRunBeforeAndAfterTheUnicodeConversion) {
  Nainstalovano(u"020020240101");
  // Index 0 is a placeholder, and the hex digits of each number read as the version text
  // (0x020020250202 is 020020250202). The script equal to the installed version does not run. The
  // one whose text is "unicode" marks the conversion, which splits the run into two passes with a
  // confirmation window each.
  deklarace_.GplgZmenoveSkripty = {{}, {0x020020240101, u"-- stara"}, {0x020020250101, u"UPDATE GTabA SET Pocet = 1"},
                                   {0x020020250202, u"UPDATE GTabA SET Pocet = 2"}, {0x020020250303, u"unicode"},
                                   {0x020020250404, u"UPDATE GTabA SET Pocet = 4"}};
  // Each change script is sent with its version as a caption comment.
  host_->Database.OnPattern(R"(^/\* skript: )", sim::SimResult{});
  Uzivatel();
  Instaluj();
  // The first pass ends at the last script before the conversion. The second starts at the
  // conversion's version and ends at the plug-in's own version.
  const std::vector<String> ocekavane = {u"Update z verze 020020240101 na verzi 020020250202.",
                                         u"Update z verze 020020250303 na verzi " + VratVerziPluginu(6) + u"."};
  ASSERT_EQ(revize_.size(), 3u);
  EXPECT_EQ(std::vector<String>(prvniUzly_.begin(), prvniUzly_.begin() + 2), ocekavane);
  EXPECT_EQ(revize_[2], kRegistrace);
  const std::vector<String> sql = Sql();
  const size_t skript2 = Poradi(sql, u"/* skript: 020020250202 */");
  const size_t skript4 = Poradi(sql, u"/* skript: 020020250404 */");
  ASSERT_LT(skript4, sql.size());
  EXPECT_LT(Poradi(sql, u"/* skript: 020020250101 */"), skript2);
  EXPECT_EQ(Poradi(sql, u"/* skript: 020020240101 */"), sql.size());
  // The statement after each change script records that script's version.
  EXPECT_NE(sql[skript2 + 1].find(u"N'020020250202'"), String::npos) << "each script is followed by its version";
  // Both installed tables are converted in one call between the two passes, where the 0,80 journal
  // entry is written.
  EXPECT_EQ(Sql(SimEventKind::ConvertTablesToUnicode), std::vector<String>{u"dbo.GTabA,dbo.GTabB"});
  const size_t zurnal = Poradi(sql, u"EXEC dbo.hp_ZapisDoZurnalu 0,80,");
  EXPECT_LT(skript2, zurnal);
  EXPECT_LT(zurnal, skript4);
  // The 0,8 journal entry reports the version reached and the two scripts of the first pass.
  EXPECT_NE(sql[Poradi(sql, u"EXEC dbo.hp_ZapisDoZurnalu 0,8,")].find(u"020020250202 změnových skriptů: 2"),
            String::npos);
  EXPECT_EQ(zmenyOK_, 1);
}

// The "UNICODE" script is older than the script declared before it, so once
// that one has run no pass meets the conversion again; the step ends there
// and the run records the plug-in's version.
TEST_F(InstalaceOkno, AUnicodeScriptDeclaredAfterANewerScriptDoesNotHoldUpTheRun) {
  Nainstalovano(u"020020240101");
  deklarace_.GplgZmenoveSkripty = {{}, {0x020020250404, u"UPDATE GTabA SET Pocet = 4"}, {0x020020250303, u"UNICODE"}};
  host_->Database.OnPattern(R"(^/\* skript: )", sim::SimResult{});
  Uzivatel();
  Instaluj();
  ASSERT_EQ(revize_.size(), 2u);
  EXPECT_EQ(prvniUzly_[0], u"Update z verze 020020240101 na verzi 020020250404.");
  EXPECT_EQ(revize_[1], kRegistrace);
  const std::vector<String> sql = Sql();
  // After the newer script the first pass ends, the trigger bookkeeping is undone and step 2
  // begins; the conversion never runs.
  OcekavejPoradi(sql, {u"/* skript: 020020250404 */", u"DECLARE @cmd NVARCHAR(MAX)",
                       u"/* Kontrola externích atributů */"});
  EXPECT_TRUE(Sql(SimEventKind::ConvertTablesToUnicode).empty());
  EXPECT_EQ(verze_, VratVerziPluginu(6));
  EXPECT_EQ(zmenyOK_, 1);
  EXPECT_TRUE(chyby_.empty());
}

// The server's rule for a statement that fails inside a transaction: unless
// the batch turned XACT_ABORT on before the transaction began, the batch goes
// on and its COMMIT keeps what the statements before the failing one did.
TEST_F(InstalaceOkno, AChangeScriptWhoseSecondStatementFailsChangesNothing) {
  Nainstalovano(u"020020240101");
  // One script with two statements, the second of which puts NULL into the NOT NULL column.
  deklarace_.GplgZmenoveSkripty = {{}, {0x020020250101, u"UPDATE GTabA SET Pocet = 1\rINSERT GTabA(Pocet) VALUES(NULL)"}};
  bool prvniPrikazZapsan = false;
  // Catches that script's batch. The first statement counts as kept unless SET XACT_ABORT ON comes
  // before BEGIN TRANSACTION; either way the batch then fails.
  host_->Database.OnCompute([&](const String& sql) -> std::optional<sim::SimAnswer> {
    if (!sql.starts_with(u"/* skript: 020020250101 */")) return std::nullopt;
    const size_t xactAbort = sql.find(u"\rSET XACT_ABORT ON\r");
    // For example "...\rSET XACT_ABORT ON\rBEGIN TRANSACTION\r..." puts the setting first, so the
    // flag is false.
    prvniPrikazZapsan = xactAbort == String::npos || xactAbort > sql.find(u"BEGIN TRANSACTION");
    return sim::SimAnswer::Fail(u"Cannot insert the value NULL into column 'Pocet'");
  });
  Uzivatel(true);
  Instaluj();
  ASSERT_EQ(chyby_.size(), 1u);
  EXPECT_NE(chyby_[0].find(u"Cannot insert the value NULL"), String::npos);
  // The batch turned XACT_ABORT on before its transaction, so the version stays the installed one,
  // no transaction remains open and step 2 never starts.
  EXPECT_FALSE(prvniPrikazZapsan);
  EXPECT_EQ(verze_, u"020020240101");
  EXPECT_EQ(zmenyOK_, 0);
  const std::vector<String> sql = Sql();
  EXPECT_EQ(Poradi(sql, u"/* Kontrola externích atributů */"), sql.size());
  EXPECT_NE(sql.back().find(u"Instalace ERROR - "), String::npos);
  EXPECT_EQ(host_->Database.Transactions().Open(), 0);
  EXPECT_EQ(plat::Screen().FormCount(), 0);
}

TEST_F(InstalaceOkno, TwoDatabasesWidenTheGaugeAndEachStepSwitchesToItsDatabase) {
  // A table declared for a second database, Jina.
  TplgTabulkaDef jina{.JmenoSys = u"GTabJina", .Databaze = u"Jina"};
  jina.Atributy = {Sloupec(u"ID", taInt, nNOTNULL)};
  deklarace_.GplgTabulky.push_back(std::make_unique<TplgTabulkaDef>(std::move(jina)));
  katalog_.PoSkriptu(R"(^CREATE TABLE dbo\.GTabJina\()", [](sim::SimKatalogDB& db) {
    db.Tabulky.push_back({u"GTabJina", {{u"ID", u"int", 4, 10, 0, false, false, u""}}, {}, {}, {}, {}});
  });
  int maximum = 0;
  plat::SetWindowUser([&](plat::TCustomForm& okno) {
    if (okno.Name() == u"frmInstalace") {
      plat::Click(plat::FindControl<plat::TControl>(okno, u"bOK"));
      // The gauge maximum is read after the run that bOK starts.
      maximum = plat::FindControl<plat::TGauge>(okno, u"ProcPruh").MaxValue();
      return;
    }
    plat::Click(plat::FindControl<plat::TControl>(okno, u"ButtonProvest"));
  });
  Instaluj();
  EXPECT_EQ(maximum, 22);
  EXPECT_TRUE(katalog_.NajdiTabulku(u"Jina", u"GTabJina") != nullptr);
  EXPECT_TRUE(katalog_.NajdiTabulku(u"Tarvos", u"GTabA") != nullptr);
  // Each step switches to its tables' database, and the run ends back in Tarvos.
  EXPECT_EQ(host_->Database.CurrentDatabase(), u"Tarvos");
  EXPECT_EQ(zmenyOK_, 1);
  EXPECT_TRUE(chyby_.empty());
}

// The actions class of host overview 59: one command.
constexpr char16_t kGuidPrikazu59[] = u"{5E6F0000-AAAA-4BBB-8CCC-000000000059}";

class TdmPrikaz59 : public TplgAkcePrehledu {
 public:
  // Registers a single action with a fixed GUID, which step 10's script for overview 59 carries.
  TdmPrikaz59(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editor)
      : TplgAkcePrehledu(tarvos, browse, editor) {
    PridejAkci(u"ActionPrikaz", u"Příkaz", [] {}, kGuidPrikazu59);
  }
};

// TridaAkci makes the actions class that the GplgExtAkce declaration points to.
const TplgAkcePrehleduBaseClass TridaPrikazu59 = TridaAkci<TdmPrikaz59>();

// Step 2 registers an external attribute whose editor overview is named by
// its view; step 10 registers that overview, then gives the attribute the
// overview's number, then the host overview's commands that its actions class
// registers, and the relation. Every script sent parses.
TEST_F(InstalaceOkno, RegistrationsRunInTheirStepsAndTheEditorOverviewGetsItsNumber) {
  // Declaration lists start with a placeholder, and HlavniTabulka 1 is the table at index 1 of the
  // declared tables.
  deklarace_.GplgBrowse = {{},
                           {.Jmeno = u"Áčka",
                            .HlavniTabulka = static_cast<TplgTabulka>(1),
                            .JmenoView = u"hvw_GTabA",
                            .DefiniceView = u"SELECT ID, Pocet FROM GTabA"}};
  TplgExterniAtribut plan{.JmenoTabulky = u"TabZakazka", .JmenoSys = u"_Plan", .Typ = taInt};
  plan.TypExtAtr = eaBrowse;
  // A browse editor named by the view hvw_GTabA, whose overview number exists only after step 10
  // registers that overview.
  plan.ExtEd_BrowseDPSN = u"hvw_GTabA";
  deklarace_.GplgExterniAtributy = {{}, plan};
  deklarace_.GplgExtAkce = {{}, {.BrowseID = 59, .DMAkceClass = &TridaPrikazu59}};
  // A relation between GTabA and the host's TabZakazka, registered in step 10.
  deklarace_.GplgVazby = {{},
                          {.GUIDVazby = u"{AAAAAAAA-2222-3333-4444-555555555555}",
                           .TabLStr = u"GTabA",
                           .TabPStr = u"TabZakazka",
                           .Join = u"<HT>.ID = TabZakazka.ID"}};
  // The host has all three optional TabUzivAtr columns.
  for (const char16_t* sloupec : {u"HromadneZmenyAtr", u"GenerujVazbu", u"JeKonverzeSQLSkript"}) {
    host_->Database.OnExact(u"IF COLUMNPROPERTY(OBJECT_ID(N'TabUzivAtr',N'U'),N'" + String(sloupec) +
                                u"',N'AllowsNull')IS NOT NULL SELECT 1 ELSE SELECT 0",
                            sim::SimResult::Value(int32_t{1}));
  }
  Uzivatel();
  Instaluj();

  // Step 2 confirms the attribute before the tables are created, and step 10 confirms the
  // overviews, actions and relations.
  EXPECT_EQ(revize_, (std::vector<String>{kRegistrace, kChybejiciTabulky, kRegistrace}));
  const std::vector<String> sql = Sql();
  OcekavejPoradi(sql, {
      u"/* Kontrola externích atributů */", u"/* Externí atributy */",
      u"/* Ext.atribut TabZakazka._Plan */\rBEGIN TRANSACTION\r", u"/* Kontrola tabulek */",
      u"/* Kontrola def.přehledů a externích akcí */", u"/* Definované přehledy a jejich akce */",
      u"/* Áčka */\rDECLARE @NazevSys NVARCHAR(36), @Skupina NVARCHAR(30),\r",
      u"/* Doplnění přehledů pro uživ. atributy */", u"/* hvw_GTabA - _Plan */\rDECLARE @ExtEd_BrowseID INT\r",
      u"/* Externí akce */", u"/* Akce pro přehled č.59 */\r", u"/* Definované vazby */",
      u"/* GTabA x TabZakazka */\r", u"/* Skupina nástrojů přizpůsobení */", u"/* Doplnění skupiny */\r",
      u"/* Kontrola uložených procedur */"});
  const String& atribut = sql[Poradi(sql, u"/* Ext.atribut TabZakazka._Plan */")];
  // Step 2 writes the attribute without an overview number.
  EXPECT_NE(atribut.find(u"\rExtEd_BrowseID=NULL,\r"), String::npos) << "numbered only in step 10";
  // Step 10's script finds the overview by its view name and writes Cislo + 100000 into the
  // attribute. When the overview is not registered it raises an error and stops.
  EXPECT_EQ(sql[Poradi(sql, u"/* hvw_GTabA - _Plan */")],
            u"/* hvw_GTabA - _Plan */\r"
            u"DECLARE @ExtEd_BrowseID INT\r"
            u"SELECT @ExtEd_BrowseID = Cislo + 100000\r"
            u"FROM TabObecnyPrehled WHERE NazevSys = N'hvw_GTabA'\r"
            u"IF @@ROWCOUNT = 0\r"
            u"BEGIN\r"
            u"RAISERROR(N'Definovaný přehled hvw_GTabA nebyl nalezen!', 16, 1)\r"
            u"RETURN\r"
            u"END\r"
            u"UPDATE TabUzivAtr SET\r"
            u"ExtEd_BrowseID = @ExtEd_BrowseID\r"
            u"WHERE NazevTabulkySys = N'TabZakazka' AND NazevAtrSys = N'_Plan'");
  // The actions script names host overview 59 and carries the command's GUID as BINARY(16).
  EXPECT_NE(sql[Poradi(sql, u"/* Akce pro přehled č.59 */")].find(u"\rSET @Cislo = 59\r"), String::npos);
  EXPECT_NE(sql[Poradi(sql, u"/* Akce pro přehled č.59 */")].find(
                u"\rSET @GUID = CAST(CAST(N'" + String(kGuidPrikazu59) + u"' AS uniqueidentifier) AS BINARY(16))\r"),
            String::npos);
  EXPECT_EQ(zmenyOK_, 1);
  EXPECT_TRUE(chyby_.empty());

  std::vector<String> skripty;
  for (const String& text : sql) {
    // Only captioned registration items are split and parsed; headings and other statements are
    // left out.
    if (text.starts_with(u"/* ") && text.find(u" */\r") != String::npos) RozdelExec(text, skripty);
  }
  EXPECT_EQ(tvtest::TsqlSyntaxFaults(skripty, "installer_registrations"), "");
}

// Without the script of registered actions step 10 would register every
// overview without its commands; it fails instead, before its review.
TEST_F(InstalaceOkno, WithoutTheScriptOfRegisteredActionsStepTenFails) {
  deklarace_.GplgExtAkce = {{}, {.BrowseID = 59, .DMAkceClass = &TridaPrikazu59}};
  // Clears the creator of the action-registration script, so step 10 has none.
  ResetTvurceRegistraceAkci();
  Uzivatel();
  Instaluj();
  EXPECT_EQ(chyby_, std::vector<String>{
                        u"Není nastaven skript registrace akcí: přehledy nelze zaregistrovat bez jejich akcí!"});
  // Step 10 fails after its heading is sent but before its confirmation window, so ZmenyOK stays 0
  // and no window is left.
  EXPECT_EQ(revize_, std::vector<String>{kChybejiciTabulky});
  const std::vector<String> sql = Sql();
  EXPECT_LT(Poradi(sql, u"/* Kontrola def.přehledů a externích akcí */"), sql.size());
  EXPECT_EQ(Poradi(sql, u"/* Externí akce */"), sql.size());
  EXPECT_EQ(zmenyOK_, 0);
  EXPECT_EQ(plat::Screen().FormCount(), 0);
}

// The installer reads the legislation itself when it is shown; a settings
// table that cannot give one stops it with the same texts as a call's own
// read, before anything is written.
TEST_F(InstalaceOkno, ASettingsTableWithoutALegislationStopsTheInstallerWithAClearText) {
  Uzivatel();
  // Each case answers the settings query with a table that gives no legislation. The installer is
  // expected to throw the case's text before sending any statement.
  for (const auto& p : tabhglob::PripadyBezLegislativy()) {
    host_->Log.Clear();
    // Overrides SetUp's answer to the settings query for this case.
    host_->Database.OnExact(u"SELECT Legislativa FROM TabHGlob", p.tabHGlob);
    deklarace_ = DveTabulky();
    try {
      Instaluj();
      ADD_FAILURE() << p.popis << ": the installer ran";
    } catch (const plat::Exception& e) {
      EXPECT_EQ(e.Message(), p.text) << p.popis;
    }
    EXPECT_TRUE(Sql().empty()) << p.popis;
    EXPECT_EQ(plat::Screen().FormCount(), 0) << p.popis;
  }
}

}  // namespace
}  // namespace plg::instalace
