/*
 * Splits the format at semicolons outside quotes, then parses the chosen section into literal text
 * and digit counts. The value is rendered through fixed-point text of its magnitude. PlainDigits
 * always writes '.', so Number can split on it before the settings' separator goes in.
 */
#include "platform/ui/DisplayFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/FloatText.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"

namespace plat {

namespace {

constexpr int SignificantDigits = 15;

// Prefix gathers the literal text before the first digit or point, and Suffix gathers everything
// after it.
struct Section {
  String Prefix;
  String Suffix;
  int IntegerZeros = 0;
  int MinDecimals = 0;
  int MaxDecimals = 0;
  bool Grouping = false;
  bool HasNumber = false;
};

bool IsQuote(char16_t ch) { return ch == u'\'' || ch == u'"'; }

std::vector<StringView> SplitSections(StringView format) {
  std::vector<StringView> sections;
  char16_t quote = 0;
  size_t start = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (quote != 0) {
      if (format[i] == quote) quote = 0;
    } else if (IsQuote(format[i])) {
      quote = format[i];
    } else if (format[i] == u';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

Section ParseSection(StringView text) {
  Section section;
  bool afterPoint = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = text[i];
    String& literal = section.HasNumber ? section.Suffix : section.Prefix;
    if (IsQuote(ch)) {
      // An unclosed quote runs to the end of the section.
      const size_t end = std::min(text.find(ch, i + 1), text.size());
      literal += text.substr(i + 1, end - i - 1);
      i = end;
    } else if (ch == u'0' || ch == u'#') {
      section.HasNumber = true;
      if (afterPoint) {
        ++section.MaxDecimals;
        // MinDecimals marks the last '0' after the point: "0.0#0" gives 3 and 3, and "0.0##" gives
        // MaxDecimals 3 and MinDecimals 1.
        if (ch == u'0') section.MinDecimals = section.MaxDecimals;
      } else if (ch == u'0') {
        ++section.IntegerZeros;
      }
    } else if (ch == u'.' && !afterPoint) {
      afterPoint = true;
      section.HasNumber = true;
    } else if (ch == u',') {
      section.Grouping = true;
    } else {
      literal += ch;
    }
  }
  return section;
}

// The unsigned digits with a point, rounded to `decimals` places.
String PlainDigits(double value, int decimals) {
  TFormatSettings settings = FormatSettings();
  settings.DecimalSeparator = u'.';
  return FloatToText(std::fabs(value), ffFixed, SignificantDigits, decimals, settings);
}

bool RoundsToZero(double value, int decimals) {
  return PlainDigits(value, decimals).find_first_not_of(u"0.") == String::npos;
}

String Grouped(const String& digits) {
  String grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit that has a multiple of three digits to its right:
    // "1234567" becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += FormatSettings().ThousandSeparator;
    grouped += digits[i];
  }
  return grouped;
}

String Number(const Section& section, double value) {
  const String digits = PlainDigits(value, section.MaxDecimals);
  const size_t point = digits.find(u'.');
  String integer = digits.substr(0, point);
  // Trailing zeros past MinDecimals are optional places: 2.5 with "0.0#" renders "2.50", which is
  // cut to "2.5".
  String decimals = point == String::npos ? String() : digits.substr(point + 1);
  while (static_cast<int>(decimals.size()) > section.MinDecimals && decimals.back() == u'0') decimals.pop_back();
  // With no '0' before the point, a lone zero is dropped: 0.5 with "#.##" shows ".5".
  if (integer == u"0" && section.IntegerZeros == 0) integer.clear();
  if (static_cast<int>(integer.size()) < section.IntegerZeros)
    integer.insert(0, static_cast<size_t>(section.IntegerZeros) - integer.size(), u'0');
  String number = section.Grouping ? Grouped(integer) : integer;
  if (!decimals.empty()) number += FormatSettings().DecimalSeparator + decimals;
  return number;
}

String Render(const Section& section, double value, bool minus) {
  String text = minus ? u"-" : u"";
  text += section.Prefix;
  if (section.HasNumber) text += Number(section, value);
  return text + section.Suffix;
}

}  // namespace

String FormatDisplayNumber(StringView format, double value) {
  if (format.empty()) return FloatToStr(value);
  const std::vector<StringView> sections = SplitSections(format);
  const Section first = ParseSection(sections[0]);
  // Only the first section's decimals decide zero: with "0.00;;'nil'", 0.004 counts as zero and
  // shows "nil".
  const bool zero = RoundsToZero(value, first.MaxDecimals);
  if (zero && sections.size() > 2 && !sections[2].empty()) return Render(ParseSection(sections[2]), 0, false);
  // The negative section gets no minus, and Number writes only the magnitude.
  if (!zero && value < 0 && sections.size() > 1 && !sections[1].empty())
    return Render(ParseSection(sections[1]), value, false);
  // A value that rounds to zero loses its minus: -0.001 with "0.00" shows "0.00".
  return Render(first, value, !zero && value < 0);
}

}  // namespace plat
