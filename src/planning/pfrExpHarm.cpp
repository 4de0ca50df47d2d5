/*
 * Builds a modal dialog with one tab holding a two-item radio group and a check box, plus OK and
 * Storno buttons. go creates and shows it, then copies the chosen item index and the check state
 * to the caller only when it closed with OK.
 */
#include "src/planning/pfrExpHarm.h"

#include "platform/core/StringList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panels.h"
#include "src/ui/VytvorOvladac.h"

namespace plg {

bool TfrmExpHarm::go(const Tarvos& aTarvos, int32_t& TypExp, bool& aBezZmen) {
  const plat::TOwned<TfrmExpHarm> okno = plat::CreateForm<TfrmExpHarm>(nullptr, aTarvos);
  if (okno->ShowModal() != plat::mrOk) return false;
  // ItemIndex follows the order in which the constructor adds the items: 0 is by stages, 1 by
  // tasks. Item 0 is preselected, so OK without a click yields 0.
  TypExp = okno->RadioGroup1->ItemIndex();
  aBezZmen = okno->chBezZmen->Checked();
  return true;
}

TfrmExpHarm::TfrmExpHarm(plat::TComponent* AOwner, Tarvos aTarvos) : TfrmPlgPredek_Lumbra(AOwner, std::move(aTarvos)) {
  SetName(u"frmExpHarm");
  SetCaption(u"Vyberte");
  SetBorderStyle(plat::bsDialog);
  SetBorderIcons(plat::biSystemMenu);
  SetBounds(0, 0, 330, 220);
  SpeedButtonAkce->SetVisible(false);

  PageControlEdit = VytvorOvladac<plat::TPageControl>(*this, *this, u"PageControlEdit");
  // The page control fills the client area less an 8-pixel margin on each side and 56 pixels at
  // the bottom, where the buttons sit 36 pixels above the bottom edge.
  PageControlEdit->SetBounds(8, 8, ClientWidth() - 16, ClientHeight() - 56);
  PageControlEdit->SetTabOrder(0);
  Sheet2 = VytvorOvladac<plat::TTabSheet>(*this, *PageControlEdit, u"Sheet2");
  Sheet2->SetPageControl(PageControlEdit);
  Sheet2->SetCaption(u"Export harmonogramu");
  PageControlEdit->SetActivePage(Sheet2);

  RadioGroup1 = VytvorOvladac<plat::TRadioGroup>(*this, *Sheet2, u"RadioGroup1");
  RadioGroup1->SetCaption(u"Vyberte formát harmonogramu:");
  RadioGroup1->SetBounds(8, 8, 280, 70);
  RadioGroup1->Items().Add(u"Harmonogram dle etap");
  RadioGroup1->Items().Add(u"Harmonogram dle úloh");
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->SetTabOrder(0);

  chBezZmen = VytvorOvladac<plat::TCheckBox>(*this, *Sheet2, u"chBezZmen");
  chBezZmen->SetCaption(u"Vyřadit změny");
  chBezZmen->SetBounds(8, 86, 200, 17);
  chBezZmen->SetTabOrder(1);

  btnOK = VytvorOvladac<plat::TButton>(*this, *this, u"btnOK");
  btnOK->SetCaption(u"OK");
  btnOK->SetDefault(true);
  // Both buttons are 75 wide with an 8-pixel gap between them: Storno ends 8 pixels from the right
  // edge and OK ends 91 pixels from it.
  btnOK->SetBounds(ClientWidth() - 166, ClientHeight() - 36, 75, 25);
  btnOK->SetTabOrder(1);
  btnOK->OnClick = [this](plat::TObject* Sender) { btnOKClick(Sender); };

  btnStorno = VytvorOvladac<plat::TButton>(*this, *this, u"btnStorno");
  btnStorno->SetCaption(u"Storno");
  btnStorno->SetCancel(true);
  // Storno closes the modal loop through its ModalResult alone, with no click handler, while OK
  // sets the result in btnOKClick.
  btnStorno->SetModalResult(plat::mrCancel);
  btnStorno->SetBounds(ClientWidth() - 83, ClientHeight() - 36, 75, 25);
  btnStorno->SetTabOrder(2);
}

void TfrmExpHarm::btnOKClick(plat::TObject*) { SetModalResult(plat::mrOk); }

}  // namespace plg
