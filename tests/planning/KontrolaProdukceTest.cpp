// The compiled-in declarations pass every check that the plug-in runs on
// itself: the full self-check and the first call's completion with its
// column checks, and the validators the installer applies to what it derives
// from them. A fault would stop the plug-in at its first host call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/CallAnswers.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/win/MessageBox.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/runtime/plgHlasky.h"
#include "src/definitions/plgKontrola.h"
#include "src/definitions/plgKontrolaDefinic.h"
#include "src/definitions/plgKontrolaInstalace.h"
#include "src/definitions/plgLookups.h"
#include "src/runtime/PluginStop.h"
#include "src/plugin/ResetProcesu.h"
#include "src/plugin/plgInicializace.h"
#include "tests/planning/TSqlRozbor.h"

namespace plg {
namespace {

class KontrolaProdukce : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStavuProcesu();
    plat::SetMessageBoxAnswerer([this](const plat::MessageBoxRequest& r) {
      okna_.push_back(plat::ToUtf8(r.Text));
      return plat::IDOK;
    });
  }
  void TearDown() override { ResetStavuProcesu(); }

  // Runs a check; a fault shows up as its message box.
  void Over(const std::function<void()>& kontrola) {
    okna_.clear();
    try {
      kontrola();
    } catch (const EChybaDefinice&) {
    }
    EXPECT_EQ(okna_, std::vector<std::string>());
    EXPECT_FALSE(JePluginZastaven());
  }

  std::vector<std::string> okna_;
};

TEST_F(KontrolaProdukce, FirstCallCompletesTheDeclarationsWithoutAFault) {
  plat::ComPtr<sim::SimHost> host(new sim::SimHost());
  sim::AnswerCallSetup(host->Database);
  Over([&] { InicializaceVolani(Tarvos(host.Get())); });
  // The completed set passes the full check again.
  Over([] { KontrolujDefinice(GplgHlasky); });

  // The templates have filled in their columns and the defaults are settled.
  for (int i = 1; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
    SCOPED_TRACE(plat::ToUtf8(t->JmenoSys));
    ASSERT_FALSE(t->Atributy.empty());
    const TplgAtributTabulky& id = t->Atributy.front();
    EXPECT_EQ(id.JmenoSys, u"ID");
    EXPECT_EQ(id.Typ, taIdentity);
    EXPECT_EQ(id.PK_UQ, puPrimaryKey);
    EXPECT_EQ(id.JmenoVerejne, u"Systémové číslo");
    for (const TplgAtributTabulky& a : t->Atributy) {
      EXPECT_EQ(a.UTyp, plg_utaZadny) << plat::ToUtf8(a.JmenoSys);
      EXPECT_NE(a.NULL_, nNic) << plat::ToUtf8(a.JmenoSys);
      EXPECT_NE(a.Verejny, vDefault) << plat::ToUtf8(a.JmenoSys);
    }
  }
  const TplgAtributTabulky* autor = NajdiAtribut(tGTabUlohyPerZdrLog, u"Autor");
  ASSERT_NE(autor, nullptr);
  EXPECT_EQ(autor->ServerDEFAULT, u"SUSER_SNAME()");
  EXPECT_EQ(autor->JmenoVerejne, u"Autor");
  EXPECT_EQ(autor->SirkaSloupce, 15);
  EXPECT_EQ(NajdiAtribut(tGTabPrehledKapacitOdddeleni, u"kapacita")->NULL_, nNOTNULL);
}

// The names as the installer reads them out of the texts: upper-cased, with
// the owner put in front where a text names none.
plat::String JmenoProInstalator(const plat::String& text) {
  const std::string jmeno = sqltest::CtiHlavicku(sqltest::Tokeny(plat::ToUtf8(text))).jmeno;
  const std::string velke = sqltest::Velkymi(jmeno);
  return plat::FromUtf8(velke.starts_with("DBO.") ? velke : "DBO." + velke);
}

TEST_F(KontrolaProdukce, InstallerValidatorsAcceptTheDeclarations) {
  for (int i = 1; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
    Over([t] {
      KontrolujDefaultyVConstraints(*t);
      bool clusteredUz = false;
      for (const TplgConstraintTabulky& c : t->Constraints) {
        KontrolujConstraintTabulky(*t, c, clusteredUz);
        KontrolujNazevConstraintu(*t, c);
      }
    });
  }
  for (int i = 1; const TplgUlozenaProcedura* p = VratUlozenouProceduru(i); ++i)
    Over([p] { KontrolujNazevProcedury(JmenoProInstalator(p->Text)); });
  for (int i = 1; const TplgUzivatelskaFunkce* f = VratUzivatelskouFunkci(i); ++i)
    Over([f] { KontrolujNazevFunkce(JmenoProInstalator(f->Text)); });
}

}  // namespace
}  // namespace plg
