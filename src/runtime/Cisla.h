// Numbers typed by users read with a default, and rounding to decimals.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

// The text is trimmed; a blank text is replaced by `vychoziText`. The result
// is true only when that is a whole number; `hodnota` is then the number and
// 0 otherwise.
bool TryStrToIntDefText(plat::StringView text, int32_t& hodnota, plat::StringView vychoziText);
// As the integer reader, with a decimal point or (the first) comma whatever
// the regional settings.
bool TryStrToFloatDefText(plat::StringView text, double& hodnota, plat::StringView vychoziText);
double StrToFloatDefText(plat::StringView text, plat::StringView vychoziText);

// `x` to `cislic` decimals, halves away from zero, or cut toward zero.
double RoundToDigits(int32_t cislic, bool oriznout, double x);

}  // namespace plg
