/*
 * Registers two commands on the orders overview and runs them. One opens the plan editor for the
 * current record. The other opens the order tree for the current order's ID. The class reference
 * defined here is the one that the external-action declarations point to.
 */
#include "src/planning/pdmZakazka.h"

#include "src/planning/pdmTridy.h"
#include "src/planning/pfrEditacePlan.h"
#include "src/planning/pfrStromZak.h"
#include "src/runtime/AktualniZaznamy.h"

namespace plg {

const TplgAkcePrehleduBaseClass TdmZakazkaTrida = TridaAkci<TdmZakazka>();

TdmZakazka::TdmZakazka(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass)
    : TplgAkcePrehledu_Lumbra(tarvos, browse, editorClass) {
  PridejAkci(u"ActionEditacePlanu", u"Editace plánu", [this] { ActionEditacePlanuExecute(); },
             u"{2289694D-5230-4A61-82E0-7D23028F33D0}", u"Plán kapacit");
  PridejAkci(u"ActionStromZakazek", u"Strom zakázek", [this] { ActionStromZakazekExecute(); },
             u"{00B4F589-51DE-4A0E-B2D0-04FAE66F72C7}");
}

void TdmZakazka::ActionEditacePlanuExecute() {
  TfrmPlgEditacePlanu::go(Tarvos());
  Tarvos().RefreshBrowse(true);
}

void TdmZakazka::ActionStromZakazekExecute() {
  const int32_t id = VratAktualniID(Tarvos());
  // An ID of zero or below means there is no current order, so neither the tree nor the refresh
  // runs.
  if (id <= 0) return;
  TfrStromZak::go(Tarvos(), id);
  Tarvos().RefreshBrowse(false);
}

}  // namespace plg
