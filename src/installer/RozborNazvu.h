// The type, table and columns read back from a constraint's name: the names
// the installer generates are "PK__GTabX__A__B" and the like, and the names
// the declarations give follow the same pattern.
#pragma once

#include "platform/core/String.h"

namespace plg {

struct TRozborNazvu {
  plat::String Druh;      // the prefix, upper-cased: PK, UQ, CK, DF, FK ...
  plat::String Tabulka;
  plat::String Atributy;  // the columns as a comma list
};

// A name without a second "__" is all table and no columns.
TRozborNazvu RozeberNazev(plat::StringView nazev);

}  // namespace plg
