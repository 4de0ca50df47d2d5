// Class references of the actions modules that the overviews and external
// actions name; each is defined with its module.
#pragma once

// The framework's own module, TplgAkcePrehleduTrida, comes with the actions.
#include "src/actions/plgAkce.h"
#include "src/definitions/plgClassRefs.h"

namespace plg {

extern const TplgAkcePrehleduBaseClass TdmGTabPrehledKapacitOddeleniTrida;  // department capacity
extern const TplgAkcePrehleduBaseClass TdmProjektyTrida;                    // projects (11802)
extern const TplgAkcePrehleduBaseClass TdmZakazkaTrida;                     // orders (59)
extern const TplgAkcePrehleduBaseClass TdmTabDokladyZbozi_134Trida;         // goods documents (134)
extern const TplgAkcePrehleduBaseClass TdmTabPohybyZbozi_45Trida;           // stock movements (45)
extern const TplgAkcePrehleduBaseClass TdmTabPohybyZbozi_74Trida;           // stock movements (74)
extern const TplgAkcePrehleduBaseClass TdmTabOZTxtPol_1207Trida;            // text items (1207)
extern const TplgAkcePrehleduBaseClass TdmProjektyEtapyTrida;               // projects and stages (11803)

}  // namespace plg
