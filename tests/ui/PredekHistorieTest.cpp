// The geometry that each window class on the maker's base gets back from its
// last showing, for as long as the plug-in stays loaded.
#include <gtest/gtest.h>

#include "platform/ui/WindowUser.h"
#include "platform/win/Messages.h"
#include "tests/ui/PredekPodpora.h"

namespace plg::testy {
namespace {

// Window classes of their own: the history keeps one record per class name.
class TOknoPlanu : public TOknoPredka {
public:
  using TOknoPredka::TOknoPredka;
};
class Toknoplanu : public TOknoPredka {
public:
  using TOknoPredka::TOknoPredka;
};
class TJineOkno : public TOknoPredka {
public:
  using TOknoPredka::TOknoPredka;
};

// The designer's size; the default monitor's work area is 1920 x 1040.
const plat::TRect kNavrh = plat::Bounds(0, 0, 500, 350);

class PredekHistorieTest : public PredekTest {
protected:
  template <class T = TOknoPlanu>
  plat::TOwned<T> Okno(TNavrhOkna navrh = {}) {
    navrh.Navrh = [](TOknoPredka& okno) { okno.SetBounds(kNavrh.Left, kNavrh.Top, kNavrh.Width(), kNavrh.Height()); };
    return plat::CreateForm<T>(tarvos_, std::move(navrh));
  }

  // Shows and frees the window; the user notes where it found the window and
  // gives it the new bounds, when there are any.
  template <class T>
  void Zobraz(plat::TOwned<T>& okno, plat::TRect nove = {}) {
    plat::SetWindowUser([&](plat::TCustomForm& f) {
      zobrazeno_ = f.BoundsRect();
      if (nove.Width() > 0) f.SetBounds(nove.Left, nove.Top, nove.Width(), nove.Height());
    });
    okno->ShowModal();
    okno.reset();
  }

  plat::TRect zobrazeno_;
};

TEST_F(PredekHistorieTest, AResizedWindowComesBackInItsSizeCentredUntilThePluginIsUnloaded) {
  auto prvni = Okno();
  Zobraz(prvni, plat::Bounds(10, 20, 700, 500));
  EXPECT_EQ(zobrazeno_, plat::Bounds(710, 345, 500, 350));

  auto druhe = Okno();
  EXPECT_EQ(druhe->BoundsRect(), plat::Bounds(10, 20, 700, 500));
  Zobraz(druhe);
  EXPECT_EQ(zobrazeno_, plat::Bounds(610, 270, 700, 500));

  ResetHistorieOken();
  auto treti = Okno();
  Zobraz(treti);
  EXPECT_EQ(zobrazeno_, plat::Bounds(710, 345, 500, 350));
}

TEST_F(PredekHistorieTest, AMaximizedWindowComesBackMaximized) {
  auto prvni = Okno();
  plat::SetWindowUser(
      [](plat::TCustomForm& f) { plat::SendMessage(f.Handle(), plat::WM_SYSCOMMAND, plat::SC_MAXIMIZE, 0); });
  prvni->ShowModal();
  prvni.reset();

  auto druhe = Okno();
  EXPECT_EQ(druhe->WindowState(), plat::wsMaximized);
  Zobraz(druhe);
  EXPECT_EQ(zobrazeno_, plat::Bounds(0, 0, 1920, 1040));
}

// Class names compare without regard to case, as the history's list does.
TEST_F(PredekHistorieTest, EachWindowClassHasARecordOfItsOwn) {
  auto planu = Okno<TOknoPlanu>();
  Zobraz(planu, plat::Bounds(0, 0, 800, 600));

  auto jine = Okno<TJineOkno>();
  EXPECT_EQ(jine->BoundsRect(), kNavrh);
  auto stejneJmeno = Okno<Toknoplanu>();
  EXPECT_EQ(stejneJmeno->BoundsRect(), plat::Bounds(0, 0, 800, 600));
}

TEST_F(PredekHistorieTest, AWindowThatTurnsTheHistoryOffLeavesNoRecord) {
  TNavrhOkna bezHistorie;
  bezHistorie.PoVytvoreni = [](TOknoPredka& okno) { okno.UkladatHistorii(false); };
  auto prvni = Okno(bezHistorie);
  Zobraz(prvni, plat::Bounds(0, 0, 800, 600));

  auto druhe = Okno();
  EXPECT_EQ(druhe->BoundsRect(), kNavrh);
}

}  // namespace
}  // namespace plg::testy
