// The tree list of the planning windows. Copying goes through the plug-in's
// clipboard routine, and copying the selection with nothing selected copies
// the focused cell. The incremental search warns, through the application's
// hint, when a search text ends with a blank while the thousands separator is
// the no-break space: such a blank never matches the numbers the list shows.
#pragma once

#include "platform/ui/TreeList.h"

namespace plg {

class TTreeListTv : public plat::TTreeList {
public:
  using plat::TTreeList::TTreeList;

protected:
  void CopyToClipboard(bool selectedOnly) override;
  bool IncSearchStep(plat::StringView text) override;
};

}  // namespace plg
