/*
 * Drives the plug-in's About dialog through a simulated host and checks what it shows and how it
 * reacts. The fixture answers the SimHost database's installed-version query with a canned row and
 * wraps the host in a Tarvos. Zobraz opens the dialog modally, with a window-user hook that copies
 * the information list into radky_ before the test's own actions run. Rows are compared as
 * caption, value and marker; the tests treat -1 as a bold header, -2 as a red fault and -3 as the
 * location row that a double-click opens. Process state, the window user, the shell handler and
 * the clipboard are reset before and after each test, so hooks set by one test are cleared before
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/CallAnswers.h"
#include "hostsim/SimHost.h"
#include "hostsim/SimIcons.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Guid.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Messages.h"
#include "platform/win/Resources.h"
#include "platform/win/Shell.h"
#include "platform/win/VirtualKeys.h"
#include "src/plugin/ResetProcesu.h"
#include "src/runtime/CestaModulu.h"
#include "src/runtime/plgKonfigBase.h"
#include "src/ui/plgAbout.h"
#include "src/ui/plgDmGlob.h"

namespace plg {
namespace {

using plat::String;
using plat::Variant;

// One row of the information list: the caption, the first sub-item and the marker the dialog keeps
// for it. The defaulted == lets whole vectors of rows be compared with EXPECT_EQ.
struct Radek {
  String Popis;
  String Hodnota;
  int32_t Znacka;
  bool operator==(const Radek&) const = default;
};

// gtest calls this to print a Radek as {"caption", "value", marker} in UTF-8 when an expectation
// fails.
void PrintTo(const Radek& r, std::ostream* os) {
  *os << "{\"" << plat::ToUtf8(r.Popis) << "\", \"" << plat::ToUtf8(r.Hodnota) << "\", " << r.Znacka << "}";
}

// Reads the list top to bottom. Each item must have at least one sub-item, because the value is
// taken from SubItems()[0]. The marker comes from the dialog's Znacka, not from the item itself.
std::vector<Radek> Radky(const TfrmAbout& okno) {
  std::vector<Radek> radky;
  for (int i = 0; i < okno.LV_Info->Items().Count(); ++i) {
    const plat::TListItem& radek = *okno.LV_Info->Items()[i];
    radky.push_back({radek.Caption(), radek.SubItems()[0], okno.Znacka(radek)});
  }
  return radky;
}

// A configuration with neither technical description nor version history.
class HolaKonfigurace : public TPluginKonfigBase {
public:
  // Inicializuj is called from this constructor's body rather than the base's, so any virtual call
  // it makes already reaches the overrides below.
  HolaKonfigurace() { Inicializuj(); }
  String GetPluginVerejneJmeno() const override { return u"Holý plugin"; }
  String PartnerIdentification() const override { return u"Nikdo"; }

protected:
  // The identifier set here is what the Identifikátor row (index 15) shows, where the default
  // configuration shows <nepoužito>.
  void NaplnKonfiguraci() override {
    FPluginClass_ID = plat::StringToGUID(u"{00000000-0000-0000-0000-000000000001}");
    FPluginSystemoveJmeno = u"PlugHoly";
    FPluginClassName = u"PlugHolyRun";
    FPluginPrefixTabulek = u"GTab";
    FPluginIdentifikator = u"HOLY";
  }
};

class OPluginu : public ::testing::Test {
protected:
  // Uklid also runs first, so state left by an earlier test in the same process cannot affect this
  // dialog. The default installed version 020020251106 with changes OK shows as 2.0.2025.1106
  // (OK).
  void SetUp() override {
    Uklid();
    host_->State.Version = sim::HostVersion(2, 0, 0x20251101);
    host_->State.SqlServerVersion = 0x0D000FA0;
    Instalovano(u"020020251106", 1);
  }
  void TearDown() override { Uklid(); }

  // Answers the installed-version query with one row: the version text (or Null) and the
  // changes-OK flag. The table-driven test calls this again before each Zobraz to change the
  // answer.
  void Instalovano(Variant verze, int32_t zmenyOK) {
    host_->Database.OnExact(sim::InstalledVersionQuery(), sim::SimResult::Row({std::move(verze), Variant(zmenyOK)}));
  }

  // Opens the dialog as the plug-in list's command does; the user acts in it
  // and closes it, else the window closes as cancelled.
  void Zobraz(const std::function<void(TfrmAbout&)>& uzivatel, const TPluginKonfigBase* konfig = nullptr) {
    // The hook runs when the modal window is shown. The rows are copied before the test's callback
    // acts, so radky_ holds the initial fill even if the callback changes pages or selection.
    // zobrazeno_ becomes true only if the window reached this point.
    plat::SetWindowUser([&](plat::TCustomForm& okno) {
      auto& about = dynamic_cast<TfrmAbout&>(okno);
      zobrazeno_ = true;
      radky_ = Radky(about);
      uzivatel(about);
    });
    // The form is destroyed when Zobraz returns. Without a configuration, ShowModalEx is given
    // only the host wrapper; with one, Napln fills the form from it before a plain ShowModal.
    const plat::TOwned<TfrmAbout> okno = plat::CreateForm<TfrmAbout>(nullptr);
    if (konfig == nullptr) {
      okno->ShowModalEx(tarvos_);
    } else {
      okno->Napln(tarvos_, *konfig);
      okno->ShowModal();
    }
  }

  // Static so that SetUp and TearDown can share it. It clears the hooks that Zobraz and individual
  // tests install, and empties the clipboard used by the copy test.
  static void Uklid() {
    ResetStavuProcesu();
    plat::SetWindowUser(nullptr);
    plat::SetShellExecuteHandler(nullptr);
    plat::ResetClipboard();
  }

  // Declared before tarvos_, because members are built in declaration order and tarvos_ is
  // constructed from host_.Get().
  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_{host_.Get()};
  bool zobrazeno_ = false;
  std::vector<Radek> radky_;
};

// The decimal separator is asserted to be a comma first. That way the points expected below, as in
// the interface level 36.0, cannot come from the format settings.
TEST_F(OPluginu, ShowsEveryRowInItsOrderWithTheInterfaceLevelInPointNotation) {
  ASSERT_EQ(plat::FormatSettings().DecimalSeparator, u',');
  String titulek;
  std::vector<String> stranky;
  String sloupce;
  Zobraz([&](TfrmAbout& okno) {
    titulek = okno.Caption();
    for (int i = 0; i < okno.PageControlMain->PageCount(); ++i) stranky.push_back(okno.PageControlMain->Pages(i)->Caption());
    sloupce = okno.LV_Info->Columns().Items(0)->Caption() + u"|" + okno.LV_Info->Columns().Items(1)->Caption();
    EXPECT_EQ(okno.PageControlMain->ActivePage(), okno.tsInfo);
    EXPECT_EQ(okno.bCopy->Caption(), u"Kopírovat");
  });
  EXPECT_EQ(titulek, u"O pluginu... [Plánování kapacit oddělení]");
  EXPECT_EQ(stranky, (std::vector<String>{u"1 - Základní informace", u"2 - Logo", u"3 - Technický popis",
                                          u"4 - Historie verzí"}));
  EXPECT_EQ(sloupce, u"Název|Hodnota");
  // Twenty-two rows in four groups. Each group opens with a -1 header, and each but the last ends
  // with a blank row. The location row's value is the module path and carries -3.
  const std::vector<Radek> ocekavane = {
      {u"PLUGIN", u"", -1},
      {u"Název", u"Plánování kapacit oddělení", 0},
      {u"Verze", u"2.0.2025.1106 - UNICODE 12.0 (beta)", 0},
      {u"Min. verze Tarvos", u"2.0.2020.0100", 0},
      {u"Min. verze SQL Serveru", u"MS SQL Server 2014", 0},
      {u"Instalovaná verze", u"2.0.2025.1106 (OK)", 0},
      {u"", u"", 0},
      {u"VÝROBCE", u"", -1},
      {u"Výrobce", u"Lumbra", 0},
      {u"Identifikace výrobce", u"Lumbra - plánování zakázek a kapacit oddělení", 0},
      {u"", u"", 0},
      {u"PLUGIN (SYS)", u"", -1},
      {u"ClassID", u"{F19C20AB-052D-4211-8BC5-02C76F2457F1}", 0},
      {u"SysName", u"PlugLumbra121Tirmalunex", 0},
      {u"ClassName", u"PlugLumbraTirmalunexRun", 0},
      {u"Identifikátor", u"<nepoužito>", 0},
      {u"Umístění", CestaModulu(), -3},
      {u"", u"", 0},
      {u"JÁDRO", u"", -1},
      {u"Verze", u"2.0.2025.0523 - UNICODE 12.0 / ITvPlugin3 / 36.0", 0},
      {u"Min. verze Tarvos", u"2.0.2015.0300", 0},
      {u"Podpora tiché instalace pluginů", u"Ano", 0},
  };
  EXPECT_EQ(radky_, ocekavane);
  // Checked again after the dialog closes, so formatting versions with points must leave the
  // separator as it was.
  EXPECT_EQ(plat::FormatSettings().DecimalSeparator, u',') << "the decimal comma comes back";
}

struct PripadInstalace {
  const char* popis;
  std::optional<String> verze;  // nullopt: NULL in the database
  int32_t zmenyOK;
  String hodnota;
  int32_t znacka;
};

// Index 5 is Instalovaná verze. The text 020020251106 splits into major 02, minor 00, then 2025
// and 1106, giving 2.0.2025.1106. In these cases a non-decimal major reads as 1 and a non-decimal
// minor as 0. All zeros means not installed, and zmenyOK 0, a Null or an unparseable text is a -2
// fault.
TEST_F(OPluginu, TheInstalledVersionRowSaysWhatTheDatabaseHolds) {
  const PripadInstalace pripady[] = {
      {"no installation recorded", u"000000000000", 0, u"<neinstalováno>", 0},
      {"completed", u"020020251106", 1, u"2.0.2025.1106 (OK)", 0},
      {"left unfinished", u"020020251106", 0, u"2.0.2025.1106 (ERROR)", -2},
      {"a major that is no decimal", u"0A0120251106", 1, u"1.1.2025.1106 (OK)", 0},
      {"a minor that is no decimal", u"020B20251106", 1, u"2.0.2025.1106 (OK)", 0},
      {"no version in the row", std::nullopt, 1, u" (ERROR)", -2},
      {"a text that is no version", u"2.0", 1, u"2.0 (ERROR)", -2},
  };
  for (const PripadInstalace& pripad : pripady) {
    SCOPED_TRACE(pripad.popis);
    Instalovano(pripad.verze ? Variant(*pripad.verze) : plat::Null(), pripad.zmenyOK);
    Zobraz([](TfrmAbout&) {});
    // The row count is asserted first, so the index below cannot run past the end.
    ASSERT_EQ(radky_.size(), 22u);
    EXPECT_EQ(radky_[5], (Radek{u"Instalovaná verze", pripad.hodnota, pripad.znacka}));
  }
}

struct PripadMinima {
  const char* popis;
  int64_t tarvos;
  int32_t sqlServer;
  int32_t radek4, radek5, radek21;
};

// The radekN fields count rows from 1, so they are checked at indices 3, 4 and 20: the plug-in's
// Tarvos minimum, its SQL Server minimum and the core's Tarvos minimum. Build 0x202000FF is just
// under 0x20200100, so only the plug-in row faults. A major version of 1 faults both Tarvos rows
// whatever its minor and build. 0x80000000 must compare as a large build, not a negative one.
TEST_F(OPluginu, VersionsBelowTheMinimaAreFaults) {
  const PripadMinima pripady[] = {
      {"both at their minimum", sim::HostVersion(2, 0, 0x20200100), 0x0C000000, 0, 0, 0},
      {"a host below the plug-in's minimum", sim::HostVersion(2, 0, 0x202000FF), 0x0C000000, -2, 0, 0},
      {"a host below the framework's floor", sim::HostVersion(2, 0, 0x20150299), 0x0C000000, -2, 0, -2},
      {"a host of an older major version", sim::HostVersion(1, 0xFF, 0xFFFFFFFF), 0x0C000000, -2, 0, -2},
      {"a build whose top bit is set is high, not negative", sim::HostVersion(2, 0, 0x80000000), 0x0C000000, 0, 0, 0},
      {"an older SQL Server", sim::HostVersion(3, 0, 0x20251101), 0x0B0013C2, 0, -2, 0},
  };
  for (const PripadMinima& pripad : pripady) {
    SCOPED_TRACE(pripad.popis);
    host_->State.Version = pripad.tarvos;
    host_->State.SqlServerVersion = pripad.sqlServer;
    Zobraz([](TfrmAbout&) {});
    ASSERT_EQ(radky_.size(), 22u);
    EXPECT_EQ(radky_[3].Znacka, pripad.radek4);
    EXPECT_EQ(radky_[4].Znacka, pripad.radek5);
    EXPECT_EQ(radky_[20].Znacka, pripad.radek21);
  }
}

// Instalovano with 0 makes row 5 a fault, and row 0 is a header. DrawItem returns the font a row
// would be drawn with. The header must be bold in the list's own colour, the fault red (0x0000FF)
// but not bold, and a plain row exactly the list's font.
TEST_F(OPluginu, HeadersAreDrawnBoldAndFaultsRed) {
  Instalovano(u"020020251106", 0);
  Zobraz([](TfrmAbout& okno) {
    plat::TListView& seznam = *okno.LV_Info;
    const plat::TFont vlastni = seznam.Font();
    const plat::TFont nadpis = seznam.DrawItem(*seznam.Items()[0]);
    EXPECT_NE(nadpis.Style & plat::fsBold, 0);
    EXPECT_EQ(nadpis.Color, vlastni.Color);
    const plat::TFont chyba = seznam.DrawItem(*seznam.Items()[5]);
    EXPECT_EQ(chyba.Color, plat::TColor{0x0000FF});
    EXPECT_EQ(chyba.Style & plat::fsBold, 0);
    EXPECT_EQ(seznam.DrawItem(*seznam.Items()[1]), vlastni);
  });
}

// The installed-version query fails, so filling the dialog throws before the window-user hook
// runs, and zobrazeno_ stays false.
TEST_F(OPluginu, AFailingHostCallEndsTheDialogBeforeItShows) {
  host_->Database.OnExact(sim::InstalledVersionQuery(), sim::SimAnswer::Fail(u"Spojení přerušeno"));
  EXPECT_ANY_THROW(Zobraz([](TfrmAbout&) {}));
  EXPECT_FALSE(zobrazeno_);
}

// Hidden tabs ignore their Alt shortcuts: Alt+3 and Alt+4 leave the logo page that Alt+2 selected,
// and Alt+1 still returns to the information page. Rows 1 and 15 show this configuration's public
// name and identifier.
TEST_F(OPluginu, PagesWithoutTextAreHiddenAndTheirShortcutsDoNothing) {
  const HolaKonfigurace hola;
  std::vector<plat::TTabSheet*> aktivni;
  Zobraz(
      [&](TfrmAbout& okno) {
        EXPECT_FALSE(okno.tsTechPopis->TabVisible());
        EXPECT_FALSE(okno.tsHistorieVerzi->TabVisible());
        for (const char16_t cislice : {u'2', u'3', u'4', u'1'}) {
          plat::PressKey(okno, cislice, plat::ssAlt);
          aktivni.push_back(okno.PageControlMain->ActivePage());
        }
        EXPECT_EQ(aktivni, (std::vector<plat::TTabSheet*>{okno.tsLogo, okno.tsLogo, okno.tsLogo, okno.tsInfo}));
      },
      &hola);
  ASSERT_EQ(radky_.size(), 22u);
  EXPECT_EQ(radky_[1].Hodnota, u"Holý plugin");
  EXPECT_EQ(radky_[15].Hodnota, u"HOLY");
}

// The four actions are checked in list order for name, tags 1 to 4 and shortcut value. The two
// column widths are checked in the same window.
TEST_F(OPluginu, ThePageActionsCarryTheirTagsAndAltDigitShortcuts) {
  Zobraz([](TfrmAbout& okno) {
    ASSERT_EQ(okno.ActionList1->ActionCount(), 4);
    const struct {
      const char16_t* jmeno;
      int32_t tag;
      plat::TShortCut zkratka;
    } akce[] = {{u"A_Zalozka1", 1, 32817}, {u"A_Zalozka2", 2, 32818}, {u"A_Zalozka3", 3, 32819}, {u"A_Zalozka4", 4, 32820}};
    for (int i = 0; i < 4; ++i) {
      const auto* a = dynamic_cast<const plat::TCustomAction*>(okno.ActionList1->Actions(i));
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->Name(), akce[i].jmeno);
      EXPECT_EQ(a->Tag(), akce[i].tag);
      EXPECT_EQ(a->ShortCut(), akce[i].zkratka);
    }
    EXPECT_EQ(okno.LV_Info->Columns().Items(0)->Width(), 200);
    EXPECT_EQ(okno.LV_Info->Columns().Items(1)->Width(), 350);
  });
}

// Alt+4 and then Alt+3 switch pages. The memos on those pages hold the default configuration's
// history and description texts.
TEST_F(OPluginu, TheConfigurationsTextsFillTheirPages) {
  Zobraz([](TfrmAbout& okno) {
    plat::PressKey(okno, u'4', plat::ssAlt);
    EXPECT_EQ(okno.PageControlMain->ActivePage(), okno.tsHistorieVerzi);
    EXPECT_EQ(okno.MemoHistorieVerzi->Lines()[0], u"[Novinka] - 020020250409");
    EXPECT_EQ(okno.MemoHistorieVerzi->Lines()[1], u" - Převod položek kooperačních objednávek do položek FaP");
    EXPECT_EQ(okno.MemoHistorieVerzi->Font().Name, u"Courier New");
    plat::PressKey(okno, u'3', plat::ssAlt);
    EXPECT_EQ(okno.PageControlMain->ActivePage(), okno.tsTechPopis);
    EXPECT_EQ(okno.MemoTechPopis->Text(), u"Plánování projektů");
  });
}

// Ctrl+C and Ctrl+Insert copy the same text. Each row is its caption, a tab and its value; rows
// are joined by CRLF with no final CRLF, so a blank row becomes a lone tab. The clipboard is
// cleared between presses so each capture holds only that press. On the logo page, Ctrl+C copies
// nothing.
TEST_F(OPluginu, CopyingPutsEveryRowOnTheClipboardOnlyFromTheInformationPage) {
  String zKlaves, zInsertu, zLoga;
  Zobraz([&](TfrmAbout& okno) {
    plat::PressKey(okno, u'C', plat::ssCtrl);
    zKlaves = plat::Clipboard().AsText();
    plat::Clipboard().Clear();
    plat::PressKey(okno, plat::VK_INSERT, plat::ssCtrl);
    zInsertu = plat::Clipboard().AsText();
    plat::Clipboard().Clear();
    plat::PressKey(okno, u'2', plat::ssAlt);
    plat::PressKey(okno, u'C', plat::ssCtrl);
    zLoga = plat::Clipboard().AsText();
  });
  EXPECT_TRUE(zKlaves.starts_with(u"PLUGIN\t\r\nNázev\tPlánování kapacit oddělení\r\nVerze\t2.0.2025.1106"));
  EXPECT_NE(zKlaves.find(u"\r\n\t\r\nVÝROBCE\t\r\n"), String::npos) << "a blank row is a lone tab";
  EXPECT_TRUE(zKlaves.ends_with(u"\r\nPodpora tiché instalace pluginů\tAno"));
  EXPECT_EQ(zInsertu, zKlaves);
  EXPECT_EQ(zLoga, u"");
}

// The handler records each shell request and reports success. Double-clicking row 1 opens nothing.
// Row 16 (Umístění) opens its folder, cut at the last '/': a module path a/b/p.dll gives a/b.
TEST_F(OPluginu, ADoubleClickOnThePluginsLocationOpensItsFolder) {
  std::vector<plat::ShellExecuteRequest> pozadavky;
  plat::SetShellExecuteHandler([&](const plat::ShellExecuteRequest& pozadavek) {
    pozadavky.push_back(pozadavek);
    return true;
  });
  Zobraz([](TfrmAbout& okno) {
    plat::SelectItem(*okno.LV_Info, okno.LV_Info->Items()[1]);
    plat::DoubleClick(*okno.LV_Info);
    plat::SelectItem(*okno.LV_Info, okno.LV_Info->Items()[16]);
    plat::DoubleClick(*okno.LV_Info);
  });
  ASSERT_EQ(pozadavky.size(), 1u);
  const String soubor = CestaModulu();
  EXPECT_EQ(pozadavky[0].Operation, u"open");
  EXPECT_EQ(pozadavky[0].File, soubor.substr(0, soubor.rfind(u'/')));
  EXPECT_EQ(pozadavky[0].ShowCmd, plat::SW_SHOWNORMAL);
}

// LogoInstalace is a replaceable getter. Cleared, it leaves the logo page empty. Replaced with a
// 101×41 picture, the image is centred using integer halves: a page 300 wide gives Left
// (300-101)/2 = 99. The size asserts keep the expected offsets positive.
TEST_F(OPluginu, TheInstallersLogoIsCentredOnItsPage) {
  // The module as loaded lends the dialog the installer window's logo.
  ASSERT_TRUE(LogoInstalace());
  EXPECT_FALSE(LogoInstalace()().Empty());
  LogoInstalace() = nullptr;
  Zobraz([](TfrmAbout& okno) { EXPECT_TRUE(okno.ImageLogoAbout->Picture().Empty()); });
  const plat::TPicture logo{101, 41, {1, 2, 3}};
  LogoInstalace() = [&] { return logo; };
  Zobraz([&](TfrmAbout& okno) {
    EXPECT_EQ(okno.ImageLogoAbout->Picture(), logo);
    ASSERT_GT(okno.tsLogo->Width(), 101);
    ASSERT_GT(okno.tsLogo->Height(), 41);
    EXPECT_EQ(okno.ImageLogoAbout->Left(), (okno.tsLogo->Width() - 101) / 2);
    EXPECT_EQ(okno.ImageLogoAbout->Top(), (okno.tsLogo->Height() - 41) / 2);
  });
}

// Before host icons are registered, painting still gives a canvas 32 wide. After registering them
// and creating the global data module, the centre pixel (16,16) must match the iiInfo bitmap of
// the 32×32 list and differ from the paint box colour, which shows an icon was drawn. Resources
// are reset at the end for later tests.
TEST_F(OPluginu, TheInformationIconIsPaintedFromTheHostsIconSet) {
  Zobraz([](TfrmAbout& okno) {
    okno.PaintBoxInfo->Paint();
    EXPECT_EQ(okno.PaintBoxInfo->Canvas().Width(), 32);
  });
  plat::ResetResourceModules();
  sim::RegisterHostIcons();
  VytvorDataModuleGlobPLG(0);
  Zobraz([](TfrmAbout& okno) {
    plat::TPaintBox& ikona = *okno.PaintBoxInfo;
    ikona.Paint();
    plat::TBitmap ocekavana;
    ASSERT_TRUE(DataModuleGlobPLG()->ImageList32_32().GetBitmap(DataModuleGlobPLG()->Idx().iiInfo, ocekavana));
    EXPECT_EQ(ikona.Canvas().Pixel(16, 16), ocekavana.Pixel(16, 16));
    EXPECT_NE(ikona.Canvas().Pixel(16, 16), ikona.Color());
  });
  plat::ResetResourceModules();
}

}  // namespace
}  // namespace plg
