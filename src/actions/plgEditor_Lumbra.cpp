/*
 * Names the window frmPlgEditor_Lumbra and, once the base constructor has built its controls,
 * limits the visual style to font, client area and border on the window, its bottom panel and its
 * focus edit.
 */
#include "src/actions/plgEditor_Lumbra.h"

namespace plg {

TfrmPlgEditor_Lumbra::TfrmPlgEditor_Lumbra(plat::TComponent* owner, plat::TDataSource* dataSource,
                                           TplgAkcePrehledu* akce, const Tarvos& tarvos)
    : TfrmPlgEditor(owner, dataSource, akce, tarvos) {
  SetName(u"frmPlgEditor_Lumbra");
  constexpr plat::TStyleElements styl = plat::seFont | plat::seClient | plat::seBorder;
  for (plat::TControl* prvek : {static_cast<plat::TControl*>(this), static_cast<plat::TControl*>(PanelEdit),
                                static_cast<plat::TControl*>(EditProFocusPredButtonOK)}) {
    prvek->SetStyleElements(styl);
  }
}

}  // namespace plg
