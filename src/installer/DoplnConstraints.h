// The keys, CHECKs, foreign keys and DEFAULTs that the columns of a table
// declare become constraints of the table, and every constraint without a
// name gets one that carries its type, table and columns
// ("PK__GTabX__ID", "IX__GTabX__A__B"): the checks read them back from it.
#pragma once

#include "platform/core/String.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// Once per process: a table whose constraints are derived keeps them.
void DoplnConstraints();

// The attribute's CHECK as the constraint states it: a condition that starts
// with a comparison or a keyword gets the attribute's name in front.
plat::String VyrazCheck(const TplgAtributTabulky& atribut);

}  // namespace plg
