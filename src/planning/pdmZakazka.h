// The commands of the host's orders overview: the plan of the current order,
// and the tree of orders around it.
#pragma once

#include "src/actions/plgAkce_Lumbra.h"

namespace plg {

class TdmZakazka : public TplgAkcePrehledu_Lumbra {
public:
  TdmZakazka(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);

  // The overview is refreshed after the plan editor, also when it opened no window.
  void ActionEditacePlanuExecute();
  // Nothing without a current order; the overview is refreshed after the tree.
  void ActionStromZakazekExecute();
};

}  // namespace plg
