// The base of every plug-in window: the design-time size limits it lifts, its
// centring on the monitor's work area at every showing, and the minimize
// command that goes to the host's main window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "platform/win/Messages.h"
#include "src/ui/plgForm.h"
#include "tests/ui/PredekPodpora.h"

namespace plg::testy {
namespace {

// A window as a designer left it: with size limits and bounds of its own.
class TNavrzeneOkno : public TfrmPlgPredek {
public:
  // The limits are set before the bounds, so the designer's 500 x 400 bounds are already held to
  // them, as on a designed window.
  TNavrzeneOkno(const plat::TSizeConstraints& meze, const plat::TRect& hranice) : TfrmPlgPredek(nullptr) {
    SetConstraints(meze);
    SetBounds(hranice.Left, hranice.Top, hranice.Width(), hranice.Height());
  }
};

plat::TOwned<TNavrzeneOkno> Okno(plat::TRect hranice, plat::TSizeConstraints meze = {}) {
  return plat::CreateForm<TNavrzeneOkno>(meze, hranice);
}

using PredekOknoTest = PredekTest;

// The cases show that the defaults are a height of 600 and a width of 800. Each dimension is
// judged on its own: a matching maximum becomes 0 (no limit), and any other value stays. For
// example, {600, 1280} lifts only the height.
TEST_F(PredekOknoTest, OnlyTheDesignersDefaultLimitsAreLifted) {
  struct Pripad {
    int32_t maxVyska, maxSirka;
    int32_t ocekavanaVyska, ocekavanaSirka;
  };
  const Pripad pripady[] = {
      {600, 800, 0, 0},
      {768, 1280, 768, 1280},
      {600, 1280, 0, 1280},
      {768, 800, 768, 0},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.maxVyska << " x " << p.maxSirka);
    auto okno = Okno(plat::Bounds(0, 0, 500, 400), {0, 0, p.maxSirka, p.maxVyska});
    EXPECT_EQ(okno->Constraints().MaxHeight, p.ocekavanaVyska);
    EXPECT_EQ(okno->Constraints().MaxWidth, p.ocekavanaSirka);

    okno->SetBounds(0, 0, 1500, 1000);
    // After a limit is lifted, the 1500 x 1000 bounds are taken whole. A kept limit caps the size
    // at 768 or 1280.
    EXPECT_EQ(okno->Height(), p.ocekavanaVyska == 0 ? 1000 : p.ocekavanaVyska);
    EXPECT_EQ(okno->Width(), p.ocekavanaSirka == 0 ? 1500 : p.ocekavanaSirka);
  }
}

TEST_F(PredekOknoTest, ShowingCentresOnTheWorkAreaOfTheWindowsMonitor) {
  const plat::TMonitor hlavni{0, plat::Bounds(0, 0, 1920, 1080), plat::Bounds(0, 0, 1920, 1040), true};
  const plat::TMonitor druhy{1, plat::Bounds(1920, 0, 1280, 1024), plat::Bounds(1920, 30, 1280, 994), false};
  struct Pripad {
    const char* nazev;
    plat::TRect navrh;
    plat::TPoint ocekavany;
  };
  // Expected position = work area origin + (work size − window size) / 2. Case 1: (1920−500)/2 =
  // 710 and (1040−301)/2 = 369.5, which becomes 369. Case 2: 1920 + (1280−400)/2 = 2360 and 30 +
  // (994−300)/2 = 377. Case 3: (1920−1923)/2 = −1.5, which becomes −1, and (1040−1051)/2 = −5.5,
  // which becomes −5.
  const Pripad pripady[] = {
      {"odd free space is cut toward the left and top", plat::Bounds(3, 7, 500, 301), {710, 369}},
      {"a window on the second monitor stays there", plat::Bounds(2000, 100, 400, 300), {2360, 377}},
      // Negative halves are cut toward zero, not down.
      {"a window larger than the work area", plat::Bounds(5, 5, 1923, 1051), {-1, -5}},
  };
  // Both monitors are set before any window exists. The bounds at 2000,100 lie on the second
  // monitor, so the window is centred on that monitor's work area.
  plat::Screen().SetMonitors({hlavni, druhy});
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    auto okno = Okno(p.navrh);
    plat::TRect zobrazeno;
    plat::SetWindowUser([&](plat::TCustomForm& f) { zobrazeno = f.BoundsRect(); });
    okno->ShowModal();
    EXPECT_EQ(zobrazeno, plat::Bounds(p.ocekavany.X, p.ocekavany.Y, p.navrh.Width(), p.navrh.Height()));
  }
}

TEST_F(PredekOknoTest, AMovedWindowIsCentredAgainAtTheNextShowing) {
  auto okno = Okno(plat::Bounds(0, 0, 600, 400));
  std::vector<plat::TRect> zobrazeno;
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    zobrazeno.push_back(f.BoundsRect());
    f.SetBounds(15, 25, 600, 400);
  });
  okno->ShowModal();
  okno->ShowModal();
  ASSERT_EQ(zobrazeno.size(), 2u);
  // The second showing ignores the 15,25 the user moved the window to and centres it again:
  // (1920−600)/2 = 660 and (1040−400)/2 = 320.
  EXPECT_EQ(zobrazeno[1], plat::Bounds(660, 320, 600, 400));
}

// The host's main window is the application's window that the plug-in adopts;
// it was disabled while the plug-in's window is modal over it.
TEST_F(PredekOknoTest, MinimizingMinimizesTheHostsMainWindowInstead) {
  const plat::HWND hlavniOkno = plat::Application().Handle();
  auto okno = Okno(plat::Bounds(0, 0, 600, 400));
  // The system uses the four low-order bits of a WM_SYSCOMMAND wParam internally. A command with
  // one of those bits set must therefore still be recognised as a minimize.
  for (const plat::WPARAM prikaz : {plat::SC_MINIMIZE, plat::SC_MINIMIZE | 2}) {
    SCOPED_TRACE(prikaz);
    // Each pass starts from the state the host has under a modal plug-in window: the main window
    // shown normally and disabled. The expectations then require it to end minimized and enabled,
    // while the plug-in's window stays normal and visible.
    plat::ShowWindow(hlavniOkno, plat::SW_SHOWNORMAL);
    plat::EnableWindow(hlavniOkno, false);
    plat::SetWindowUser([&](plat::TCustomForm& f) {
      plat::SendMessage(f.Handle(), plat::WM_SYSCOMMAND, prikaz, 0);
      EXPECT_TRUE(plat::IsIconic(hlavniOkno));
      EXPECT_TRUE(plat::IsWindowEnabled(hlavniOkno));
      EXPECT_EQ(f.WindowState(), plat::wsNormal);
      EXPECT_FALSE(plat::IsIconic(f.Handle()));
      EXPECT_TRUE(f.Visible());
    });
    okno->ShowModal();
  }
}

// A maximize command acts on the plug-in's own window and leaves the host's main window
// un-minimized.
TEST_F(PredekOknoTest, OtherSystemCommandsKeepTheirUsualMeaning) {
  auto okno = Okno(plat::Bounds(0, 0, 600, 400));
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::SendMessage(f.Handle(), plat::WM_SYSCOMMAND, plat::SC_MAXIMIZE, 0);
    EXPECT_EQ(f.WindowState(), plat::wsMaximized);
    EXPECT_FALSE(plat::IsIconic(plat::Application().Handle()));
  });
  okno->ShowModal();
}

}  // namespace
}  // namespace plg::testy
