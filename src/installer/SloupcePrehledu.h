// The column descriptions of one of the plug-in's overviews, as its
// registration stores them in DefAttrs: one per column of the main table, in
// definition order, from the column's declaration and the overview's default
// columns, sort order and system filters.
#pragma once

#include "platform/core/StringList.h"
#include "src/definitions/plgBrowseDefs.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// Fills `seznam` (owning) with T_OP_DefiniceAtributu objects named by the
// columns' system names; what it held before is freed.
//
// The default columns (`SELECT`) are "SELECT" followed by one column name per
// line; every listed column is displayed, in the listed order, and "*" alone
// displays every public column in definition order. The sort order
// (`ORDERBY`) has one column per line, optionally followed by ASC or DESC.
void SloupcePrehledu(const TplgVychoziNastaveniBrowse& prehled, const TplgTabulkaDef& tabulka,
                     plat::TStringList& seznam);

}  // namespace plg
