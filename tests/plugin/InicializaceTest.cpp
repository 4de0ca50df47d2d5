// The per-call initialization: the first call completes the declarations, and
// every call follows the user's languages.
#include <gtest/gtest.h>

#include "host/Tarvos.h"
#include "hostsim/CallAnswers.h"
#include "hostsim/SimHost.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgLookups.h"
#include "src/plugin/ResetProcesu.h"
#include "src/plugin/plgInicializace.h"
#include "src/plugin/plgObjekt.h"
#include "src/ui/plgDmGlob.h"
#include "tests/definitions/KontrolaDeklarace.h"
#include "tests/runtime/TabHGlobBezLegislativy.h"

namespace plg {
namespace {

using plat::String;
using plat::Variant;

// The capacity detail table inherits from the capacity table and declares a
// column by a template.
DeclarationStore DeklaraceSDedenim() {
  // Starts from the correct declarations and changes only what these tests need; every browse and
  // table past index 0 is touched, and index 0 is left as it is.
  DeclarationStore s = testdecl::SpravneDeklarace();
  // A placeholder caption for every browse; the one browse given JmenoTxt below is expected to be
  // overwritten by a translated caption when a call initializes.
  for (std::size_t i = 1; i < s.GplgBrowse.size(); ++i) s.GplgBrowse[i].Jmeno = u"Přehled";
  for (std::size_t i = 1; i < s.GplgTabulky.size(); ++i) {
    // Gives every column a defined type: a column named ID becomes an identity, any other column
    // an int.
    for (auto& sloupec : s.GplgTabulky[i]->Atributy) sloupec.Typ = sloupec.JmenoSys == u"ID" ? taIdentity : taInt;
  }
  TplgTabulkaDef& predek = *s.GplgTabulky[tGTabPrehledKapacitOdddeleni];
  // The parent's three columns: a system-number template, a unique Datum, and a computed Tyden
  // whose formula names the parent table in lower case.
  predek.Atributy = {{.JmenoSys = u"ID", .UTyp = plg_utaSystemoveCislo},
                     {.JmenoSys = u"Datum", .Typ = taDateTime, .PK_UQ = puUnique},
                     {.JmenoSys = u"Tyden", .Typ = taInt, .Pocitany = u"DATEPART(week, gtabprehledkapacitodddeleni.Datum)"}};
  TplgTabulkaDef& potomek = *s.GplgTabulky[tGTabPrehledKapacitOdddeleniDet];
  potomek.Predek = tGTabPrehledKapacitOdddeleni;
  // The exclusion is written in lower case while the parent's column is "ID". The expected result
  // still drops it, so the match ignores case.
  potomek.VyjmuteAttrPredka = u"id";
  // The child's own columns, with two templates. The nameless plg_utaAutor entry is expected to
  // become the Autor column. 3 own + 3 inherited − 1 excluded gives the 5 columns asserted later.
  potomek.Atributy = {{.JmenoSys = u"ID", .UTyp = plg_utaSystemoveCislo},
                      {.JmenoSys = u"IDPrehled", .Typ = taInt},
                      {.UTyp = plg_utaAutor}};
  // Makes this browse's caption come from catalogue entry 10, so its text follows the call's
  // language (see AChangeOfLanguageTranslatesTheCaptionsAgain).
  s.GplgBrowse[bGTabPrehledKapacitOdddeleni].JmenoTxt = 10;
  return s;
}

class Inicializace : public ::testing::Test {
protected:
  // Process-wide state is reset before the declarations are installed, so each test completes them
  // from scratch on its first call.
  void SetUp() override {
    ResetStavuProcesu();
    InstallDeclarations(DeklaraceSDedenim());
  }
  // Resets again so later suites do not see declarations this suite completed.
  void TearDown() override { ResetStavuProcesu(); }

  // Answers the host's call-setup queries with the given language, then runs the per-call
  // initialization through a Tarvos wrapper over the simulated host.
  void Volani(Variant jazyk) {
    sim::AnswerCallSetup(host_->Database, sim::CallSetup{.Language = std::move(jazyk)});
    InicializaceVolani(Tarvos(host_.Get()));
  }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
};

TEST_F(Inicializace, FirstCallInheritsTheParentsColumnsAndFillsTemplates) {
  Volani(int32_t{1});
  const TplgTabulkaDef& detail = *VratTabulku(tGTabPrehledKapacitOdddeleniDet);
  // ASSERT rather than EXPECT, because the checks below index up to Atributy[4].
  ASSERT_EQ(detail.PocetAtributu(), 5);
  EXPECT_EQ(detail.Atributy[0].JmenoSys, u"ID");
  // The system-number template expands to an identity primary key that is not public.
  EXPECT_EQ(detail.Atributy[0].Typ, taIdentity);
  EXPECT_EQ(detail.Atributy[0].PK_UQ, puPrimaryKey);
  EXPECT_EQ(detail.Atributy[0].Verejny, vFalse);

  // The author template lands at index 2, after the child's own ID and IDPrehled and before the
  // inherited columns.
  const TplgAtributTabulky& autor = detail.Atributy[2];
  EXPECT_EQ(autor.JmenoSys, u"Autor");
  EXPECT_EQ(autor.Typ, taNVarChar);
  EXPECT_EQ(autor.Delka, 128);
  EXPECT_EQ(autor.ServerDEFAULT, u"SUSER_SNAME()");
  // After expansion the column no longer carries a template type.
  EXPECT_EQ(autor.UTyp, plg_utaZadny);
  EXPECT_EQ(autor.NULL_, nNOTNULL);
  EXPECT_EQ(autor.Vyzadovany, vFalse);

  // Inherited in the parent's order, without the excluded ID and without the key role.
  const TplgAtributTabulky& datum = detail.Atributy[3];
  EXPECT_EQ(datum.JmenoSys, u"Datum");
  // The parent declared Datum as puUnique, but by default the inherited copy loses that role.
  EXPECT_EQ(datum.PK_UQ, puNic);
  // The formula's lower-case parent table name is rewritten to the child's name in its declared
  // case.
  EXPECT_EQ(detail.Atributy[4].Pocitany, u"DATEPART(week, GTabPrehledKapacitOdddeleniDet.Datum)");
}

TEST_F(Inicializace, InheritedColumnsKeepTheirKeyRoleWhenTheTableAsksForIt) {
  DeclarationStore s = DeklaraceSDedenim();
  // This DalsiVlastnosti value is the one under which, per the expectation below, inherited
  // columns keep their key role.
  s.GplgTabulky[tGTabPrehledKapacitOdddeleniDet]->DalsiVlastnosti = 8;
  InstallDeclarations(std::move(s));
  Volani(int32_t{1});
  // Index 3 is the inherited Datum, still puUnique here.
  EXPECT_EQ(VratTabulku(tGTabPrehledKapacitOdddeleniDet)->Atributy[3].PK_UQ, puUnique);
}

TEST_F(Inicializace, TheCompletionRunsOnlyOnTheFirstCall) {
  Volani(int32_t{1});
  Volani(int32_t{1});
  // After two calls the count is still 5, not 7, so the parent's columns were not appended a
  // second time.
  EXPECT_EQ(VratTabulku(tGTabPrehledKapacitOdddeleniDet)->PocetAtributu(), 5);
}

TEST_F(Inicializace, AChangeOfLanguageTranslatesTheCaptionsAgain) {
  Volani(int32_t{1});
  EXPECT_EQ(Declarations().GplgBrowse[bGTabPrehledKapacitOdddeleni].Jmeno, u"Editace");
  // Same declarations, new language: the caption from entry 10 must be translated again, and the
  // new language is stored.
  Volani(int32_t{4});
  EXPECT_EQ(Declarations().GplgBrowse[bGTabPrehledKapacitOdddeleni].Jmeno, u"Editácia");
  EXPECT_EQ(UlozenyJazyk(), 4);
}

TEST_F(Inicializace, AUserWithoutARowOrWithNullLanguagesGetsCzech) {
  // Both language values come back as SQL NULL.
  sim::AnswerCallSetup(host_->Database, sim::CallSetup{.Language = plat::Null(), .Language2 = plat::Null()});
  InicializaceVolani(Tarvos(host_.Get()));
  // A null first language falls back to 1 (Czech, per the test name), and a null second language
  // is stored as -1.
  EXPECT_EQ(UlozenyJazyk(), 1);
  EXPECT_EQ(UlozenyJazyk2(), -1);
}

TEST_F(Inicializace, TheIconSetIsReadOnceOnHostsThatOfferOne) {
  struct Pripad {
    const char* popis;
    int64_t verze;
    const char16_t* databaze;
    std::vector<String> dotazy;
  };
  // Four host setups. The old version and the empty configuration database expect no query. A
  // plain database name is used unquoted. A name with a blank or ']' is bracketed, with ']'
  // doubled: "my db]x" becomes "[my db]]x]".
  const Pripad pripady[] = {
      {"host before icon sets", sim::HostVersion(3, 0, 0x20200151), u"Konfig", {}},
      {"no configuration database", sim::HostVersion(3, 0, 0x20200152), u"", {}},
      {"a plain name", sim::HostVersion(3, 0, 0x20200152), u"Konfig",
       {u"SELECT SadaIkonek FROM Konfig..TabUserCfg WHERE LoginName = SUSER_SNAME()"}},
      {"a name with a blank", sim::HostVersion(3, 1, 0), u"my db]x",
       {u"SELECT SadaIkonek FROM [my db]]x]..TabUserCfg WHERE LoginName = SUSER_SNAME()"}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.popis);
    // Each case starts from a fresh process state and an empty log, so queries from earlier cases
    // are not counted.
    ResetStavuProcesu();
    InstallDeclarations(DeklaraceSDedenim());
    host_->Log.Clear();
    host_->State.Version = p.verze;
    host_->State.ConfigDatabaseName = p.databaze;
    sim::AnswerCallSetup(host_->Database, sim::CallSetup{.IconSet = 3});
    InicializaceVolani(Tarvos(host_.Get()));
    // A second call in the same process must not issue the icon-set query again, so at most one
    // matching query is expected per case.
    InicializaceVolani(Tarvos(host_.Get()));
    std::vector<String> dotazy;
    for (const String& sql : host_->Log.Texts(sim::SimEventKind::OpenSql)) {
      if (sql.find(u"TabUserCfg") != String::npos) dotazy.push_back(sql);
    }
    EXPECT_EQ(dotazy, p.dotazy);
    // The host's answer of 3 is adopted only when the query was actually sent; otherwise the set
    // stays 0.
    EXPECT_EQ(ZvolenaSadaIkon(), p.dotazy.empty() ? 0 : 3);
    // In every case the global data module exists after the call, and its icon index and
    // image-list width are the same whatever the set.
    ASSERT_NE(DataModuleGlobPLG(), nullptr);
    EXPECT_EQ(DataModuleGlobPLG()->Idx().iiInfo, 11);
    EXPECT_EQ(DataModuleGlobPLG()->ImageList20_20().Width(), 24);
  }
}

TEST_F(Inicializace, AFailingIconSetQueryGivesSetZero) {
  sim::AnswerCallSetup(host_->Database);
  // Only the icon-set query fails; every other call-setup query is still answered.
  host_->Database.OnPattern("TabUserCfg", sim::SimAnswer::Fail(u"Invalid object name"));
  InicializaceVolani(Tarvos(host_.Get()));
  EXPECT_EQ(ZvolenaSadaIkon(), 0);
  // The failure does not escape InicializaceVolani. The set falls back to 0 and the data module is
  // still created.
  EXPECT_NE(DataModuleGlobPLG(), nullptr);
}

// The host's settings table holds one row with a legislation; without either
// the legislation is unknown, and the call says so instead of guessing or
// failing on the read.
TEST_F(Inicializace, ASettingsTableWithoutALegislationFailsTheCallWithAClearText) {
  sim::AnswerCallSetup(host_->Database);
  for (const auto& p : tabhglob::PripadyBezLegislativy()) {
    host_->Database.OnExact(u"SELECT Legislativa FROM TabHGlob", p.tabHGlob);
    // Two calls per case show that the failure is not remembered: the second call reads the
    // settings table again and fails the same way.
    for (int volani = 0; volani < 2; ++volani) {
      try {
        InicializaceVolani(Tarvos(host_.Get()));
        // ADD_FAILURE rather than FAIL, so the remaining calls and cases still run.
        ADD_FAILURE() << p.popis << ": the call went on without the host's settings";
      } catch (const plat::Exception& e) {
        EXPECT_EQ(e.Message(), p.text) << p.popis;
      }
      // After every failed call the legislation is still unknown (-1).
      EXPECT_EQ(AktualniLegislativa(), -1) << p.popis << ": read again by the next call";
    }
  }
}

TEST_F(Inicializace, TheMessagesOfACallFollowTheLanguageItReads) {
  // A whole Run through the plug-in object, not only the initialization step.
  const plat::ComPtr<ITvPlugin3> plugin(new TPluginObject());
  // With this installed version and language 4, Run is expected to refuse the call because the
  // plug-in's version is higher than the database's.
  sim::AnswerCallSetup(host_->Database, sim::CallSetup{.InstalledVersion = u"020020250409", .Language = int32_t{4}});
  ASSERT_TRUE(FAILED(plugin->Run(host_.Get())));
  try {
    // OleCheck turns the error information that the failed Run left into an exception message, as
    // ChybaVolani does. The text must be the Slovak one, taken from the language the call read.
    plat::OleCheck(E_UNEXPECTED);
    FAIL();
  } catch (const plat::EOleException& e) {
    EXPECT_NE(e.Message().find(u"Verzia pluginu je vyššia ako verzia v databázy!"), String::npos)
        << plat::ToUtf8(e.Message());
  }
}

}  // namespace
}  // namespace plg
