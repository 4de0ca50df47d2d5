// The maker's variant of the record editor: the same window, with the visual
// style drawing font, client area and border of the window, its bottom panel
// and its focus edit. The maker's editor classes derive from it.
#pragma once

#include "src/actions/plgEditor.h"

namespace plg {

class TfrmPlgEditor_Lumbra : public TfrmPlgEditor {
public:
  TfrmPlgEditor_Lumbra(plat::TComponent* owner, plat::TDataSource* dataSource, TplgAkcePrehledu* akce,
                       const Tarvos& tarvos);
};

}  // namespace plg
