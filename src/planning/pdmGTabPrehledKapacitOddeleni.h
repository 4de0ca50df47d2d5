// The commands of the plug-in's overview of department capacities: generating
// the capacity plan, the host's tasks planned for the chosen plan rows, and the
// detail rows of the current plan row.
#pragma once

#include "src/actions/plgAkce_Lumbra.h"

namespace plg {

class TdmGTabPrehledKapacitOddeleni : public TplgAkcePrehledu_Lumbra {
public:
  TdmGTabPrehledKapacitOddeleni(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);

  // The overview is refreshed and the progress window closed also when the
  // generation fails; the failure then goes on to the caller.
  void ActionPrepocetPlanExecute();
  // The marked plan rows, else the current one; nothing without a current row.
  void ActionPrehledUlohPlanExecute();
  // The detail rows of the current row's department and date: of the stages
  // only, or with the potential orders.
  void ActionZobrazDetailExecute();
  void ActionZobrazDetailVseExecute();

private:
  void ZobrazDetail(plat::StringView filtr);
};

}  // namespace plg
