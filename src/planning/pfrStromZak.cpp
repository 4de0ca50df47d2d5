/*
 * Shows a modal tree of orders around a given order, filled from a stored procedure, and opens the
 * host's record editor for the selected order. go stores the order's ID before showing the window.
 * FormShow then loads the rows, expands every node and selects that order. Detail and a double
 * click both go through EditZak. Each node keeps its order's ID as text in a hidden column, and
 * that text is how parents and the selected order are found.
 */
#include "src/planning/pfrStromZak.h"

#include "host/TvQuery.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/TreeList.h"
#include "src/controls/TreeListTv.h"
#include "src/ui/VytvorOvladac.h"

namespace plg {

using plat::String;

namespace {

// Passed as the first argument of EditRecord, together with a filter on TabZakazka.ID.
constexpr int32_t kPrehledZakazek = 59;

// The order's ID in a column of the procedure's rows; -1 for NULL.
String IDText(const plat::Variant& hodnota) {
  // NULL maps to -1 so that it can still be compared as text against the hidden ID column.
  return plat::IntToStr(plat::VarIsNull(hodnota) ? -1 : hodnota.AsInteger());
}

plat::TTreeListColumn* PridejSloupec(TTreeListTv& strom, plat::StringView jmeno, plat::StringView titulek,
                                     int32_t sirka) {
  plat::TTreeListColumn* sloupec = strom.CreateColumn();
  sloupec->SetName(jmeno);
  sloupec->SetCaption(titulek);
  sloupec->SetWidth(sirka);
  return sloupec;
}

}  // namespace

bool TfrStromZak::go(const Tarvos& aTarvos, int32_t IDOznZak) {
  const plat::TOwned<TfrStromZak> okno = plat::CreateForm<TfrStromZak>(nullptr, aTarvos);
  // Set before ShowModal, because FormShow reads it both to run the procedure and to select the
  // order.
  okno->FIDOznZak = IDOznZak;
  return okno->ShowModal() == plat::mrOk;
}

TfrStromZak::TfrStromZak(plat::TComponent* AOwner, Tarvos aTarvos) : TfrmPlgPredek_Lumbra(AOwner, std::move(aTarvos)) {
  SetName(u"frStromZak");
  SetCaption(u"Strom zakázek");
  SetBorderIcons(plat::biSystemMenu);
  SetBounds(0, 0, 420, 450);
  SetConstraints({.MinWidth = 310, .MinHeight = 200, .MaxWidth = 550, .MaxHeight = 800});

  tlStrom = VytvorOvladac<TTreeListTv>(*this, *this, u"tlStrom");
  tlStrom->SetBounds(8, 8, ClientWidth() - 16, ClientHeight() - 50);
  tlStrom->SetAnchors(plat::akLeft | plat::akTop | plat::akRight | plat::akBottom);
  tlStrom->SetTabOrder(0);
  tl_CisZak = PridejSloupec(*tlStrom, u"tl_CisZak", u"Č. zakázky", 110);
  tl_Nazev = PridejSloupec(*tlStrom, u"tl_Nazev", u"Název", 250);
  tl_ID = PridejSloupec(*tlStrom, u"tl_ID", u"ID", 60);
  // The column is hidden but holds each node's ID text, which NajdiUzel and EditZak read.
  tl_ID->SetVisible(false);
  tlStrom->OnDblClick = [this](plat::TObject* Sender) { tlStromDblClick(Sender); };

  btnDetail = VytvorOvladac<plat::TButton>(*this, *this, u"btnDetail");
  btnDetail->SetCaption(u"Detail");
  btnDetail->SetBounds(ClientWidth() - 83, ClientHeight() - 33, 75, 25);
  btnDetail->SetAnchors(plat::akRight | plat::akBottom);
  btnDetail->SetTabOrder(1);
  btnDetail->OnClick = [this](plat::TObject* Sender) { btnDetailClick(Sender); };
}

// A query that fails (the tree reaches the depth limit) is reported as any
// error of a window is, and the window stays open with what it has.
void TfrStromZak::FormShow(plat::TObject* Sender) {
  TfrmPlgPredek_Lumbra::FormShow(Sender);
  plat::DeliverGuarded([this] { NactiStrom(); });
  tlStrom->FullExpand();
  VyberOznacenouZakazku();
}

// The rows come level by level, so a row's superior order is already in the
// tree; one that is not would become a top-level node.
void TfrStromZak::NactiStrom() {
  const TvQuery q = FTarvos.OpenSql(plat::Format(u"exec GEP_GenerujStromZak %0:d, 0, 1\r"
                                                 u" --sz.IDNadrizenaZakazka, sz.IDZakazka, sz.uroven, z.CisloZakazky, "
                                                 u"zNad.Nazev ",
                                                 {FIDOznZak}));
  for (; !q.Eof(); q.Next()) {
    // The columns are read by position: 0 is the superior order's ID, 1 the order's ID, 2 the
    // level, 3 the order number and 4 the name. A level of 0 makes a top-level node without any
    // lookup.
    plat::TTreeListNode* rodic = q.GetValue(2).AsInteger() == 0 ? nullptr : NajdiUzel(IDText(q.GetValue(0)));
    plat::TTreeListNode* uzel = tlStrom->AddChild(rodic);
    uzel->SetValues(tl_ID->Index(), IDText(q.GetValue(1)));
    uzel->SetValues(tl_CisZak->Index(), plat::VarToStr(q.GetValue(3)));
    uzel->SetValues(tl_Nazev->Index(), plat::VarToStr(q.GetValue(4)));
  }
}

// Each lookup walks the whole tree in tree order, and the first node whose ID text matches is
// returned.
plat::TTreeListNode* TfrStromZak::NajdiUzel(const String& id) const {
  for (plat::TTreeListNode* uzel = tlStrom->GetFirstNode(); uzel != nullptr; uzel = uzel->GetNext())
    if (uzel->Texts(tl_ID->Index()) == id) return uzel;
  return nullptr;
}

void TfrStromZak::VyberOznacenouZakazku() {
  plat::TTreeListNode* uzel = NajdiUzel(plat::IntToStr(FIDOznZak));
  // When the order is not in the tree, for example because loading stopped early, nothing is
  // selected.
  if (uzel == nullptr) return;
  uzel->SetSelected(true);
  uzel->SetFocused(true);
}

void TfrStromZak::btnDetailClick(plat::TObject*) { EditZak(); }

void TfrStromZak::tlStromDblClick(plat::TObject*) { EditZak(); }

void TfrStromZak::EditZak() {
  const std::vector<plat::TTreeListNode*> vybrane = tlStrom->SelectedNodes();
  if (vybrane.empty()) return;
  // Only the first selected node is used, and its ID text is converted back to the integer for the
  // filter.
  const int32_t id = plat::StrToInt(vybrane.front()->Texts(tl_ID->Index()));
  FTarvos.EditRecord(kPrehledZakazek, plat::Format(u"TabZakazka.ID=%d", {id}));
}

}  // namespace plg
