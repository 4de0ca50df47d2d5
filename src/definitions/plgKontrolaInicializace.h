// The checks that the per-call initialization runs while it completes the
// declarations: inheritance, columns and tables on the first call; overview
// captions and relation captions after each re-translation. A fault stops the
// plug-in (see plgKontrola.h).
#pragma once

#include <cstdint>

#include "src/definitions/plgDbObjectDefs.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// A parent table must come before the table that inherits from it.
void KontrolujPredkaTabulky(int32_t index, const TplgTabulkaDef& tabulka, int32_t predek);

// A parent's column that the table at `index` is about to inherit: "ID" and
// "BlokovaniEditoru" are the table's own and must be excluded by
// VyjmuteAttrPredka.
void KontrolujDedenyAtribut(int32_t index, const TplgAtributTabulky& atribut);

// A completed column of the table at `index`; `poradi` is its position from 1.
void KontrolujAtribut(int32_t index, const TplgAtributTabulky& atribut, int32_t poradi);

// A completed table has its ID column unless it declares it needs none.
void KontrolujTabulku(int32_t index);

// Translated captions must fit the host's columns.
void KontrolujPrehled(int32_t index);
void KontrolujVazbu(const TplgVztahDef& vazba);

}  // namespace plg
