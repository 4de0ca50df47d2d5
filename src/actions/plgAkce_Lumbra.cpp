/*
 * Reads the host's global settings through HGlob().NactiHGlob as a module's actions object is
 * built; after that it behaves as TplgAkcePrehledu.
 */
#include "src/actions/plgAkce_Lumbra.h"

#include "src/runtime/THGlob.h"

namespace plg {

TplgAkcePrehledu_Lumbra::TplgAkcePrehledu_Lumbra(const plg::Tarvos& tarvos, TplgBrowse browse,
                                                 const TplgEditorClass* editorClass)
    : TplgAkcePrehledu(tarvos, browse, editorClass) {
  HGlob().NactiHGlob(tarvos);
}

}  // namespace plg
