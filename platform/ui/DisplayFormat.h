// Numbers shown through a display format, as the toolkit's grids show them.
//
// A format has up to three sections separated by ';': for positive values,
// for negative values and for zero (after rounding); a missing or empty
// section takes the first. Within a section, '0' is a digit always shown, '#'
// a digit shown when it counts, the first '.' the place of the decimal
// separator, and a ',' anywhere groups the thousands with the settings'
// thousands separator. Text in apostrophes or double quotes and every
// other character are copied, before or after the number. A negative value
// shown by its own section loses its sign; shown by the first, it keeps it.
// An empty format writes the value as FloatToStr does.
#pragma once

#include "platform/core/String.h"

namespace plat {

String FormatDisplayNumber(StringView format, double value);

}  // namespace plat
