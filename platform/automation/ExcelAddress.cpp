/*
 * Converts between A1 text and row and column numbers. ParseArea splits at the first colon and
 * parses each side with ParseCell, which accepts an optional '$' before letters and digits. Values
 * past kSheetColumns or kSheetRows are rejected. Every rejection raises the application's Range
 * error quoting the whole text.
 */
#include "platform/automation/ExcelAddress.h"

#include <algorithm>

#include "platform/automation/AutoObject.h"

namespace plat::xl {

namespace {

constexpr int32_t kLetters = 26;

[[noreturn]] void BadAddress(StringView text) {
  RaiseAutoError(u"Method 'Range' of object '_Worksheet' failed: \"" + String(text) + u"\"");
}

bool IsLetter(char16_t ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'); }
bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

// One cell reference; the whole text must be used.
void ParseCell(StringView text, StringView whole, int32_t& row, int32_t& col) {
  size_t i = 0;
  if (i < text.size() && text[i] == u'$') ++i;
  col = 0;
  const size_t lettersStart = i;
  for (; i < text.size() && IsLetter(text[i]); ++i) {
    // Clearing bit 0x20 upper-cases an ASCII letter, and the letters count from 1 with no zero
    // digit: "AB" gives 1*26+2 = 28.
    col = col * kLetters + (static_cast<char16_t>(text[i] & ~0x20) - u'A' + 1);
    // Checked inside the loop, so a long run of letters is rejected before the count can overflow.
    if (col > kSheetColumns) BadAddress(whole);
  }
  if (i == lettersStart) BadAddress(whole);
  if (i < text.size() && text[i] == u'$') ++i;
  row = 0;
  const size_t digitsStart = i;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    row = row * 10 + (text[i] - u'0');
    if (row > kSheetRows) BadAddress(whole);
  }
  // Rejects missing digits, trailing text such as a space or a second colon, and row 0: "A0"
  // fails, "$B$3" gives row 3, column 2.
  if (i == digitsStart || i != text.size() || row == 0) BadAddress(whole);
}

}  // namespace

String ColumnName(int32_t col) {
  String name;
  // Each turn takes the last letter and shifts by one because there is no zero letter: 28 gives
  // (27%26)=1, 'B', then col 1 gives 'A', so "AB".
  for (; col > 0; col = (col - 1) / kLetters) name.insert(name.begin(), static_cast<char16_t>(u'A' + (col - 1) % kLetters));
  return name;
}

String AbsoluteAddress(int32_t row, int32_t col) { return u"$" + ColumnName(col) + u"$" + IntToStr(row); }

String AbsoluteAddress(const TArea& area) {
  const String first = AbsoluteAddress(area.Row1, area.Col1);
  return area.IsOneCell() ? first : first + u":" + AbsoluteAddress(area.Row2, area.Col2);
}

TArea ParseArea(StringView text) {
  const size_t colon = text.find(u':');
  TArea area;
  // Without a colon, substr(0, npos) is the whole text; the whole text goes along for the error
  // message.
  ParseCell(text.substr(0, colon), text, area.Row1, area.Col1);
  if (colon == StringView::npos) {
    area.Row2 = area.Row1;
    area.Col2 = area.Col1;
  } else {
    ParseCell(text.substr(colon + 1), text, area.Row2, area.Col2);
  }
  // Corners are put in order: "B3:A1" gives rows 1 to 3, columns 1 to 2.
  if (area.Row1 > area.Row2) std::swap(area.Row1, area.Row2);
  if (area.Col1 > area.Col2) std::swap(area.Col1, area.Col2);
  return area;
}

}  // namespace plat::xl
