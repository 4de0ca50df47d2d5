// The plug-in's database content, one function per kind of declaration. Each
// returns its declarations in array order from entry 1; the empty entry 0 of
// every array is the store's to add.
#pragma once

#include <memory>
#include <vector>

#include "src/definitions/plgBrowseDefs.h"
#include "src/definitions/plgDbObjectDefs.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

std::vector<std::unique_ptr<TplgTabulkaDef>> DeklaraceTabulek();
std::vector<TplgVychoziNastaveniBrowse> DeklaracePrehledu();
std::vector<TplgExtAkceDef> DeklaraceExtAkci();
std::vector<TplgVztahDef> DeklaraceVazeb();
std::vector<TplgUlozenaProcedura> DeklaraceProcedur();
std::vector<TplgUzivatelskaFunkce> DeklaraceFunkci();
std::vector<TplgExterniAtribut> DeklaraceExtAtributu();
std::vector<TplgExterniTrigger> DeklaraceExtTriggeru();

}  // namespace plg
