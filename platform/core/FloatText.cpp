/*
 * Turns a double into text in five styles. Every path first gets a Decimal from snprintf, rounded
 * to `precision` significant digits; the fixed styles then round it again to the asked decimals.
 * The text is built with DigitAt, which yields '0' beyond the stored digits, so padding needs no
 * extra step. NaN and infinities are answered before any rounding, and precision and digits are
 * clamped to 1..18 and 0..18.
 */
#include "platform/core/FloatText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace plat {

namespace {

constexpr int kMaxPrecision = 18;

// value = 0.d1d2d3... * 10^exponent; no trailing zero digits; zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

Decimal ToDecimal(double value, int precision) {
  // The digits come from the C library with a fixed format of our own: "d.ddde+XX".
  char buffer[64];
  // 0.05 with precision 3 prints "5.00e-02", which becomes digits "5" and exponent -1.
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
  std::string_view text(buffer);
  size_t e = text.find('e');
  Decimal d;
  // signbit keeps the sign of -0.0; Sign hides it again for zero.
  d.negative = std::signbit(value);
  d.digits.push_back(text[0]);
  // With precision 1 there is no decimal point ("5e-02", e at 1), so nothing follows the first
  // digit.
  if (e > 2) d.digits.append(text.substr(2, e - 2));
  std::string_view exponent = text.substr(e + 1);
  // from_chars does not accept a leading '+'.
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
  // Moves from d.ddd times 10^x to the 0.ddd times 10^(x+1) form the struct keeps.
  d.exponent += 1;
  StripTrailingZeros(d);
  return d;
}

// Rounds half away from zero so that no digit is left beyond `decimals` places.
void RoundToDecimals(Decimal& d, int decimals) {
  // keep is the number of digits before the cut: digits "125", exponent 1 (1.25) and one decimal
  // give keep 2, the '5' rounds up, and the result is "13", so 1.3.
  int keep = d.exponent + decimals;
  if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
  // A negative keep means the value is below half the last kept place, as 0.0004 at two decimals,
  // so it becomes zero.
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  bool roundUp = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (roundUp) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    if (d.digits.empty()) {
      d.digits = "1";
      d.exponent += 1;
    } else {
      d.digits.back() += 1;
    }
  }
  StripTrailingZeros(d);
}

char16_t DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : u'0';
}

// Exponent 5 with at least three digits and a plus sign gives "E+005"; with minDigits 0 there is
// no padding.
String ExponentText(int exponent, int minDigits, bool plusSign) {
  String text = u"E";
  if (exponent < 0) {
    text += u'-';
  } else if (plusSign) {
    text += u'+';
  }
  std::string digits = std::to_string(std::abs(exponent));
  text.append(std::max(0, minDigits - static_cast<int>(digits.size())), u'0');
  text.append(digits.begin(), digits.end());
  return text;
}

// Zero and values rounded to zero print without a minus sign.
String Sign(const Decimal& d) { return d.negative && !d.IsZero() ? u"-" : u""; }

// d.ddd...E±xxx with exactly `precision` mantissa digits.
String ExponentForm(const Decimal& d, int precision, int expDigits, const TFormatSettings& s) {
  String text = Sign(d);
  text += DigitAt(d, 0);
  if (precision > 1) text += s.DecimalSeparator;
  for (int i = 1; i < precision; ++i) text += DigitAt(d, i);
  // Zero prints exponent 0, so precision 3 and three exponent digits give "0.00E+000".
  return text + ExponentText(d.IsZero() ? 0 : d.exponent - 1, expDigits, true);
}

String IntegerPart(const Decimal& d, char16_t thousandSeparator) {
  if (d.exponent <= 0) return u"0";
  String text;
  for (int i = 0; i < d.exponent; ++i) {
    // A separator goes before each group of three counted from the right: exponent 7 and digits
    // "1234567" give "1,234,567"; 0 means no grouping.
    if (thousandSeparator != 0 && i > 0 && (d.exponent - i) % 3 == 0) text += thousandSeparator;
    text += DigitAt(d, i);
  }
  return text;
}

// Digits without a sign, rounded to `decimals` places.
String UnsignedFixed(const Decimal& d, int decimals, char16_t thousandSeparator,
                     const TFormatSettings& s) {
  String text = IntegerPart(d, thousandSeparator);
  if (decimals > 0) text += s.DecimalSeparator;
  for (int i = 0; i < decimals; ++i) text += DigitAt(d, d.exponent + i);
  return text;
}

String General(double value, int precision, int expDigits, const TFormatSettings& s) {
  Decimal d = ToDecimal(value, precision);
  if (d.IsZero()) return u"0";
  int count = static_cast<int>(d.digits.size());
  // 0.0001 (exponent -3) stays fixed while 0.00001 (exponent -4) switches, giving "1E-5" when no
  // exponent digits are asked.
  if (d.exponent > precision || d.exponent < -3) {
    String text = Sign(d);
    text += DigitAt(d, 0);
    if (count > 1) text += s.DecimalSeparator;
    for (int i = 1; i < count; ++i) text += DigitAt(d, i);
    return text + ExponentText(d.exponent - 1, expDigits, false);
  }
  // count minus exponent decimals show every significant digit and no trailing zero.
  return Sign(d) + UnsignedFixed(d, std::max(0, count - d.exponent), 0, s);
}

String CurrencyPattern(const TFormatSettings& s, bool negative) {
  // In each pattern '$' stands for the currency string and '1' for the number; settings beyond the
  // table take its last entry.
  static constexpr std::array<const char16_t*, 4> kPositive = {u"$1", u"1$", u"$ 1", u"1 $"};
  static constexpr std::array<const char16_t*, 16> kNegative = {
      u"($1)", u"-$1",  u"$-1",  u"$1-",  u"(1$)", u"-1$",  u"1-$",   u"1$-",
      u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)"};
  return negative ? kNegative[std::min<size_t>(s.NegCurrFormat, kNegative.size() - 1)]
                  : kPositive[std::min<size_t>(s.CurrencyFormat, kPositive.size() - 1)];
}

String Currency(const Decimal& d, int decimals, const TFormatSettings& s) {
  String number = UnsignedFixed(d, decimals, s.ThousandSeparator, s);
  String text;
  // The number itself is unsigned; only the chosen pattern shows that it is negative.
  for (char16_t c : CurrencyPattern(s, d.negative && !d.IsZero())) {
    if (c == u'$') {
      text += s.CurrencyString;
    } else if (c == u'1') {
      text += number;
    } else {
      text += c;
    }
  }
  return text;
}

String Fixed(double value, TFloatFormat format, int precision, int decimals,
             const TFormatSettings& s) {
  Decimal d = ToDecimal(value, precision);
  // Values with more integer digits than the precision, such as 1e20 with 18, switch to exponent
  // form with three exponent digits.
  if (d.exponent > precision) return ExponentForm(d, precision, 3, s);
  RoundToDecimals(d, decimals);
  if (format == ffCurrency) return Currency(d, decimals, s);
  char16_t grouping = format == ffNumber ? s.ThousandSeparator : char16_t{0};
  return Sign(d) + UnsignedFixed(d, decimals, grouping, s);
}

}  // namespace

String FloatToText(double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::clamp(digits, 0, kMaxPrecision);
  switch (format) {
    case ffGeneral:
      return General(value, precision, digits, settings);
    case ffExponent:
      return ExponentForm(ToDecimal(value, precision), precision, digits, settings);
    case ffFixed:
    case ffNumber:
    case ffCurrency:
      // The three fixed styles leave the switch and share Fixed below.
      break;
  }
  return Fixed(value, format, precision, digits, settings);
}

}  // namespace plat
