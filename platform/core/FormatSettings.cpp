/*
 * Holds one process-wide TFormatSettings, built from the Czech values on the first call and
 * returned by mutable reference so callers may change it. ResetFormatSettings overwrites every
 * field with those values again.
 */
#include "platform/core/FormatSettings.h"

namespace plat {

namespace {

TFormatSettings CzechFormatSettings() {
  return TFormatSettings{
      .DecimalSeparator = u',',
      .ThousandSeparator = u'\u00A0',
      .CurrencyString = u"Kč",
      .CurrencyFormat = 3,
      .NegCurrFormat = 8,
      .CurrencyDecimals = 2,
      .DateSeparator = u'.',
      .TimeSeparator = u':',
      .ShortDateFormat = u"d.m.yyyy",
      .LongTimeFormat = u"h:nn:ss",
  };
}

}  // namespace

TFormatSettings& FormatSettings() {
  static TFormatSettings settings = CzechFormatSettings();
  return settings;
}

void ResetFormatSettings() { FormatSettings() = CzechFormatSettings(); }

}  // namespace plat
