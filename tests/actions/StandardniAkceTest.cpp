// The standard New and Edit through the simulated host: the record loaded,
// locked, edited in the record editor and written back, with the exact SQL
// of every step, and what cancelling and locks held by others leave behind.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/win/VirtualKeys.h"
#include "src/actions/plgAkce.h"
#include "tests/actions/AkceTestPodpora.h"
#include "tests/support/TsqlSyntax.h"

namespace plg::akcetest {
namespace {

// The ID is appended as text, so kNacti5 and kNacti + u"12" must match the simulated host's
// expected statement character for character. Zaznam returns its values in this same column order.
const String kNacti =
    u"SELECT ID,Nazev,Kod,Pocet,Mnozstvi,Stav,Poznamka,Zmenil,DatZmeny,BlokovaniEditoru FROM GTabZaznam WHERE ID=";
const String kNacti5 = kNacti + u"5";
// The lock writes 7 into BlokovaniEditoru and selects the ID back, with lines separated by \r.
// kUvolni5 has the same shape with NULL. It is the whole save when OK is pressed without a change,
// and it is the statement made to fail in AFailingSaveKeepsTheEditorOpen.
const String kZamkni5 = u"UPDATE GTabZaznam SET \rBlokovaniEditoru=7\rWHERE ID=5\rSELECT 5";
const String kUvolni5 = u"UPDATE GTabZaznam SET \rBlokovaniEditoru=NULL\rWHERE ID=5\rSELECT 5";

// Builds one row in kNacti's column order: ID, Nazev, Kod 'S1', Pocet 3, Mnozstvi 2.5, Stav 0,
// three nulls, and the lock column last. A non-null blokovani such as 3 makes the record read as
// locked by another user.
sim::SimResult Zaznam(plat::Variant id, plat::Variant nazev, plat::Variant blokovani) {
  return sim::SimResult::Row({id, nazev, u"S1", int32_t{3}, 2.5, int16_t{0}, plat::Null(), plat::Null(), plat::Null(),
                              blokovani});
}

// These prefix the UTF-8 SQL the same way as the entries Udalosti returns. Statements answered
// with a result appear as "open:", and releases or deletes registered without one appear as
// "exec:".
std::string Open(const String& sql) { return "open: " + U8(sql); }
std::string Exec(const String& sql) { return "exec: " + U8(sql); }

// Both click the editor's button by its control name.
void Potvrd(TEditorTestu& editor) { plat::Click(plat::FindControl<plat::TButton>(editor, u"ButtonOK")); }
void Storno(TEditorTestu& editor) { plat::Click(plat::FindControl<plat::TButton>(editor, u"ButtonStorno")); }

// The SQL that a module adds to the write transaction.
class TdmSeSkripty : public TplgAkcePrehledu {
public:
  using TplgAkcePrehledu::TplgAkcePrehledu;

  // OnNovaVeta copies prerusitNovy into prerusit, so setting it to true stops New before any
  // editor or host call. novaVeta records each field as Name=NULL or Name='value'.
  bool prerusitNovy = false;
  std::vector<std::string> novaVeta;

protected:
  // With these scripts the write becomes a transaction. @ID is set to the written ID and the EXEC
  // runs, then a jump to ROLLBACK follows on @@ERROR, as kUlozeniVelke and kVlozeniVychozi spell
  // out.
  String AfterInsertSkript() override { return u"EXEC dbo.ep_PoVlozeni @ID"; }
  String AfterUpdateSkript() override { return u"EXEC dbo.ep_PoOprave @ID"; }
  void OnNovaVeta(const plat::TFields& pole, bool& prerusit, bool prvniPruchod) override {
    // Asserts that every call in these tests comes on the first pass.
    EXPECT_TRUE(prvniPruchod);
    for (const plat::TField* p : pole)
      novaVeta.push_back(U8(p->FieldName() + u"=" + (p->IsNull() ? String(u"NULL") : u"'" + p->AsString() + u"'")));
    prerusit = prerusitNovy;
  }
};

class OpravaTest : public AkceTest {
protected:
  void SetUp() override {
    AkceTest::SetUp();
    // Edit acts on the overview's current row, so the load ends in WHERE ID=5.
    host_->State.CurrentId = int32_t{5};
  }

  void Oprav() { Vytvor(bZaznam)->SpustAkci(kGuidOprava); }
};

TEST_F(OpravaTest, TheRecordIsLockedEditedAndSavedWithTheLockReleased) {
  Odpoved(kNacti5, Zaznam(int32_t{5}, u"Šroub", plat::Null()));
  Odpoved(kZamkni5, sim::SimResult::Value(int32_t{5}));
  // Only the changed Nazev is listed, as N'...'. Zmenil and DatZmeny are stamped on the server,
  // and the lock is released in the same statement.
  const String ulozeni =
      u"UPDATE GTabZaznam SET \rNazev=N'Matice',\rZmenil=SUSER_SNAME(),\rDatZmeny=GETDATE(),\rBlokovaniEditoru=NULL"
      u"\rWHERE ID=5\rSELECT 5";
  Odpoved(ulozeni, sim::SimResult::Value(int32_t{5}));
  Uzivatel([](TEditorTestu& editor) {
    const plat::TField& nazev = editor.Data().FieldByName(u"Nazev");
    EXPECT_EQ(editor.Data().Tag(), ZnackaOprava);
    EXPECT_EQ(editor.Data().State(), plat::dsEdit);
    EXPECT_FALSE(editor.AkceEditoru().FieldWasChanged(nazev));  // loading and locking change nothing
    EXPECT_FALSE(editor.ZaznamZmenen());
    EXPECT_EQ(plat::FindControl<plat::TEdit>(editor, u"EditNazev").Text(), u"Šroub");
    editor.Napis(u"Nazev", u"Matice");
    EXPECT_TRUE(editor.AkceEditoru().FieldWasChanged(nazev));
    EXPECT_TRUE(editor.ZaznamZmenen());
    Potvrd(editor);
  });
  Oprav();
  EXPECT_EQ(editoru_, 1);
  // Edit ends with a plain refresh. New instead keeps the position and locates the new ID.
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), Open(kZamkni5), Open(ulozeni), "refresh: "}));
}

TEST_F(OpravaTest, OkWithoutAChangeOnlyReleasesTheLock) {
  Odpoved(kNacti5, Zaznam(int32_t{5}, u"Šroub", plat::Null()));
  Odpoved(kZamkni5, sim::SimResult::Value(int32_t{5}));
  // With no change, OK saves nothing but the release, and no stamp is written.
  Odpoved(kUvolni5, sim::SimResult::Value(int32_t{5}));
  // Enter triggers the default button, which is OK.
  Uzivatel([](TEditorTestu& editor) { plat::PressKey(editor, plat::VK_RETURN); });  // the default button
  Oprav();
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), Open(kZamkni5), Open(kUvolni5), "refresh: "}));
}

TEST_F(OpravaTest, AChangeTheEditorNotesItselfStampsTheRecord) {
  Odpoved(kNacti5, Zaznam(int32_t{5}, u"Šroub", plat::Null()));
  Odpoved(kZamkni5, sim::SimResult::Value(int32_t{5}));
  const String ulozeni =
      u"UPDATE GTabZaznam SET \rZmenil=SUSER_SNAME(),\rDatZmeny=GETDATE(),\rBlokovaniEditoru=NULL\rWHERE ID=5\rSELECT 5";
  Odpoved(ulozeni, sim::SimResult::Value(int32_t{5}));
  Uzivatel([](TEditorTestu& editor) {
    // Marks the record changed without changing any field, so the UPDATE carries only the stamp
    // and the release.
    editor.OznacVlastniZmenu();
    Potvrd(editor);
  });
  Oprav();
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), Open(kZamkni5), Open(ulozeni), "refresh: "}));
}

TEST_F(OpravaTest, CancelReleasesTheLockAndWritesNothingElse) {
  Odpoved(kNacti5, Zaznam(int32_t{5}, u"Šroub", plat::Null()));
  Odpoved(kZamkni5, sim::SimResult::Value(int32_t{5}));
  // The cancel release has a different form from kUvolni5: a single line with no SELECT, run as
  // exec. The typed Nazev is never written.
  const String uvolneni = u"UPDATE GTabZaznam SET BlokovaniEditoru=NULL WHERE ID=5";
  Odpoved(uvolneni);
  Uzivatel([](TEditorTestu& editor) {
    editor.Napis(u"Nazev", u"Matice");
    Storno(editor);
  });
  Oprav();
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), Open(kZamkni5), Exec(uvolneni), "refresh: "}));
}

// The editor closing by itself (no user) counts as cancelled too.
TEST_F(OpravaTest, AnEditorClosedWithoutAnswerCancels) {
  Odpoved(kNacti5, Zaznam(int32_t{5}, u"Šroub", plat::Null()));
  Odpoved(kZamkni5, sim::SimResult::Value(int32_t{5}));
  const String uvolneni = u"UPDATE GTabZaznam SET BlokovaniEditoru=NULL WHERE ID=5";
  Odpoved(uvolneni);
  // No Uzivatel is set, so the editor closes without an answer.
  Oprav();
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), Open(kZamkni5), Exec(uvolneni), "refresh: "}));
}

TEST_F(OpravaTest, ARecordLockedByAnotherUserIsShownButNeverWritten) {
  // Lock value 3 adds ZnackaBlokovanJinym to the tag. No lock is attempted, and OK writes nothing;
  // only the refresh follows.
  Odpoved(kNacti5, Zaznam(int32_t{5}, u"Šroub", int16_t{3}));
  Uzivatel([](TEditorTestu& editor) {
    EXPECT_EQ(editor.Data().Tag(), ZnackaOprava | ZnackaBlokovanJinym);
    EXPECT_EQ(editor.Data().FieldByName(u"BlokovaniEditoru").AsInteger(), 3);
    editor.Napis(u"Nazev", u"Matice");
    Potvrd(editor);
  });
  Oprav();
  EXPECT_EQ(editoru_, 1);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), "refresh: "}));
}

TEST_F(OpravaTest, ARowDeletedMeanwhileOnlyRefreshesTheOverview) {
  // An empty load means the editor is never opened, so Potvrd never runs.
  Odpoved(kNacti5, sim::SimResult::Empty());
  Uzivatel(Potvrd);
  Oprav();
  EXPECT_EQ(editoru_, 0);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), "refresh: "}));
}

// A failing save shows the host's error and keeps the editor open; closing
// it then releases the lock.
TEST_F(OpravaTest, AFailingSaveKeepsTheEditorOpen) {
  Odpoved(kNacti5, Zaznam(int32_t{5}, u"Šroub", plat::Null()));
  Odpoved(kZamkni5, sim::SimResult::Value(int32_t{5}));
  // The unchanged OK tries kUvolni5, which fails. The host logs sql-error, Application's
  // OnException receives the message, and the editor stays in dsEdit. When the user callback
  // returns, the editor closes unanswered, and the cancel release follows.
  host_->Database.OnExact(kUvolni5, sim::SimAnswer::Fail(u"Chyba serveru"));
  const String uvolneni = u"UPDATE GTabZaznam SET BlokovaniEditoru=NULL WHERE ID=5";
  Odpoved(uvolneni);
  std::vector<std::string> chyby;
  plat::Application().SetOnException([&](const plat::Exception& e) { chyby.push_back(e.what()); });
  Uzivatel([](TEditorTestu& editor) {
    Potvrd(editor);
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Data().State(), plat::dsEdit);
  });
  Oprav();
  EXPECT_EQ(chyby, (std::vector<std::string>{"Chyba serveru"}));
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kNacti5), Open(kZamkni5), Open(kUvolni5),
                                                  "sql-error: Chyba serveru", Exec(uvolneni), "refresh: "}));
}

// 9000000000 exceeds the 32-bit maximum of 2147483647, so @ID is declared BIGINT. The load lists
// only ID, Nazev and BlokovaniEditoru, so no Zmenil/DatZmeny stamp appears. COMMIT is followed by
// SELECT @ID, which returns the ID.
const String kUlozeniVelke =
    u"BEGIN TRANSACTION\rDECLARE @ID BIGINT\r"
    u"UPDATE GTabVelka SET \rNazev=N'B',\rBlokovaniEditoru=NULL\rWHERE ID=9000000000\r"
    u"IF @@ERROR<>0 GOTO CHYBAROLLBACK\rSET @ID=9000000000\rEXEC dbo.ep_PoOprave @ID\r"
    u"IF @@ERROR<>0 GOTO CHYBAROLLBACK\rCOMMIT\rSELECT @ID\rGOTO KONEC\rCHYBAROLLBACK:\rROLLBACK\rKONEC:";

TEST_F(OpravaTest, ATableWithA64BitIdDeclaresItAsBigintInTheTransaction) {
  // Switches the action to GTabVelka, whose load query lists three columns.
  host_->State.BrowseSysName = u"hvw_GTabVelka";
  host_->State.CurrentId = int64_t{9000000000};
  const String nacteni = u"SELECT ID,Nazev,BlokovaniEditoru FROM GTabVelka WHERE ID=9000000000";
  const String zamceni = u"UPDATE GTabVelka SET \rBlokovaniEditoru=7\rWHERE ID=9000000000\rSELECT 9000000000";
  const String& ulozeni = kUlozeniVelke;
  Odpoved(nacteni, sim::SimResult::Row({int64_t{9000000000}, u"A", plat::Null()}));
  Odpoved(zamceni, sim::SimResult::Value(int64_t{9000000000}));
  Odpoved(ulozeni, sim::SimResult::Value(int64_t{9000000000}));
  Uzivatel([](TEditorTestu& editor) {
    editor.Napis(u"Nazev", u"B");
    Potvrd(editor);
  });
  // TdmSeSkripty is used in place of Vytvor so that the after-update script joins the transaction.
  TdmSeSkripty modul(T(), bVelka, &EditorTestu());
  modul.SpustAkci(kGuidOprava);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(nacteni), Open(zamceni), Open(ulozeni), "refresh: "}));
}

class NovyTest : public AkceTest {};

// New first inserts the defaults ('' for Nazev and Kod, 0 for Mnozstvi) with lock 7.
// SCOPE_IDENTITY answers 12.0, and every later statement uses the integer 12.
const String kVlozeniPredem =
    u"INSERT GTabZaznam(Nazev,Kod,Mnozstvi,BlokovaniEditoru)VALUES(N'','',0.000000,7)\rSELECT SCOPE_IDENTITY()";

// Written ahead with its defaults and locked, read back, then saved by an
// update that releases the lock.
TEST_F(NovyTest, ANewRecordIsInsertedAheadLockedAndConfirmedByAnUpdate) {
  Odpoved(kVlozeniPredem, sim::SimResult::Value(12.0));
  // The row read back carries lock 7, yet the editor is expected to show BlokovaniEditoru as null.
  Odpoved(kNacti + u"12", Zaznam(int32_t{12}, u"", int16_t{7}));
  const String ulozeni =
      u"UPDATE GTabZaznam SET \rNazev=N'Nová matice',\rZmenil=SUSER_SNAME(),\rDatZmeny=GETDATE(),"
      u"\rBlokovaniEditoru=NULL\rWHERE ID=12\rSELECT 12";
  Odpoved(ulozeni, sim::SimResult::Value(int32_t{12}));
  Uzivatel([](TEditorTestu& editor) {
    EXPECT_EQ(editor.Data().Tag(), ZnackaNovy);
    EXPECT_EQ(editor.Data().State(), plat::dsEdit);
    EXPECT_EQ(editor.Data().FieldByName(u"ID").AsInteger(), 12);
    EXPECT_TRUE(editor.Data().FieldByName(u"BlokovaniEditoru").IsNull());
    editor.Napis(u"Nazev", u"Nová matice");
    Potvrd(editor);
  });
  Vytvor(bZaznam)->SpustAkci(kGuidNovy);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kVlozeniPredem), Open(kNacti + u"12"), Open(ulozeni),
                                                  "refresh: keep position", "locate: ID=12"}));
}

TEST_F(NovyTest, CancellingANewRecordDeletesTheRowInsertedAhead) {
  Odpoved(kVlozeniPredem, sim::SimResult::Value(12.0));
  Odpoved(kNacti + u"12", Zaznam(int32_t{12}, u"", int16_t{7}));
  // Cancel deletes the row inserted ahead, through a batch that declares @ID INT, run as exec.
  const String smazani = u"DECLARE @ID INT\rSET @ID = 12\r\rDELETE GTabZaznam WHERE ID=@ID";
  Odpoved(smazani);
  Uzivatel(Storno);
  Vytvor(bZaznam)->SpustAkci(kGuidNovy);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(kVlozeniPredem), Open(kNacti + u"12"), Exec(smazani),
                                                  "refresh: keep position", "locate: ID=12"}));
}

TEST_F(NovyTest, WithoutALockColumnTheRecordIsInsertedOnlyOnOk) {
  // This table has no lock column, so nothing is inserted ahead. The editor waits in dsInsert with
  // no host events, and OK inserts only the typed column, then locates ID 31.
  host_->State.BrowseSysName = u"hvw_GTabBezZamku";
  const String vlozeni = u"INSERT GTabBezZamku(Nazev)VALUES(N'X')\rSELECT SCOPE_IDENTITY()";
  Odpoved(vlozeni, sim::SimResult::Value(31.0));
  Uzivatel([this](TEditorTestu& editor) {
    EXPECT_TRUE(host_->Log.Events().empty());
    EXPECT_EQ(editor.Data().State(), plat::dsInsert);
    editor.Napis(u"Nazev", u"X");
    Potvrd(editor);
  });
  Vytvor(bBezZamku)->SpustAkci(kGuidNovy);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{Open(vlozeni), "refresh: keep position", "locate: ID=31"}));
}

// With no column set, the insert uses DEFAULT VALUES, and @ID comes from SCOPE_IDENTITY before the
// after-insert script runs.
const String kVlozeniVychozi =
    u"BEGIN TRANSACTION\rDECLARE @ID BIGINT\rINSERT GTabVelka DEFAULT VALUES\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\r"
    u"SET @ID=SCOPE_IDENTITY()\rEXEC dbo.ep_PoVlozeni @ID\rIF @@ERROR<>0 GOTO CHYBAROLLBACK\rCOMMIT\rSELECT @ID\r"
    u"GOTO KONEC\rCHYBAROLLBACK:\rROLLBACK\rKONEC:";

TEST_F(NovyTest, ARecordOfDefaultsOnlyIsInsertedWithDefaultValues) {
  host_->State.BrowseSysName = u"hvw_GTabVelka";
  const String& vlozeni = kVlozeniVychozi;
  Odpoved(vlozeni, sim::SimResult::Value(int64_t{9000000001}));
  // OK is pressed with nothing typed.
  Uzivatel(Potvrd);
  TdmSeSkripty modul(T(), bVelka, &EditorTestu());
  modul.SpustAkci(kGuidNovy);
  EXPECT_EQ(Udalosti(),
            (std::vector<std::string>{Open(vlozeni), "refresh: keep position", "locate: ID=9000000001"}));
}

TEST_F(NovyTest, TheNewRecordHookSeesTheDefaultsAndMayStopTheAction) {
  TdmSeSkripty modul(T(), bZaznam, &EditorTestu());
  // Stopping in the hook leaves no editor and no host event, but novaVeta still shows the defaults
  // the hook saw, in load-column order.
  modul.prerusitNovy = true;
  modul.SpustAkci(kGuidNovy);
  // NOT NULL columns without a server default start as '' or 0.
  EXPECT_EQ(modul.novaVeta,
            (std::vector<std::string>{"ID=NULL", "Nazev=''", "Kod=''", "Pocet=NULL", "Mnozstvi='0'", "Stav=NULL",
                                      "Poznamka=NULL", "Zmenil=NULL", "DatZmeny=NULL", "BlokovaniEditoru=NULL"}));
  EXPECT_EQ(editoru_, 0);
  EXPECT_TRUE(host_->Log.Events().empty());
}

// The batches of the standard actions, as the tests above expect them, are
// T-SQL the server accepts.
TEST(StandardniDavky, ParseAsTsql) {
  // An empty string means every batch parsed. Only these three constant batches are checked.
  EXPECT_EQ(tvtest::TsqlSyntaxFaults({kVlozeniPredem, kUlozeniVelke, kVlozeniVychozi}, "standardni_davky"), "");
}

}  // namespace
}  // namespace plg::akcetest
