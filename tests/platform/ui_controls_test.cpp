// What the individual controls do when a user or the program works them.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Progress.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/FormText.h"
#include "platform/ui/UserActions.h"
#include "platform/win/VirtualKeys.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

// Fixture with an empty, named form that is not yet shown; tests that need focus or user actions
// show it themselves.
class ControlTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    form_ = CreateForm<TForm>(nullptr);
    form_->SetName(u"Form1");
  }

  TOwned<TForm> form_;
};

// As on the platform: a form scrolls its controls into reach, and a visual
// style may draw every part of a control until told otherwise.
TEST_F(ControlTest, FormsScrollAndStylesDrawEverythingByDefault) {
  EXPECT_TRUE(form_->AutoScroll());
  auto* panel = new TPanel(form_.get());
  EXPECT_EQ(panel->StyleElements(), seFont | seClient | seBorder);
  EXPECT_EQ(form_->StyleElements(), seFont | seClient | seBorder);
  form_->SetAutoScroll(false);
  panel->SetStyleElements(seBorder);
  EXPECT_FALSE(form_->AutoScroll());
  EXPECT_EQ(panel->StyleElements(), seBorder);
}

// Trace: the first click checks the box. SetChecked(false) from the program also fires OnClick,
// but the second call changes nothing and fires nothing. With AllowGrayed, the clicks go from
// clear to grayed to checked, and a Tick to the state the box already has fires nothing.
TEST_F(ControlTest, ACheckBoxClicksWheneverItsStateChanges) {
  auto* box = Add<TCheckBox>(*form_, u"Box");
  box->OnClick = [&](TObject*) { Log(box->Checked() ? u"checked" : box->State() == cbGrayed ? u"grayed" : u"clear"); };
  form_->Show();
  Click(*box);
  box->SetChecked(false);
  box->SetChecked(false);
  box->SetAllowGrayed(true);
  Click(*box);
  Click(*box);
  Tick(*box, true);
  EXPECT_EQ(log_, (std::vector<std::string>{"checked", "clear", "grayed", "checked"}));
}

// A bit button is a push button with a picture; a speed button has one too.
// The button keeps the picture as it was given, whatever becomes of the bitmap
// it came from, and holds one to four parts of it.
TEST_F(ControlTest, BitAndSpeedButtonsKeepTheGlyphTheyAreGiven) {
  auto* bit = Add<TBitBtn>(*form_, u"BitBtn1");
  // A bit button with a modal result sets its form's ModalResult when clicked, which the end of
  // the test checks.
  bit->SetModalResult(mrOk);
  auto* speed = Add<TSpeedButton>(*form_, u"SpeedButton1");
  // The same checks run on both buttons through the TButtonGlyph interface they share.
  for (TButtonGlyph* button : {static_cast<TButtonGlyph*>(bit), static_cast<TButtonGlyph*>(speed)}) {
    EXPECT_TRUE(button->Glyph().Empty());
    EXPECT_EQ(button->NumGlyphs(), 1);
    TBitmap picture(8, 4);
    picture.SetPixel(5, 1, clRed);
    picture.SetTransparentColor(clWhite);
    picture.SetTransparent(true);
    button->SetGlyph(picture);
    // Changing the source bitmap after SetGlyph does not reach the button's copy, which keeps the
    // red pixel and the transparency.
    picture.SetPixel(5, 1, clWhite);
    EXPECT_EQ(button->Glyph().Width(), 8);
    EXPECT_EQ(button->Glyph().Pixel(5, 1), clRed);
    EXPECT_TRUE(button->Glyph().Transparent());
    // NumGlyphs is clamped to 1..4: -1 and 0 become 1, and 5 becomes 4.
    for (const auto& [given, kept] : {std::pair{-1, 1}, {0, 1}, {2, 2}, {4, 4}, {5, 4}}) {
      button->SetNumGlyphs(given);
      EXPECT_EQ(button->NumGlyphs(), kept) << given;
    }
  }
  form_->Show();
  Click(*bit);
  EXPECT_EQ(form_->ModalResult(), mrOk);
}

TEST_F(ControlTest, RadioButtonsOfOneParentCheckOneAtATimeAndTheArrowsMoveTheCheck) {
  auto* first = Add<TRadioButton>(*form_, u"First");
  auto* second = Add<TRadioButton>(*form_, u"Second");
  auto* third = Add<TRadioButton>(*form_, u"Third");
  second->SetChecked(true);
  form_->Show();
  // Showing the form focuses the checked radio button rather than the first one.
  EXPECT_TRUE(second->Focused());
  // Down moves the check to the next button, and the button that lost the check also loses
  // TabStop.
  PressKey(*form_, VK_DOWN);
  EXPECT_TRUE(third->Checked());
  EXPECT_FALSE(second->Checked());
  EXPECT_FALSE(second->TabStop());
  // A click checks First and unchecks Third, because they share a parent.
  Click(*first);
  EXPECT_TRUE(first->Checked());
  EXPECT_FALSE(third->Checked());
}

TEST_F(ControlTest, ARadioGroupHoldsItsIndexWithinItsItems) {
  auto* group = Add<TRadioGroup>(*form_, u"Group");
  for (StringView item : {u"&Ano", u"&Ne", u"Možná"}) group->Items().Add(item);
  group->OnClick = [&](TObject*) { Log(u"click " + FromUtf8(std::to_string(group->ItemIndex()))); };
  // An index past the three items is held within them rather than kept as 7.
  group->SetItemIndex(7);
  form_->Show();
  PressKey(*form_, VK_UP);
  // Alt+A picks "&Ano" by its accelerator, giving index 0, and ChooseItem(1) then gives "click 1".
  // Choosing index 3, past the last item, throws.
  PressKey(*form_, 'A', ssAlt);
  ChooseItem(*group, 1);
  EXPECT_THROW(ChooseItem(*group, 3), EUserActionError);
  // Deleting the last item and then the checked item 1 leaves the index at 0, the only item left.
  group->Items().Delete(2);
  group->Items().Delete(1);
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"click 2", "click 1", "click 0", "click 1"}));
}

// Fixture of a page control with three tab sheets, each holding one edit. Sheet and edit names
// come from the caption without its '&', giving tsInfo, tsLogo and tsPopis, and EditInfo and so
// on. OnChanging logs the page being left and allows the change only while allow_ is true;
// OnChange logs the page reached.
class PageTest : public ControlTest {
protected:
  void SetUp() override {
    ControlTest::SetUp();
    pages_ = Add<TPageControl>(*form_, u"Pages");
    for (const char16_t* caption : {u"&Info", u"&Logo", u"&Popis"}) {
      auto* sheet = Add<TTabSheet>(*pages_, String(u"ts") + (caption + 1));
      sheet->SetCaption(caption);
      Add<TEdit>(*sheet, String(u"Edit") + (caption + 1));
    }
    pages_->OnChanging = [this](TObject*, bool& allow) {
      Log(u"changing from " + pages_->ActivePage()->Name());
      allow = allow_;
    };
    pages_->OnChange = [this](TObject*) { Log(u"change to " + pages_->ActivePage()->Name()); };
  }

  TTabSheet& Sheet(int index) const { return *pages_->Pages(index); }

  TPageControl* pages_ = nullptr;
  bool allow_ = true;
};

TEST_F(PageTest, OnlyTheUsersChoiceOfATabFiresTheEvents) {
  EXPECT_EQ(pages_->ActivePage(), &Sheet(0));
  // Setting the page from code switches visibility but fires neither event, even before the form
  // is shown.
  pages_->SetActivePage(&Sheet(2));
  EXPECT_TRUE(Sheet(2).Visible());
  EXPECT_FALSE(Sheet(0).Visible());
  EXPECT_TRUE(log_.empty());
  form_->Show();
  // A user choice logs the page left and then the page reached. With allow_ false, Alt+P logs only
  // the page left, and the control stays on index 1.
  SelectPage(*pages_, Sheet(1));
  allow_ = false;
  PressKey(*form_, 'P', ssAlt);
  EXPECT_EQ(log_, (std::vector<std::string>{"changing from tsPopis", "change to tsLogo", "changing from tsLogo"}));
  EXPECT_EQ(pages_->ActivePageIndex(), 1);
}

// Every sheet, hidden ones too, gets the same bounds inside the control, so the sheets differ only
// in which one is visible.
TEST_F(PageTest, EveryPageFillsThePageControlWhetherShownOrNot) {
  pages_->SetBounds(0, 0, 300, 200);
  for (int i = 0; i < pages_->PageCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Sheet(i).Visible(), i == 0);
    EXPECT_EQ(Sheet(i).BoundsRect(), Bounds(4, 24, 292, 172));
  }
}

TEST_F(PageTest, HidingTheActiveTabActivatesTheNextAndHiddenTabsCannotBeChosen) {
  form_->Show();
  // Hiding the active tab activates the next one, tsLogo, without firing events, and the user
  // cannot choose a hidden tab.
  Sheet(0).SetTabVisible(false);
  EXPECT_EQ(pages_->ActivePage(), &Sheet(1));
  EXPECT_THROW(SelectPage(*pages_, Sheet(0)), EUserActionError);
  EXPECT_TRUE(log_.empty());
}

TEST_F(PageTest, LeavingThePageWithTheFocusGivesTheFocusToThePageControl) {
  form_->Show();
  // On showing, the page control itself holds the focus. Typing moves the focus to the edit on the
  // first page, and switching pages hands it back because that edit is now hidden.
  EXPECT_EQ(form_->ActiveControl(), pages_);
  TypeText(FindControl<TEdit>(*form_, u"EditInfo"), u"x");
  SelectPage(*pages_, Sheet(1));
  EXPECT_EQ(form_->ActiveControl(), pages_);
}

TEST_F(ControlTest, TreeNodesKeepTreeOrderAndAClickRecordsThePartItHit) {
  auto* tree = Add<TTreeView>(*form_, u"Tree");
  TTreeNodes& nodes = tree->Items();
  // Add places a top-level node, so Add(root) makes "second" a top-level node at index 1. Insert
  // puts "a" just before "b" under root, and AddChild appends under the given parent. The flat
  // order is depth first: root, a, b, deep, second.
  TTreeNode* root = nodes.Add(nullptr, u"root");
  TTreeNode* b = nodes.AddChild(root, u"b");
  TTreeNode* a = nodes.Insert(b, u"a");
  TTreeNode* deep = nodes.AddChild(b, u"deep");
  TTreeNode* second = nodes.Add(root, u"second");
  std::vector<String> order;
  for (int i = 0; i < nodes.Count(); ++i) order.push_back(nodes[i]->Text());
  EXPECT_EQ(order, (std::vector<String>{u"root", u"a", u"b", u"deep", u"second"}));
  EXPECT_EQ(deep->Level(), 2);
  EXPECT_EQ(a->GetNextSibling(), b);
  EXPECT_EQ(second->Index(), 1);

  // MakeVisible expands each ancestor of deep.
  deep->MakeVisible();
  EXPECT_TRUE(root->Expanded());
  EXPECT_TRUE(b->Expanded());
  tree->OnChange = [this](TObject*, TTreeNode* node) { Log(u"change " + (node ? node->Text() : u"none")); };
  tree->OnClick = [&](TObject*) {
    const TTreeClick& click = tree->LastClick();
    Log(u"click " + click.Node->Text() + ((click.HitTests & htOnStateIcon) ? u" state" : u""));
  };
  form_->Show();
  // Clicking the state icon selects deep and fires OnChange first. OnClick then reads the hit test
  // from LastClick.
  ClickNode(*tree, deep, htOnStateIcon);
  EXPECT_TRUE(deep->Selected());
  // Deleting b also deletes deep, leaving three nodes and no selection, and the lost selection
  // logs no change.
  b->Delete();
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(nodes.Count(), 3);
  EXPECT_EQ(log_, (std::vector<std::string>{"change deep", "click deep state"}));
}

TEST_F(ControlTest, AListViewSelectsOneItemUnlessMultipleSelectionIsOn) {
  auto* list = Add<TListView>(*form_, u"List");
  for (StringView caption : {u"a", u"b", u"c"}) list->Items().Add()->SetCaption(caption);
  list->OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
    Log(item->Caption() + (selected ? u" on" : u" off"));
  };
  form_->Show();
  // Trace: selecting a logs "a on". Down moves the single selection, logging "a off" then "b on".
  // With MultiSelect on, selecting c adds "c on" and keeps b selected.
  SelectItem(*list, list->Items()[0]);
  PressKey(*form_, VK_DOWN);
  EXPECT_EQ(list->ItemIndex(), 1);
  list->SetMultiSelect(true);
  list->Items()[2]->SetSelected(true);
  EXPECT_EQ(list->SelCount(), 2);
  // Deleting the selected b leaves c as the selected item.
  list->Items().Delete(1);
  EXPECT_EQ(list->Selected()->Caption(), u"c");
  EXPECT_EQ(log_, (std::vector<std::string>{"a on", "a off", "b on", "c on"}));
}

TEST_F(ControlTest, AListViewItemIsDrawnWithTheFontItsCustomDrawLeavesOnTheCanvas) {
  auto* list = Add<TListView>(*form_, u"List");
  for (StringView caption : {u"plain", u"bold", u"red"}) list->Items().Add()->SetCaption(caption);
  // The handler changes the canvas font, and DrawItem returns the font the item is drawn with.
  list->OnCustomDrawItem = [](const TListView& sender, TListItem& item, TCustomDrawState, bool&) {
    if (item.Caption() == u"bold") sender.Canvas().Font.Style |= fsBold;
    if (item.Caption() == u"red") sender.Canvas().Font.Color = clRed;
  };
  EXPECT_EQ(list->DrawItem(*list->Items()[0]), list->Font());
  EXPECT_EQ(list->DrawItem(*list->Items()[1]).Style, fsBold);
  // The font is reset to the list's font for every item, so the bold set for "bold" does not carry
  // over to "plain".
  EXPECT_EQ(list->DrawItem(*list->Items()[0]), list->Font()) << "each item starts from the list's font";
  // FormToText writes each item with only what differs from the list's font.
  const String text = FormToText(*form_);
  EXPECT_NE(text.find(u"item \"plain\"\n"), String::npos) << ToUtf8(text);
  EXPECT_NE(text.find(u"item \"bold\" bold\n"), String::npos) << ToUtf8(text);
  EXPECT_NE(text.find(u"item \"red\" color=0000FF\n"), String::npos) << ToUtf8(text);
}

TEST_F(ControlTest, APaintBoxPaintsOnACanvasOfItsSizeClearedToItsColour) {
  auto* box = Add<TPaintBox>(*form_, u"Box");
  box->SetBounds(0, 0, 4, 3);
  box->SetColor(clWhite);
  box->OnPaint = [box](TObject*) { box->Canvas().SetPixel(1, 1, clRed); };
  // Paint sizes the canvas to the box and clears it to the box colour before it runs OnPaint.
  box->Paint();
  EXPECT_EQ(box->Canvas().Width(), 4);
  EXPECT_EQ(box->Canvas().Height(), 3);
  EXPECT_EQ(box->Canvas().Pixel(0, 0), clWhite);
  EXPECT_EQ(box->Canvas().Pixel(1, 1), clRed);
}

TEST_F(ControlTest, AMemoKeepsItsTextAsLines) {
  auto* memo = Add<TMemo>(*form_, u"Memo");
  // Lines splits on both CRLF and LF, and the final CRLF gives a fourth, empty line. Text joins
  // the lines with CRLF, so the lone LF comes back as CRLF.
  memo->SetText(u"one\r\ntwo\nthree\r\n");
  EXPECT_EQ(memo->Lines().Count(), 4);
  EXPECT_EQ(memo->Lines()[2], u"three");
  EXPECT_EQ(memo->Text(), u"one\r\ntwo\r\nthree\r\n");
  // After Add, the empty fourth line stays between "three" and "four", and the text has no break
  // after the last line.
  memo->Lines().Add(u"four");
  EXPECT_EQ(memo->Text(), u"one\r\ntwo\r\nthree\r\n\r\nfour");
}

TEST_F(ControlTest, ProgressIndicatorsRefuseAnInvertedRangeAndHoldTheirPosition) {
  auto* bar = Add<TProgressBar>(*form_, u"Bar");
  // The position is clamped to the maximum, 100 here.
  bar->SetPosition(150);
  EXPECT_EQ(bar->Position(), 100);
  try {
    // A minimum above the current maximum throws EInvalidOperation. Raising the maximum first lets
    // it pass, and the position is pulled up to the new minimum.
    bar->SetMin(200);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"TProgressBar property out of range");
  }
  bar->SetMax(300);
  bar->SetMin(200);
  EXPECT_EQ(bar->Position(), 200);

  auto* gauge = Add<TGauge>(*form_, u"Gauge");
  gauge->SetMaxValue(13);
  gauge->SetProgress(4);
  // 4 of 13 is 30.77 percent, and PercentDone gives 30, the whole part.
  EXPECT_EQ(gauge->PercentDone(), 30);
  try {
    gauge->SetMaxValue(-1);
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"Value must be between 1 and 2147483647");
  }
}

TEST_F(ControlTest, LabelsAndEditsTakeTheSizeOfTheirTextInTheirFont) {
  auto* label = Add<TLabel>(*form_, u"Label");
  label->SetCaption(u"&Číslo:");
  // The label sizes itself to its caption in the form's font. The bold font with height -13 makes
  // it larger, and the two-line caption makes it 30 high.
  EXPECT_EQ(label->BoundsRect(), Bounds(0, 0, 30, 13));
  TFont bold = form_->Font();
  bold.Style = fsBold;
  bold.Height = -13;
  form_->SetFont(bold);
  EXPECT_EQ(label->BoundsRect(), Bounds(0, 0, 42, 15));
  label->SetCaption(u"dva\r\nřádky");
  EXPECT_EQ(label->Height(), 30);
  auto* edit = Add<TEdit>(*form_, u"Edit");
  // The edit's height follows the form's bold font until ParentFont is turned off.
  EXPECT_EQ(edit->Height(), 23);
  edit->SetParentFont(false);
  EXPECT_EQ(edit->Height(), 21);
}

TEST_F(ControlTest, AnImageWithAutoSizeTakesItsPicturesSize) {
  auto* image = Add<TImage>(*form_, u"Logo");
  image->SetBounds(5, 6, 10, 10);
  // With AutoSize on, the image keeps its position but takes the picture's size.
  image->SetAutoSize(true);
  image->SetPicture(TPicture{120, 40, {1, 2, 3}});
  EXPECT_EQ(image->BoundsRect(), Bounds(5, 6, 120, 40));
}

TEST_F(ControlTest, FileDialogsAreAnsweredByTheInstalledAnswerer) {
  TSaveDialog dialog(nullptr);
  dialog.SetDefaultExt(u"txt");
  // With no answerer installed, Execute returns false.
  EXPECT_FALSE(dialog.Execute());
  SetFileDialogAnswerer([](TOpenDialog& asked) {
    EXPECT_TRUE(asked.IsSaveDialog());
    asked.SetFileName(u"C:\\dir.v2\\vysledek");
    return true;
  });
  EXPECT_TRUE(dialog.Execute());
  // The default extension is added because the chosen name has none; the ".v2" in the folder name
  // does not count as an extension.
  EXPECT_EQ(dialog.FileName(), u"C:\\dir.v2\\vysledek.txt");
}

}  // namespace
}  // namespace plat
