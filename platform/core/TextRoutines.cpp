/*
 * Holds small text helpers. They trim units up to the blank, quote with apostrophes, add a
 * trailing path delimiter and replace substrings. The trimming helpers find the first and last
 * kept units once and copy the span between them.
 */
#include "platform/core/SysUtils.h"

namespace plat {

namespace {

// Every unit up to U+0020, controls included, is trimmed.
bool IsTrimmed(char16_t c) { return c <= u' '; }

size_t FirstKept(StringView text) {
  size_t i = 0;
  while (i < text.size() && IsTrimmed(text[i])) ++i;
  return i;
}

size_t EndKept(StringView text) {
  size_t end = text.size();
  while (end > 0 && IsTrimmed(text[end - 1])) --end;
  return end;
}

}  // namespace

String Trim(StringView text) {
  size_t begin = FirstKept(text);
  // EndKept runs on the remainder, so its result is a length from `begin`. For "  ab  ": begin is
  // 2, the remainder "ab  " keeps 2, and the result is "ab". An all-blank text gives ''.
  return String(text.substr(begin, EndKept(text.substr(begin))));
}

String TrimLeft(StringView text) { return String(text.substr(FirstKept(text))); }

String TrimRight(StringView text) { return String(text.substr(0, EndKept(text))); }

String QuotedStr(StringView text) {
  String result = u"'";
  for (char16_t c : text) {
    if (c == u'\'') result += u'\'';
    result += c;
  }
  return result + u'\'';
}

String IncludeTrailingPathDelimiter(StringView path) {
  String result(path);
  if (result.empty() || result.back() != PathDelim) result += PathDelim;
  return result;
}

String StringReplace(StringView text, StringView oldPattern, StringView newPattern,
                     TReplaceFlags flags) {
  // An empty pattern would match at every position, so the text is returned unchanged.
  if (oldPattern.empty()) return String(text);
  // Upper-casing keeps every character's length, so positions found in the
  // upper-cased copy are positions in the text.
  String foldedText, foldedPattern;
  StringView haystack = text, needle = oldPattern;
  if (flags & rfIgnoreCase) {
    foldedText = AnsiUpperCase(text);
    foldedPattern = AnsiUpperCase(oldPattern);
    haystack = foldedText;
    needle = foldedPattern;
  }
  String result;
  size_t start = 0;
  for (size_t found; (found = haystack.find(needle, start)) != StringView::npos;) {
    // Pieces are copied from the original text, so unmatched parts keep their case when
    // rfIgnoreCase is set.
    result.append(text.substr(start, found - start)).append(newPattern);
    // Searching resumes after the match, so replaced text is not scanned again. Replacing every
    // "aa" in "aaa" with "b" gives "ba".
    start = found + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  return result.append(text.substr(start));
}

}  // namespace plat
