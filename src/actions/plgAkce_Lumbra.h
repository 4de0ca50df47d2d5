// The base of the maker's actions modules: the framework's actions with the
// host's code settings read as the module is created. A module derives from
// it and registers its commands in its constructor.
#pragma once

#include "src/actions/plgAkce.h"

namespace plg {

class TplgAkcePrehledu_Lumbra : public TplgAkcePrehledu {
public:
  TplgAkcePrehledu_Lumbra(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass);
};

}  // namespace plg
