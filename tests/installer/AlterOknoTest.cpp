// The review window: the tree it builds from the engine's lists, which
// scripts it runs (all, or those left checked after Alt+C), blank scripts,
// a failing script, and the unattended self-confirmation.
#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/VirtualKeys.h"
#include "src/installer/plgAlter.h"
#include "src/runtime/TichyRezim.h"
#include "tests/installer/InstalaceTestPodpora.h"
#include "tests/support/SadaIkon.h"

namespace plg::instalace {
namespace {

using plat::String;
using plat::TStringList;

// A change: its description and the script holder whose first line is the script.
void Zmena(TStringList& popisy, const char16_t* popis, const String& skript) {
  // The holder is a separate list whose only line is the script, attached as the object of the
  // description line, so the window can reach a change's script through its description.
  auto* drzak = new TStringList();
  drzak->Add(skript);
  popisy.AddObject(popis, drzak);
}

// Fixture data: one table GTabX with two items (the column Pocet and a trigger), a program list
// with a group entry, a procedure carrying two changes and a view entry, and six scripts to run.
// Every script gets an empty answer from the simulated database, so by default each ExecSql
// succeeds.
class AlterOkno : public InstalaceTest {
 protected:
  void SetUp() override {
    InstalaceTest::SetUp();
    // Exceptions that reach the application handler are collected here instead of escaping, so the
    // failing-script test can read the message the window raised.
    plat::Application().SetOnException([this](const plat::Exception& e) { chyby_.push_back(e.Message()); });
    auto* polozky = new TStringList(true);
    auto* sloupec = new TStringList(true);
    Zmena(*sloupec, u"Atribut tohoto názvu v tabulce chybí", u"ALTER TABLE GTabX ADD Pocet INT NULL");
    polozky->AddObject(u"Pocet", sloupec);
    auto* trigger = new TStringList(true);
    Zmena(*trigger, u"nový", u"CREATE TRIGGER et_GTabX ON GTabX FOR INSERT AS RETURN");
    // The "$TRIGGER$" prefix is a marker; the tree shows only "et_GTabX".
    polozky->AddObject(u"$TRIGGER$et_GTabX", trigger);
    tabulky_.AddObject(u"GTabX", polozky);
    auto* procedura = new TStringList(true);
    Zmena(*procedura, u"nová", u"CREATE PROCEDURE dbo.GEP_A AS RETURN");
    // Second change of the same procedure; its "$PRAVA$" prefix is dropped in the tree, which
    // shows "práva".
    Zmena(*procedura, u"$PRAVA$práva", u"GRANT ALL ON dbo.GEP_A TO PUBLIC");
    // Entries with a null object: the tree shows "Skupina" at level 1 and both DBO.GEP_A and hvw_X
    // at level 2 beneath it, with the $INFO$ and $VIEW$ markers removed.
    programy_.AddObject(u"Skupina$INFO$", nullptr);
    programy_.AddObject(u"DBO.GEP_A", procedura);
    programy_.AddObject(u"hvw_X$VIEW$", nullptr);
    for (const auto* skript : {u"ALTER TABLE GTabX ADD Pocet INT NULL", u"   ",
                               u"CREATE TRIGGER et_GTabX ON GTabX FOR INSERT AS RETURN", u"/* bez uzlu */",
                               u"CREATE PROCEDURE dbo.GEP_A AS RETURN", u"GRANT ALL ON dbo.GEP_A TO PUBLIC"}) {
      skripty_.Add(skript);
      host_->Database.OnExact(skript, sim::SimResult{});
    }
  }
  void TearDown() override {
    // Clears the window user, whose lambda captures this fixture, so no later window is handed to
    // it.
    plat::SetWindowUser(nullptr);
    InstalaceTest::TearDown();
  }

  // Shows the structure review with `kroky` as what the user does in it.
  bool Zobraz(std::function<void(plat::TCustomForm&)> kroky) {
    // Each form shown is handed to this lambda: first the tree is recorded, then kroky acts on it.
    // kroky is captured by value because the std::function parameter dies when Zobraz returns.
    plat::SetWindowUser([&, kroky](plat::TCustomForm& okno) {
      texty_.clear();
      // Nodes are recorded in GetNext order, parent before its children, each indented two spaces
      // per level. For example, "Pocet" at level 2 becomes "    Pocet".
      for (auto* u = plat::FindControl<plat::TTreeView>(okno, u"TreeView1").Items().GetFirstNode(); u; u = u->GetNext())
        texty_.push_back(String(u->Level() * 2, u' ') + u->Text());
      // With no kroky the window is only looked at, and the Cancel test shows that this counts as
      // not confirmed.
      if (kroky) kroky(okno);
    });
    // Returns what the review returns: true after a successful Provest, false on cancel or on a
    // failing script.
    return ZobrazZmenyStruktury(tarvos_, tabulky_, programy_, skripty_);
  }

  // Only the ExecSql events, in the order they were sent, so order and skipping can be checked.
  std::vector<String> Provedene() const { return host_->Log.Texts(sim::SimEventKind::ExecSql); }

  TStringList tabulky_{true};
  TStringList programy_{true};
  TStringList skripty_;
  std::vector<String> texty_;
  std::vector<String> chyby_;
};

void Provest(plat::TCustomForm& okno) { plat::Click(plat::FindControl<plat::TControl>(okno, u"ButtonProvest")); }

TEST_F(AlterOkno, TheTreeShowsTablesItemsAndProgramsWithoutTheirMarkers) {
  Zobraz(nullptr);
  // The markers "$TRIGGER$", "$INFO$", "$VIEW$" and "$PRAVA$" are gone from every text. Changes
  // sit one level below their item, and programs sit under the group node.
  const std::vector<String> ocekavane = {
      u"PlugLumbra121Tirmalunex", u"  GTabX", u"    Pocet", u"      Atribut tohoto názvu v tabulce chybí",
      u"    et_GTabX", u"      nový", u"  Skupina", u"    DBO.GEP_A", u"      nová", u"      práva", u"    hvw_X"};
  EXPECT_EQ(texty_, ocekavane);
}

TEST_F(AlterOkno, TheRootNodeAloneIsDrawnInBold) {
  Zobraz([](plat::TCustomForm& okno) {
    auto& strom = plat::FindControl<plat::TTreeView>(okno, u"TreeView1");
    // Only node 0 carries fsBold. Every other node must draw with exactly the tree's own font, and
    // `<< i` names the node that differs.
    EXPECT_EQ(strom.DrawItem(*strom.Items()[0]).Style & plat::fsBold, plat::fsBold);
    for (int i = 1; i < strom.Items().Count(); ++i) EXPECT_EQ(strom.DrawItem(*strom.Items()[i]), strom.Font()) << i;
  });
}

// It comes forward as it is created, and paints the database-change icon of
// the host's set left of its heading; without the set it paints nothing.
TEST_F(AlterOkno, TheWindowComesForwardAndPaintsTheDatabaseChangeIcon) {
  Zobraz([](plat::TCustomForm& okno) {
    EXPECT_EQ(plat::ForegroundWindow(), okno.Handle());
    okno.Paint();
    // Without a loaded icon set, (32,24), the centre of the 32×32 icon area at (16,8), has the
    // same colour as the corner, so nothing was painted there.
    EXPECT_EQ(okno.Canvas().Pixel(32, 24), okno.Canvas().Pixel(0, 0));
  });
  // The loaded set lives for the rest of the test, so the second window finds it.
  const testy::TNactenaSadaIkon sada;
  Zobraz([&](plat::TCustomForm& okno) {
    okno.Paint();
    EXPECT_TRUE(
        testy::JenObrazek(okno.Canvas(), sada.Ikony().ImageList32_32(), sada.Ikony().Idx().iiDBChange, 16, 8));
  });
}

TEST_F(AlterOkno, CancelRunsNothing) {
  // The window is closed without a button, so the result is false and not a single statement
  // reaches the database.
  EXPECT_FALSE(Zobraz(nullptr));
  EXPECT_TRUE(Provedene().empty());
}

TEST_F(AlterOkno, ProvestRunsEveryScriptInOrderAndSkipsBlankOnes) {
  // Five of the six scripts run in list order. The blank "   " is skipped, and skripty_ itself
  // keeps all six entries.
  EXPECT_TRUE(Zobraz(Provest));
  const std::vector<String> ocekavane = {
      u"ALTER TABLE GTabX ADD Pocet INT NULL", u"CREATE TRIGGER et_GTabX ON GTabX FOR INSERT AS RETURN",
      u"/* bez uzlu */", u"CREATE PROCEDURE dbo.GEP_A AS RETURN", u"GRANT ALL ON dbo.GEP_A TO PUBLIC"};
  EXPECT_EQ(Provedene(), ocekavane);
  EXPECT_EQ(skripty_.Count(), 6);
}

TEST_F(AlterOkno, AfterAltCAndCtrlDOnlyScriptsWithoutANodeRun) {
  EXPECT_TRUE(Zobraz([](plat::TCustomForm& okno) {
    plat::PressKey(okno, 'C', plat::ssAlt);
    plat::PressKey(okno, 'D', plat::ssCtrl);
    Provest(okno);
  }));
  EXPECT_EQ(Provedene(), std::vector<String>{u"/* bez uzlu */"});
}

TEST_F(AlterOkno, AClickOnTheStateImageLeavesOneChangeOut) {
  EXPECT_TRUE(Zobraz([](plat::TCustomForm& okno) {
    auto& strom = plat::FindControl<plat::TTreeView>(okno, u"TreeView1");
    plat::PressKey(okno, 'C', plat::ssAlt);
    // Index 3 counts the root (0), GTabX (1) and Pocet (2), which makes it the first change
    // description.
    plat::TTreeNode* zmena = strom.Items()[3];
    ASSERT_EQ(zmena->Text(), u"Atribut tohoto názvu v tabulce chybí");
    plat::ClickNode(strom, zmena, plat::htOnStateIcon);
    // Node 5 is "nový" under et_GTabX. A hit on its label must not toggle it, which is why the
    // trigger script still runs first.
    plat::ClickNode(strom, strom.Items()[5], plat::htOnLabel);  // a click beside the box changes nothing
    Provest(okno);
  }));
  // Four is the five non-blank scripts less the unchecked ALTER TABLE.
  ASSERT_EQ(Provedene().size(), 4u);
  EXPECT_EQ(Provedene().front(), u"CREATE TRIGGER et_GTabX ON GTabX FOR INSERT AS RETURN");
}

TEST_F(AlterOkno, WithoutAltCTheStateImageIsNoCheckBox) {
  EXPECT_TRUE(Zobraz([](plat::TCustomForm& okno) {
    auto& strom = plat::FindControl<plat::TTreeView>(okno, u"TreeView1");
    // The same state-icon click as in the previous test, but without Alt+C it changes nothing, so
    // all five non-blank scripts run.
    plat::ClickNode(strom, strom.Items()[3], plat::htOnStateIcon);
    Provest(okno);
  }));
  EXPECT_EQ(Provedene().size(), 5u);
}

TEST_F(AlterOkno, AFailingScriptStopsTheRunShowsTheHostsTextAndScriptAndIsNoSuccess) {
  // Registered after SetUp's empty answer for this same text. The expected log shows that the
  // trigger script gets this failure.
  host_->Database.OnExact(u"CREATE TRIGGER et_GTabX ON GTabX FOR INSERT AS RETURN",
                          sim::SimAnswer::Fail(u"Syntax error near TRIGGER"));
  bool stornoPovoleno = false;
  EXPECT_FALSE(Zobraz([&](plat::TCustomForm& okno) {
    Provest(okno);
    // Read while the window is still open: after the failure Storno stays usable and Provest is
    // disabled, and the review then returns false.
    stornoPovoleno = plat::FindControl<plat::TControl>(okno, u"ButtonStorno").Enabled();
    EXPECT_FALSE(plat::FindControl<plat::TControl>(okno, u"ButtonProvest").Enabled());
  }));
  EXPECT_TRUE(stornoPovoleno);
  const std::vector<String> zkousene = {u"ALTER TABLE GTabX ADD Pocet INT NULL",
                                        u"CREATE TRIGGER et_GTabX ON GTabX FOR INSERT AS RETURN"};
  // The failed script itself is logged, since it was sent, but the three scripts after it are not.
  EXPECT_EQ(Provedene(), zkousene) << "nothing after the failing script";
  ASSERT_EQ(chyby_.size(), 1u);
  // One message carries both the host's error text and the script that caused it.
  EXPECT_NE(chyby_[0].find(u"Syntax error near TRIGGER"), String::npos);
  EXPECT_NE(chyby_[0].find(u"CREATE TRIGGER et_GTabX"), String::npos);
}

TEST_F(AlterOkno, UnattendedItConfirmsItselfWithoutAUser) {
  // Unattended, with no window user set, the review confirms itself and runs the five non-blank
  // scripts.
  NastavTichouInstalaci(true);
  EXPECT_TRUE(ZobrazZmenyStruktury(tarvos_, tabulky_, programy_, skripty_));
  EXPECT_EQ(Provedene().size(), 5u);
}

TEST_F(AlterOkno, UnattendedAFailingScriptRaisesTheHostsText) {
  NastavTichouInstalaci(true);
  host_->Database.OnExact(u"CREATE PROCEDURE dbo.GEP_A AS RETURN", sim::SimAnswer::Fail(u"Permission denied"));
  try {
    ZobrazZmenyStruktury(tarvos_, tabulky_, programy_, skripty_);
    FAIL() << "no exception";
  } catch (const plat::Exception& e) {
    EXPECT_NE(e.Message().find(u"Permission denied"), String::npos);
  }
  EXPECT_EQ(Provedene().size(), 4u) << "the failing script is the last one tried";
  EXPECT_EQ(plat::Screen().FormCount(), 0);
}

TEST_F(AlterOkno, EntryHeadingsAndTheChangeScriptsLine) {
  std::vector<String> nadpisy;
  // Records the heading of every window shown and its node texts, without indentation, so the
  // three entry points can be told apart.
  plat::SetWindowUser([&](plat::TCustomForm& okno) {
    nadpisy.push_back(plat::FindControl<plat::TControl>(okno, u"Label1").Caption());
    texty_.clear();
    for (auto* u = plat::FindControl<plat::TTreeView>(okno, u"TreeView1").Items().GetFirstNode(); u; u = u->GetNext())
      texty_.push_back(u->Text());
  });
  TStringList zadne;
  // With no scripts to run, the tree still shows the root and the given text as a second node.
  ZobrazZmenoveSkripty(tarvos_, u"Update z verze A na verzi B.", zadne);
  EXPECT_EQ(texty_, (std::vector<String>{u"PlugLumbra121Tirmalunex", u"Update z verze A na verzi B."}));
  ZobrazChybejiciTabulky(tarvos_, tabulky_, zadne);
  ZobrazRegistrace(tarvos_, programy_, zadne);
  // The second heading joins two lines with "\r": the shared structure-change line, then the
  // missing-tables line.
  const std::vector<String> ocekavane = {u"Byla detekována změna struktury.",
                                         u"Byla detekována změna struktury.\rUvedené tabulky v databázi chybí.",
                                         u"Vytvoření a změna základních přehledů, akcí a vazeb."};
  EXPECT_EQ(nadpisy, ocekavane);
}

}  // namespace
}  // namespace plg::instalace
