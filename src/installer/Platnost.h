// Which declarations take part in an installation: the legislation of the
// database (read by the installer window when it is shown) and the validity
// of a table definition for the database under test.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "src/definitions/plgEnums.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// The value read from TabHGlob.Legislativa; -1 before it is read.
void NastavLegislativuInstalatoru(int32_t legislativa);
int32_t LegislativaInstalatoru();

// An empty set applies everywhere; a value outside 0..255 is in no set.
bool PlatiProInstalator(const TplgMnozinaLegislativa& legislativa);

// Whether the table takes part; with both databases given, also whether its
// target database (its own, else `vychoziDB`) is the one under test.
bool PlatiTabulka(const TplgTabulkaDef* tabulka, plat::StringView vychoziDB, plat::StringView testovanaDB,
                  bool priznak);

}  // namespace plg
