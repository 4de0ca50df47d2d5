// The host overviews that get commands of the plug-in, each with the actions
// module that registers them.
#include "src/planning/pdmTridy.h"
#include "src/planning/pdtDeklarace.h"

namespace plg {

namespace {

TplgExtAkceDef ExtAkce(int32_t browseID, const TplgAkcePrehleduBaseClass& akce) {
  return {.BrowseID = browseID, .DMAkceClass = &akce};
}

}  // namespace

std::vector<TplgExtAkceDef> DeklaraceExtAkci() {
  return {
      ExtAkce(11802, TdmProjektyTrida),           // projects
      ExtAkce(59, TdmZakazkaTrida),               // orders
      ExtAkce(134, TdmTabDokladyZbozi_134Trida),  // goods documents
      ExtAkce(45, TdmTabPohybyZbozi_45Trida),     // stock movements
      ExtAkce(74, TdmTabPohybyZbozi_74Trida),     // stock movements
      ExtAkce(1207, TdmTabOZTxtPol_1207Trida),    // text items
      ExtAkce(11803, TdmProjektyEtapyTrida),      // projects and stages
  };
}

}  // namespace plg
