/*
 * Builds a small modal dialog that asks for a period, with two labelled date edits plus OK and
 * Storno. go reads both dates only after OK, and Button1Click lets OK through only when the period
 * is valid. Two local helpers create each label-and-edit pair and each button at shared positions.
 */
#include "src/planning/pfrNapocetPlanuDatumOdDo.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "src/controls/DBEditTV.h"
#include "src/ui/VytvorOvladac.h"

namespace plg {

using plat::StringView;

namespace {

constexpr int32_t kSirkaOkna = 260;
constexpr int32_t kVyskaOkna = 150;
constexpr int32_t kLevyOkraj = 12;
// Date edits start here, to the right of the labels, which start at kLevyOkraj.
constexpr int32_t kLevyOkrajDatumu = 80;

TDateEditTV* VytvorDatum(plat::TCustomForm& okno, StringView jmeno, plat::TLabel*& popisek, StringView jmenoPopisku,
                         StringView textPopisku, int32_t nahore) {
  popisek = VytvorOvladac<plat::TLabel>(okno, okno, jmenoPopisku);
  popisek->SetCaption(textPopisku);
  popisek->SetLeft(kLevyOkraj);
  // The label sits 4 pixels below the edit's top so that its text lines up with the edit's text,
  // and the focus control ties the label to its edit.
  popisek->SetTop(nahore + 4);
  auto* datum = VytvorOvladac<TDateEditTV>(okno, okno, jmeno);
  datum->SetBounds(kLevyOkrajDatumu, nahore, 100, 21);
  popisek->SetFocusControl(datum);
  return datum;
}

plat::TButton* VytvorTlacitko(plat::TCustomForm& okno, StringView jmeno, StringView text, int32_t vlevo) {
  auto* tlacitko = VytvorOvladac<plat::TButton>(okno, okno, jmeno);
  tlacitko->SetCaption(text);
  // Both buttons share top 84, below the second date row, which starts at 54.
  tlacitko->SetBounds(vlevo, 84, 75, 25);
  return tlacitko;
}

}  // namespace

bool TfrmNapocetPlanuOdDo::go(const Tarvos& aTarvos, plat::TDateTime& DatumOd, plat::TDateTime& DatumDo) {
  const plat::TOwned<TfrmNapocetPlanuOdDo> okno = plat::CreateForm<TfrmNapocetPlanuOdDo>(nullptr, aTarvos);
  if (okno->ShowModal() != plat::mrOk) return false;
  DatumOd = okno->cDatumOd->Date();
  DatumDo = okno->cDatumDo->Date();
  return true;
}

TfrmNapocetPlanuOdDo::TfrmNapocetPlanuOdDo(plat::TComponent* AOwner, Tarvos aTarvos)
    : TfrmPlgPredek_Lumbra(AOwner, std::move(aTarvos)) {
  SetName(u"frmNapocetPlanuOdDo");
  SetCaption(u"Nápočet plánu");
  SetBorderIcons(plat::biSystemMenu);
  SetBounds(0, 0, kSirkaOkna, kVyskaOkna);

  Label1 = VytvorOvladac<plat::TLabel>(*this, *this, u"Label1");
  Label1->SetCaption(u"Zadejte období pro nápočet:");
  Label1->SetLeft(kLevyOkraj);
  Label1->SetTop(8);
  cDatumOd = VytvorDatum(*this, u"cDatumOd", lDatumOd, u"lDatumOd", u"Datum od:", 28);
  cDatumOd->SetTabOrder(0);
  cDatumDo = VytvorDatum(*this, u"cDatumDo", lDatumDo, u"lDatumDo", u"Datum do:", 54);
  cDatumDo->SetTabOrder(1);

  // With a 260-wide window, OK starts at 90 and Storno at 170, each 75 wide.
  Button1 = VytvorTlacitko(*this, u"Button1", u"OK", kSirkaOkna - 170);
  Button1->SetDefault(true);
  Button1->SetTabOrder(2);
  Button1->OnClick = [this](plat::TObject* Sender) { Button1Click(Sender); };
  Button2 = VytvorTlacitko(*this, u"Button2", u"Storno", kSirkaOkna - 90);
  Button2->SetCancel(true);
  Button2->SetTabOrder(3);
  Button2->OnClick = [this](plat::TObject* Sender) { Button2Click(Sender); };
}

void TfrmNapocetPlanuOdDo::Button1Click(plat::TObject*) {
  const plat::TDateTime datumOd = cDatumOd->Date();
  const plat::TDateTime datumDo = cDatumDo->Date();
  // A date of 0 means an empty edit. Equal dates are rejected too, for example both on the same
  // day, because the first date must be strictly earlier.
  if (datumOd == 0 || datumDo == 0 || datumOd >= datumDo) {
    FTarvos.ShowError(u"Nesprávně vyplněné datumy!");
    return;
  }
  SetModalResult(plat::mrOk);
}

void TfrmNapocetPlanuOdDo::Button2Click(plat::TObject*) { SetModalResult(plat::mrCancel); }

}  // namespace plg
