// The order tree: the whole tree around the order it is opened from, as the
// host's procedure returns it level by level, and the host's order window
// opened from it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/TreeList.h"
#include "platform/ui/UserActions.h"
#include "src/planning/pfrStromZak.h"
#include "src/controls/TreeListTv.h"
#include "tests/planning/ZakazkaPodpora.h"

namespace plg::zakazky {
namespace {

using plat::Variant;

// The exact text the window is expected to send for an order. OnExact answers only a query that
// matches it character for character, so a change in spacing, in the carriage return or in the
// trailing comment line makes the query go unanswered.
String DotazStromu(int32_t id) {
  return plat::Format(u"exec GEP_GenerujStromZak %d, 0, 1\r"
                      u" --sz.IDNadrizenaZakazka, sz.IDZakazka, sz.uroven, z.CisloZakazky, zNad.Nazev ",
                      {id});
}

// A row of the procedure: superior order, order, level, number and name.
std::vector<Variant> Radek(Variant nadrizena, int32_t id, int32_t uroven, Variant cislo, Variant nazev) {
  return {nadrizena, Variant(id), Variant(uroven), cislo, nazev};
}

// Puts the column names in the same order that Radek fills its values. An empty list still gives
// these columns, but no rows.
sim::SimResult Strom(std::vector<std::vector<Variant>> radky) {
  return sim::SimResult{{u"IDNadrizenaZakazka", u"IDZakazka", u"uroven", u"CisloZakazky", u"Nazev"}, std::move(radky)};
}

// The root Z-100 with two sub-orders, each with one of its own.
sim::SimResult TriUrovne() {
  // Row 14 comes after row 12, yet the expected lines put Z-111 under Z-110, so the window places
  // each node under its superior rather than in row order. The NULL name of Z-111 shows as empty
  // text, which leaves two spaces in "Z-111  #14".
  return Strom({Radek(plat::Null(), 10, 0, Variant(u"Z-100"), Variant(u"Linka")),
                Radek(Variant(10), 11, 1, Variant(u"Z-110"), Variant(u"Dopravník")),
                Radek(Variant(10), 12, 1, Variant(u"Z-120"), Variant(u"Robot")),
                Radek(Variant(11), 14, 2, Variant(u"Z-111"), plat::Null()),
                Radek(Variant(12), 13, 2, Variant(u"Z-121"), Variant(u"Chapadlo"))});
}

// The tree as the user sees it: one line per node, indented by level, with
// its number, name and hidden ID, and its state.
std::vector<std::string> Uzly(const TfrStromZak& okno) {
  std::vector<std::string> radky;
  // GetNext visits each node before its children, as the expected lines show: Z-100, Z-110, Z-111,
  // Z-120, Z-121.
  for (const plat::TTreeListNode* uzel = okno.tlStrom->GetFirstNode(); uzel != nullptr; uzel = uzel->GetNext()) {
    // Indents two spaces per level, with the root at level 0, so Z-111 at level 2 gets four
    // spaces. Texts are read by each column's Index, so the lines do not depend on the order of
    // the columns.
    std::string radek = std::string(2 * uzel->Level(), ' ') + plat::ToUtf8(uzel->Texts(okno.tl_CisZak->Index())) +
                        " " + plat::ToUtf8(uzel->Texts(okno.tl_Nazev->Index())) + " #" +
                        plat::ToUtf8(uzel->Texts(okno.tl_ID->Index()));
    // A leaf gets no expansion word, so a lone order shows only "focused selected".
    if (uzel->HasChildren()) radek += uzel->Expanded() ? " expanded" : " collapsed";
    if (uzel->Focused()) radek += " focused";
    if (uzel->Selected()) radek += " selected";
    radky.push_back(radek);
  }
  return radky;
}

// Uses host_, tarvos_, okna_, Uzivatel and Udalosti from ZakazkyTest for every window it opens.
class StromZakTest : public ZakazkyTest {
protected:
  // Opens the tree of the order; the lines of the tree as the window showed it.
  std::vector<std::string> Otevri(int32_t id, const std::function<void(TfrStromZak&)>& akce = nullptr) {
    std::vector<std::string> uzly;
    // The lines are read inside the callback, while the form is shown, and akce then acts on that
    // same form.
    Uzivatel([&](plat::TCustomForm& f) {
      auto& okno = dynamic_cast<TfrStromZak&>(f);
      uzly = Uzly(okno);
      if (akce) akce(okno);
    });
    EXPECT_FALSE(TfrStromZak::go(tarvos_, id)) << "the window has no OK";
    // Each call expects exactly one window title, so a test that opens the window more than once
    // must clear okna_ between openings.
    EXPECT_EQ(okna_, std::vector<std::string>{"Strom zakázek"});
    // These lines were taken before akce ran, so a click made in akce does not change them.
    return uzly;
  }
};

TEST_F(StromZakTest, ShowsTheWholeTreeFromItsRootWithTheInvokingOrderFocused) {
  // The window is opened from order 12, but the tree is expected to start at root 10. Every node
  // with children is expanded, and only 12 is focused and selected.
  host_->Database.OnExact(DotazStromu(12), TriUrovne());
  EXPECT_EQ(Otevri(12), (std::vector<std::string>{
                            "Z-100 Linka #10 expanded",
                            "  Z-110 Dopravník #11 expanded",
                            "    Z-111  #14",
                            "  Z-120 Robot #12 expanded focused selected",
                            "    Z-121 Chapadlo #13",
                        }));
  // The TabHGlob query must come before the tree query, and no other SQL may be opened.
  EXPECT_EQ(Udalosti(sim::SimEventKind::OpenSql), (std::vector<String>{u"SELECT * FROM TabHGlob", DotazStromu(12)}));
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

TEST_F(StromZakTest, TreeShapes) {
  const struct {
    const char* nazev;
    sim::SimResult radky;
    int32_t otevrena;
    std::vector<std::string> uzly;
  } pripady[] = {
      {"an order without superior or subordinate orders",
       Strom({Radek(plat::Null(), 7, 0, Variant(u"Z-7"), Variant(u"Samostatná"))}),
       7,
       {"Z-7 Samostatná #7 focused selected"}},
      {"the root opened itself", TriUrovne(), 10,
       {"Z-100 Linka #10 expanded focused selected", "  Z-110 Dopravník #11 expanded", "    Z-111  #14",
        "  Z-120 Robot #12 expanded", "    Z-121 Chapadlo #13"}},
      {"a leaf deep down", TriUrovne(), 14,
       {"Z-100 Linka #10 expanded", "  Z-110 Dopravník #11 expanded", "    Z-111  #14 focused selected",
        "  Z-120 Robot #12 expanded", "    Z-121 Chapadlo #13"}},
      {"an order too far below its root: the procedure finds no root", Strom({}), 99, {}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    // Cleared for each case, because Otevri expects exactly one title per opening.
    okna_.clear();
    // Each case registers its own answer. Two cases share TriUrovne but open different IDs, so
    // their queries differ.
    host_->Database.OnExact(DotazStromu(p.otevrena), p.radky);
    EXPECT_EQ(Otevri(p.otevrena), p.uzly);
  }
  // An empty answer is not an error: even the case with no root shows nothing.
  EXPECT_TRUE(Udalosti(sim::SimEventKind::ShowError).empty());
}

TEST_F(StromZakTest, WindowOffersTheColumnsAndTheDetailButton) {
  host_->Database.OnExact(DotazStromu(7), Strom({Radek(plat::Null(), 7, 0, Variant(u"Z-7"), Variant(u"A"))}));
  Otevri(7, [](TfrStromZak& okno) {
    EXPECT_EQ(okno.Caption(), u"Strom zakázek");
    // Only the system menu is offered, with no minimize or maximize.
    EXPECT_EQ(okno.BorderIcons(), plat::biSystemMenu);
    EXPECT_EQ(okno.Constraints(), (plat::TSizeConstraints{.MinWidth = 310, .MinHeight = 200, .MaxWidth = 550,
                                                          .MaxHeight = 800}));
    const struct {
      const char16_t* jmeno;
      const char16_t* titulek;
      bool viditelny;
    } sloupce[] = {{u"tl_CisZak", u"Č. zakázky", true}, {u"tl_Nazev", u"Název", true}, {u"tl_ID", u"ID", false}};
    // ASSERT stops the callback before Columns(i) is indexed past the real count.
    ASSERT_EQ(okno.tlStrom->ColumnCount(), 3);
    for (int i = 0; i < 3; ++i) {
      const plat::TTreeListColumn& sloupec = *okno.tlStrom->Columns(i);
      EXPECT_EQ(sloupec.Name(), sloupce[i].jmeno);
      EXPECT_EQ(sloupec.Caption(), sloupce[i].titulek);
      EXPECT_EQ(sloupec.Visible(), sloupce[i].viditelny);
    }
    EXPECT_EQ(plat::FindControl<plat::TButton>(okno, u"btnDetail").Caption(), u"&Detail") << "with its accelerator";
    // Keyboard focus starts in the tree.
    EXPECT_EQ(okno.ActiveControl(), okno.tlStrom);
  });
}

TEST_F(StromZakTest, DetailAndDoubleClickOpenTheHostsOrderWindowForTheSelectedOrder) {
  const struct {
    const char* nazev;
    int32_t otevrena;
    std::function<void(TfrStromZak&)> akce;
    std::vector<String> editace;
  } pripady[] = {
      {"Detail on the invoking order", 12,
       [](TfrStromZak& okno) { plat::Click(*okno.btnDetail); },
       {u"59: TabZakazka.ID=12"}},
      {"Detail after another order was chosen", 12,
       [](TfrStromZak& okno) {
         // AbsoluteItems counts the visible lines from 0 in display order: 0 is Z-100, 1 is Z-110
         // and 2 is Z-111, which has ID 14.
         plat::ClickCell(*okno.tlStrom, okno.tlStrom->AbsoluteItems(2));
         plat::Click(*okno.btnDetail);
       },
       {u"59: TabZakazka.ID=14"}},
      {"a double click on an order", 12,
       [](TfrStromZak& okno) { plat::DoubleClickCell(*okno.tlStrom, okno.tlStrom->GetFirstNode()); },
       {u"59: TabZakazka.ID=10"}},
      {"Detail in an empty tree", 99, [](TfrStromZak& okno) { plat::Click(*okno.btnDetail); }, {}},
  };
  // Registered once, before the loop, because every case opens either 12 or 99.
  host_->Database.OnExact(DotazStromu(12), TriUrovne());
  host_->Database.OnExact(DotazStromu(99), Strom({}));
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    okna_.clear();
    // Clearing the log keeps the edits from an earlier case out of this case's EditRecord events.
    host_->Log.Clear();
    Otevri(p.otevrena, p.akce);
    EXPECT_EQ(Udalosti(sim::SimEventKind::EditRecord), p.editace);
  }
}

TEST_F(StromZakTest, ATreeTooDeepOpensEmptyAfterTheHostsErrorIsShown) {
  // The tree query fails, so the host's message is the only error shown.
  host_->Database.OnExact(DotazStromu(12), sim::SimAnswer::Fail(u"Překročena maximální úroveň 15"));
  // Detail is clicked in the window that opened empty after the error, and it must not open any
  // order.
  EXPECT_EQ(Otevri(12, [](TfrStromZak& okno) { plat::Click(*okno.btnDetail); }), std::vector<std::string>{});
  EXPECT_EQ(Udalosti(sim::SimEventKind::ShowError), std::vector<String>{u"Překročena maximální úroveň 15"});
  EXPECT_TRUE(Udalosti(sim::SimEventKind::EditRecord).empty());
}

}  // namespace
}  // namespace plg::zakazky
