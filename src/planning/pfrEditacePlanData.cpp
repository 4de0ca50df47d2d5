// Loading the plan into the two grids, proposing the column dates, and
// reading the grids back for the save.
#include <set>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/TreeList.h"
#include "src/planning/pfrEditacePlan.h"
#include "src/runtime/Cisla.h"
#include "src/runtime/DatumDMY.h"
#include "src/controls/DBEditTV.h"
#include "src/controls/TreeListTv.h"

namespace plg {

using plat::String;
using plat::Variant;

namespace {

// The width of the operation in the plan table.
constexpr size_t kDelkaOperace = 20;
// The column whose dates the proposal leaves as the user set them.
constexpr int32_t kSloupecBezNavrhu = 6;

bool BezHodnoty(const Variant& hodnota) { return plat::VarIsNull(hodnota) || plat::VarIsEmpty(hodnota); }

plat::TDateTime DatumZHodnoty(const Variant& hodnota) { return BezHodnoty(hodnota) ? 0 : hodnota.AsDateTime(); }

int32_t CisloSloupce(const Variant& hodnota) { return BezHodnoty(hodnota) ? 0 : hodnota.AsInteger(); }

size_t IndexSloupce(int32_t cislo) { return static_cast<size_t>(cislo - 1); }

// The rows are saved by operation, so each must have one of its own; the
// table's column holds only so many characters.
void OverOperace(const std::vector<TOperacePlanu>& operace) {
  std::set<String> videne;
  for (const TOperacePlanu& radek : operace) {
    if (plat::Trim(radek.Operace).empty() || !videne.insert(radek.Operace).second)
      throw plat::Exception(u"Operace musí být vyplněna a unikátní v rámci zakázky.");
    if (radek.Operace.size() > kDelkaOperace)
      throw plat::Exception(plat::Format(u"Operace \"%s\" je delší než %d znaků, které lze uložit.",
                                         {radek.Operace, static_cast<int32_t>(kDelkaOperace)}));
  }
}

}  // namespace

void TfrmPlgEditacePlanu::NactiData() {
  NactiTerminyZakazky();
  NactiPlan();
}

// Without an extension row the order has no dates yet.
void TfrmPlgEditacePlanu::NactiTerminyZakazky() {
  const TvQuery dotaz = FTarvos.OpenSql(DotazTerminuZakazky(FIDZakazka));
  if (dotaz.Eof()) return;
  c_TerminDodani->SetDate(DatumZHodnoty(dotaz.GetValueByName(u"_TerminDodani")));
  c_PrTerminObj->SetDate(DatumZHodnoty(dotaz.GetValueByName(u"_PrTerminObj")));
}

// The rows come oldest first, so of two rows of one operation and column the
// later one stays in the grid.
void TfrmPlgEditacePlanu::NactiPlan() {
  const TvQuery dotaz = FTarvos.OpenSql(DotazPlanuZakazky(FIDZakazka));
  for (; !dotaz.Eof(); dotaz.Next()) {
    plat::TTreeListNode* radek = RadekOperace(plat::VarToStr(dotaz.GetValueByName(u"operace")));
    const TPlanovySloupec* sloupec = NajdiPlanovySloupec(CisloSloupce(dotaz.GetValueByName(u"Sloupec")));
    if (sloupec == nullptr) continue;
    radek->SetValues(FSloupceHodin[IndexSloupce(sloupec->Cislo)]->Index(), dotaz.GetValueByName(u"hodinyPlan"));
    NastavTerminy(sloupec->Cislo, dotaz.GetValueByName(u"planZahajeni"), dotaz.GetValueByName(u"planUkonceni"));
  }
}

plat::TTreeListNode* TfrmPlgEditacePlanu::RadekOperace(const String& operace) {
  const int sloupec = col_TLPlany_OPERACE->Index();
  plat::TTreeListNode* nalezeny = nullptr;
  for (int i = 0; i < dxTLPlany->Count(); ++i)
    if (plat::VarToStr(dxTLPlany->Items(i)->Values(sloupec)) == operace) nalezeny = dxTLPlany->Items(i);
  if (nalezeny != nullptr) return nalezeny;
  plat::TTreeListNode* novy = dxTLPlany->Add();
  novy->SetValues(sloupec, Variant(operace));
  return novy;
}

void TfrmPlgEditacePlanu::NastavTerminy(int32_t sloupec, const Variant& zahajeni, const Variant& ukonceni) {
  const int index = FSloupceDatumu[IndexSloupce(sloupec)]->Index();
  FNodeDatumOd->SetValues(index, zahajeni);
  FNodeDatumDo->SetValues(index, ukonceni);
}

void TfrmPlgEditacePlanu::ActionPrednabidnoutPlanyExecute(plat::TObject*) {
  const plat::TDateTime datObj = c_PrTerminObj->Date();
  const plat::TDateTime datTermDod = c_TerminDodani->Date();
  if (!(datObj > 0) || !(datTermDod > 0)) {
    FTarvos.ShowError(u"Vyplňte datum pro nápočet");
    return;
  }
  const TvQuery dotaz = FTarvos.OpenSql(DavkaNavrhuTerminu(datObj, datTermDod));
  for (; !dotaz.Eof(); dotaz.Next()) {
    const int32_t sloupec = CisloSloupce(dotaz.GetValueByName(u"sloupec"));
    if (sloupec == kSloupecBezNavrhu || NajdiPlanovySloupec(sloupec) == nullptr) continue;
    NastavTerminy(sloupec, dotaz.GetValueByName(u"planZahajeni"), dotaz.GetValueByName(u"planUkonceni"));
  }
}

// What the user sees is what is saved: hours and dates are read from the
// cells' texts, hours that are no number count as none.
TUkladanyPlan TfrmPlgEditacePlanu::PlanZGridu() const {
  TUkladanyPlan plan;
  plan.IDZakazka = FIDZakazka;
  plan.PrTerminObj = c_PrTerminObj->Date();
  plan.TerminDodani = c_TerminDodani->Date();
  for (size_t i = 0; i < plan.Terminy.size(); ++i) {
    const int index = FSloupceDatumu[i]->Index();
    plan.Terminy[i] = {ParseDateDMY(FNodeDatumOd->Texts(index)), ParseDateDMY(FNodeDatumDo->Texts(index))};
  }
  for (int r = 0; r < dxTLPlany->Count(); ++r) {
    const plat::TTreeListNode& radek = *dxTLPlany->Items(r);
    TOperacePlanu operace{plat::VarToStr(radek.Values(col_TLPlany_OPERACE->Index()))};
    for (size_t i = 0; i < operace.Hodiny.size(); ++i)
      operace.Hodiny[i] = StrToFloatDefText(plat::VarToStr(radek.Values(FSloupceHodin[i]->Index())), u"0");
    plan.Operace.push_back(std::move(operace));
  }
  return plan;
}

void TfrmPlgEditacePlanu::UlozData() {
  const TUkladanyPlan plan = PlanZGridu();
  OverOperace(plan.Operace);
  FTarvos.ExecSql(DavkaUlozeniPlanu(plan));
}

}  // namespace plg
