/*
 * Tests the plug-in framework's configuration base class: the fault text of its configuration
 * check, its defaults, and the names it derives for auto-import files and language modules.
 * Hodnoty holds a configuration that passes the check. TestovaciKonfigurace keeps a copy of it and
 * writes it into the protected fields from its NaplnKonfiguraci override, so each test changes
 * only the field it is about. The last tests read this plug-in's own configuration through
 * PluginKonfig() and its uninstall hook. Each test runs in the CistyProces fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/com/Guid.h"
#include "platform/win/MessageBox.h"
#include "src/runtime/PluginStop.h"
#include "src/runtime/plgKonfig.h"
#include "src/runtime/plgKonfigBase.h"
#include "tests/runtime/RuntimeTestPodpora.h"

namespace plg::runtimetest {
namespace {

// A sound configuration unless a test says otherwise; an unset optional keeps
// the framework's default.
struct Hodnoty {
  // A GUID_NULL class id is reported as not filled.
  GUID ClassId = plat::MakeGuid("{3C2A1B90-1111-4222-8333-944455566677}");
  String SystemoveJmeno = u"PlugTestovaci";
  String ClassName = u"PlugTestovaciRun";
  String VerejneJmeno = u"Testovací plugin";
  // Left unset, the base class keeps its default prefix, "Tab".
  std::optional<String> PrefixTabulek;
  int64_t MinimumTarvosu = SlozVerzi(0x200, 0x20200100);
  int64_t MinimumTarvosu_ver3 = SlozVerzi(0x300, 0x20200100);
  // Left unset, the base class default of 0x0A0009E3 stays in place.
  std::optional<int32_t> MinimumSQLServeru;
  // An empty base name leaves that family of auto-import names empty.
  String AutoImpFormulare;
  String AutoImpFiltry;
  String AutoImpOpisy;
  // Empty here makes the base class build the language module name from the system name.
  String JazykoveDLL;
};

class TestovaciKonfigurace : public TPluginKonfigBase {
public:
  // h_ is set in the member initialiser list, which runs before the body's Inicializuj call. That
  // call reads h_ through the overrides.
  explicit TestovaciKonfigurace(Hodnoty hodnoty) : h_(std::move(hodnoty)) { Inicializuj(); }

  String GetPluginVerejneJmeno() const override { return h_.VerejneJmeno; }
  // The language number is ignored, so a non-empty name is returned for every language.
  String PluginJazykoveDLL(int32_t jazyk) const override { return h_.JazykoveDLL; }
  String PartnerIdentification() const override { return u"Testovací partner"; }

protected:
  void NaplnKonfiguraci() override {
    FPluginClass_ID = h_.ClassId;
    FPluginSystemoveJmeno = h_.SystemoveJmeno;
    FPluginClassName = h_.ClassName;
    // Each optional is assigned only when set, so an unset one leaves the base class default in
    // force.
    if (h_.PrefixTabulek) FPluginPrefixTabulek = *h_.PrefixTabulek;
    FPluginMinimalniPozadovanaVerzeTarvosu = h_.MinimumTarvosu;
    FPluginMinimalniPozadovanaVerzeTarvosu_ver3 = h_.MinimumTarvosu_ver3;
    if (h_.MinimumSQLServeru) FPluginMinimalniPozadovanaVerzeSQLServeru = *h_.MinimumSQLServeru;
    FPluginAutoImp_FileName_Formulare = h_.AutoImpFormulare;
    FPluginAutoImp_FileName_Filtry = h_.AutoImpFiltry;
    FPluginAutoImp_FileName_Opisy = h_.AutoImpOpisy;
  }

private:
  Hodnoty h_;
};

// Builds a temporary configuration and returns its fault text, which is empty when nothing is
// wrong.
String Chyby(Hodnoty hodnoty) { return TestovaciKonfigurace(std::move(hodnoty)).ChybyKonfigurace(); }

class Konfigurace : public CistyProces {};

TEST_F(Konfigurace, EveryFaultAtOnceIsListedInOrderInTheStopMessage) {
  Hodnoty h;
  h.ClassId = GUID_NULL;
  h.SystemoveJmeno = String(31, u'S');
  h.ClassName = u"";
  h.VerejneJmeno = u"";
  h.PrefixTabulek = u"View";
  h.MinimumTarvosu = 0;
  h.MinimumTarvosu_ver3 = 0;
  // This value is one below 0x0A000000, the lowest SQL Server minimum the per-field cases accept.
  h.MinimumSQLServeru = 0x09FFFFFF;
  const TestovaciKonfigurace konfigurace(h);

  std::vector<plat::MessageBoxRequest> okna;
  // Records every message box request and answers IDOK, so no real window opens.
  plat::SetMessageBoxAnswerer([&](const plat::MessageBoxRequest& r) {
    okna.push_back(r);
    return plat::IDOK;
  });
  ASSERT_FALSE(JePluginZastaven());
  // Each fault line starts with \r, so a blank line separates the header from the first fault.
  ZastavPlugin(u"Chyby konfigurace\r" + konfigurace.ChybyKonfigurace());

  EXPECT_TRUE(JePluginZastaven());
  // Exactly one OK box captioned "Chyba" with no owner is shown. The faults appear in the
  // checker's fixed order, and the plug-in is marked stopped.
  ASSERT_EQ(okna.size(), 1u);
  EXPECT_EQ(okna[0].Caption, u"Chyba");
  EXPECT_EQ(okna[0].Owner, 0);
  EXPECT_EQ(okna[0].Flags, plat::MB_OK);
  EXPECT_EQ(okna[0].Text,
            u"Chyby konfigurace\r"
            u"\r- nevyplneno FPluginClass_ID (GUID pluginu)"
            u"\r- delka FPluginSystemoveJmeno muze byt max. 30 znaku"
            u"\r- nevyplneno FPluginClassName"
            u"\r- nevyplneno GetPluginVerejneJmeno"
            u"\r- FPluginPrefixTabulek nesmi zacinat na 'V'"
            u"\r- nevyplneno FPluginMinimalniPozadovanaVerzeTarvosu[_ver3]"
            u"\r- FPluginMinimalniPozadovanaVerzeSQLServeru - MS SQL 2005 ci nizsi uz nelze");
}

TEST_F(Konfigurace, EachFieldIsCheckedOnItsOwn) {
  // Lengths count UTF-16 units, so the names of the bounds are built of a
  // letter that UTF-8 writes with two bytes.
  struct Pripad {
    const char* popis;
    std::function<void(Hodnoty&)> zmena;
    String chyby;
  };
  // Each case starts from a sound Hodnoty and changes one field. The expected text is therefore
  // that field's single fault, or empty.
  const Pripad pripady[] = {
      {"sound", [](Hodnoty&) {}, u""},
      {"system name of 30", [](Hodnoty& h) { h.SystemoveJmeno = String(30, u'č'); }, u""},
      {"system name of 31", [](Hodnoty& h) { h.SystemoveJmeno = String(31, u'č'); },
       u"\r- delka FPluginSystemoveJmeno muze byt max. 30 znaku"},
      {"empty system name", [](Hodnoty& h) { h.SystemoveJmeno = u""; }, u"\r- nevyplneno FPluginSystemoveJmeno"},
      {"class name of 30", [](Hodnoty& h) { h.ClassName = String(30, u'ř'); }, u""},
      {"class name of 31", [](Hodnoty& h) { h.ClassName = String(31, u'ř'); },
       u"\r- delka FPluginClassName muze byt max. 30 znaku"},
      {"public name of 100", [](Hodnoty& h) { h.VerejneJmeno = String(100, u'ž'); }, u""},
      {"public name of 101", [](Hodnoty& h) { h.VerejneJmeno = String(101, u'ž'); },
       u"\r- delka PluginVerejneJmeno muze byt max. 100 znaku"},
      {"prefix left at its default", [](Hodnoty& h) { h.PrefixTabulek.reset(); }, u""},
      {"prefix GTab", [](Hodnoty& h) { h.PrefixTabulek = u"GTab"; }, u""},
      {"prefix View", [](Hodnoty& h) { h.PrefixTabulek = u"View"; }, u"\r- FPluginPrefixTabulek nesmi zacinat na 'V'"},
      {"prefix with a small v", [](Hodnoty& h) { h.PrefixTabulek = u"vTab"; }, u""},
      {"prefix hvw_x", [](Hodnoty& h) { h.PrefixTabulek = u"hvw_x"; },
       u"\r- FPluginPrefixTabulek nesmi zacinat na 'hvw_'"},
      {"prefix HVW_x", [](Hodnoty& h) { h.PrefixTabulek = u"HVW_x"; }, u""},
      {"empty prefix", [](Hodnoty& h) { h.PrefixTabulek = u""; }, u"\r- nevyplneno FPluginPrefixTabulek"},
      {"only the minimum from major 3", [](Hodnoty& h) { h.MinimumTarvosu = 0; }, u""},
      {"only the minimum below major 3", [](Hodnoty& h) { h.MinimumTarvosu_ver3 = 0; }, u""},
      {"a minimum with only its low half set",
       [](Hodnoty& h) {
         // The minimum counts as set when either value is non-zero, even if only the low half of
         // SlozVerzi is non-zero. The fault appears only when both values are zero.
         h.MinimumTarvosu = SlozVerzi(0, 1);
         h.MinimumTarvosu_ver3 = 0;
       },
       u""},
      {"no minimum host version",
       [](Hodnoty& h) {
         h.MinimumTarvosu = 0;
         h.MinimumTarvosu_ver3 = 0;
       },
       u"\r- nevyplneno FPluginMinimalniPozadovanaVerzeTarvosu[_ver3]"},
      {"SQL Server minimum left at its default", [](Hodnoty& h) { h.MinimumSQLServeru.reset(); }, u""},
      {"SQL Server minimum 0x0A000000", [](Hodnoty& h) { h.MinimumSQLServeru = 0x0A000000; }, u""},
      {"SQL Server minimum 0x09FFFFFF", [](Hodnoty& h) { h.MinimumSQLServeru = 0x09FFFFFF; },
       u"\r- FPluginMinimalniPozadovanaVerzeSQLServeru - MS SQL 2005 ci nizsi uz nelze"},
      {"negative SQL Server minimum", [](Hodnoty& h) { h.MinimumSQLServeru = INT32_MIN; },
       u"\r- FPluginMinimalniPozadovanaVerzeSQLServeru - MS SQL 2005 ci nizsi uz nelze"},
      {"no SQL Server minimum", [](Hodnoty& h) { h.MinimumSQLServeru = 0; },
       u"\r- nevyplneno FPluginMinimalniPozadovanaVerzeSQLServeru"},
  };
  for (const Pripad& p : pripady) {
    Hodnoty h;
    p.zmena(h);
    // The case description names the failing case.
    EXPECT_EQ(Chyby(h), p.chyby) << p.popis;
  }
}

TEST_F(Konfigurace, DefaultsOfTheFramework) {
  Hodnoty h;
  h.PrefixTabulek.reset();
  h.MinimumSQLServeru.reset();
  const TestovaciKonfigurace konfigurace(h);
  // These are the base class defaults when NaplnKonfiguraci leaves the optional fields untouched.
  EXPECT_EQ(konfigurace.PluginPrefixTabulek(), u"Tab");
  EXPECT_EQ(konfigurace.PluginMinimalniPozadovanaVerzeSQLServeru(), 0x0A0009E3);
  EXPECT_TRUE(konfigurace.PluginJeVyzadovanRestartTarvosu());
  EXPECT_EQ(konfigurace.PluginTechnickyPopis(), u"");
  EXPECT_EQ(konfigurace.PluginHistorieVerzi(), u"");
  EXPECT_EQ(konfigurace.PluginLogo(), nullptr);
  EXPECT_EQ(konfigurace.PluginProgressBarColor(), plat::TColor(0xFFFFFF));
  EXPECT_EQ(konfigurace.VlastniInstalacniSkript(), u"");
}

TEST_F(Konfigurace, AutoImportNamesAreDerivedFromConfiguredBaseNames) {
  Hodnoty h;
  h.AutoImpFormulare = u"PlanForm";
  h.AutoImpFiltry = u"PlanFiltr";
  h.AutoImpOpisy = u"PlanOpis";
  const TestovaciKonfigurace k(h);
  // Each name is the base name plus the family's extension. Filters and descriptions also get an
  // "N" variant before the extension; forms do not. The _Jazyk variants insert a %.2d placeholder,
  // which printf-style formatting fills with two digits, such as 04 for language 4.
  EXPECT_EQ(k.AutoImp_Formulare_Cesky(), u"PlanForm.HFMX");
  EXPECT_EQ(k.AutoImp_Formulare_Jazyk(), u"PlanForm%.2d.HFMX");
  EXPECT_EQ(k.AutoImp_Filtry_Cesky(), u"PlanFiltr.HFLX");
  EXPECT_EQ(k.AutoImp_FiltryN_Cesky(), u"PlanFiltrN.HFLX");
  EXPECT_EQ(k.AutoImp_Filtry_Jazyk(), u"PlanFiltr%.2d.HFLX");
  EXPECT_EQ(k.AutoImp_FiltryN_Jazyk(), u"PlanFiltrN%.2d.HFLX");
  EXPECT_EQ(k.AutoImp_Opisy_Cesky(), u"PlanOpis.HDOX");
  EXPECT_EQ(k.AutoImp_OpisyN_Cesky(), u"PlanOpisN.HDOX");
  EXPECT_EQ(k.AutoImp_Opisy_Jazyk(), u"PlanOpis%.2d.HDOX");
  EXPECT_EQ(k.AutoImp_OpisyN_Jazyk(), u"PlanOpisN%.2d.HDOX");
}

TEST_F(Konfigurace, AutoImportNamesStayEmptyWithoutABaseName) {
  Hodnoty h;
  h.AutoImpFiltry = u"PlanFiltr";
  const TestovaciKonfigurace k(h);
  // Each family depends only on its own base name. Forms and descriptions stay empty while filters
  // are still derived.
  EXPECT_EQ(k.AutoImp_Formulare_Cesky(), u"");
  EXPECT_EQ(k.AutoImp_Formulare_Jazyk(), u"");
  EXPECT_EQ(k.AutoImp_Opisy_Cesky(), u"");
  EXPECT_EQ(k.AutoImp_OpisyN_Cesky(), u"");
  EXPECT_EQ(k.AutoImp_Opisy_Jazyk(), u"");
  EXPECT_EQ(k.AutoImp_OpisyN_Jazyk(), u"");
  EXPECT_EQ(k.AutoImp_FiltryN_Jazyk(), u"PlanFiltrN%.2d.HFLX");
}

TEST_F(Konfigurace, LanguageLibraryNames) {
  Hodnoty h;
  // The derived name is system name + "Lng" + number + ".DLL". A name set in JazykoveDLL is
  // returned unchanged, whatever the number.
  EXPECT_EQ(TestovaciKonfigurace(h).PluginJazykoveDLL_Ext(7), u"PlugTestovaciLng7.DLL");
  h.JazykoveDLL = u"Vlastni.DLL";
  EXPECT_EQ(TestovaciKonfigurace(h).PluginJazykoveDLL_Ext(7), u"Vlastni.DLL");
  EXPECT_EQ(PluginKonfig().PluginJazykoveDLL_Ext(4), u"PlugLumbra121TirmalunexLng4.DLL");
}

TEST_F(Konfigurace, ThisPluginsConfigurationIsSound) {
  const TPluginKonfig& k = PluginKonfig();
  // These tests pin this plug-in's real configuration, so any change to it shows up here. The
  // check finds no fault, and the plug-in is not stopped.
  EXPECT_EQ(k.ChybyKonfigurace(), u"");
  EXPECT_FALSE(JePluginZastaven());
  EXPECT_EQ(k.PluginClass_ID(), plat::MakeGuid("{F19C20AB-052D-4211-8BC5-02C76F2457F1}"));
  EXPECT_EQ(k.PluginSystemoveJmeno(), u"PlugLumbra121Tirmalunex");
  EXPECT_EQ(k.PluginClassName(), u"PlugLumbraTirmalunexRun");
  EXPECT_EQ(k.PluginPrefixTabulek(), u"GTab");
  EXPECT_EQ(k.PluginIdentifikator(), u"");
  EXPECT_EQ(k.PluginMinimalniPozadovanaVerzeTarvosu(), SlozVerzi(0x200, 0x20200100));
  EXPECT_EQ(k.PluginMinimalniPozadovanaVerzeTarvosu_ver3(), SlozVerzi(0x300, 0x20200100));
  EXPECT_EQ(k.PluginMinimalniPozadovanaVerzeSQLServeru(), 0x0C000000);
  EXPECT_TRUE(k.PluginJeVyzadovanRestartTarvosu());
  EXPECT_EQ(k.PluginHistorieVerzi(),
            u"[Novinka] - 020020250409\r - Převod položek kooperačních objednávek do položek FaP\r\r");
  EXPECT_EQ(k.AutoImp_Formulare_Cesky(), u"");
  EXPECT_EQ(k.AutoImp_Filtry_Cesky(), u"");
  EXPECT_EQ(k.AutoImp_Opisy_Cesky(), u"");
}

TEST_F(Konfigurace, UninstallHookTellsTheUserItIsNotSupported) {
  const auto host = NovyHost();
  // The hook shows one ShowMessage. Its text is the one PrelozTextVyjimky gives for message number
  // 5000172 in JazykyTest.
  PluginKonfig().PluginUninstall(plg::Tarvos(Rozhrani(host)));
  EXPECT_EQ(host->Log.Texts(sim::SimEventKind::ShowMessage),
            std::vector<String>{u"Tento plugin nepodporuje automatickou odinstalaci."});
}

}  // namespace
}  // namespace plg::runtimetest
