// The auto-import: files in the folder SYSTEM beside the module, offered when
// newer than the day recorded in TabPluginInfo, imported through the host or
// journalled as declined, and their day recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "platform/core/Format.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowUser.h"
#include "src/runtime/CestaModulu.h"
#include "src/runtime/StavVolani.h"
#include "src/installer/plgAutoImp.h"
#include "src/runtime/plgKonfigBase.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/support/SadaIkon.h"

namespace plg::instalace {
namespace {

namespace fs = std::filesystem;
using plat::String;

// Used as NazevSys both by the configuration and in the expected SELECT and UPDATE texts, so all
// three must agree.
constexpr char16_t SystemoveJmeno[] = u"PlugAutoImp";

class KonfiguraceSImportem : public TPluginKonfigBase {
public:
  // zaklad_ is set by its member initialiser before the constructor body calls Inicializuj, so the
  // file names built in NaplnKonfiguraci carry the per-test prefix.
  explicit KonfiguraceSImportem(String zaklad) : zaklad_(std::move(zaklad)) { Inicializuj(); }
  // Appears in the window caption and label text, as "Import - plugin Testovací import".
  String GetPluginVerejneJmeno() const override { return u"Testovací import"; }
  String PartnerIdentification() const override { return u"Testovací partner"; }

protected:
  void NaplnKonfiguraci() override {
    FPluginSystemoveJmeno = SystemoveJmeno;
    FPluginClassName = u"PlugAutoImpRun";
    // Each of the three kinds gets a base name: the prefix plus "Form", "Filtr" or "Opis". The
    // files created in the tests add an extension and sometimes a suffix.
    FPluginAutoImp_FileName_Formulare = zaklad_ + u"Form";
    FPluginAutoImp_FileName_Filtry = zaklad_ + u"Filtr";
    FPluginAutoImp_FileName_Opisy = zaklad_ + u"Opis";
  }

private:
  String zaklad_;
};

// A local day at noon, as the file system and the platform write it.
fs::file_time_type CasSouboru(int rok, int mesic, int den) {
  // Zero-initialised, so fields not set below, such as minutes and seconds, are 0.
  std::tm t{};
  // struct tm counts years from 1900 and months from 0. So 2025-03-10 becomes tm_year 125 and
  // tm_mon 2.
  t.tm_year = rok - 1900;
  t.tm_mon = mesic - 1;
  t.tm_mday = den;
  // Noon keeps the date on the same local day even if the daylight-saving shift moves the time by
  // an hour.
  t.tm_hour = 12;
  // -1 lets mktime work out for itself whether daylight saving applies on that day.
  t.tm_isdst = -1;
  const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&t));
  // file_clock::from_sys converts the time to the clock that last_write_time expects.
  return std::chrono::file_clock::from_sys(sys);
}

class AutoImportTest : public InstalaceTest {
 protected:
  void SetUp() override {
    InstalaceTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Names of their own, since the tests share the folder beside the module.
    zaklad_ = plat::FromUtf8(std::string(test->name()) + std::to_string(getpid()));
    slozka_ = fs::path(plat::ToUtf8(CestaModulu())).parent_path() / "SYSTEM";
    // Creates the folder when it is not there yet; an existing folder is left as it is.
    fs::create_directories(slozka_);
    // UPDATE and journal statements are answered by pattern, so each of them succeeds and lands in
    // the ExecSql log for Zapisy.
    host_->Database.OnPattern("^UPDATE TabPluginInfo SET .*", sim::SimResult{});
    host_->Database.OnPattern("^EXEC dbo\\.hp_ZapisDoZurnalu .*", sim::SimResult{});
  }
  void TearDown() override {
    // Removes every file this test created, since the folder is shared and outlives the test.
    for (const String& soubor : soubory_) fs::remove(plat::ToUtf8(soubor));
    plat::SetWindowUser({});
    InstalaceTest::TearDown();
  }

  // A file of the SYSTEM folder: "Form" + suffix, "Filtr" + suffix, ...
  String Soubor(const String& jmeno, int rok, int mesic, int den) {
    const String cesta = plat::FromUtf8((slozka_ / plat::ToUtf8(zaklad_ + jmeno)).string());
    // Writes the contents first, because writing sets the file's time to now. The wanted day is
    // stamped afterwards.
    std::ofstream(plat::ToUtf8(cesta)) << "<import/>";
    fs::last_write_time(plat::ToUtf8(cesta), CasSouboru(rok, mesic, den));
    soubory_.push_back(cesta);
    return cesta;
  }
  void UlozenyDen(const char16_t* sloupec, plat::Variant den) {
    // The SELECT text must match exactly, and a Null den stands for a column with no day recorded.
    host_->Database.OnExact(plat::Format(u"SELECT %s FROM TabPluginInfo WHERE NazevSys=N'%s'", {sloupec, SystemoveJmeno}),
                            sim::SimResult::Value(den));
  }
  void VsechnyUlozeneDny(plat::Variant den) {
    for (const char16_t* s : {u"DatumDistribTiskForm", u"DatumDistribFiltru", u"DatumDistribOpisu"}) UlozenyDen(s, den);
  }
  // The user looks at the window, then does `akce` in it.
  void Uzivatel(std::function<void(plat::TCustomForm&)> akce) {
    // Counts the windows and records the caption and label as "caption|label", plus each box's
    // enabled, checked and hint, before akce acts on the window.
    plat::SetWindowUser([this, akce](plat::TCustomForm& f) {
      ++oken_;
      okno_ = f.Caption() + u"|" + plat::FindControl<plat::TLabel>(f, u"lbInfo").Caption();
      for (const char16_t* jmeno : {u"chbTiskForm", u"chbFiltry", u"chbOpisy"}) {
        auto& box = plat::FindControl<plat::TCheckBox>(f, jmeno);
        stav_[jmeno] = {box.Enabled(), box.Checked(), box.Hint()};
      }
      akce(f);
    });
  }
  void Spust() {
    const KonfiguraceSImportem konfig(zaklad_);
    // The first argument is nullptr in every test of this file.
    AutoImport(nullptr, tarvos_, konfig);
  }
  std::vector<String> Zapisy() const {
    std::vector<String> zapisy;
    for (const String& s : host_->Log.Texts(sim::SimEventKind::ExecSql)) zapisy.push_back(s);
    return zapisy;
  }
  static String Aktualizace(const char16_t* sloupec, const char16_t* den) {
    // The day is written as yyyymmdd: 2025-03-10 gives '20250310'.
    return plat::Format(u"UPDATE TabPluginInfo SET %s='%s' WHERE NazevSys=N'%s'", {sloupec, den, SystemoveJmeno});
  }

  struct Stav {
    bool enabled;
    bool checked;
    String hint;
  };
  String zaklad_;
  fs::path slozka_;
  std::vector<String> soubory_;
  int oken_ = 0;
  String okno_;
  std::map<String, Stav> stav_;
};

void Potvrdit(plat::TCustomForm& f) { plat::Click(plat::FindControl<plat::TButton>(f, u"bOK")); }

TEST_F(AutoImportTest, WithoutConfiguredFilesNothingIsAskedShownOrRecorded) {
  Uzivatel(Potvrdit);
  // Called without a configuration, no window reaches the user and no event is logged, yet a
  // window does come forward.
  AutoImport(nullptr, tarvos_);
  EXPECT_EQ(oken_, 0);
  EXPECT_TRUE(host_->Log.Events().empty());
  EXPECT_NE(plat::ForegroundWindow(), 0) << "the window was created all the same, and came forward";
}

// It comes forward as it is created, and paints the database-change icon left
// of its text.
TEST_F(AutoImportTest, TheWindowComesForwardAndPaintsTheDatabaseChangeIcon) {
  const testy::TNactenaSadaIkon sada;
  std::vector<plat::HWND> vpredu;
  // Records every window brought forward. Exactly one, the import window, must be there by the
  // time the user sees it.
  plat::SetForegroundObserver([&](plat::HWND okno) { vpredu.push_back(okno); });
  Soubor(u"Form.HFMX", 2025, 3, 10);
  VsechnyUlozeneDny(plat::Null());
  Uzivatel([&](plat::TCustomForm& f) {
    EXPECT_EQ(vpredu, std::vector<plat::HWND>{f.Handle()});
    f.Paint();
    EXPECT_TRUE(testy::JenObrazek(f.Canvas(), sada.Ikony().ImageList32_32(), sada.Ikony().Idx().iiDBChange, 16, 8));
  });
  Spust();
  EXPECT_EQ(oken_, 1);
}

TEST_F(AutoImportTest, OffersNewerFilesImportsThemAndRecordsTheirDays) {
  const String formulare = Soubor(u"Form.HFMX", 2025, 3, 10);
  Soubor(u"Filtr.HFLX", 2025, 1, 5);
  // Both filter files are newer than nothing recorded, but the hint below expects FiltrN, dated 20
  // February, as the file offered.
  const String filtryN = Soubor(u"FiltrN.HFLX", 2025, 2, 20);
  Soubor(u"Opis.HDOX", 2025, 2, 1);
  // Forms: no day recorded, so 10 March is newer. Filters: 1 February recorded, and the offered
  // file is from 20 February.
  UlozenyDen(u"DatumDistribTiskForm", plat::Null());
  UlozenyDen(u"DatumDistribFiltru", plat::VarFromDateTime(plat::EncodeDateTime(2025, 2, 1, 16, 30, 0, 0)));
  // A file of the day recorded is not newer.
  UlozenyDen(u"DatumDistribOpisu", plat::VarFromDateTime(plat::EncodeDateTime(2025, 2, 1, 8, 0, 0, 0)));
  Uzivatel(Potvrdit);

  Spust();

  ASSERT_EQ(oken_, 1);
  EXPECT_TRUE(okno_.starts_with(u"Import - plugin Testovací import|Byly nalezeny nové soubory pro import.\r\r"))
      << plat::ToUtf8(okno_);
  EXPECT_TRUE(okno_.ends_with(u"kde se nachází plugin Testovací import."));
  EXPECT_TRUE(stav_[u"chbTiskForm"].enabled && stav_[u"chbTiskForm"].checked);
  EXPECT_EQ(stav_[u"chbTiskForm"].hint, formulare);
  EXPECT_TRUE(stav_[u"chbFiltry"].enabled && stav_[u"chbFiltry"].checked);
  EXPECT_EQ(stav_[u"chbFiltry"].hint, filtryN);
  EXPECT_FALSE(stav_[u"chbOpisy"].enabled || stav_[u"chbOpisy"].checked);

  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ImportFile), (std::vector<String>{formulare, filtryN}));
  // Import kinds in box order: 1 for forms and 2 for filters.
  EXPECT_EQ(host_->ImportKinds, (std::vector<int32_t>{1, 2}));
  // Only the imported kinds get an UPDATE, each with its file's day.
  EXPECT_EQ(Zapisy(), (std::vector<String>{Aktualizace(u"DatumDistribTiskForm", u"20250310"),
                                           Aktualizace(u"DatumDistribFiltru", u"20250220")}));
}

TEST_F(AutoImportTest, AClearedBoxIsJournalledAndRecordedAFailedImportIsNot) {
  Soubor(u"Form.HFMX", 2025, 3, 10);
  const String opisy = Soubor(u"OpisN.HDOX", 2025, 3, 12);
  // A recorded day of 31 December 2024 is older than both files, so both boxes are offered.
  VsechnyUlozeneDny(plat::VarFromDateTime(plat::EncodeDate(2024, 12, 31)));
  // The first import answer is false, and only the Opis file is imported, so that import fails.
  host_->Dialogs.ImportFile = {false};
  Uzivatel([](plat::TCustomForm& f) {
    // Clearing the forms box declines that kind: a journal entry names the kind and its day is
    // recorded all the same. The failed Opis import gets no UPDATE.
    plat::Click(plat::FindControl<plat::TCheckBox>(f, u"chbTiskForm"));
    Potvrdit(f);
  });

  Spust();

  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ImportFile), std::vector<String>{opisy});
  EXPECT_EQ(Zapisy(), (std::vector<String>{
                          u"EXEC dbo.hp_ZapisDoZurnalu 1,55,N'PlugLumbra121Tirmalunex - Definované formuláře'",
                          Aktualizace(u"DatumDistribTiskForm", u"20250310"),
                      }));
}

TEST_F(AutoImportTest, StornoRecordsNothing) {
  Soubor(u"Form.HFMX", 2025, 3, 10);
  VsechnyUlozeneDny(plat::Null());
  Uzivatel([](plat::TCustomForm& f) { plat::Click(plat::FindControl<plat::TButton>(f, u"bStorno")); });
  Spust();
  EXPECT_EQ(oken_, 1);
  EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ImportFile).empty());
  EXPECT_TRUE(Zapisy().empty());
}

TEST_F(AutoImportTest, NothingNewerShowsNoWindow) {
  Soubor(u"Form.HFMX", 2025, 3, 10);
  // Same day as the file, so nothing is newer, no window opens and nothing is written.
  VsechnyUlozeneDny(plat::VarFromDateTime(plat::EncodeDate(2025, 3, 10)));
  Uzivatel(Potvrdit);
  Spust();
  EXPECT_EQ(oken_, 0);
  EXPECT_TRUE(Zapisy().empty());
}

TEST_F(AutoImportTest, TheLegislationPicksTheFileOfItsLanguage) {
  struct Pripad {
    int32_t legislativa;
    const char16_t* ocekavany;
  };
  // Legislation 2 expects Form07.HFMX, while 1 and 0 both expect Form.HFMX. Both files exist
  // throughout the loop.
  const Pripad pripady[] = {{2, u"Form07.HFMX"}, {1, u"Form.HFMX"}, {0, u"Form.HFMX"}};
  Soubor(u"Form.HFMX", 2025, 3, 10);
  Soubor(u"Form07.HFMX", 2025, 3, 11);
  VsechnyUlozeneDny(plat::Null());
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.legislativa);
    UlozLegislativu(p.legislativa);
    // Log cleared per case. The SELECT answers stay Null, so every run offers the forms again.
    host_->Log.Clear();
    Uzivatel(Potvrdit);
    Spust();
    const std::vector<String> importy = host_->Log.Texts(sim::SimEventKind::ImportFile);
    ASSERT_EQ(importy.size(), 1u);
    // The imported file is the legislation's file, taken from the SYSTEM folder beside the module.
    EXPECT_EQ(fs::path(plat::ToUtf8(importy[0])).filename(), plat::ToUtf8(zaklad_ + p.ocekavany));
    EXPECT_EQ(fs::path(plat::ToUtf8(importy[0])).parent_path(), slozka_);
  }
}

}  // namespace
}  // namespace plg::instalace
