// The maker's window base at creation, showing, confirmation and destruction:
// the host interface and code settings, and the binder's calls at the right
// moments.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/UserActions.h"
#include "platform/win/VirtualKeys.h"
#include "src/runtime/THGlob.h"
#include "src/controls/DBEditTV.h"
#include "tests/binding/ZaznamovaVazba.h"
#include "tests/ui/PredekPodpora.h"

namespace plg::testy {
namespace {

using Zaznam = std::vector<std::string>;

class PredekLumbraTest : public PredekTest {
protected:
  // A window whose creation registers a code-list binding A and a numeric
  // binding N, and whose texts are logged.
  plat::TOwned<TOknoPredka> OknoSVazbami(TNavrhOkna navrh = {}) {
    navrh.PoVytvoreni = [this](TOknoPredka& okno) {
      zaznam_.push_back("FormCreate");
      EXPECT_EQ(okno.Host(), tarvos_);
      ASSERT_NE(okno.Napoj(), nullptr);
      EXPECT_EQ(okno.Napoj()->VratTarvos(), tarvos_);
      EXPECT_EQ(okno.Napoj()->VratFormular(), &okno);
      a_ = &static_cast<TZaznamovaVazba&>(okno.Napoj()->Add(std::make_unique<TZaznamovaVazba>(zaznam_, "A")));
      okno.Napoj()->Add(std::make_unique<TZaznamovaVazba>(zaznam_, "N", false));
    };
    navrh.PriOznamech = [this, vlastni = navrh.PriOznamech](TOknoPredka& okno) {
      zaznam_.push_back("NastaveniCtiOznamu");
      if (vlastni) vlastni(okno);
    };
    return plat::CreateForm<TOknoPredka>(tarvos_, std::move(navrh));
  }

  TZaznamovaVazba* a_ = nullptr;
};

TEST_F(PredekLumbraTest, TheHostsCodeSettingsAreLoadedWhenTheWindowIsCreated) {
  auto okno = plat::CreateForm<TOknoPredka>(tarvos_, TNavrhOkna{});
  EXPECT_TRUE(HGlob().Nacteno());
  EXPECT_EQ(HGlob().DelkaRegCislaZbozi, 5);
  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::OpenSql), std::vector<plat::String>{kDotazHGlob});
}

TEST_F(PredekLumbraTest, AHostFailureWhileLoadingTheSettingsReachesTheCreator) {
  host_->Database.OnExact(kDotazHGlob, sim::SimAnswer::Fail(u"Invalid object name 'TabHGlob'."));
  EXPECT_THROW(plat::CreateForm<TOknoPredka>(tarvos_, TNavrhOkna{}), plat::Exception);
}

// A window designed at another font carries stale heights; the plug-in's
// edits that size themselves fit the present font again.
TEST_F(PredekLumbraTest, TheAutomaticHeightsOfThePluginsEditsAreFittedWhenTheWindowIsBuilt) {
  TComboEditTV* combo = nullptr;
  TDateEditTV* datum = nullptr;
  TComboEditTV* pevna = nullptr;
  TComboEditTV* vzor = nullptr;
  TNavrhOkna navrh;
  navrh.Navrh = [&](TOknoPredka& o) {
    vzor = o.Pridej<TComboEditTV>(u"Vzor");
    combo = o.Pridej<TComboEditTV>(u"ComboEdit");
    datum = o.Pridej<TDateEditTV>(u"DateEdit");
    pevna = o.Pridej<TComboEditTV>(u"Pevna");
    pevna->SetAutoSize(false);
    combo->SetHeight(50);
    datum->SetHeight(50);
    pevna->SetHeight(50);
  };
  auto okno = plat::CreateForm<TOknoPredka>(tarvos_, navrh);
  ASSERT_NE(vzor->Height(), 50);
  EXPECT_EQ(combo->Height(), vzor->Height());
  EXPECT_EQ(datum->Height(), vzor->Height());
  EXPECT_EQ(pevna->Height(), 50);
}

// The code-list binding reloads without notification and refills unfiltered;
// the numeric one reloads as well, at every showing, after the texts are set.
TEST_F(PredekLumbraTest, TheBinderIsMadeAtCreationRefreshedAtEachShowingAndFreedWithTheWindow) {
  auto okno = OknoSVazbami();
  EXPECT_EQ(zaznam_, Zaznam{"FormCreate"});

  const Zaznam zobrazeni{"NastaveniCtiOznamu", "A.update(0)", "A.napln(0)", "N.update(0)", "N.napln(0)"};
  zaznam_.clear();
  okno->ShowModal();
  EXPECT_EQ(zaznam_, zobrazeni);
  zaznam_.clear();
  okno->ShowModal();
  EXPECT_EQ(zaznam_, zobrazeni);

  zaznam_.clear();
  okno.reset();
  EXPECT_THAT(zaznam_, ::testing::UnorderedElementsAre("A.free", "N.free"));
}

// OK's handler validates: the button takes the focus first (Enter clicks the
// default button without moving the focus, so the edit would stay unfinished),
// a refusal keeps the window open with the notice shown once, an acceptance
// lets the button's modal result close it.
TEST_F(PredekLumbraTest, ValidationKeepsTheWindowOpenWhileTheBinderRefuses) {
  plat::TEdit* kod = nullptr;
  plat::TButton* ok = nullptr;
  TNavrhOkna navrh;
  navrh.Navrh = [&](TOknoPredka& o) {
    kod = o.Pridej<plat::TEdit>(u"EditKod");
    ok = o.Pridej<plat::TButton>(u"ButtonOK");
    ok->SetModalResult(plat::mrOk);
    ok->SetDefault(true);
    ok->OnClick = [&o, &ok](plat::TObject*) { o.Validace(ok); };
  };
  auto okno = OknoSVazbami(navrh);
  a_->Platna = false;
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::Focus(*kod);
    plat::PressKey(f, plat::VK_RETURN);
    EXPECT_EQ(f.ModalResult(), plat::mrNone);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.ActiveControl(), ok);
    EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ShowMessage),
              std::vector<plat::String>{u"Údaje nejsou korektně zadány."});
    a_->Platna = true;
    plat::PressKey(f, plat::VK_RETURN);
  });
  EXPECT_EQ(okno->ShowModal(), plat::mrOk);
  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ShowMessage).size(), 1u);
}

TEST_F(PredekLumbraTest, ValidationWithoutAButtonOnlyAsksTheBinder) {
  auto okno = OknoSVazbami();
  okno->SetModalResult(plat::mrOk);
  zaznam_.clear();
  EXPECT_TRUE(okno->Validace(nullptr));
  EXPECT_EQ(zaznam_, (Zaznam{"A.dataOK", "N.dataOK"}));
  EXPECT_EQ(okno->ModalResult(), plat::mrOk);
}

// The letters are given last at each showing, so texts that the window or the
// binder set then take part, and the letters of the previous showing are
// forgotten.
TEST_F(PredekLumbraTest, AcceleratorsFollowTheTextsOfEachShowing) {
  plat::TLabel* cena = nullptr;
  plat::TLabel* cil = nullptr;
  TNavrhOkna navrh;
  navrh.Navrh = [&](TOknoPredka& o) {
    auto* edit = o.Pridej<plat::TEdit>(u"EditCena");
    cena = o.Pridej<plat::TLabel>(u"LabelCena");
    cena->SetFocusControl(edit);
    cil = o.Pridej<plat::TLabel>(u"LabelCil");
    cil->SetFocusControl(edit);
  };
  navrh.PriOznamech = [&](TOknoPredka&) { cena->SetCaption(u"Cena"); };
  auto okno = OknoSVazbami(navrh);
  okno->SpeedButtonAkce->SetCaption(u"Akce");
  a_->PriNaplneni = [&] { cil->SetCaption(u"Cíl"); };
  for (int zobrazeni = 0; zobrazeni < 2; ++zobrazeni) {
    okno->ShowModal();
    EXPECT_EQ(cena->Caption(), u"&Cena");
    EXPECT_EQ(cil->Caption(), u"Cí&l");
  }
  EXPECT_EQ(okno->SpeedButtonAkce->Caption(), u"");
}

}  // namespace
}  // namespace plg::testy
