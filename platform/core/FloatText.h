// Floating-point numbers as text, the engine behind FloatToStr and Format's
// %e %f %g %n %m. Digits come from rounding to `precision` significant digits
// first and to the wanted decimals second, as the platform rounds.
#pragma once

#include "platform/core/FormatSettings.h"
#include "platform/core/String.h"

namespace plat {

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// `digits` is the least number of exponent digits for ffGeneral and ffExponent,
// and the number of decimals for ffFixed, ffNumber and ffCurrency.
String FloatToText(double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings);

}  // namespace plat
