// What the controls paint when the window system asks them: forms and status
// bars on canvases of their own, tree nodes in the font their owner chooses,
// pictures of selected items, and the request to bring a window to the front.
#include <gtest/gtest.h>

#include "platform/ui/FormText.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TreeView.h"
#include "platform/win/Icons.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// Each test starts from a new unowned form named Form1.
class PaintTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_ = CreateForm<TForm>(nullptr);
    form_->SetName(u"Form1");
  }

  TOwned<TForm> form_;
};

// Each Paint gives OnPaint a canvas the size of the client area, cleared to the form's colour and
// with no texts. The black pixel set between the two paints is white again after the second one. A
// drawn text records the font the canvas had when it was drawn.
TEST_F(PaintTest, AFormPaintsOnACanvasOfItsClientAreaClearedToItsColourEachTime) {
  form_->SetBounds(0, 0, 200, 100);
  form_->SetColor(clWhite);
  int paints = 0;
  form_->OnPaint = [&](TObject* sender) {
    EXPECT_EQ(sender, form_.get());
    EXPECT_TRUE(form_->Canvas().Texts().empty()) << "a new paint starts from nothing";
    form_->Canvas().SetPixel(3, 4, clRed);
    form_->Canvas().TextOut(5, 6, u"text");
    ++paints;
  };
  form_->Paint();
  form_->Canvas().SetPixel(0, 0, clBlack);
  form_->Paint();
  EXPECT_EQ(paints, 2);
  const TCanvas& canvas = form_->Canvas();
  EXPECT_EQ(canvas.Width(), form_->ClientWidth());
  EXPECT_EQ(canvas.Height(), form_->ClientHeight());
  EXPECT_LT(canvas.Width(), 200) << "the frame is not the form's to paint";
  EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
  EXPECT_EQ(canvas.Pixel(3, 4), clRed);
  ASSERT_EQ(canvas.Texts().size(), 1u);
  EXPECT_EQ(canvas.Texts()[0], (TDrawnText{TPoint{5, 6}, u"text", canvas.Font}));
}

// DrawItem returns the canvas font as OnCustomDrawItem left it. The change made for the root does
// not carry over, so the child gets the tree's font unchanged. In the form text "-" marks the
// expanded root and the node's font changes appear after its text.
TEST_F(PaintTest, ATreeNodeIsDrawnWithTheFontItsCustomDrawLeavesOnTheCanvas) {
  auto* tree = Add<TTreeView>(*form_, u"Tree");
  TTreeNode* root = tree->Items().AddChild(nullptr, u"root");
  TTreeNode* child = tree->Items().AddChild(root, u"child");
  tree->Items().AddChild(root, u"red");
  root->Expand(false);
  tree->OnCustomDrawItem = [](const TTreeView& sender, TTreeNode& node, TCustomDrawState, bool&) {
    if (node.Parent() == nullptr) sender.Canvas().Font.Style |= fsBold;
    if (node.Text() == u"red") sender.Canvas().Font.Color = clRed;
  };
  EXPECT_EQ(tree->DrawItem(*root).Style, fsBold);
  EXPECT_EQ(tree->DrawItem(*child), tree->Font()) << "each node starts from the tree's font";
  EXPECT_EQ(ToUtf8(FormToText(*form_)),
            "TForm Form1 \"\" 0,0 0x0\n"
            "  TTreeView Tree\n"
            "    - \"root\" bold\n"
            "        \"child\"\n"
            "        \"red\" color=0000FF\n");
}

// Panel widths 100, 60 and 80 give the owner-drawn panels 0 and 2 the rectangles at x 0 and x
// 100+60=160, both the full height of 19. Panel 1 is not owner-drawn, so it gets no callback. Each
// callback starts with the bar's font, whatever the one before set.
TEST_F(PaintTest, AStatusBarHandsEachOwnerDrawnPanelItsRectangleAndAFreshFont) {
  auto* bar = Add<TStatusBar>(*form_, u"Bar");
  bar->SetAlign(alNone);
  bar->SetBounds(0, 0, 400, 19);
  for (const int width : {100, 60, 80}) bar->Panels().Add()->SetWidth(width);
  bar->Panels()[0]->SetStyle(psOwnerDraw);
  bar->Panels()[2]->SetStyle(psOwnerDraw);
  bar->Panels()[2]->SetText(u"3");
  std::vector<TRect> rects;
  bar->OnDrawPanel = [&](TStatusBar& sender, TStatusPanel& panel, const TRect& rect) {
    EXPECT_EQ(sender.Canvas().Font, bar->Font()) << "what the panel before left is gone";
    rects.push_back(rect);
    sender.Canvas().Font.Color = clRed;
    sender.Canvas().TextOut(rect.Left, rect.Top, panel.Text());
  };
  bar->Paint();
  EXPECT_EQ(rects, (std::vector<TRect>{Bounds(0, 0, 100, 19), Bounds(160, 0, 80, 19)}));
  EXPECT_EQ(bar->Canvas().Width(), 400);
  ASSERT_EQ(bar->Canvas().Texts().size(), 2u);
  EXPECT_EQ(bar->Canvas().Texts()[1].Text, u"3");
  EXPECT_EQ(bar->Canvas().Texts()[1].Place, (TPoint{160, 0}));
  EXPECT_EQ(bar->Canvas().Texts()[1].Font.Color, clRed);
  EXPECT_EQ(bar->Panels().IndexOf(bar->Panels()[2]), 2);
  EXPECT_EQ(bar->Panels().IndexOf(nullptr), -1);

  rects.clear();
  // In simple-panel mode Paint neither calls OnDrawPanel nor draws any text.
  bar->SetSimplePanel(true);
  bar->Paint();
  EXPECT_TRUE(rects.empty()) << "one simple text covers the panels";
  EXPECT_TRUE(bar->Canvas().Texts().empty());
}

// A picture drawn as selected is blended half and half with the selection
// colour; where its mask is transparent the canvas stays.
TEST_F(PaintTest, ASelectedPictureIsBlendedWithTheSelectionColourInsideItsMask) {
  // Pixels of this colour become transparent when the icon is made from the bitmap.
  constexpr TColor mask = 0x00FF00;
  TBitmap picture(3, 1);
  picture.SetPixel(0, 0, clBlack);
  picture.SetPixel(1, 0, clWhite);
  picture.SetPixel(2, 0, mask);
  TImageList list(nullptr);
  list.SetWidth(3);
  list.SetHeight(1);
  list.AddIcon(CreateIconFromBitmap(picture, mask));
  // Each of the three 8-bit channels is averaged with clSelectionBlend using integer division, so
  // a channel of 0 becomes half the blend channel, rounded down.
  const auto half = [](TColor base) {
    TColor blended = 0;
    for (int shift = 0; shift < 24; shift += 8)
      blended |= ((((base >> shift) & 0xFF) + ((clSelectionBlend >> shift) & 0xFF)) / 2) << shift;
    return blended;
  };
  struct Case {
    const char* name;
    TDrawingStyle style;
    TColor black, white;
  } const cases[] = {
      {"normal", dsNormal, clBlack, clWhite},
      {"selected", dsSelected, half(clBlack), half(clWhite)},
  };
  // The icon is drawn at x 1 on a canvas four pixels wide. Pixel 0 lies outside it and pixel 3 is
  // under the masked pixel, so both stay red. Index 1 does not exist yet, so Draw returns false.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap canvas(4, 1);
    canvas.Fill(clRed);
    ASSERT_TRUE(list.Draw(canvas, 1, 0, 0, c.style));
    EXPECT_EQ(canvas.Pixel(0, 0), clRed);
    EXPECT_EQ(canvas.Pixel(1, 0), c.black);
    EXPECT_EQ(canvas.Pixel(2, 0), c.white);
    EXPECT_EQ(canvas.Pixel(3, 0), clRed) << "the mask keeps what was there";
    EXPECT_FALSE(list.Draw(canvas, 0, 0, 1, c.style));
  }
  // Adding a null icon fills index 1 with a placeholder, which Draw still refuses.
  list.AddIcon(0);
  TBitmap canvas(3, 1);
  EXPECT_FALSE(list.Draw(canvas, 0, 0, 1, dsSelected)) << "a placeholder draws nothing";
}

TEST_F(PaintTest, AForegroundRequestIsRecordedAndToldToTheObserver) {
  std::vector<HWND> told;
  SetForegroundObserver([&](HWND window) { told.push_back(window); });
  EXPECT_EQ(ForegroundWindow(), 0);
  EXPECT_TRUE(SetForegroundWindow(form_->Handle()));
  EXPECT_EQ(ForegroundWindow(), form_->Handle());
  // The temporary form is destroyed at the end of this statement, so the handle no longer names a
  // window. The failed request leaves the recorded window unchanged and is not reported to the
  // observer.
  const HWND gone = TOwned<TForm>(new TForm(nullptr))->Handle();
  EXPECT_FALSE(SetForegroundWindow(gone)) << "no window has that handle any more";
  EXPECT_EQ(ForegroundWindow(), form_->Handle());
  EXPECT_EQ(told, std::vector<HWND>{form_->Handle()});
  ResetWindowSystem();
  EXPECT_EQ(ForegroundWindow(), 0);
  SetForegroundWindow(form_->Handle());
  EXPECT_EQ(told.size(), 1u) << "the reset takes the observer away";
}

}  // namespace
}  // namespace plat
