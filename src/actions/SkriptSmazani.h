// The script that deletes one record of a plug-in table.
#pragma once

#include "platform/core/String.h"
#include "src/definitions/plgEnums.h"

namespace plg {

// The script still holds one %s where the record's ID literal goes: the caller
// fills it with Format and executes the result. Every other "%" of the script
// is doubled, so that it survives that Format. With `kontrolaBlokovani` a
// table with the column BlokovaniEditoru refuses to delete a record that a
// user holds open in the editor.
plat::String SkriptSmazaniZaznamu(TplgTabulka tabulka, bool kontrolaBlokovani);

}  // namespace plg
