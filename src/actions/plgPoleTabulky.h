// The dataset in which a standard action edits one record of a plug-in table.
#pragma once

#include "platform/ui/Component.h"
#include "src/actions/plgQuery.h"
#include "src/definitions/plgEnums.h"

namespace plg {

// One field per column of the table in declaration order, leaving out
// computed columns, those the table does not have and those of a binary
// kind. Each field knows its column, marks itself changed while the dataset
// has a before-post handler, and shows a column's value list.
plat::TOwned<TplgQuery> VytvorDatasetTabulky(TplgTabulka tabulka);

}  // namespace plg
