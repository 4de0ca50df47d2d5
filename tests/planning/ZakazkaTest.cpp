// The commands of the orders overview: what they register, which window each
// opens for the current order, and how the overview is refreshed afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/definitions/plgBrowseDefs.h"
#include "src/planning/pdmTridy.h"
#include "src/planning/pfrEditacePlanSql.h"
#include "tests/planning/ZakazkaPodpora.h"

namespace plg::zakazky {
namespace {

using plat::Variant;

// The registration test expects each of these as both the action's list entry and its GUID field,
// and the run test picks a command by passing one of them to SpustAkci.
const String kGuidEditacePlanu = u"{2289694D-5230-4A61-82E0-7D23028F33D0}";
const String kGuidStromZakazek = u"{00B4F589-51DE-4A0E-B2D0-04FAE66F72C7}";

// Adds to the shared fixture a reset of the registration creator a test installs; it runs before
// the base TearDown resets the process state.
class ZakazkaTest : public ZakazkyTest {
protected:
  void TearDown() override {
    ResetTvurceRegistraceAkci();
    ZakazkyTest::TearDown();
  }

  // The module as the external action of the orders overview creates it.
  std::unique_ptr<TplgAkcePrehleduBase> Modul() {
    // The definition names TdmZakazkaTrida as its own class, and each call of Modul builds a new
    // module over the fixture's Tarvos.
    const TplgExtAkceDef definice{.BrowseID = 59, .DMAkceClass = &TdmZakazkaTrida};
    return TdmZakazkaTrida.CreateTab(tarvos_, definice);
  }
};

TEST_F(ZakazkaTest, RegistersItsTwoCommandsInOrder) {
  struct Akce {
    String nazevSys, nazev, guid, podmenu;
    bool verejna;
    int32_t hotKey;
    TKdyZapsatParametry kdy;
    String parametry;
    bool operator==(const Akce&) const = default;
  };
  std::vector<Akce> registrovane;
  String trida;
  // The installed creator takes the place of the registration: it records the class name and every
  // action in the list, and what it returns becomes the result of SpustAkci.
  NastavTvurceRegistraceAkci([&](const Tarvos&, const plat::TStringList& seznam, const String& jmenoTridy) {
    trida = jmenoTridy;
    for (int i = 0; i < seznam.Count(); ++i) {
      // Each list entry carries its action container as the attached object; the cast relies on
      // every entry having one.
      const auto& a = *static_cast<const TplgAkctionContainer*>(seznam.Objects(i));
      EXPECT_EQ(seznam[i], a.GUID);
      registrovane.push_back({a.NazevSys, a.Nazev, a.GUID, a.NazevPodmenu, a.Verejna, a.HotKey,
                              a.KdyZapsatParametry, a.Parametry});
    }
    return String(u"registrace");
  });

  EXPECT_EQ(Modul()->SpustAkci(GUIDRegistraceAkci), u"registrace");
  EXPECT_EQ(trida, u"TdmZakazka");
  // The vector comparison also checks order, so the two commands swapped would fail; only the plan
  // editor sits in a submenu.
  EXPECT_EQ(registrovane, (std::vector<Akce>{
                              {u"ActionEditacePlanu", u"Editace plánu", kGuidEditacePlanu, u"Plán kapacit", true, 0,
                               kzpNikdy, u""},
                              {u"ActionStromZakazek", u"Strom zakázek", kGuidStromZakazek, u"", true, 0, kzpNikdy,
                               u""},
                          }));
}

TEST_F(ZakazkaTest, EachCommandOpensItsWindowForTheCurrentOrderAndRefreshesTheOverview) {
  const struct {
    const char* nazev;
    // A reference to one of the file-level GUID constants.
    const String& guid;
    Variant aktualni;
    std::vector<std::string> okna;
    // The plan command refreshes with "keep position" even when no window opens; the tree
    // refreshes with an empty text only after its window, and otherwise not at all.
    std::vector<String> obnoveni;  // "keep position" when the overview keeps its row
  } pripady[] = {
      {"plan of the current order", kGuidEditacePlanu, Variant(12), {"Plán potenciální zakázky"},
       {u"keep position"}},
      {"plan without a current row", kGuidEditacePlanu, plat::Null(), {}, {u"keep position"}},
      {"plan with an empty current row", kGuidEditacePlanu, plat::Unassigned(), {}, {u"keep position"}},
      {"tree of the current order", kGuidStromZakazek, Variant(12), {"Strom zakázek"}, {u""}},
      {"tree without a current row", kGuidStromZakazek, plat::Null(), {}, {}},
      {"tree with an empty current row", kGuidStromZakazek, plat::Unassigned(), {}, {}},
      {"tree of row 0", kGuidStromZakazek, Variant(0), {}, {}},
  };
  // Answers are registered once, for order 12 only; the pattern matches the start of the tree
  // query up to its carriage return.
  host_->Database.OnExact(DotazTerminuZakazky(12), sim::SimResult{});
  host_->Database.OnExact(DotazPlanuZakazky(12), sim::SimResult{});
  host_->Database.OnPattern("^exec GEP_GenerujStromZak 12, 0, 1\r", sim::SimResult{});
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    okna_.clear();
    host_->Log.Clear();
    // Null, Unassigned and 0 each give a current row without an order, and for each of them the
    // case expects no window.
    host_->State.CurrentId = p.aktualni;

    EXPECT_EQ(Modul()->SpustAkci(p.guid), u"");
    EXPECT_EQ(okna_, p.okna);
    EXPECT_EQ(Udalosti(sim::SimEventKind::RefreshBrowse), p.obnoveni);
    // With no window opened, the only SQL the host should see is the settings query answered in
    // SetUp.
    if (p.okna.empty()) {
      for (const String& sql : Udalosti(sim::SimEventKind::OpenSql))
        EXPECT_EQ(sql, u"SELECT * FROM TabHGlob") << "nothing of the order is read without one";
    }
  }
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

}  // namespace
}  // namespace plg::zakazky
