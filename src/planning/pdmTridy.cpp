#include "src/planning/pdmTridy.h"

namespace plg {

// The declarations keep only the addresses of these objects, so the order in
// which they are initialised against other units does not matter to them.
const TplgAkcePrehleduBaseClass TdmProjektyTrida{};

}  // namespace plg
