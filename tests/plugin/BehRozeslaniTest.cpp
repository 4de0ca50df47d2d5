// A host call from its command to the actions module that owns the action.
#include <gtest/gtest.h>

#include "platform/com/ComObject.h"
#include "platform/core/Format.h"
#include "src/actions/plgSpusteniAkci.h"
#include "src/definitions/plgKontrolaDefinic.h"
#include "src/planning/plgProductionDeclarations.h"
#include "tests/plugin/PluginTestPodpora.h"

namespace plg::plugintest {
namespace {

// Must match the ID inside DotazTabExtKom and the 1234 in the expected corruption message, because
// the simulated answers are registered for the exact query text.
constexpr int32_t Prikaz = 1234;
// TabExtKom answers with the GUID without braces, as the CAST to NVARCHAR(36) gives it; every
// recorded run carries it in braces, as GuidAkce does.
constexpr const char16_t* GuidZTabExtKom = u"6F9619FF-8B86-D011-B42D-00C04FC964FF";
constexpr const char16_t* GuidAkce = u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}";
constexpr const char16_t* DotazTabExtKom =
    u"SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))\rFROM TabExtKom WHERE ID=1234";
// The name is a fixed prefix followed by the command's GUID with its braces and hyphens removed;
// ProceduraJeVDatabazi and the EXEC text in ProceduraVrati must name it identically.
constexpr const char16_t* Procedura = u"dbo.epx_PlugLumbra121Tirmalunex_6F9619FF8B86D011B42D00C04FC964FF";
constexpr const char16_t* ProceduraJeVDatabazi =
    u"IF OBJECT_ID(N'dbo.epx_PlugLumbra121Tirmalunex_6F9619FF8B86D011B42D00C04FC964FF', N'P') IS NULL SELECT 0 "
    u"ELSE SELECT 1";
// A second action GUID, distinct from the command's, lets the procedure cases show that the GUID
// the procedure returns is the one that runs.
constexpr const char16_t* JinaAkce = u"{0D0C0B0A-0000-4000-8000-00000000A11C}";

// Editor window classes are only compared, never opened.
const char EditorPrehledu = 0;
// Two separate objects have distinct addresses, so a test can tell which declaration's editor
// class reached the action.
const char EditorExtAkce = 0;
// The pointer holds just the marker's address, so two calls with the same marker compare equal.
const TplgEditorClass* Editor(const char& znacka) { return reinterpret_cast<const TplgEditorClass*>(&znacka); }

// Overview numbers from 100000 up are user overviews, as the boundary cases 100000 and 99999 below
// show; 100005 lies inside that range.
constexpr int32_t UzivatelskyPrehled = 100005;

// Two overviews of the plug-in (the first with actions) and the host overviews
// 11 and 59 with actions; 59 is declared twice, and only the first counts; 60
// is declared without an actions class.
DeclarationStore DeklaraceSAkcemi(const TplgAkcePrehleduBaseClass& trida, const TplgAkcePrehleduBaseClass& cizi) {
  DeclarationStore s = ProductionDeclarations();
  // Cutting the list to one production entry puts the plug-in's view at index 1, the number that
  // every expected "Create 1" names.
  s.GplgBrowse.resize(1);
  // One production entry of the external actions is kept ahead of the declarations added below.
  s.GplgExtAkce.resize(1);
  s.GplgBrowse.push_back({.SelfIdent = bGTabPrehledKapacitOdddeleni,
                          .JmenoView = u"hvw_GTabPrehledKapacitOdddeleni",
                          .DMAkceClass = &trida,
                          .EditorClass = Editor(EditorPrehledu)});
  // This view has no actions class, so a user overview of it finds the view and still runs
  // nothing.
  s.GplgBrowse.push_back({.SelfIdent = bGTabPotZakTerminyHodiny, .JmenoView = u"hvw_GTabPotZakTerminyHodiny"});
  s.GplgExtAkce.push_back({.BrowseID = 11, .DMAkceClass = &trida});
  s.GplgExtAkce.push_back({.BrowseID = 59, .DMAkceClass = &trida, .EditorClass = Editor(EditorExtAkce)});
  // This second declaration for 59 names cizi_, which TearDown requires never to have run, so a
  // dispatch that takes anything but the first declaration fails every test.
  s.GplgExtAkce.push_back({.BrowseID = 59, .DMAkceClass = &cizi});
  // Overview 60 is declared with no actions class, so its commands find the declaration and run
  // nothing.
  s.GplgExtAkce.push_back({.BrowseID = 60});
  return s;
}

class BehRozeslani : public VolaniPluginu {
protected:
  void SetUp() override {
    VolaniPluginu::SetUp();
    // The dispatch is tested on declarations that the self-checks would refuse
    // (a host overview twice, one without a class), so the checks are done on
    // the compiled-in set first; they run once per process.
    KontrolaDefinic();
    InstallDeclarations(DeklaraceSAkcemi(akce_.Trida, cizi_.Trida));
    // By default the call comes from host overview 59 with command 1234; cases override the
    // overview and its name where they need to.
    host_->State.BrowseId = 59;
    host_->State.CommandId = Prikaz;
    host_->Database.OnExact(DotazTabExtKom, sim::SimResult::Row({String(GuidZTabExtKom)}));
    // The existence check answers 0, so by default there is no procedure and the current overview
    // decides; ProceduraVrati switches this answer to 1.
    host_->Database.OnExact(ProceduraJeVDatabazi, sim::SimResult::Value(int32_t{0}));
  }

  void TearDown() override {
    // The recorder's Zivych count must be back at zero after each test, including the tests whose
    // action throws.
    EXPECT_EQ(akce_.Zivych, 0);
    // cizi_ belongs to the second declaration for overview 59, which the first declaration
    // shadows, so it must never have run.
    EXPECT_TRUE(cizi_.Spustene.empty());
    VolaniPluginu::TearDown();
  }

  void ProceduraVrati(sim::SimResult radky) {
    host_->Database.OnExact(ProceduraJeVDatabazi, sim::SimResult::Value(int32_t{1}));
    // The EXEC text is "EXEC " followed by the procedure name and nothing else, so the rows given
    // here answer only that exact call.
    host_->Database.OnExact(u"EXEC " + String(Procedura), std::move(radky));
  }

  // What ran: "Create <index>" or "CreateTab <overview number>", and the GUID.
  std::vector<std::string> Spustene() const {
    std::vector<std::string> texty;
    for (const SpustenaAkce& a : akce_.Spustene) {
      texty.push_back((a.PresTab ? "CreateTab " : "Create ") + std::to_string(a.Cil) + " " + plat::ToUtf8(a.Guid));
    }
    return texty;
  }

  // akce_ records the runs of trida, the class of every declared action but one; cizi_ records
  // those of the second declaration for 59.
  ZaznamnikAkci akce_;
  ZaznamnikAkci cizi_;
};

using Texty = std::vector<std::string>;

TEST_F(BehRozeslani, CommandOfAHostOverviewRunsItsExternalActionDeclaration) {
  EXPECT_EQ(Spust(), u"");
  // The command's bare GUID gains braces, and the run goes through the host overview path with
  // overview 59.
  EXPECT_EQ(Spustene(), Texty{"CreateTab 59 {6F9619FF-8B86-D011-B42D-00C04FC964FF}"});
  ASSERT_EQ(akce_.Spustene.size(), 1u);
  EXPECT_EQ(akce_.Spustene[0].Tarvos, Rozhrani(host_));
  // A host overview runs with the editor class of its external action declaration, not with the
  // editor class of the plug-in's overview.
  EXPECT_EQ(akce_.Spustene[0].Editor, Editor(EditorExtAkce));
  // One caller is registered while this action runs; the nested test below expects 2 for its inner
  // run.
  EXPECT_EQ(akce_.Spustene[0].VolajicichBehemAkce, 1);
  // The existence check is the last statement sent, so without a procedure no EXEC follows it.
  EXPECT_EQ(Sql().back(), ProceduraJeVDatabazi);
}

TEST_F(BehRozeslani, TheCurrentOverviewDecidesWithoutAProcedure) {
  struct Pripad {
    const char* popis;
    int32_t prehled;
    String jmenoSys;
    Texty spustene;
  };
  // Host overviews are looked up by number among the external action declarations; user overviews
  // by view name, which matches regardless of letter case ("HVW_gtab..."), and only from number
  // 100000 up.
  const Pripad pripady[] = {
      {"host overview with actions", 11, u"", {"CreateTab 11 {6F9619FF-8B86-D011-B42D-00C04FC964FF}"}},
      {"host overview declared without a class", 60, u"", {}},
      {"host overview not declared", 61, u"", {}},
      {"user overview of the plug-in's view", UzivatelskyPrehled, u"HVW_gtabPrehledKapacitOdddeleni",
       {"Create 1 {6F9619FF-8B86-D011-B42D-00C04FC964FF}"}},
      {"user overview of a view without actions", UzivatelskyPrehled, u"hvw_GTabPotZakTerminyHodiny", {}},
      {"user overview of no view of the plug-in", UzivatelskyPrehled, u"hvw_Cizi", {}},
      {"first user overview number", 100000, u"hvw_GTabPrehledKapacitOdddeleni",
       {"Create 1 {6F9619FF-8B86-D011-B42D-00C04FC964FF}"}},
      {"an overview number below the user ones is no user overview", 99999, u"hvw_GTabPrehledKapacitOdddeleni",
       {}},
  };
  for (const Pripad& p : pripady) {
    // Each case clears the recorded runs, so the comparison sees only this case's dispatch.
    akce_.Spustene.clear();
    host_->State.BrowseId = p.prehled;
    host_->State.BrowseSysName = p.jmenoSys;
    // The call returns an empty text in every case, even when nothing runs.
    EXPECT_EQ(Spust(), u"") << p.popis;
    EXPECT_EQ(Spustene(), p.spustene) << p.popis;
  }
}

TEST_F(BehRozeslani, UserOverviewRunsWithTheOverviewsEditorClass) {
  host_->State.BrowseId = UzivatelskyPrehled;
  host_->State.BrowseSysName = u"hvw_GTabPrehledKapacitOdddeleni";
  EXPECT_EQ(Spust(), u"");
  ASSERT_EQ(akce_.Spustene.size(), 1u);
  // A user overview runs with the editor class of the plug-in's overview declaration, unlike a
  // host overview, which gets the external action's editor class.
  EXPECT_EQ(akce_.Spustene[0].Editor, Editor(EditorPrehledu));
  EXPECT_EQ(akce_.Spustene[0].Tarvos, Rozhrani(host_));
}

TEST_F(BehRozeslani, TheProcedureOfTheCommandDecidesActionAndOverview) {
  struct Pripad {
    const char* popis;
    sim::SimResult radky;
    int32_t prehled;
    String jmenoSys;
    Texty spustene;
  };
  // The procedure's row holds the action's GUID and the overview, which is either a view name of
  // the plug-in or a host overview number written as text.
  const auto radek = [](const char16_t* guid, const char16_t* prehled) {
    return sim::SimResult::Row({String(guid), String(prehled)});
  };
  // The procedure overrides both the command's GUID and the current overview: a view name gives
  // Create with the view's index even from host overview 59, and a number gives CreateTab with
  // that number even from a user overview.
  const Pripad pripady[] = {
      {"view of the plug-in from a host overview", radek(JinaAkce, u"hvw_GTabPrehledKapacitOdddeleni"), 59, u"",
       {"Create 1 {0D0C0B0A-0000-4000-8000-00000000A11C}"}},
      {"host overview number from a user overview", radek(JinaAkce, u"11"), UzivatelskyPrehled,
       u"hvw_GTabPrehledKapacitOdddeleni", {"CreateTab 11 {0D0C0B0A-0000-4000-8000-00000000A11C}"}},
      {"a GUID without braces gets them", radek(u"0D0C0B0A-0000-4000-8000-00000000A11C", u"59"), 11, u"",
       {"CreateTab 59 {0D0C0B0A-0000-4000-8000-00000000A11C}"}},
      {"an overview without actions", radek(JinaAkce, u"60"), 59, u"", {}},
      {"the view of an overview without actions", radek(JinaAkce, u"hvw_GTabPotZakTerminyHodiny"), 59, u"", {}},
      {"no row", sim::SimResult::Empty({u"GUID", u"Prehled"}), 59, u"", {}},
      {"a NULL GUID", sim::SimResult::Row({plat::Null(), String(u"59")}), 59, u"", {}},
  };
  for (const Pripad& p : pripady) {
    akce_.Spustene.clear();
    // Marks the procedure as present and gives this case's rows to its EXEC.
    ProceduraVrati(p.radky);
    host_->State.BrowseId = p.prehled;
    host_->State.BrowseSysName = p.jmenoSys;
    EXPECT_EQ(Spust(), u"") << p.popis;
    EXPECT_EQ(Spustene(), p.spustene) << p.popis;
  }
}

TEST_F(BehRozeslani, AViewThatNoOverviewDeclaresFailsAsANumber) {
  ProceduraVrati(sim::SimResult::Row({String(JinaAkce), String(u"hvw_Cizi")}));
  // A view name that no plug-in overview declares is read as an overview number, and the
  // conversion's error text becomes the call's result, with nothing run.
  EXPECT_EQ(Spust(), u"'hvw_Cizi' is not a valid integer value");
  EXPECT_TRUE(akce_.Spustene.empty());
}

TEST_F(BehRozeslani, NoCommandGuidMeansNothingToDo) {
  struct Pripad {
    const char* popis;
    sim::SimResult radky;
  };
  const Pripad pripady[] = {
      {"no row", sim::SimResult::Empty({u"GUID"})},
      {"NULL", sim::SimResult::Row({plat::Null()})},
  };
  for (const Pripad& p : pripady) {
    host_->Log.Clear();
    host_->Database.OnExact(DotazTabExtKom, p.radky);
    EXPECT_EQ(Spust(), u"") << p.popis;
    // An empty or NULL command GUID ends the call successfully before the procedure's existence is
    // even checked.
    EXPECT_FALSE(DotazNa(u"OBJECT_ID")) << p.popis;
  }
  EXPECT_TRUE(akce_.Spustene.empty());
}

// The command table's GUID is data; a text that is not one must not become
// part of a procedure name and reach EXEC.
TEST_F(BehRozeslani, ACommandGuidThatIsNoGuidFailsTheCallAndSendsNothing) {
  // The cases are text that could alter the SQL, a GUID one character short, a lone quote and an
  // empty text.
  for (const char16_t* poskozeny : {u"1;DROP TABLE x", u"6F9619FF-8B86-D011-B42D-00C04FC964F", u"'", u""}) {
    const String guid = u"{" + String(poskozeny) + u"}";
    host_->Log.Clear();
    host_->Database.OnExact(DotazTabExtKom, sim::SimResult::Row({String(poskozeny)}));
    const String text = Spust();
    if (String(poskozeny).empty()) {
      EXPECT_EQ(text, u"") << "an empty GUID means nothing to do";
    } else {
      // Each non-empty case is refused with a message that names the command ID and the value in
      // braces.
      EXPECT_EQ(text, u"Registrace příkazu ID 1234 v TabExtKom je poškozená: " + guid + u" není GUID.")
          << plat::ToUtf8(poskozeny);
    }
    // The TabExtKom query stays the last statement sent, so neither the existence check nor any
    // EXEC follows a bad GUID.
    EXPECT_EQ(Sql().back(), DotazTabExtKom) << plat::ToUtf8(poskozeny);
    // No statement is logged as executed either.
    EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ExecSql).empty()) << plat::ToUtf8(poskozeny);
  }
  EXPECT_TRUE(akce_.Spustene.empty());
}

TEST_F(BehRozeslani, ExceptionsOfTheActionReachTheHost) {
  struct Pripad {
    const char* popis;
    std::function<void()> vyjimka;
    String text;
  };
  // A plain exception whose text is a known message number shows that message, while an unknown
  // number or plain text stays as it is; a conversion error's number is translated too, but a
  // hardware fault keeps its text even when that text is a message number.
  const Pripad pripady[] = {
      {"a message number", [] { throw plat::Exception(u"5000061"); }, u"Je třeba spustit instalaci pluginu!"},
      {"a plain text", [] { throw plat::Exception(u"Akce selhala"); }, u"Akce selhala"},
      {"a number that is no message", [] { throw plat::Exception(u"5999999"); }, u"5999999"},
      {"a conversion error", [] { throw plat::EConvertError(u"5000060"); }, u"Neznámá akce!"},
      {"a hardware fault", [] { throw plat::EExternal(u"Access violation at address 00000000"); },
       u"Access violation at address 00000000"},
      {"a hardware fault keeps even a message number", [] { throw plat::EExternal(u"5000061"); }, u"5000061"},
  };
  for (const Pripad& p : pripady) {
    akce_.PriAkci = [&](const SpustenaAkce&) {
      // The action locks window updates before it throws, so the checks below show that the
      // dispatch releases the lock on the exception path too.
      plat::LockWindowUpdate(0x4711);
      p.vyjimka();
    };
    EXPECT_EQ(Spust(), p.text) << p.popis;
    EXPECT_EQ(plat::LockedWindow(), 0) << p.popis;
    // After the exception the registry holds no entry and the recorder's Zivych count is zero.
    EXPECT_EQ(SpravceTarvosu().Pocet(), 0) << p.popis;
    EXPECT_EQ(akce_.Zivych, 0) << p.popis;
  }
}

TEST_F(BehRozeslani, AFailingHostCallFailsTheCallWithTheHostsText) {
  host_->Database.OnExact(DotazTabExtKom, sim::SimAnswer::Fail(u"Invalid object name 'TabExtKom'."));
  // A failing host call becomes the call's result, with the host's text unchanged.
  EXPECT_EQ(Spust(), u"Invalid object name 'TabExtKom'.");
}

TEST_F(BehRozeslani, DispatchRoutinesReturnWhatTheActionReturns) {
  // The dispatch routines are called directly with a Tarvos wrapping the host's interface, without
  // going through a host call.
  const plg::Tarvos tarvos(Rozhrani(host_));
  // The returned text is whatever the action returned.
  EXPECT_EQ(SpustExtAkci(tarvos, 59, GuidAkce), u"vysledek " + String(GuidAkce));
  // Overview 60, declared without a class, and overview 61, not declared at all, both give an
  // empty text and run nothing.
  EXPECT_EQ(SpustExtAkci(tarvos, 60, GuidAkce), u"");
  EXPECT_EQ(SpustExtAkci(tarvos, 61, GuidAkce), u"");
  EXPECT_EQ(SpustAkciPrehledu(tarvos, bGTabPrehledKapacitOdddeleni, GuidAkce), u"vysledek " + String(GuidAkce));
  EXPECT_EQ(SpustAkciPrehledu(tarvos, bGTabPotZakTerminyHodiny, GuidAkce), u"");
  // Only the two declared runs are recorded, in call order.
  EXPECT_EQ(Spustene(), (Texty{"CreateTab 59 {6F9619FF-8B86-D011-B42D-00C04FC964FF}",
                               "Create 1 {6F9619FF-8B86-D011-B42D-00C04FC964FF}"}));
}

// A plug-in window lets the user call the plug-in again from another host
// instance; each call removes only its own entry from the registry.
TEST_F(BehRozeslani, NestedCallsKeepTheirOwnRegistryEntries) {
  // Runs once reusing the outer call's plug-in object and once with a fresh one; in both cases the
  // registry entries must stay apart.
  for (bool tentyzObjekt : {true, false}) {
    SCOPED_TRACE(tentyzObjekt ? "the same plug-in object" : "another plug-in object");
    akce_.Spustene.clear();
    const auto vnoreny = NovyHost();
    // The nested host is owned by the outer host and has its own instance number and overview 11.
    vnoreny->Owner = plat::ComPtr<ITarvos>(Rozhrani(host_));
    vnoreny->State.InstanceId = 2;
    vnoreny->State.BrowseId = 11;
    vnoreny->State.CommandId = Prikaz;
    sim::AnswerCallSetup(vnoreny->Database);
    vnoreny->Database.OnExact(DotazTabExtKom, sim::SimResult::Row({String(GuidZTabExtKom)}));
    vnoreny->Database.OnExact(ProceduraJeVDatabazi, sim::SimResult::Value(int32_t{0}));
    const auto druhyPlugin = tentyzObjekt ? plugin_ : NovyPlugin();

    // The marker's address stands in the outer entry as its actions, which the nested call must
    // leave in place.
    int znacka = 0;
    auto* akceVnejsi = reinterpret_cast<TplgAkcePrehleduBase*>(&znacka);
    akce_.PriAkci = [&](const SpustenaAkce& a) {
      // Only the outer action makes a nested call; the inner run, on vnoreny, returns at once,
      // which keeps the nesting one level deep.
      if (a.Tarvos != Rozhrani(host_)) return;
      SpravceTarvosu().NastavAkce(plg::Tarvos(Rozhrani(host_)), akceVnejsi);
      EXPECT_EQ(plugintest::Spust(druhyPlugin, vnoreny), u"");
      // After the nested call returns, one entry is left and it still holds the outer call's
      // actions, so the nested call removed only its own entry.
      EXPECT_EQ(SpravceTarvosu().Pocet(), 1);
      EXPECT_EQ(SpravceTarvosu().VratAkcePrehledu(plg::Tarvos(Rozhrani(host_))), akceVnejsi);
      // The nested host's owner is still reported as the outer host.
      EXPECT_EQ(SpravceTarvosu().VratVlastnika(plg::Tarvos(Rozhrani(vnoreny))).Get(), Rozhrani(host_));
    };
    EXPECT_EQ(Spust(), u"");
    EXPECT_EQ(Spustene(), (Texty{"CreateTab 59 {6F9619FF-8B86-D011-B42D-00C04FC964FF}",
                                 "CreateTab 11 {6F9619FF-8B86-D011-B42D-00C04FC964FF}"}));
    ASSERT_EQ(akce_.Spustene.size(), 2u);
    // The inner run sees two callers registered.
    EXPECT_EQ(akce_.Spustene[1].VolajicichBehemAkce, 2);
    // Once the outer call ends, no entry remains.
    EXPECT_EQ(SpravceTarvosu().Pocet(), 0);
    EXPECT_TRUE(vnoreny->Database.Unanswered().empty());
  }
}

class LadeniControlleru : public VolaniPluginu {
protected:
  void SetUp() override {
    VolaniPluginu::SetUp();
    // Command -8 looks up the editor controller for the host's current form.
    host_->State.CommandId = -8;
  }
};

TEST_F(LadeniControlleru, WithoutAControllerForTheFormTheHostShowsAnError) {
  host_->State.EditorFormId = u"frmZakazka";
  // A missing controller is reported through the host's error dialog; the call itself still
  // returns an empty text.
  EXPECT_EQ(Spust(), u"");
  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ShowError), std::vector<String>{u"{Ladit} - Controller nenalezen!"});
  EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::SetEditorController).empty());
}

TEST_F(LadeniControlleru, AControllerDeclaredForTheFormIsHandedToTheHost) {
  class Controller : public plat::ComObject<IUnknown> {};
  std::vector<ITarvos*> vytvoreno;
  // The factory records the interface of the Tarvos it receives and returns a new controller.
  const TplgEditorControllerBaseClass trida{[&](const plg::Tarvos& t) {
    vytvoreno.push_back(t.Get());
    return plat::ComPtr<IUnknown>(new Controller());
  }};
  DeclarationStore s = ProductionDeclarations();
  // A form that does not match is declared first, so the lookup has to pass over it.
  s.GplgEditorControllery.push_back({.FormIdent = u"frmJiny", .ControllerClass = &trida});
  s.GplgEditorControllery.push_back({.FormIdent = u"frmZakazka", .ControllerClass = &trida});
  InstallDeclarations(std::move(s));

  struct Pripad {
    const char16_t* formular;
    bool nalezen;
  };
  // The form identifiers are compared exactly.
  const Pripad pripady[] = {{u"frmZakazka", true}, {u"FRMZAKAZKA", false}, {u"", false}};
  for (const Pripad& p : pripady) {
    host_->Log.Clear();
    vytvoreno.clear();
    host_->State.EditorFormId = p.formular;
    EXPECT_EQ(Spust(), u"");
    EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::SetEditorController).size(), p.nalezen ? 1u : 0u);
    EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ShowError).size(), p.nalezen ? 0u : 1u);
    // The factory runs exactly once, with the calling host's interface, and only when the form
    // matches.
    EXPECT_EQ(vytvoreno, p.nalezen ? std::vector<ITarvos*>{Rozhrani(host_)} : std::vector<ITarvos*>{});
  }
}

}  // namespace
}  // namespace plg::plugintest
