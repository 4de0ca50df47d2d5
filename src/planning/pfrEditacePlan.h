// The plan of one order: the hours that each operation needs in each of the
// fifteen plan columns, one start and one end date per column, and the two
// dates of the order from which the column dates can be proposed. Everything
// is read when the window is shown and written back in one transaction on OK.
#pragma once

#include <array>
#include <cstdint>

#include "src/planning/pfrEditacePlanSloupce.h"
#include "src/planning/pfrEditacePlanSql.h"
#include "src/ui/plgForm_Lumbra.h"

namespace plat {
class TButton;
class TLabel;
class TPanel;
class TSplitter;
class TTreeListColumn;
class TTreeListNode;
}  // namespace plat

namespace plg {

class TDateEditTV;
class TTreeListTv;

class TfrmPlgEditacePlanu : public TfrmPlgPredek_Lumbra {
public:
  // The editor for the host's current row, modal; nothing without a current
  // row. The caller refreshes its overview afterwards in any case.
  static void go(const Tarvos& aTarvos);

  TfrmPlgEditacePlanu(plat::TComponent* AOwner, Tarvos aTarvos);

  void FormCreate(plat::TObject* Sender) override;
  void FormShow(plat::TObject* Sender) override;

  void ActionPrednabidnoutPlanyExecute(plat::TObject* Sender);
  void ActionPridatExecute(plat::TObject* Sender);
  void ActionSmazatExecute(plat::TObject* Sender);
  void cOkClick(plat::TObject* Sender);
  void cStornoClick(plat::TObject* Sender);

  plat::TPanel* PanelTerminy;
  plat::TLabel* LabelPrTerminObj;
  TDateEditTV* c_PrTerminObj;
  plat::TLabel* LabelTerminDodani;
  TDateEditTV* c_TerminDodani;
  plat::TButton* Button3;
  TTreeListTv* dxTLDatumy;
  plat::TSplitter* Splitter1;
  TTreeListTv* dxTLPlany;
  plat::TPanel* PanelTlacitka;
  plat::TButton* Button1;
  plat::TButton* Button2;
  plat::TButton* cOk;
  plat::TButton* cStorno;
  plat::TAction* ActionPridat;
  plat::TAction* ActionSmazat;
  plat::TAction* ActionPrednabidnoutPlany;

  plat::TTreeListColumn* col_TLDatumy_ID = nullptr;
  plat::TTreeListColumn* col_TLDatumy_TYP_DATUM = nullptr;
  plat::TTreeListColumn* col_TLPlany_OPERACE = nullptr;

private:
  using TSloupceGridu = std::array<plat::TTreeListColumn*, PocetPlanovychSloupcu>;

  void VytvorHlavicku();
  void VytvorGridy();
  void VytvorTlacitka();
  void VytvorAkce();
  plat::TAction* PridejAkci(plat::StringView jmeno, plat::StringView popisek, plat::TShortCut klavesa,
                            void (TfrmPlgEditacePlanu::*obsluha)(plat::TObject*));
  void VytvorSloupceDatumu();
  void VytvorSloupceHodin();
  plat::TTreeListColumn* PridejSloupec(TTreeListTv& grid, plat::StringView jmeno, plat::StringView popisek);

  // Loading, proposing and saving (pfrEditacePlanData.cpp).
  void NactiData();
  void NactiTerminyZakazky();
  void NactiPlan();
  plat::TTreeListNode* RadekOperace(const plat::String& operace);
  void NastavTerminy(int32_t sloupec, const plat::Variant& zahajeni, const plat::Variant& ukonceni);
  TUkladanyPlan PlanZGridu() const;
  void UlozData();

  int32_t FIDZakazka = 0;
  plat::TTreeListNode* FNodeDatumOd = nullptr;
  plat::TTreeListNode* FNodeDatumDo = nullptr;
  TSloupceGridu FSloupceDatumu{};
  TSloupceGridu FSloupceHodin{};
};

}  // namespace plg
