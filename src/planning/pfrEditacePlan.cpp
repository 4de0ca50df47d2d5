/*
 * Builds the modal plan editor for one order entirely in code. It has a header with the two order
 * dates and a button that offers plans, a two-row grid of start and end dates per plan column, a
 * grid of hours per operation and plan column, and Add, Delete, Ok and Storno buttons. The
 * constructor creates the actions before any button so that the buttons can bind to them. Columns
 * are added in FormCreate and data is loaded by NactiData in FormShow. FSloupceDatumu and
 * FSloupceHodin hold each grid's column for plan column Cislo in slot Cislo-1.
 */
#include "src/planning/pfrEditacePlan.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panels.h"
#include "platform/ui/TreeList.h"
#include "platform/win/VirtualKeys.h"
#include "src/runtime/AktualniZaznamy.h"
#include "src/controls/DBEditTV.h"
#include "src/controls/TreeListTv.h"
#include "src/ui/VytvorOvladac.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr int32_t kSirkaSloupce = 140;
constexpr int32_t kSirkaOkna = 885;
constexpr int32_t kVyskaOkna = 538;
constexpr int32_t kVyskaPanelu = 41;
// A positive section and a negative section separated by ';': hours show with thousands grouping
// and no decimals, and negatives get a leading minus.
constexpr char16_t kFormatHodin[] = u",0.;-,0.";
// Values stored in the hidden ID column of the two date rows; they tell the start row from the end
// row.
constexpr int32_t kIDZahajeni = 1;
constexpr int32_t kIDUkonceni = 2;

plat::TPanel* VytvorPanel(plat::TCustomForm& okno, StringView jmeno, plat::TAlign zarovnani) {
  auto* panel = VytvorOvladac<plat::TPanel>(okno, okno, jmeno);
  panel->SetAlign(zarovnani);
  panel->SetHeight(kVyskaPanelu);
  panel->SetBevelOuter(plat::bvNone);
  panel->SetCaption(u"");
  return panel;
}

plat::TButton* VytvorTlacitko(plat::TCustomForm& okno, plat::TWinControl& rodic, StringView jmeno, int32_t vlevo,
                              int32_t sirka) {
  auto* tlacitko = VytvorOvladac<plat::TButton>(okno, rodic, jmeno);
  // A top of 8 and a height of 25 place the button inside the 41-pixel panel.
  tlacitko->SetBounds(vlevo, 8, sirka, 25);
  return tlacitko;
}

// A date edit to the right of its label.
TDateEditTV* VytvorDatum(plat::TCustomForm& okno, plat::TWinControl& rodic, StringView jmeno, plat::TLabel*& popisek,
                         StringView jmenoPopisku, StringView textPopisku, int32_t vlevo) {
  popisek = VytvorOvladac<plat::TLabel>(okno, rodic, jmenoPopisku);
  popisek->SetCaption(textPopisku);
  popisek->SetLeft(vlevo);
  popisek->SetTop(13);
  auto* datum = VytvorOvladac<TDateEditTV>(okno, rodic, jmeno);
  // The edit starts 6 pixels after the label's measured width, so it follows the label whatever
  // the length of the text.
  datum->SetBounds(popisek->Left() + popisek->Width() + 6, 9, 100, 21);
  popisek->SetFocusControl(datum);
  return datum;
}

TTreeListTv* VytvorGrid(plat::TCustomForm& okno, StringView jmeno, plat::TAlign zarovnani) {
  auto* grid = VytvorOvladac<TTreeListTv>(okno, okno, jmeno);
  grid->SetAlign(zarovnani);
  // Editing is enabled for the whole grid; the date grid's name column is made read-only
  // separately.
  grid->SetEditingEnabled(true);
  return grid;
}

}  // namespace

void TfrmPlgEditacePlanu::go(const Tarvos& aTarvos) {
  const plat::Variant id = aTarvos.GetCurrentId();
  // With a null or empty current ID no window opens, although the orders command still refreshes
  // the overview afterwards.
  if (plat::VarIsNull(id) || plat::VarIsEmpty(id)) return;
  auto okno = plat::CreateForm<TfrmPlgEditacePlanu>(nullptr, aTarvos);
  // The ID is set after the form is created and before ShowModal, so the constructor cannot use
  // it, but NactiData, called from FormShow, can.
  okno->FIDZakazka = VratAktualniID(aTarvos);
  okno->ShowModal();
}

TfrmPlgEditacePlanu::TfrmPlgEditacePlanu(plat::TComponent* AOwner, Tarvos aTarvos)
    : TfrmPlgPredek_Lumbra(AOwner, std::move(aTarvos)) {
  SetName(u"frmPlgEditacePlanu");
  SetCaption(u"Plán potenciální zakázky");
  SetBounds(0, 0, kSirkaOkna, kVyskaOkna);
  SetConstraints({.MinWidth = kSirkaOkna, .MinHeight = kVyskaOkna});
  // Actions must exist first because Button3, Button1 and Button2 bind to them when they are
  // created.
  VytvorAkce();
  VytvorHlavicku();
  VytvorGridy();
  VytvorTlacitka();
}

void TfrmPlgEditacePlanu::VytvorAkce() {
  ActionPridat = PridejAkci(u"ActionPridat", u"F2 - Přidat", plat::ShortCut(plat::VK_F2, 0),
                            &TfrmPlgEditacePlanu::ActionPridatExecute);
  ActionSmazat = PridejAkci(u"ActionSmazat", u"Smazat", plat::ShortCut(plat::VK_DELETE, 0),
                            &TfrmPlgEditacePlanu::ActionSmazatExecute);
  ActionPrednabidnoutPlany = PridejAkci(u"ActionPrednabidnoutPlany", u"Přednabídnout plány", plat::scNone,
                                        &TfrmPlgEditacePlanu::ActionPrednabidnoutPlanyExecute);
}

plat::TAction* TfrmPlgEditacePlanu::PridejAkci(StringView jmeno, StringView popisek, plat::TShortCut klavesa,
                                               void (TfrmPlgEditacePlanu::*obsluha)(plat::TObject*)) {
  auto* akce = new plat::TAction(this);
  akce->SetName(jmeno);
  akce->SetCaption(popisek);
  akce->SetShortCut(klavesa);
  // The closure calls the given member handler on this form; registering the action in
  // ActionListEdit lets its shortcut, F2 or Delete, reach it.
  akce->OnExecute = [this, obsluha](plat::TObject* Sender) { (this->*obsluha)(Sender); };
  akce->SetActionList(ActionListEdit);
  return akce;
}

void TfrmPlgEditacePlanu::VytvorHlavicku() {
  PanelTerminy = VytvorPanel(*this, u"PanelTerminy", plat::alTop);
  c_PrTerminObj = VytvorDatum(*this, *PanelTerminy, u"c_PrTerminObj", LabelPrTerminObj, u"LabelPrTerminObj",
                              u"Předpokládaný termín objednávky", 8);
  // Each control's left edge is computed from the previous control's Left plus Width, so the
  // controls line up after labels of any width.
  c_TerminDodani = VytvorDatum(*this, *PanelTerminy, u"c_TerminDodani", LabelTerminDodani, u"LabelTerminDodani",
                               u"Termín dodání", c_PrTerminObj->Left() + c_PrTerminObj->Width() + 20);
  Button3 =
      VytvorTlacitko(*this, *PanelTerminy, u"Button3", c_TerminDodani->Left() + c_TerminDodani->Width() + 20, 150);
  Button3->SetAction(ActionPrednabidnoutPlany);
}

void TfrmPlgEditacePlanu::VytvorGridy() {
  dxTLDatumy = VytvorGrid(*this, u"dxTLDatumy", plat::alTop);
  dxTLDatumy->SetHeight(80);
  Splitter1 = VytvorOvladac<plat::TSplitter>(*this, *this, u"Splitter1");
  Splitter1->SetAlign(plat::alTop);
  dxTLPlany = VytvorGrid(*this, u"dxTLPlany", plat::alClient);
  dxTLPlany->SetShowRoot(false);
}

void TfrmPlgEditacePlanu::VytvorTlacitka() {
  PanelTlacitka = VytvorPanel(*this, u"PanelTlacitka", plat::alBottom);
  Button1 = VytvorTlacitko(*this, *PanelTlacitka, u"Button1", 30, 100);
  Button1->SetAction(ActionPridat);
  Button2 = VytvorTlacitko(*this, *PanelTlacitka, u"Button2", 138, 100);
  Button2->SetAction(ActionSmazat);
  // The client width is read once, at creation, and the right anchors then keep Ok and Storno at
  // the right edge on resize. With a client width of 885 they sit at 717 and 800, leaving 8 pixels
  // between the 75-wide buttons.
  const int32_t vpravo = PanelTlacitka->ClientWidth();
  cOk = VytvorTlacitko(*this, *PanelTlacitka, u"cOk", vpravo - 168, 75);
  cOk->SetCaption(u"Ok");
  cOk->SetAnchors(plat::akRight | plat::akTop);
  cOk->OnClick = [this](plat::TObject* Sender) { cOkClick(Sender); };
  cStorno = VytvorTlacitko(*this, *PanelTlacitka, u"cStorno", vpravo - 85, 75);
  cStorno->SetCaption(u"Storno");
  // Cancel makes Esc press this button, which closes the window without saving.
  cStorno->SetCancel(true);
  cStorno->SetAnchors(plat::akRight | plat::akTop);
  cStorno->OnClick = [this](plat::TObject* Sender) { cStornoClick(Sender); };
}

void TfrmPlgEditacePlanu::FormCreate(plat::TObject* Sender) {
  TfrmPlgPredek_Lumbra::FormCreate(Sender);
  VytvorSloupceDatumu();
  VytvorSloupceHodin();
}

plat::TTreeListColumn* TfrmPlgEditacePlanu::PridejSloupec(TTreeListTv& grid, StringView jmeno, StringView popisek) {
  plat::TTreeListColumn* sloupec = grid.CreateColumn();
  sloupec->SetName(jmeno);
  sloupec->SetCaption(popisek);
  sloupec->SetWidth(kSirkaSloupce);
  return sloupec;
}

void TfrmPlgEditacePlanu::VytvorSloupceDatumu() {
  col_TLDatumy_ID = PridejSloupec(*dxTLDatumy, u"col_TLDatumy_ID", u"");
  col_TLDatumy_ID->SetVisible(false);
  col_TLDatumy_ID->SetKind(plat::ckNumber);
  // The row's name, not a value of the plan.
  col_TLDatumy_TYP_DATUM = PridejSloupec(*dxTLDatumy, u"col_TLDatumy_TYP_DATUM", u"Datum");
  col_TLDatumy_TYP_DATUM->SetReadOnly(true);
  // Tag and the slot both come from Cislo, so Cislo 1 lands in slot 0; Cislo must run from 1 to
  // the slot count for the index to stay in range.
  for (const TPlanovySloupec& planovy : PlanoveSloupce) {
    plat::TTreeListColumn* sloupec =
        PridejSloupec(*dxTLDatumy, String(u"col_TLDatumy_") + planovy.Pripona, planovy.Popisek);
    sloupec->SetKind(plat::ckDate);
    sloupec->SetTag(planovy.Cislo);
    FSloupceDatumu[static_cast<size_t>(planovy.Cislo - 1)] = sloupec;
  }
  // Two fixed rows that the hidden ID tells apart (1 for start, 2 for end); the nodes are kept in
  // FNodeDatumOd and FNodeDatumDo for direct access.
  const auto pridejRadek = [this](int32_t id, StringView nazev) {
    plat::TTreeListNode* radek = dxTLDatumy->Add();
    radek->SetValues(col_TLDatumy_ID->Index(), plat::Variant(id));
    radek->SetValues(col_TLDatumy_TYP_DATUM->Index(), plat::Variant(nazev));
    return radek;
  };
  FNodeDatumOd = pridejRadek(kIDZahajeni, u"Zahájení");
  FNodeDatumDo = pridejRadek(kIDUkonceni, u"Ukončení");
}

void TfrmPlgEditacePlanu::VytvorSloupceHodin() {
  col_TLPlany_OPERACE = PridejSloupec(*dxTLPlany, u"col_TLPlany_OPERACE", u"Operace/Stanice");
  // Uses the same numbering as the date grid, so a plan column's date column and hours column
  // share Cislo in Tag and in slot Cislo-1.
  for (const TPlanovySloupec& planovy : PlanoveSloupce) {
    plat::TTreeListColumn* sloupec =
        PridejSloupec(*dxTLPlany, String(u"col_TLPlany_") + planovy.Pripona, planovy.Popisek);
    sloupec->SetKind(plat::ckNumber);
    sloupec->SetAlignment(plat::taRightJustify);
    sloupec->SetDisplayFormat(kFormatHodin);
    sloupec->SetTag(planovy.Cislo);
    FSloupceHodin[static_cast<size_t>(planovy.Cislo - 1)] = sloupec;
  }
}

void TfrmPlgEditacePlanu::FormShow(plat::TObject* Sender) {
  TfrmPlgPredek_Lumbra::FormShow(Sender);
  // The base form's action button is hidden; this window's commands are its own buttons.
  SpeedButtonAkce->SetVisible(false);
  NactiData();
}

// Adds an empty row to the hours grid only; nothing here writes to the database.
void TfrmPlgEditacePlanu::ActionPridatExecute(plat::TObject*) { dxTLPlany->Add(); }

void TfrmPlgEditacePlanu::ActionSmazatExecute(plat::TObject*) {
  plat::TTreeListNode* radek = dxTLPlany->FocusedNode();
  if (radek == nullptr) return;
  // Needs a focused row and a yes answer; the row is removed from the grid only.
  if (FTarvos.AskYesNo(u"Smazat aktuální řádek ?", true)) dxTLPlany->Delete(radek);
}

void TfrmPlgEditacePlanu::cOkClick(plat::TObject*) {
  // Saving comes before the modal result, so the window closes only after UlozData returns; if it
  // throws, the window stays open.
  UlozData();
  SetModalResult(plat::mrOk);
}

// Closes without calling UlozData, so grid edits are discarded.
void TfrmPlgEditacePlanu::cStornoClick(plat::TObject*) { SetModalResult(plat::mrCancel); }

}  // namespace plg
