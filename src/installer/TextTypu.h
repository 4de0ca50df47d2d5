// The type text of a column: what the column check compares and what ADD
// COLUMN and ALTER COLUMN scripts write, e.g. NVARCHAR(MAX) NULL,
// NUMERIC(19,6) NOT NULL, INT IDENTITY(1,1) NOT NULL.
#pragma once

#include "platform/core/String.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// The identity text is used only by non-character types and must begin with
// IDENTITY; anything else stops the plug-in.
plat::String TextTypu(plat::StringView typ, plat::StringView identita, plat::StringView delka,
                      plat::StringView presnost, plat::StringView meritko, bool nullable);
plat::String TextTypuAtributu(const TplgAtributTabulky& atribut);

// The identity text of a column that the catalogue reports as an identity.
inline constexpr plat::StringView TextIdentity = u"IDENTITY(1,1)";

}  // namespace plg
