/*
 * Finds and strips accelerator marks by scanning for '&': a doubled one is read as a literal
 * ampersand, and the first single one marks the next character.
 */
#include "platform/ui/Accelerators.h"

namespace plat {

namespace {

char16_t AsciiUpper(char16_t ch) { return ch >= u'a' && ch <= u'z' ? static_cast<char16_t>(ch - 32) : ch; }

}  // namespace

char16_t GetHotKey(StringView caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1];
    ++i;
  }
  return 0;
}

bool IsAccel(char16_t ch, StringView caption) {
  const char16_t hotKey = GetHotKey(caption);
  return hotKey != 0 && AsciiUpper(hotKey) == AsciiUpper(ch);
}

String StripHotkey(StringView caption) {
  String shown;
  for (size_t i = 0; i < caption.size(); ++i) {
    // A lone '&' at the very end is shown as it is, since no character follows it.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

}  // namespace plat
