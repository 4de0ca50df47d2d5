// Bounded access to the declaration arrays of the current store. An index
// outside an array (negative included) gives nullptr, so a walker runs from 1
// until the first nullptr.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "src/definitions/plgDeclarationStore.h"

namespace plg {

TplgTabulkaDef* VratTabulku(int32_t index);       // nullptr for entry 0
plat::String VratJmenoSysTabulky(int32_t index);  // '' for a missing table
TplgVztahDef* VratVazbu(int32_t index);
PplgExtAkceDef VratExtAkci(int32_t index);
TplgExterniAtribut* VratExtAtribut(int32_t index);
TplgExterniTrigger* VratExtTrigger(int32_t index);
TplgZmenovySkript* VratZmenovySkript(int32_t index);
TplgUlozenaProcedura* VratUlozenouProceduru(int32_t index);
TplgUzivatelskaFunkce* VratUzivatelskouFunkci(int32_t index);

// Where the table, overview and folder walkers start; false = nothing to walk.
bool PrvniIndexTabulky(uint8_t& index);
bool PrvniIndexPrehledu(uint8_t& index);
bool PrvniIndexSoudku(uint8_t& index);

}  // namespace plg
