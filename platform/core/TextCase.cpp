/*
 * Supplies two families of case routines. The plain ones work per UTF-16 unit and touch only ASCII
 * letters. The Ansi ones decode code points and use ICU's simple case mapping. Comparisons use an
 * ICU Czech collator, opened once per strength on first use and kept for the life of the process.
 */
#include "platform/core/SysUtils.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

#include "platform/core/Exception.h"

namespace plat {

namespace {

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }
char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

// Simple (one-to-one) case mapping per code point, as the platform's character
// case routines do: the text keeps its length ("ß" stays "ß").
template <typename Map>
String MapCodePoints(StringView text, Map map) {
  String result;
  result.reserve(text.size());
  int32_t i = 0;
  const auto length = static_cast<int32_t>(text.size());
  while (i < length) {
    UChar32 c;
    // U16_NEXT joins a surrogate pair into one code point and advances i past both units.
    U16_NEXT(text.data(), i, length, c);
    c = map(c);
    // A mapped code point outside the BMP is written back as a surrogate pair.
    if (U_IS_BMP(c)) {
      result += static_cast<char16_t>(c);
    } else {
      result += static_cast<char16_t>(U16_LEAD(c));
      result += static_cast<char16_t>(U16_TRAIL(c));
    }
  }
  return result;
}

struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

// The user's locale of the original system is Czech: "ch" sorts after "h",
// "č" after "c". Secondary strength ignores case only, tertiary nothing.
CollatorPtr OpenCzechCollator(UCollationStrength strength) {
  UErrorCode status = U_ZERO_ERROR;
  // The smart pointer takes the collator at once, so it is closed when the status check throws.
  CollatorPtr collator(ucol_open("cs_CZ", &status));
  if (U_FAILURE(status)) throw Exception(u"The Czech collation is not available");
  ucol_setStrength(collator.get(), strength);
  return collator;
}

// Lengths are passed explicitly, so the views need not end with a null unit.
int Collate(const UCollator* collator, StringView a, StringView b) {
  return ucol_strcoll(collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                      static_cast<int32_t>(b.size()));
}

}  // namespace

String UpperCase(StringView text) {
  String result(text);
  std::transform(result.begin(), result.end(), result.begin(), AsciiUpper);
  return result;
}

String LowerCase(StringView text) {
  String result(text);
  std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
  return result;
}

int CompareText(StringView a, StringView b) {
  size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // The result is the difference of the upper-cased units, not just its sign. "abc" against
    // "ABD" gives 'C' - 'D' = -1.
    int difference = AsciiUpper(a[i]) - AsciiUpper(b[i]);
    if (difference != 0) return difference;
  }
  // Equal common parts are ordered by length: "ab" against "abc" gives -1.
  return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
}

bool SameText(StringView a, StringView b) {
  // The length test settles most unequal pairs before any unit is compared.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

String AnsiUpperCase(StringView text) {
  return MapCodePoints(text, [](UChar32 c) { return u_toupper(c); });
}

String AnsiLowerCase(StringView text) {
  return MapCodePoints(text, [](UChar32 c) { return u_tolower(c); });
}

int AnsiCompareText(StringView a, StringView b) {
  // The static is initialised on the first call, once even with several threads. If opening
  // throws, the next call tries again.
  static const CollatorPtr collator = OpenCzechCollator(UCOL_SECONDARY);
  return Collate(collator.get(), a, b);
}

int AnsiCompareStr(StringView a, StringView b) {
  static const CollatorPtr collator = OpenCzechCollator(UCOL_TERTIARY);
  return Collate(collator.get(), a, b);
}

// There is no length shortcut here as in SameText, because equality is left wholly to the
// collator.
bool AnsiSameText(StringView a, StringView b) { return AnsiCompareText(a, b) == 0; }

}  // namespace plat
