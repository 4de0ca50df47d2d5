// The process-wide regional settings that number and date texts follow, as the
// platform reads them from the user's locale. Here the locale is Czech.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plat {

struct TFormatSettings {
  char16_t DecimalSeparator;
  char16_t ThousandSeparator;
  String CurrencyString;
  // Placement of the currency string: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
  uint8_t CurrencyFormat;
  // Placement for negative amounts, 0..15 in the platform's order ("($1)" ... "(1 $)").
  uint8_t NegCurrFormat;
  uint8_t CurrencyDecimals;
  char16_t DateSeparator;
  char16_t TimeSeparator;
  String ShortDateFormat;
  String LongTimeFormat;
};

// The settings every routine without an explicit settings argument uses.
TFormatSettings& FormatSettings();

// Restores the Czech defaults; for tests.
void ResetFormatSettings();

}  // namespace plat
