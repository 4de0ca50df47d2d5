/*
 * The constructor's initializers save the current process-wide separators before its body
 * overwrites them; the destructor writes the saved pair back. Nested objects therefore restore in
 * reverse order.
 */
#include "src/runtime/TeckovyFormat.h"

#include "platform/core/FormatSettings.h"

namespace plg {

TTeckovyFormat::TTeckovyFormat()
    : FDesetinny(plat::FormatSettings().DecimalSeparator),
      FTisicovy(plat::FormatSettings().ThousandSeparator) {
  plat::FormatSettings().DecimalSeparator = u'.';
  plat::FormatSettings().ThousandSeparator = u',';
}

TTeckovyFormat::~TTeckovyFormat() {
  plat::FormatSettings().DecimalSeparator = FDesetinny;
  plat::FormatSettings().ThousandSeparator = FTisicovy;
}

}  // namespace plg
