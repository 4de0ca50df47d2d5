// Lists of row IDs on their way to SQL, and the temporary tables of one int
// column ID that carry them there on the host's connection.
#pragma once

#include <vector>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// The items of a comma list of IDs (separated by commas or blanks, double
// quotes group an item), each exactly as written. An item that is not a whole
// decimal number within the range of int raises EConvertError, so nothing but
// numbers ever reaches SQL through such a list.
std::vector<plat::String> PolozkySeznamuID(plat::StringView seznamID);

// Creates the table (name with its leading #), or empties it when it exists,
// then inserts the IDs in batches of 25. The list and the name are checked
// before anything is executed.
void NaplnTempTabulku(const Tarvos& tarvos, plat::StringView seznamID, plat::StringView tempTabulka);
void ZrusTempTabulku(const Tarvos& tarvos, plat::StringView tempTabulka);

}  // namespace plg
