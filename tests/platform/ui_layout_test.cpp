// Where controls and forms go: alignment, anchors, size constraints, the
// form's placement on the screen, maximizing into the work area, monitors.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/Panels.h"
#include "platform/ui/StatusBar.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

using LayoutTest = WindowTest;

TRect BoundsOf(const TControl& control) { return control.BoundsRect(); }

TEST_F(LayoutTest, AlignedControlsShareTheClientAreaAndAnchoredOnesFollowItsEdges) {
  auto form = CreateForm<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 300);
  // At 400x300 the form's frame takes 8 pixels of the width and 27 of the height, which leaves a
  // 392x273 client area.
  EXPECT_EQ(form->ClientWidth(), 392);
  EXPECT_EQ(form->ClientHeight(), 273);
  auto* client = Add<TPanel>(*form, u"Client");
  client->SetAlign(alClient);
  auto* top = Add<TPanel>(*form, u"Top");
  top->SetHeight(40);
  top->SetAlign(alTop);
  auto* status = Add<TStatusBar>(*form, u"Status");
  auto* left = Add<TPanel>(*form, u"Left");
  left->SetWidth(100);
  left->SetAlign(alLeft);
  auto* button = Add<TButton>(*form, u"Button");
  button->SetBounds(300, 200, 75, 25);
  button->SetAnchors(akRight | akBottom);
  auto* wide = Add<TPanel>(*form, u"Wide");
  wide->SetBounds(10, 100, 50, 20);
  wide->SetAnchors(akLeft | akTop | akRight);

  // Top takes the top 40 pixels and the status bar the bottom 19, starting at 254. Left takes 100
  // of the width that is left, and alClient gets the remaining 292x214, whatever order they were
  // added in.
  EXPECT_EQ(BoundsOf(*top), Bounds(0, 0, 392, 40));
  EXPECT_EQ(BoundsOf(*status), Bounds(0, 254, 392, 19));
  EXPECT_EQ(BoundsOf(*left), Bounds(0, 40, 100, 214));
  EXPECT_EQ(BoundsOf(*client), Bounds(100, 40, 292, 214));

  form->SetBounds(0, 0, 500, 350);
  // The 500x350 form has a 492x323 client area, so the client panel grows to 392x264. The button
  // anchored right and bottom moves by 100 and 50, and the panel anchored to both sides widens by
  // 100.
  EXPECT_EQ(BoundsOf(*client), Bounds(100, 40, 392, 264));
  EXPECT_EQ(BoundsOf(*button), Bounds(400, 250, 75, 25));
  EXPECT_EQ(BoundsOf(*wide), Bounds(10, 100, 150, 20));

  top->SetVisible(false);
  // With Top hidden, Left takes the full height above the status bar: 323 - 19 = 304.
  EXPECT_EQ(BoundsOf(*left), Bounds(0, 0, 100, 304));
}

TEST_F(LayoutTest, APanelsBevelsNarrowTheAreaOfItsAlignedControls) {
  auto form = CreateForm<TForm>(nullptr);
  auto* panel = Add<TPanel>(*form, u"Panel");
  panel->SetBounds(0, 0, 200, 100);
  panel->SetBevelInner(bvLowered);
  panel->SetBorderWidth(2);
  auto* inner = Add<TPanel>(*panel, u"Inner");
  inner->SetAlign(alClient);
  // The bevels and the border width of 2 take 4 pixels on each side, leaving 192x92.
  EXPECT_EQ(BoundsOf(*inner), Bounds(4, 4, 192, 92));
}

TEST_F(LayoutTest, ConstraintsHoldTheSize) {
  auto form = CreateForm<TForm>(nullptr);
  form->SetBounds(0, 0, 1000, 700);
  // The limits work out as a minimum of 490x310 and a maximum of 800x600. The 1000x700 bounds
  // shrink to the maximum and 100x100 grows to the minimum; empty constraints lift both limits.
  form->SetConstraints(TSizeConstraints{490, 310, 800, 600});
  EXPECT_EQ(BoundsOf(*form), Bounds(0, 0, 800, 600));
  form->SetBounds(0, 0, 100, 100);
  EXPECT_EQ(BoundsOf(*form), Bounds(0, 0, 490, 310));
  form->SetConstraints(TSizeConstraints{});
  form->SetBounds(0, 0, 1280, 768);
  EXPECT_EQ(form->Width(), 1280);
}

TEST_F(LayoutTest, AFormIsPlacedByItsPositionOnItsFirstShowingOnly) {
  auto form = CreateForm<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 300);
  form->SetPosition(poScreenCenter);
  int shows = 0;
  // OnShow runs before the placement, so it sees left 0 the first time and the hand-set 10 the
  // second time.
  form->OnShow = [&](TObject*) { EXPECT_EQ(form->Left(), shows++ == 0 ? 0 : 10); };
  form->Show();
  // Centered on the 1920x1080 screen: (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390.
  // Afterwards Position reads poDesigned, so the second showing keeps left 10.
  EXPECT_EQ(BoundsOf(*form), Bounds(760, 390, 400, 300));
  EXPECT_EQ(form->Position(), poDesigned);
  form->Hide();
  form->SetLeft(10);
  form->Show();
  EXPECT_EQ(form->Left(), 10);

  TForm owner(nullptr);
  owner.SetBounds(100, 100, 600, 500);
  owner.Show();
  TForm child(&owner);
  child.SetBounds(0, 0, 201, 100);
  child.SetPosition(poOwnerFormCenter);
  child.Show();
  // Centered on the owner: 100 + (600 - 201) / 2 = 299 with the half pixel dropped, and 100 + (500
  // - 100) / 2 = 300.
  EXPECT_EQ(BoundsOf(child), Bounds(299, 300, 201, 100));
}

TEST_F(LayoutTest, AMaximizedFormFillsTheWorkAreaOfItsMonitor) {
  auto form = CreateForm<TForm>(nullptr);
  form->SetBounds(10, 20, 400, 300);
  // Before showing, the state changes no bounds. Showing fills the work area, and wsNormal brings
  // back the bounds set before.
  form->SetWindowState(wsMaximized);
  EXPECT_EQ(form->Width(), 400);
  form->Show();
  EXPECT_EQ(BoundsOf(*form), Bounds(0, 0, 1920, 1040));
  EXPECT_TRUE(IsZoomed(form->Handle()));
  form->SetWindowState(wsNormal);
  EXPECT_EQ(BoundsOf(*form), Bounds(10, 20, 400, 300));
  form->SetWindowState(wsMinimized);
  EXPECT_TRUE(IsIconic(form->Handle()));
}

TEST_F(LayoutTest, AFormsMonitorIsTheOneHoldingMostOfIt) {
  // Both monitors are given number 0, yet the second reads back as 1, so the number comes from the
  // monitor's place in the list.
  Screen().SetMonitors({TMonitor{0, TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true},
                        TMonitor{0, TRect{1920, 0, 3200, 1024}, TRect{1920, 30, 3200, 1024}, false}});
  EXPECT_EQ(Screen().MonitorCount(), 2);
  EXPECT_EQ(Screen().Monitors(1).MonitorNum, 1);
  EXPECT_FALSE(Screen().Monitors(1).Primary);
  auto form = CreateForm<TForm>(nullptr);
  // At 1800 the form has 120 pixels on the first monitor and 280 on the second, so it gets the
  // second. At 5000 it lies on neither and gets the second, and at -900 it lies on neither and
  // gets the first, in each case the monitor on that side.
  form->SetBounds(1800, 100, 400, 300);
  EXPECT_EQ(form->Monitor().MonitorNum, 1);
  form->SetBounds(5000, 100, 400, 300);
  EXPECT_EQ(form->Monitor().MonitorNum, 1);
  form->SetBounds(-900, 100, 400, 300);
  EXPECT_EQ(form->Monitor().MonitorNum, 0);
  // With no monitors set, the work area is 1920x1040 at the origin.
  Screen().SetMonitors({});
  EXPECT_EQ(Screen().WorkAreaRect(), (TRect{0, 0, 1920, 1040}));
}

}  // namespace
}  // namespace plat
