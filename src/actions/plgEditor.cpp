/*
 * Builds the standard record editor window entirely in code: a tool bar with page arrows and a
 * popup menu button at the top, a bottom panel with OK and Storno, and a page control with one
 * sheet filling the space between. All controls are owned by the form. Closing with OK posts the
 * action's dataset, whose before-post handler in the action writes the record to the database.
 * ZaznamZmenen combines the dataset's state, the action's per-field change marks and the editor's
 * own flag, and the action asks it while building an update.
 */
#include "src/actions/plgEditor.h"

#include "platform/ui/ShortCut.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/Windows.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgQuery.h"

namespace plg {

namespace {

// The designed size, used at construction and restored by the "Original" menu item.
constexpr int32_t kSirkaNavrhu = 520;
constexpr int32_t kVyskaNavrhu = 400;

template <class T>
T* Prvek(plat::TCustomForm& form, plat::TWinControl& rodic, plat::StringView jmeno) {
  // Owned by the form, so it is freed with the window; the parent only places it.
  auto* prvek = new T(&form);
  prvek->SetName(jmeno);
  prvek->SetParent(&rodic);
  return prvek;
}

plat::TButton* Tlacitko(plat::TCustomForm& form, plat::TWinControl& rodic, plat::StringView jmeno,
                        plat::StringView popisek, plat::TModalResult vysledek, int32_t vlevo) {
  auto* tlacitko = Prvek<plat::TButton>(form, rodic, jmeno);
  tlacitko->SetCaption(popisek);
  tlacitko->SetModalResult(vysledek);
  // Buttons sit 8 pixels down in the 41-pixel panel, 75 by 25, at the given left edge.
  tlacitko->SetBounds(vlevo, 8, 75, 25);
  return tlacitko;
}

}  // namespace

TfrmPlgEditor::TfrmPlgEditor(plat::TComponent* owner, plat::TDataSource* dataSource, TplgAkcePrehledu* akce,
                             const Tarvos& tarvos)
    : TForm(owner), dataSource_(dataSource), akce_(akce), tarvos_(tarvos) {
  SetName(u"frmPlgEditor");
  SetScaled(false);
  SetParentFont(true);
  SetAutoScroll(false);
  SetConstraints(plat::TSizeConstraints{.MaxWidth = 1280, .MaxHeight = 768});
  SetBounds(0, 0, kSirkaNavrhu, kVyskaNavrhu);
  // The tool bar must exist first, because the page control's top and height are computed from its
  // height.
  VytvorNastroje();

  PanelEdit = Prvek<plat::TPanel>(*this, *this, u"PanelEdit");
  PanelEdit->SetHeight(41);
  PanelEdit->SetAlign(plat::alBottom);
  EditProFocusPredButtonOK = Prvek<plat::TEdit>(*this, *PanelEdit, u"EditProFocusPredButtonOK");
  // Zero width, first in the panel's tab order.
  EditProFocusPredButtonOK->SetBounds(0, 8, 0, 21);
  EditProFocusPredButtonOK->SetTabOrder(0);
  ButtonOK = Tlacitko(*this, *PanelEdit, u"ButtonOK", u"OK", plat::mrOk, 340);
  ButtonOK->SetDefault(true);
  ButtonStorno = Tlacitko(*this, *PanelEdit, u"ButtonStorno", u"Storno", plat::mrCancel, 424);
  ButtonStorno->SetCancel(true);

  PageControlEdit = Prvek<plat::TPageControl>(*this, *this, u"PageControlEdit");
  // Fills the client area between tool bar and panel, e.g. a client height of 400 less 41 less the
  // tool bar height; the anchors keep it sized with the window.
  PageControlEdit->SetBounds(0, ToolBarEdit->Height(), ClientWidth(),
                             ClientHeight() - PanelEdit->Height() - ToolBarEdit->Height());
  PageControlEdit->SetAnchors(plat::akLeft | plat::akTop | plat::akRight | plat::akBottom);
  PageControlEdit->SetTabStop(false);
  TabSheetEdit1 = new plat::TTabSheet(this);
  TabSheetEdit1->SetName(u"TabSheetEdit1");
  TabSheetEdit1->SetPageControl(PageControlEdit);

  OnClose = [this](plat::TObject* sender, plat::TCloseAction& action) { FormClose(sender, action); };
}

void TfrmPlgEditor::VytvorNastroje() {
  AL_Nav = new plat::TActionList(this);
  AL_Nav->SetName(u"AL_Nav");
  const auto akce = [this](plat::StringView jmeno, plat::StringView popisek, uint16_t klavesa) {
    auto* a = new plat::TAction(this);
    a->SetName(jmeno);
    a->SetCaption(popisek);
    a->SetShortCut(plat::ShortCut(klavesa, plat::ssCtrl));
    a->SetActionList(AL_Nav);
    // Both arrows share one handler, which tells them apart by sender.
    a->OnExecute = [this](plat::TObject* sender) { ProvedPosun(sender); };
    return a;
  };
  A_Prior = akce(u"A_Prior", u"<--", plat::VK_PRIOR);
  A_Next = akce(u"A_Next", u"-->", plat::VK_NEXT);

  PopupMenuEdit = new plat::TPopupMenu(this);
  PopupMenuEdit->SetName(u"PopupMenuEdit");
  miOriginalniVelikost = new plat::TMenuItem(this);
  miOriginalniVelikost->SetName(u"miOriginalniVelikost");
  miOriginalniVelikost->SetCaption(u"Original");
  miOriginalniVelikost->OnClick = [this](plat::TObject* sender) { miOriginalniVelikostClick(sender); };
  PopupMenuEdit->Items().Add(miOriginalniVelikost);
  SetPopupMenu(PopupMenuEdit);

  ToolBarEdit = Prvek<plat::TToolBar>(*this, *this, u"ToolBarEdit");
  ToolBarEdit->SetAlign(plat::alTop);
  ToolBarEdit->SetShowCaptions(true);
  ToolBarEdit->SetList(true);
  TBPrior = Prvek<plat::TToolButton>(*this, *ToolBarEdit, u"TBPrior");
  TBPrior->SetAction(A_Prior);
  TBNext = Prvek<plat::TToolButton>(*this, *ToolBarEdit, u"TBNext");
  TBNext->SetAction(A_Next);
  tbAkce = Prvek<plat::TToolButton>(*this, *ToolBarEdit, u"tbAkce");
  tbAkce->SetImageIndex(0);
  tbAkce->OnClick = [this](plat::TObject* sender) { tbAkceClick(sender); };
}

void TfrmPlgEditor::ProvedPosun(plat::TObject* sender) {
  const int krok = sender == A_Prior ? -1 : 1;
  const int stranka = PageControlEdit->ActivePageIndex() + krok;
  // Steps past either end are ignored, e.g. Prior on page 0 asks for page -1 and nothing changes.
  if (stranka >= 0 && stranka < PageControlEdit->PageCount()) PageControlEdit->SetActivePageIndex(stranka);
}

void TfrmPlgEditor::tbAkceClick(plat::TObject*) {
  plat::TPoint kurzor;
  plat::GetCursorPos(kurzor);
  // The menu opens at the mouse cursor, not at the button.
  PopupMenuEdit->Popup(kurzor.X, kurzor.Y);
}

void TfrmPlgEditor::miOriginalniVelikostClick(plat::TObject*) {
  SetBounds(Left(), Top(), kSirkaNavrhu, kVyskaNavrhu);
}

bool TfrmPlgEditor::ZaznamZmenen() const {
  const plat::TDataSet* dataset = DataSet();
  // Without a dataset, or outside edit and insert, nothing counts as changed.
  if (dataset == nullptr || !plat::IsEditMode(dataset->State())) return false;
  return (dataset->Modified() && ZmenenaPole()) || zmeneno_;
}

bool TfrmPlgEditor::ZmenenaPole() const {
  const plat::TDataSet& dataset = *DataSet();
  for (const plat::TField* pole : dataset.Fields()) {
    // In insert any field holding a value counts; in edit only a field the action reports as
    // changed.
    if (dataset.State() == plat::dsInsert ? !pole->IsNull() : akce_->FieldWasChanged(*pole)) return true;
  }
  return false;
}

void TfrmPlgEditor::FormClose(plat::TObject*, plat::TCloseAction&) {
  plat::TDataSet* dataset = DataSet();
  // Only OK on a record still in edit or insert posts.
  if (ModalResult() != plat::mrOk || dataset == nullptr || !plat::IsEditMode(dataset->State())) return;
  // A record held by another user is only shown; leaving it unposted lets the action cancel it.
  if ((dataset->Tag() & ZnackaBlokovanJinym) != 0) return;
  // A failing save keeps the window open with the user's changes.
  dataset->Post();
}

}  // namespace plg
