#include "src/planning/pdmTridy.h"

namespace plg {

// The declarations keep only the addresses of these objects, so the order in
// which they are initialised against other units does not matter to them.
const TplgAkcePrehleduBaseClass TdmGTabPrehledKapacitOddeleniTrida{};
const TplgAkcePrehleduBaseClass TdmTabDokladyZbozi_134Trida{};
const TplgAkcePrehleduBaseClass TdmTabPohybyZbozi_45Trida{};
const TplgAkcePrehleduBaseClass TdmTabPohybyZbozi_74Trida{};
const TplgAkcePrehleduBaseClass TdmTabOZTxtPol_1207Trida{};
const TplgAkcePrehleduBaseClass TdmProjektyEtapyTrida{};

}  // namespace plg
