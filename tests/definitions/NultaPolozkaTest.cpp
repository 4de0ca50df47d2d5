// Every declaration array of the plug-in keeps an empty "none" entry 0, so
// that index 0 means "no declaration" wherever an index is stored and the
// walkers, which start at 1, never take it for a declaration.
#include <gtest/gtest.h>

#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/planning/plgProductionDeclarations.h"

namespace plg {
namespace {

// The version before any change script: the base from which scripts would count.
constexpr int64_t kVerzeBezZmen = 0x010020050210;

class NultaPolozka : public ::testing::Test {
protected:
  void SetUp() override {
    NastavZdrojDeklaraci(ProductionDeclarations);
    ResetDeclarations();
  }
  void TearDown() override { ResetDeclarations(); }

  static const DeclarationStore& D() { return Declarations(); }
};

TEST_F(NultaPolozka, EveryArrayStartsWithItsEmptyEntry) {
  ASSERT_FALSE(D().GplgTabulky.empty());
  EXPECT_EQ(D().GplgTabulky[0], nullptr);
  EXPECT_EQ(VratTabulku(0), nullptr);
  EXPECT_EQ(VratJmenoSysTabulky(0), u"");

  const TplgVychoziNastaveniBrowse& prehled = D().GplgBrowse.at(0);
  EXPECT_EQ(prehled.SelfIdent, bZadny);
  EXPECT_EQ(prehled.HlavniTabulka, tZadna);
  EXPECT_TRUE(prehled.JmenoView.empty() && prehled.DefiniceView.empty());
  EXPECT_EQ(prehled.DMAkceClass, nullptr);

  EXPECT_EQ(D().GplgSoudky.at(0).SelfIdent, sdNeniVidet);
  EXPECT_EQ(D().GplgEditorControllery.at(0).ControllerClass, nullptr);
  EXPECT_TRUE(D().GplgEditorControllery.at(0).FormIdent.empty());

  ASSERT_NE(VratExtAkci(0), nullptr);
  EXPECT_EQ(VratExtAkci(0)->BrowseID, 0);
  EXPECT_EQ(VratExtAkci(0)->DMAkceClass, nullptr);
  ASSERT_NE(VratExtAtribut(0), nullptr);
  EXPECT_TRUE(VratExtAtribut(0)->JmenoTabulky.empty() && VratExtAtribut(0)->JmenoSys.empty());
  ASSERT_NE(VratExtTrigger(0), nullptr);
  EXPECT_TRUE(VratExtTrigger(0)->JmenoTabulky.empty() && VratExtTrigger(0)->TriggerSkript.empty());
  ASSERT_NE(VratUlozenouProceduru(0), nullptr);
  EXPECT_TRUE(VratUlozenouProceduru(0)->Text.empty());
  ASSERT_NE(VratUzivatelskouFunkci(0), nullptr);
  EXPECT_TRUE(VratUzivatelskouFunkci(0)->Text.empty());
  ASSERT_NE(VratVazbu(0), nullptr);
  EXPECT_TRUE(VratVazbu(0)->GUIDVazby.empty() && VratVazbu(0)->Join.empty());

  // The change scripts' entry 0 carries no script, only the base version.
  ASSERT_NE(VratZmenovySkript(0), nullptr);
  EXPECT_EQ(VratZmenovySkript(0)->PlatiOd, kVerzeBezZmen);
  EXPECT_TRUE(VratZmenovySkript(0)->Skript.empty());
}

// The empty entry is the only one that may be empty: every declaration after
// it names what it declares.
TEST_F(NultaPolozka, NoDeclarationAfterItIsEmpty) {
  for (int i = 1; const TplgTabulkaDef* t = VratTabulku(i); ++i) EXPECT_FALSE(t->JmenoSys.empty()) << i;
  for (std::size_t i = 1; i < D().GplgBrowse.size(); ++i) EXPECT_NE(D().GplgBrowse[i].SelfIdent, bZadny) << i;
  for (int i = 1; const TplgExtAkceDef* a = VratExtAkci(i); ++i) EXPECT_NE(a->BrowseID, 0) << i;
  for (int i = 1; const TplgExterniAtribut* a = VratExtAtribut(i); ++i) EXPECT_FALSE(a->JmenoSys.empty()) << i;
  for (int i = 1; const TplgExterniTrigger* t = VratExtTrigger(i); ++i) EXPECT_FALSE(t->TriggerSkript.empty()) << i;
  for (int i = 1; const TplgUlozenaProcedura* p = VratUlozenouProceduru(i); ++i) EXPECT_FALSE(p->Text.empty()) << i;
  for (int i = 1; const TplgUzivatelskaFunkce* f = VratUzivatelskouFunkci(i); ++i)
    EXPECT_FALSE(f->Text.empty()) << i;
  for (int i = 1; const TplgVztahDef* v = VratVazbu(i); ++i) EXPECT_FALSE(v->GUIDVazby.empty()) << i;
  for (int i = 1; const TplgZmenovySkript* s = VratZmenovySkript(i); ++i) EXPECT_FALSE(s->Skript.empty()) << i;
}

}  // namespace
}  // namespace plg
