// Registering actions and running them by GUID: the standard actions that an
// overview declaration names, a module's own actions, the reserved GUID that
// answers with the registration script, and the pairing of the actions object
// with its host instance.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/win/MessageBox.h"
#include "src/actions/plgAkce_Lumbra.h"
#include "src/definitions/plgKontrola.h"
#include "src/runtime/PluginStop.h"
#include "src/runtime/THGlob.h"
#include "src/actions/plgSpusteniAkci.h"
#include "src/runtime/plgSpravce.h"
#include "tests/actions/AkceTestPodpora.h"

namespace plg::akcetest {
namespace {

// What the registration script was asked for.
struct Registrace {
  std::vector<std::string> Akce;  // "NazevSys|Nazev|GUID|submenu|hot key|public|when|separator"
  // The class name the script was asked for.
  std::string Trida;
};

class RegistraceAkciTest : public AkceTest {
protected:
  // Answers the TabHGlob query with one row of code settings, which the maker's base reads when it
  // is created.
  void SetUp() override {
    AkceTest::SetUp();
    Odpoved(u"SELECT * FROM TabHGlob",
            sim::SimResult{{u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi", u"ZarovnaniRegCislaZbozi"},
                           {{int32_t{4}, int32_t{2}, int32_t{30}, int32_t{3}}}});
  }

  // Installs a registration routine that records its input and answers "SKRIPT".
  void ZaznamenavejRegistraci() {
    // Each list item's string is the action's GUID and its object the action container. The
    // routine records one line per action in list order.
    NastavTvurceRegistraceAkci([this](const Tarvos&, const plat::TStringList& seznam, const String& trida) {
      for (int i = 0; i < seznam.Count(); ++i) {
        const auto& a = *static_cast<const TplgAkctionContainer*>(seznam.Objects(i));
        EXPECT_EQ(seznam[i], a.GUID);
        // The when-to-write setting is recorded as its integer, so kzpInsertUpdate shows as 2.
        registrace_.Akce.push_back(U8(plat::Format(u"%s|%s|%s|%s|%d|%d|%d|%d",
                                                   {a.NazevSys, a.Nazev, a.GUID, a.NazevPodmenu, a.HotKey,
                                                    a.Verejna ? 1 : 0, static_cast<int>(a.KdyZapsatParametry),
                                                    a.PridatOddelovacMenu ? 1 : 0})));
      }
      registrace_.Trida = U8(trida);
      // The text returned for the reserved GUID.
      return String(u"SKRIPT");
    });
  }

  Registrace registrace_;
};

// A module of the maker's kind with two actions of its own.
class TdmTestovaci : public TplgAkcePrehledu_Lumbra {
public:
  TdmTestovaci(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editor)
      : TplgAkcePrehledu_Lumbra(tarvos, browse, editor) {
    // The first action fills every optional argument: submenu, hot key 0, kzpInsertUpdate, "P=1"
    // and true.
    PridejAkci(u"AkcePrvni", u"První", [this] { spustene.push_back("první"); }, u"{5E6F0000-AAAA-4BBB-8CCC-00000000000A}",
               u"Podmenu", 0, kzpInsertUpdate, u"P=1", true);
    PridejAkci(u"AkceDruha", u"Druhá", [this] { spustene.push_back("druhá"); },
               u"{5E6F0000-AAAA-4BBB-8CCC-00000000000B}");
    // A second action under the first one's GUID is listed, but never runs.
    PridejAkci(u"AkceTreti", u"Třetí", [this] { spustene.push_back("třetí"); },
               u"{5E6F0000-AAAA-4BBB-8CCC-00000000000A}");
  }

  // Names of the actions run, in the order they ran.
  std::vector<std::string> spustene;
};

// A module that registers an action under the reserved registration GUID, written in lower case.
class TdmRezervovany : public TplgAkcePrehledu {
public:
  TdmRezervovany(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editor)
      : TplgAkcePrehledu(tarvos, browse, editor) {
    PridejAkci(u"Akce", u"Akce", [] {}, u"{224bfce4-62a1-4990-b723-fcf5bd14f45d}");
  }
};

TEST_F(RegistraceAkciTest, StandardActionsOfTheOverviewAreRegisteredInOrder) {
  ZaznamenavejRegistraci();
  const auto akce = Vytvor(bZaznam);
  // The reserved GUID runs no action. It answers with the script built from the overview's
  // actions.
  EXPECT_EQ(akce->SpustAkci(u"{224bfce4-62a1-4990-b723-fcf5bd14f45d}"), u"SKRIPT");
  EXPECT_EQ(registrace_.Trida, "TplgAkcePrehledu");
  // The standard actions come from the overview's declaration in the order New, Edit, Delete, all
  // under the submenu Editace.
  EXPECT_EQ(registrace_.Akce,
            (std::vector<std::string>{
                "ActionNew|Nový|" + U8(kGuidNovy) + "|Editace|113|1|0|0",
                "ActionEdit|Oprava|" + U8(kGuidOprava) + "|Editace|13|1|0|0",
                "ActionDelete|Zrušit|" + U8(kGuidZrusit) + "|Editace|46|1|0|0",
            }));
  EXPECT_TRUE(host_->Log.Events().empty());  // asking for the script runs nothing
}

TEST_F(RegistraceAkciTest, AnOverviewWithOnlyDeleteRegistersOnlyDelete) {
  ZaznamenavejRegistraci();
  // bMimo's declaration offers only Delete, so only Delete is registered.
  Vytvor(bMimo)->SpustAkci(GUIDRegistraceAkci);
  ASSERT_EQ(registrace_.Akce.size(), 1u);
  EXPECT_EQ(registrace_.Akce[0].substr(0, 13), "ActionDelete|");
}

TEST_F(RegistraceAkciTest, UntilTheInstallerFillsInTheRoutineTheScriptIsEmpty) {
  // With no routine installed by NastavTvurceRegistraceAkci, the reserved GUID answers with an
  // empty string.
  EXPECT_EQ(Vytvor(bZaznam)->SpustAkci(GUIDRegistraceAkci), u"");
}

TEST_F(RegistraceAkciTest, AModuleRunsItsActionsByGuidInAnyLetterCase) {
  ZaznamenavejRegistraci();
  TdmTestovaci modul(T(), bZadny, nullptr);
  // The lower-case GUID still finds AkceDruha. Running an action answers with an empty string.
  EXPECT_EQ(modul.SpustAkci(u"{5e6f0000-aaaa-4bbb-8ccc-00000000000b}"), u"");
  EXPECT_EQ(modul.SpustAkci(u"{5E6F0000-AAAA-4BBB-8CCC-00000000000A}"), u"");
  // An unknown GUID runs nothing and also answers with an empty string.
  EXPECT_EQ(modul.SpustAkci(u"{5E6F0000-AAAA-4BBB-8CCC-0000000000FF}"), u"");
  // The ...0A GUID ran První, the first action under it, and never Třetí.
  EXPECT_EQ(modul.spustene, (std::vector<std::string>{"druhá", "první"}));

  // The registration still lists all three actions, the duplicate GUID included.
  modul.SpustAkci(GUIDRegistraceAkci);
  EXPECT_EQ(registrace_.Trida, "TdmTestovaci");
  EXPECT_EQ(registrace_.Akce,
            (std::vector<std::string>{
                "AkcePrvni|První|{5E6F0000-AAAA-4BBB-8CCC-00000000000A}|Podmenu|0|1|2|0",
                "AkceDruha|Druhá|{5E6F0000-AAAA-4BBB-8CCC-00000000000B}||0|1|0|0",
                "AkceTreti|Třetí|{5E6F0000-AAAA-4BBB-8CCC-00000000000A}||0|1|0|0",
            }));
}

// A module that takes the reserved GUID is a fault of its declaration: it is
// shown as one and stops the plug-in, as every other declaration fault does.
TEST_F(RegistraceAkciTest, TheReservedGuidStopsThePlugInWithTheFrameworksText) {
  std::vector<String> okna;
  // Every message box is recorded as "caption: text" and answered OK, so the test does not block.
  plat::SetMessageBoxAnswerer([&](const plat::MessageBoxRequest& r) {
    okna.push_back(r.Caption + u": " + r.Text);
    return plat::IDOK;
  });
  // The host instance is registered with the manager, so the test can check that no actions object
  // was paired with it.
  SpravceTarvosu().PridejTarvos(T());
  try {
    TdmRezervovany modul(T(), bZadny, nullptr);
    // Reached only if the constructor did not throw.
    FAIL() << "the module was created";
  } catch (const EChybaDefinice& e) {
    EXPECT_EQ(e.Message(), u"GUID akce nemůže být {224BFCE4-62A1-4990-B723-FCF5BD14F45D}!");
  }
  EXPECT_EQ(okna, std::vector<String>{u"Chyba: GUID akce nemůže být {224BFCE4-62A1-4990-B723-FCF5BD14F45D}!"});
  // The declaration fault stops the plug-in as well as being thrown.
  EXPECT_TRUE(JePluginZastaven());
  // The object that failed to construct is not left paired with the host instance.
  EXPECT_EQ(SpravceTarvosu().VratAkcePrehledu(T()), nullptr);
}

TEST_F(RegistraceAkciTest, TheActionsObjectIsPairedWithItsHostInstanceWhileItLives) {
  SpravceTarvosu().PridejTarvos(T());
  {
    TdmTestovaci modul(T(), bZadny, nullptr);
    // Constructing the module pairs it with its host instance.
    EXPECT_EQ(SpravceTarvosu().VratAkcePrehledu(T()), &modul);
  }
  // Leaving the scope destroys the module, and the pairing goes with it.
  EXPECT_EQ(SpravceTarvosu().VratAkcePrehledu(T()), nullptr);
}

TEST_F(RegistraceAkciTest, TheMakersBaseReadsTheHostsCodeSettingsOnce) {
  TdmTestovaci prvni(T(), bZadny, nullptr);
  // The second object reuses the settings the first one read, so TabHGlob is opened only once.
  TdmTestovaci druhy(T(), bZadny, nullptr);
  EXPECT_EQ(HGlob().DelkaPoziceKV, 4);
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{"open: SELECT * FROM TabHGlob"}));
}

TEST_F(RegistraceAkciTest, TheFrameworksClassReferenceServesBothKindsOfOverview) {
  ZaznamenavejRegistraci();
  // A host-style definition: the class reference builds the overview from it with the given editor
  // class.
  TplgExtAkceDef definice{.BrowseID = 59, .DMAkceClass = &TplgAkcePrehleduTrida, .EditorClass = &EditorTestu()};
  const auto proHost = TplgAkcePrehleduTrida.CreateTab(T(), definice);
  const auto& akce = dynamic_cast<const TplgAkcePrehledu&>(*proHost);
  // This overview has no browse of its own and no main table.
  EXPECT_EQ(akce.Browse(), bZadny);
  EXPECT_EQ(akce.HlavniTabulka(), tZadna);
  proHost->SpustAkci(GUIDRegistraceAkci);
  EXPECT_TRUE(registrace_.Akce.empty());  // a host overview has no standard actions

  // The same class made for a plug-in overview takes its main table from the declaration.
  const auto proPlugin = Vytvor(bVelka);
  EXPECT_EQ(dynamic_cast<const TplgAkcePrehledu&>(*proPlugin).HlavniTabulka(), tVelka);
  // The attributes come sorted by name, so BlokovaniEditoru comes before ID.
  EXPECT_EQ(dynamic_cast<const TplgAkcePrehledu&>(*proPlugin).SetrideneAtributy().CommaText(),
            u"BlokovaniEditoru,ID,Nazev");
}

// The dispatch of a host call reaches the standard Delete through the
// overview's declaration.
TEST_F(RegistraceAkciTest, TheDispatchRunsAStandardActionOfAPluginOverview) {
  // There is a current row with ID 5, and the delete question will be answered no.
  host_->State.CurrentId = int32_t{5};
  host_->Dialogs.YesNo.push_back(false);
  // The dispatch finds the action through the overview's declaration and answers with an empty
  // string.
  EXPECT_EQ(SpustAkciPrehledu(T(), bZaznam, kGuidZrusit), u"");
  EXPECT_EQ(Udalosti(), (std::vector<std::string>{"question: Opravdu si přejete smazat aktuální záznam ?",
                                                  "refresh: keep position"}));
}

}  // namespace
}  // namespace plg::akcetest
