#include "src/actions/plgEditor.h"

#include "src/actions/plgAkce.h"
#include "src/actions/plgQuery.h"

namespace plg {

namespace {

template <class T>
T* Prvek(plat::TCustomForm& form, plat::TWinControl& rodic, plat::StringView jmeno) {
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
  SetConstraints(plat::TSizeConstraints{.MaxWidth = 1280, .MaxHeight = 768});
  SetBounds(0, 0, 520, 400);

  PanelEdit = Prvek<plat::TPanel>(*this, *this, u"PanelEdit");
  PanelEdit->SetHeight(41);
  PanelEdit->SetAlign(plat::alBottom);
  EditProFocusPredButtonOK = Prvek<plat::TEdit>(*this, *PanelEdit, u"EditProFocusPredButtonOK");
  EditProFocusPredButtonOK->SetBounds(0, 8, 0, 21);
  EditProFocusPredButtonOK->SetTabOrder(0);
  ButtonOK = Tlacitko(*this, *PanelEdit, u"ButtonOK", u"OK", plat::mrOk, 340);
  ButtonOK->SetDefault(true);
  ButtonStorno = Tlacitko(*this, *PanelEdit, u"ButtonStorno", u"Storno", plat::mrCancel, 424);
  ButtonStorno->SetCancel(true);

  PageControlEdit = Prvek<plat::TPageControl>(*this, *this, u"PageControlEdit");
  PageControlEdit->SetBounds(0, 0, ClientWidth(), ClientHeight() - PanelEdit->Height());
  PageControlEdit->SetAnchors(plat::akLeft | plat::akTop | plat::akRight | plat::akBottom);
  PageControlEdit->SetTabStop(false);
  TabSheetEdit1 = new plat::TTabSheet(this);
  TabSheetEdit1->SetName(u"TabSheetEdit1");
  TabSheetEdit1->SetPageControl(PageControlEdit);

  OnClose = [this](plat::TObject* sender, plat::TCloseAction& action) { FormClose(sender, action); };
}

bool TfrmPlgEditor::ZaznamZmenen() const {
  const plat::TDataSet* dataset = DataSet();
  if (dataset == nullptr || !plat::IsEditMode(dataset->State())) return false;
  return (dataset->Modified() && ZmenenaPole()) || zmeneno_;
}

bool TfrmPlgEditor::ZmenenaPole() const {
  const plat::TDataSet& dataset = *DataSet();
  for (const plat::TField* pole : dataset.Fields()) {
    if (dataset.State() == plat::dsInsert ? !pole->IsNull() : akce_->FieldWasChanged(*pole)) return true;
  }
  return false;
}

void TfrmPlgEditor::FormClose(plat::TObject*, plat::TCloseAction&) {
  plat::TDataSet* dataset = DataSet();
  if (ModalResult() != plat::mrOk || dataset == nullptr || !plat::IsEditMode(dataset->State())) return;
  if ((dataset->Tag() & ZnackaBlokovanJinym) != 0) return;
  // A failing save keeps the window open with the user's changes.
  dataset->Post();
}

}  // namespace plg
