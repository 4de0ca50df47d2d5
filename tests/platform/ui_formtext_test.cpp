// A window written out as text.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FormText.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panels.h"
#include "platform/ui/TreeView.h"
#include "tests/platform/ui_fixture.h"

namespace plat {
namespace {

using FormTextTest = WindowTest;

// Each control is written as its class, its name, its quoted caption and the properties set on it,
// indented two spaces per level under its parent.
TEST_F(FormTextTest, WritesTheVisibleControlsInTabOrderUnderTheirParents) {
  auto form = CreateForm<TForm>(nullptr);
  form->SetName(u"frmNastaveni");
  // The quotes in the caption come out escaped as QuoteText escapes them. The bounds are written
  // as left,top widthxheight.
  form->SetCaption(u"Nastavení \"A\"");
  form->SetBounds(100, 50, 400, 300);
  auto* label = Add<TLabel>(*form, u"lbJmeno");
  label->SetCaption(u"&Jméno:");
  auto* name = Add<TEdit>(*form, u"EditJmeno");
  // The tab character is written as \t.
  name->SetText(u"Eva\tNová");
  label->SetFocusControl(name);
  auto* password = Add<TEdit>(*form, u"EditHeslo");
  password->SetText(u"tajné");
  // A password edit writes one * per character, five for tajné, instead of its text.
  password->SetPasswordChar(u'*');
  password->SetReadOnly(true);
  auto* check = Add<TCheckBox>(*form, u"chbAktivni");
  check->SetCaption(u"Aktivní");
  check->SetChecked(true);
  // Tab order 0 puts the check box before both edits, while the label, written first, keeps its
  // place.
  check->SetTabOrder(0);
  auto* hidden = Add<TPanel>(*form, u"PanelSkryty");
  Add<TButton>(*hidden, u"bSkryty");
  // The hidden panel and the button inside it are left out.
  hidden->SetVisible(false);
  auto* group = Add<TRadioGroup>(*form, u"rgFormat");
  group->SetCaption(u"Formát");
  group->Items().Add(u"Etapy");
  group->Items().Add(u"Úlohy");
  // (*) marks the item at ItemIndex.
  group->SetItemIndex(1);
  // The page control lists every tab, with [*] on the active one, here the first. Only the active
  // sheet's controls are written, so lbDruha is absent.
  auto* pages = Add<TPageControl>(*form, u"Pages");
  auto* first = Add<TTabSheet>(*pages, u"tsPrvni");
  first->SetCaption(u"1 - První");
  Add<TLabel>(*first, u"lbPrvni")->SetCaption(u"na první");
  auto* second = Add<TTabSheet>(*pages, u"tsDruha");
  second->SetCaption(u"2 - Druhá");
  Add<TLabel>(*second, u"lbDruha")->SetCaption(u"na druhé");
  auto* list = Add<TListView>(*form, u"LV");
  list->Columns().Add()->SetCaption(u"Název");
  list->Columns().Items(0)->SetWidth(120);
  TListItem* row = list->Items().Add();
  row->SetCaption(u"PLUGIN");
  row->SubItems().Add(u"x");
  // A list view writes its columns with their widths, then each item with its caption, its
  // subitems and a selected mark.
  row->SetSelected(true);
  auto* tree = Add<TTreeView>(*form, u"Strom");
  TTreeNode* root = tree->Items().Add(nullptr, u"Kořen");
  tree->Items().AddChild(root, u"Dítě")->SetImageIndex(3);
  // The expanded root gets a "-", and its child is indented under it along with its image index.
  root->Expand(false);
  auto* ok = Add<TButton>(*form, u"bOK");
  ok->SetCaption(u"OK");
  ok->SetDefault(true);
  // mrOk is written as modal=1.
  ok->SetModalResult(mrOk);
  auto* cancel = Add<TButton>(*form, u"bStorno");
  cancel->SetCaption(u"Storno");
  cancel->SetCancel(true);
  cancel->SetEnabled(false);

  EXPECT_EQ(FormToText(*form),
            u"TForm frmNastaveni \"Nastavení \\\"A\\\"\" 100,50 400x300\n"
            u"  TLabel lbJmeno \"&Jméno:\" focus=EditJmeno\n"
            u"  TCheckBox chbAktivni \"Aktivní\" checked\n"
            u"  TEdit EditJmeno text=\"Eva\\tNová\"\n"
            u"  TEdit EditHeslo text=\"*****\" read-only\n"
            u"  TRadioGroup rgFormat \"Formát\" index=1\n"
            u"    ( ) \"Etapy\"\n"
            u"    (*) \"Úlohy\"\n"
            u"  TPageControl Pages\n"
            u"    [*] \"1 - První\"\n"
            u"    [ ] \"2 - Druhá\"\n"
            u"    TTabSheet tsPrvni \"1 - První\"\n"
            u"      TLabel lbPrvni \"na první\"\n"
            u"  TListView LV\n"
            u"    column \"Název\" width=120\n"
            u"    item \"PLUGIN\" \"x\" selected\n"
            u"  TTreeView Strom\n"
            u"    - \"Kořen\"\n"
            u"        \"Dítě\" image=3\n"
            u"  TButton bOK \"OK\" default modal=1\n"
            u"  TButton bStorno \"Storno\" cancel disabled\n");
}

TEST(QuoteText, EscapesQuotesBackslashesAndControlCharacters) {
  // Quotes and backslashes get a backslash, CR and LF become \r and \n, and other control
  // characters become \x followed by two hex digits.
  EXPECT_EQ(QuoteText(u"a\"b\\c\r\n\x01"), u"\"a\\\"b\\\\c\\r\\n\\x01\"");
}

}  // namespace
}  // namespace plat
