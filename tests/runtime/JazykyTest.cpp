// Languages: Czech from the catalogue, built-in Slovak, language modules beside
// the plug-in module, and exception texts that name a message by its number.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/Tarvos.h"
#include "hostsim/CallAnswers.h"
#include "hostsim/SimHost.h"
#include "platform/win/Font.h"
#include "platform/win/Windows.h"
#include "src/definitions/plgLookups.h"
#include "src/runtime/Hlasky.h"
#include "src/plugin/ResetProcesu.h"
#include "src/plugin/plgInicializace.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgKontrola.h"
#include "src/planning/plgProductionDeclarations.h"

namespace plg {
namespace {

namespace fs = std::filesystem;

// The folder the module under test loads its language modules from.
fs::path SlozkaModulu() {
  // Takes the address of VratHlasku, code linked from the module under test, asks the platform
  // which file holds that code, and keeps its folder, because the module looks for its language
  // modules there.
  return fs::path(plat::ToUtf8(plat::GetModuleFileName(reinterpret_cast<const void*>(&VratHlasku)))).parent_path();
}

fs::path SouborJazyka(int jazyk) {
  // For example, language 9 gives PlugLumbra121TirmalunexLng9.DLL. This is the same pattern
  // PluginJazykoveDLL_Ext shows for language 4 in KonfiguraceTest.
  return SlozkaModulu() / ("PlugLumbra121TirmalunexLng" + std::to_string(jazyk) + ".DLL");
}

// Language state is process-wide, so each test starts and ends with a reset. Modules copied in by
// a test are deleted again in TearDown.
class JazykyTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetStavuProcesu();
    tarvos_ = Tarvos(host_.Get());
  }
  void TearDown() override {
    ResetStavuProcesu();
    // A number can be listed more than once after several copies to the same file. The later
    // removes find no file and return false instead of throwing.
    for (int jazyk : polozene_) fs::remove(SouborJazyka(jazyk));
  }

  void PolozModul(const char* modul, int jazyk) {
    // Overwriting lets one test put several different modules under the same number, one after
    // another.
    fs::copy_file(modul, SouborJazyka(jazyk), fs::copy_options::overwrite_existing);
    polozene_.push_back(jazyk);
  }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_;
  std::vector<int> polozene_;
};

TEST_F(JazykyTest, CzechPrimaryLanguageNeedsNoTranslator) {
  // No module is placed here, yet the call succeeds because Czech is the primary language.
  EXPECT_TRUE(NastavJazyky(tarvos_, 1, 4));
  EXPECT_EQ(VratHlasku(3), u"Uložit změny ?");
}

// A null value without a value-list entry shows the none text of the user's
// language, as every framework message does.
TEST_F(JazykyTest, TheNullTextOfAValueListFollowsTheLanguage) {
  // The list is empty, so the none text can only come from the language's own messages.
  const plat::TStringList bezNull;
  EXPECT_TRUE(NastavJazyky(tarvos_, 4, -1));
  EXPECT_EQ(TextHodnotyKonverze(true, u"", bezNull), u"(nie je)");
  EXPECT_TRUE(NastavJazyky(tarvos_, 1, -1));
  EXPECT_EQ(TextHodnotyKonverze(true, u"", bezNull), u"(není)");
}

// Message 3 exists in the built-in Slovak. Message 117 does not, so its Czech text is returned
// instead.
TEST_F(JazykyTest, BuiltInSlovakAnswersWhereItHasATextAndCzechElsewhere) {
  EXPECT_TRUE(NastavJazyky(tarvos_, 4, -1));
  EXPECT_EQ(VratHlasku(3), u"Uložiť zmeny ?");
  EXPECT_EQ(VratHlasku(117), u"Externí hlášky");
}

TEST_F(JazykyTest, NoLanguageLoadedKeepsCzech) {
  // With -1, or with 9 and no module on disk, nothing loads and the call returns false. A missing
  // file is not reported: the event log stays empty. Contrast this with the module lacking exports
  // below.
  EXPECT_FALSE(NastavJazyky(tarvos_, -1, -1));
  EXPECT_FALSE(NastavJazyky(tarvos_, 9, 9));
  EXPECT_EQ(VratHlasku(3), u"Uložit změny ?");
  EXPECT_TRUE(host_->Log.Events().empty());
}

TEST_F(JazykyTest, SlovakModuleTakesPrecedenceOverTheBuiltInSlovak) {
  // TV_LANG_W answers message 3 with an English text, which shows that the placed module was used
  // for language 4.
  PolozModul(TV_LANG_W, 4);
  EXPECT_TRUE(NastavJazyky(tarvos_, 4, -1));
  EXPECT_EQ(VratHlasku(3), u"Save changes ?");
  // The module has no text for message 7; without the built-in Slovak the Czech answers.
  EXPECT_EQ(VratHlasku(7), u"(není)");
}

// Every case must return the same UTF-16 text, whatever code page its module stores it in.
TEST_F(JazykyTest, ModulesAnswerInTheirCodePages) {
  struct Pripad {
    const char* modul;
    const char16_t* text;
  };
  const Pripad pripady[] = {
      {TV_LANG_W, u"Save changes ?"},
      {TV_LANG_A, u"Uložiť zmeny (A) ?"},
      {TV_LANG_CP, u"Сохранить ?"},
  };
  for (const auto& pripad : pripady) {
    SCOPED_TRACE(pripad.modul);
    // Each module is copied over the same file 9. ResetJazyku clears this case's language before
    // the next copy is loaded.
    PolozModul(pripad.modul, 9);
    EXPECT_TRUE(NastavJazyky(tarvos_, 9, 9));
    EXPECT_EQ(VratHlasku(3), pripad.text);
    ResetJazyku();
  }
}

TEST_F(JazykyTest, SecondLanguageAnswersWhatTheFirstLacks) {
  PolozModul(TV_LANG_A, 9);
  // The module for 9 is first and the built-in Slovak is second. The module answers message 3, and
  // Slovak supplies message 8, which the module lacks.
  EXPECT_TRUE(NastavJazyky(tarvos_, 9, 4));
  EXPECT_EQ(VratHlasku(3), u"Uložiť zmeny (A) ?");
  EXPECT_EQ(VratHlasku(8), u"Plugin vyžaduje minimálnu verziu Tarvosu \001%s\001 !");
}

TEST_F(JazykyTest, ModuleWithoutTheExportsIsReportedAndSkipped) {
  PolozModul(TV_LANG_NONE, 9);
  // A module without the expected exports makes the call return false and raises exactly one
  // ShowError. Only the start of that text is checked: the emphasised caption, \r, the full path
  // of the file, then \r\r. Czech stays in use.
  EXPECT_FALSE(NastavJazyky(tarvos_, 9, -1));
  const auto chyby = host_->Log.Texts(sim::SimEventKind::ShowError);
  ASSERT_EQ(chyby.size(), 1u);
  const plat::String soubor = plat::FromUtf8(SouborJazyka(9).string());
  EXPECT_TRUE(chyby[0].starts_with(u"\001Chyba při načítání jazykového DLL\001\r" + soubor + u"\r\r"))
      << plat::ToUtf8(chyby[0]);
  EXPECT_EQ(VratHlasku(3), u"Uložit změny ?");
}

// A language module's texts are not held to the host's limits, but the
// compiled-in ones are, also when the very first call loads a module.
TEST_F(JazykyTest, CompiledInCaptionsAreCheckedAtTheFirstCallWhateverTheLanguage) {
  // Each pass resets the process state and installs declarations with one overview caption of 51
  // characters, one over the limit of 50.
  for (const int jazyk : {1, 9}) {
    SCOPED_TRACE(jazyk);
    ResetStavuProcesu();
    DeclarationStore deklarace = ProductionDeclarations();
    deklarace.GplgBrowse[bGTabUlohyPerZdrLog].Jmeno = plat::String(51, u'x');
    deklarace.GplgBrowse[bGTabUlohyPerZdrLog].JmenoTxt = 0;
    InstallDeclarations(std::move(deklarace));
    // For 9 the module is placed before the call, so the very first InicializaceVolani loads it
    // before the captions are checked.
    if (jazyk == 9) PolozModul(TV_LANG_W, 9);
    sim::AnswerCallSetup(host_->Database, sim::CallSetup{.Language = int32_t{jazyk}});
    try {
      // InicializaceVolani must throw EChybaDefinice. The expected message is the same fixed Czech
      // text for both languages.
      InicializaceVolani(tarvos_);
      ADD_FAILURE() << "a caption over the limit passed";
    } catch (const EChybaDefinice& e) {
      EXPECT_EQ(e.Message(), u"Verejne jmeno prehledu nesmi byt delsi jak 50 znaku - unita plgBrowse "
                             u"(hvw_GTabUlohyPerZdrLog)!");
    }
  }
}

TEST_F(JazykyTest, StoredLanguagesStandForMinusTwo) {
  // The stored user row gives languages 4 and -1.
  host_->Database.OnExact(u"SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()",
                          sim::SimResult::Row({int32_t{4}, int32_t{-1}}));
  sim::AnswerCallSetup(host_->Database, sim::CallSetup{.Language = int32_t{4}});
  InicializaceVolani(tarvos_);
  NastavJazyky(tarvos_, 1, -1);
  EXPECT_EQ(VratHlasku(3), u"Uložit změny ?");
  // After switching to Czech, -2 in both places goes back to the stored pair, so Slovak answers
  // again.
  NastavJazyky(tarvos_, -2, -2);
  EXPECT_EQ(VratHlasku(3), u"Uložiť zmeny ?");
}

TEST(PrelozTextVyjimky, OnlyExactMessageNumbersAreTranslated) {
  ResetStavuProcesu();
  struct Pripad {
    const char16_t* text;
    const char16_t* vysledek;
  };
  // Only 5000061 and 5000172 have texts. 5000173, 4999999 and a non-number come back unchanged.
  const Pripad pripady[] = {
      {u"5000061", u"Je třeba spustit instalaci pluginu!"},
      {u"5000172", u"Tento plugin nepodporuje automatickou odinstalaci."},
      {u"5000173", u"5000173"},
      {u"4999999", u"4999999"},
      {u"abc", u"abc"},
  };
  for (const auto& pripad : pripady) EXPECT_EQ(PrelozTextVyjimky(pripad.text), pripad.vysledek) << plat::ToUtf8(pripad.text);
}

TEST(NahradFont, OldSansSerifIsReplacedByTheFirstFontTheScreenHas) {
  ResetStavuProcesu();
  // The match ignores case: "ms sans serif" is still replaced.
  EXPECT_EQ(NahradFont(u"ms sans serif"), u"Microsoft Sans Serif");
  // The result follows the installed font list at each call. With only Tahoma listed, Tahoma is
  // chosen. With none listed, the name stays as it is. Other fonts are never touched.
  plat::SetInstalledFonts({u"Tahoma"});
  EXPECT_EQ(NahradFont(u"MS Sans Serif"), u"Tahoma");
  plat::SetInstalledFonts({});
  EXPECT_EQ(NahradFont(u"MS Sans Serif"), u"MS Sans Serif");
  EXPECT_EQ(NahradFont(u"Arial"), u"Arial");
  ResetStavuProcesu();
}

}  // namespace
}  // namespace plg
