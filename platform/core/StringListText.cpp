/*
 * Converts a TStringList to and from two text forms. One is lines ended by CR LF. The other is
 * comma text with double-quoted items. Both readers clear the list and then go through Add, so a
 * sorted list orders the items it reads and applies its Duplicates rule. Names, IndexOfName and
 * Values read "name=value" items with the list's own compare.
 */
#include "platform/core/StringList.h"

namespace plat {

namespace {

// Any code unit up to U+0020 counts, so control characters act as blanks too.
bool IsBlank(char16_t c) { return c <= u' '; }

bool NeedsQuotes(StringView text) {
  for (char16_t c : text) {
    if (IsBlank(c) || c == u'"' || c == u',') return true;
  }
  return false;
}

String DoubleQuoted(StringView text) {
  String result = u"\"";
  for (char16_t c : text) {
    if (c == u'"') result += u'"';
    result += c;
  }
  return result + u'"';
}

// Reads the quoted item that starts at `pos`; a doubled quote stands for one.
String ExtractQuoted(StringView text, size_t& pos) {
  String item;
  for (++pos; pos < text.size(); ++pos) {
    if (text[pos] == u'"') {
      // A quote not followed by another ends the item. An unclosed quote takes the rest of the
      // text. For "a""b",c this gives a"b and leaves pos on the comma.
      if (pos + 1 >= text.size() || text[pos + 1] != u'"') {
        ++pos;
        break;
      }
      ++pos;
    }
    item += text[pos];
  }
  return item;
}

size_t SkipBlanks(StringView text, size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

}  // namespace

String TStringList::Text() const {
  String text;
  for (const Item& item : items_) text.append(item.text).append(u"\r\n");
  return text;
}

void TStringList::SetText(StringView text) {
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == StringView::npos) end = text.size();
    Add(text.substr(start, end - start));
    start = end;
    // A CR LF pair is consumed as one break, a lone CR or LF as one too. So "a\r\n\r\nb" gives a,
    // '' and b, and "a\r\n" gives only a, since the loop ends at the end of the text.
    if (start < text.size() && text[start] == u'\r') ++start;
    if (start < text.size() && text[start] == u'\n') ++start;
  }
}

String TStringList::CommaText() const {
  // A lone empty item is written as "" because an empty comma text reads back as no items at all.
  if (items_.size() == 1 && items_[0].text.empty()) return u"\"\"";
  String text;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) text += u',';
    const String& item = items_[i].text;
    text += NeedsQuotes(item) ? DoubleQuoted(item) : item;
  }
  return text;
}

void TStringList::SetCommaText(StringView text) {
  Clear();
  size_t pos = SkipBlanks(text, 0);
  while (pos < text.size()) {
    if (text[pos] == u'"') {
      Add(ExtractQuoted(text, pos));
    } else {
      size_t start = pos;
      while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != u',') ++pos;
      // An unquoted item ends at a blank or a comma. So "a,,b" reads back as a, '' and b, the
      // middle item being the empty run before the second comma.
      Add(text.substr(start, pos - start));
    }
    pos = SkipBlanks(text, pos);
    if (pos < text.size() && text[pos] == u',') {
      // A comma at the very end still separates an empty last item.
      if (pos + 1 == text.size()) Add(u"");
      pos = SkipBlanks(text, pos + 1);
    }
  }
}

String TStringList::Names(int index) const {
  // Strings checks the index, so an index out of range raises EStringListError.
  const String& text = Strings(index);
  size_t equals = text.find(u'=');
  return equals == String::npos ? String() : text.substr(0, equals);
}

int TStringList::IndexOfName(StringView name) const {
  for (int i = 0; i < Count(); ++i) {
    StringView text = items_[i].text;
    size_t equals = text.find(u'=');
    // Names are matched with the list's compare, so they ignore case unless CaseSensitive is set.
    if (equals != StringView::npos && CompareStrings(text.substr(0, equals), name) == 0) return i;
  }
  return -1;
}

String TStringList::Values(StringView name) const {
  int index = IndexOfName(name);
  if (index < 0) return {};
  const String& text = items_[index].text;
  // The find cannot fail here, because IndexOfName accepted the item only when it has an "=".
  return text.substr(text.find(u'=') + 1);
}

}  // namespace plat
