/*
 * Works out what a cell shows and how an assigned value is stored in it. CellText returns text and
 * Boolean values as they are and renders a number with FloatToStr under General or "@". Under any
 * other format it takes the first section of the format code without its bracketed parts, and
 * IsDateFormat decides between the date renderer and the number renderer. AssignFormula stores a
 * text starting with "=" as a formula and passes every other value to AssignValue, which clears
 * the formula and turns dates and numeric text into numbers.
 */
#include "platform/automation/ExcelCellText.h"

#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/core/FloatText.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"

namespace plat::xl {

namespace {

constexpr StringView kTextFormat = u"@";

// Folds ASCII letters only; every other character is returned unchanged.
char16_t Lower(char16_t ch) { return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch + 32) : ch; }

// The first section of a code, without bracketed parts such as [$-F800].
String FirstSection(StringView format) {
  // Scans up to the first unquoted ';' and drops everything between unquoted brackets, the
  // brackets included, so "[$-F800]dd.mm;@" yields "dd.mm"; quoted text is kept even inside
  // brackets.
  String section;
  bool quoted = false;
  int brackets = 0;
  for (char16_t ch : format) {
    if (ch == u'"') quoted = !quoted;
    if (!quoted && ch == u';') break;
    if (!quoted && ch == u'[') ++brackets;
    if (brackets == 0 || quoted) section += ch;
    if (!quoted && ch == u']' && brackets > 0) --brackets;
  }
  return section;
}

bool IsDateLetter(char16_t ch) {
  const char16_t lower = Lower(ch);
  return lower == u'd' || lower == u'm' || lower == u'y' || lower == u'r' || lower == u'h' || lower == u's';
}

// Pads to two digits, so 7 gives "07" and 12 gives "12".
String TwoDigits(int value) { return (value < 10 ? u"0" : u"") + IntToStr(value); }

String RenderDate(StringView section, double value) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  // The same day number is decoded twice: its whole part as a date and its fraction as a time of
  // day.
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, ms);
  String out;
  bool afterHour = false;
  for (size_t i = 0; i < section.size();) {
    const char16_t ch = section[i];
    // A quoted literal is copied without its quotes; an unclosed quote copies the rest of the
    // section.
    if (ch == u'"') {
      const size_t end = section.find(u'"', i + 1);
      out += String(section.substr(i + 1, end == StringView::npos ? StringView::npos : end - i - 1));
      i = end == StringView::npos ? section.size() : end + 1;
      continue;
    }
    // A backslash copies the next character literally; a trailing lone backslash falls through to
    // the plain-character case.
    if (ch == u'\\' && i + 1 < section.size()) {
      out += section[i + 1];
      i += 2;
      continue;
    }
    // Every other character is copied as it stands, except '@', which is dropped.
    if (!IsDateLetter(ch)) {
      if (ch != u'@') out += ch;
      ++i;
      continue;
    }
    // A run is the stretch of the same letter in either case, so "yyyy" is one run of 4 and "Dd"
    // one run of 2.
    size_t run = 1;
    while (i + run < section.size() && Lower(section[i + run]) == Lower(ch)) ++run;
    const char16_t letter = Lower(ch);
    // An "m" or "mm" run means minutes when an "h" run came before it or an s appears anywhere
    // later, so "hh:mm" and "mm:ss" give minutes and "dd.mm.yyyy" gives the month; longer runs
    // such as "mmm" always give the month as two digits.
    const bool minutes = letter == u'm' && run <= 2 &&
                         (afterHour || section.substr(i + run).find_first_of(u"sS") != StringView::npos);
    // Runs of one or two give the year modulo 100 (2024 gives "24"); longer runs give the full
    // year.
    if (letter == u'y' || letter == u'r')
      out += run <= 2 ? TwoDigits(year % 100) : IntToStr(year);
    else if (minutes)
      out += run == 1 ? IntToStr(minute) : TwoDigits(minute);
    else if (letter == u'm')
      out += run == 1 ? IntToStr(month) : TwoDigits(month);
    else if (letter == u'd')
      out += run == 1 ? IntToStr(day) : TwoDigits(day);
    else if (letter == u'h')
      out += run == 1 ? IntToStr(hour) : TwoDigits(hour);
    else
      out += run == 1 ? IntToStr(second) : TwoDigits(second);
    // Only an hour run sets this, and non-letter characters such as ':' leave it unchanged, so the
    // "mm" in "h:mm" still counts as minutes.
    afterHour = letter == u'h';
    i += run;
  }
  return out;
}

// "0", "0.00" or "0,00": the digits after the separator that follows a zero.
String RenderNumber(StringView section, double value) {
  // Without any '0' the section has no fixed decimals, and the value is shown by FloatToStr.
  const size_t zero = section.find(u'0');
  if (zero == StringView::npos) return FloatToStr(value);
  // Decimals are the zeros that directly follow the first '.' or ',' after the first zero: "0.00"
  // gives 2, "#,##0" gives 0 and "#,##0.00" gives 2.
  const size_t separator = section.find_first_of(u".,", zero);
  int decimals = 0;
  for (size_t i = separator == StringView::npos ? section.size() : separator + 1; i < section.size() && section[i] == u'0'; ++i)
    ++decimals;
  TFormatSettings settings = FormatSettings();
  // The separator is taken from the code, so "0,00" renders with a comma; when there are no
  // decimals it is not read, because separator may be npos.
  if (decimals > 0) settings.DecimalSeparator = section[separator];
  constexpr int kPrecision = 15;
  return FloatToText(value, ffFixed, kPrecision, decimals, settings);
}

// Only an OLE string counts as text here.
bool IsText(const Variant& value) { return value.VarType() == varOleStr; }

}  // namespace

bool IsDateFormat(StringView format) {
  // "General" contains an 'r', which IsDateLetter accepts, so it has to be ruled out before the
  // scan.
  if (SameText(format, kGeneralFormat)) return false;
  const String section = FirstSection(format);
  bool quoted = false;
  for (char16_t ch : section) {
    if (ch == u'"') quoted = !quoted;
    // Date letters inside quotes do not count, so "0.00\" hrs\"" is a number format and
    // "dd/mm/yyyy" is a date format.
    if (!quoted && IsDateLetter(ch)) return true;
  }
  return false;
}

String CellText(const TCell* cell, const TStyle& style) {
  // A missing cell shows nothing, and an empty value shows the formula text, which is what a cell
  // filled by AssignFormula holds.
  if (cell == nullptr || VarIsEmpty(cell->Value)) return cell ? cell->Formula : String();
  if (IsText(cell->Value) || cell->Value.VarType() == varBoolean) return cell->Value.AsString();
  const double number = cell->Value.AsDouble();
  // The text format "@" is matched exactly and General without regard to case; under either,
  // numbers use the plain FloatToStr form.
  if (style.NumberFormat == kTextFormat || SameText(style.NumberFormat, kGeneralFormat)) return FloatToStr(number);
  const String section = FirstSection(style.NumberFormat);
  return IsDateFormat(style.NumberFormat) ? RenderDate(section, number) : RenderNumber(section, number);
}

String CellFormula(const TCell* cell) {
  if (cell == nullptr) return String();
  if (!cell->Formula.empty()) return cell->Formula;
  // Any value that is neither empty nor text, Booleans included, reaches the AsDouble conversion
  // below.
  if (VarIsEmpty(cell->Value) || IsText(cell->Value)) return VarToStr(cell->Value);
  return FloatToStr(cell->Value.AsDouble());
}

void AssignValue(TCell& cell, const TStyle& style, const Variant& value) {
  // Clearing the formula first means any assigned value replaces a formula that was there.
  cell.Formula.clear();
  double number = 0;
  if (VarIsNull(value))
    cell.Value = Variant();
  else if (value.VarType() == varDate)
    cell.Value = Variant(value.AsDouble());
  else if (IsText(value) && style.NumberFormat != kTextFormat && TryStrToFloat(value.AsString(), number))
    cell.Value = Variant(number);
  else
    cell.Value = value;
}

void AssignFormula(TCell& cell, const TStyle& style, const Variant& value) {
  // In a cell formatted as "@", a text such as "=A1" falls through to AssignValue and stays
  // literal text; in any other cell the value is emptied and the formula kept.
  if (IsText(value) && value.AsString().starts_with(u"=") && style.NumberFormat != kTextFormat) {
    cell.Value = Variant();
    cell.Formula = value.AsString();
    return;
  }
  AssignValue(cell, style, value);
}

}  // namespace plat::xl
