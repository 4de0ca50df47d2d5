// The command of the host's overview of projects and stages: the fulfilment
// columns of the marked stages recomputed over a period that the user enters.
#pragma once

#include "src/actions/plgAkce_Lumbra.h"

namespace plg {

class TdmProjektyEtapy : public TplgAkcePrehledu_Lumbra {
public:
  TdmProjektyEtapy(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);

  // The marked stages, else the current one; the overview is refreshed also
  // when the user cancels and when the computation fails.
  void ActionNapocetPlneniExecute();

private:
  void NapoctiPlneni(plat::TDateTime datumOd, plat::TDateTime datumDo);
};

}  // namespace plg
