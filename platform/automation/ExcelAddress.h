// A1 addresses of the sheet: column letters, absolute addresses, and the
// areas that Range arguments name.
#pragma once

#include <cstdint>

#include "platform/automation/ExcelModel.h"

namespace plat::xl {

// "A" for 1, "Z" for 26, "AA" for 27.
String ColumnName(int32_t col);
// "$F$9".
String AbsoluteAddress(int32_t row, int32_t col);
// "$A$1:$B$2", or the single cell's address.
String AbsoluteAddress(const TArea& area);
// "F9", "$F$9", "A1:B2" or "$A$1:$B$2"; anything else raises the
// application's error.
TArea ParseArea(StringView text);

}  // namespace plat::xl
