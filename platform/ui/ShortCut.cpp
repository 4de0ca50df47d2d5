/*
 * Converts shortcuts to and from key-and-shift pairs and text. A shortcut is the key's low byte
 * with the scShift, scCtrl and scAlt bits above it. KeyToText names letters, digits, F1 to F12,
 * numpad digits and the keys in NamedKeys. TextToKey inverts it by trying every one-byte key code,
 * and TextToShortCut strips the Modifiers prefixes before that search.
 */
#include "platform/ui/ShortCut.h"

#include <array>

#include "platform/core/SysUtils.h"
#include "platform/win/VirtualKeys.h"

namespace plat {

namespace {

struct KeyName {
  uint16_t key;
  const char16_t* name;
};

constexpr std::array<KeyName, 20> NamedKeys{{
    {VK_BACK, u"BkSp"},       {VK_TAB, u"Tab"},        {VK_ESCAPE, u"Esc"},     {VK_RETURN, u"Enter"},
    {VK_SPACE, u"Space"},     {VK_PRIOR, u"PgUp"},     {VK_NEXT, u"PgDn"},      {VK_END, u"End"},
    {VK_HOME, u"Home"},       {VK_LEFT, u"Left"},      {VK_UP, u"Up"},          {VK_RIGHT, u"Right"},
    {VK_DOWN, u"Down"},       {VK_INSERT, u"Ins"},     {VK_DELETE, u"Del"},     {VK_ADD, u"Num +"},
    {VK_SUBTRACT, u"Num -"},  {VK_MULTIPLY, u"Num *"}, {VK_DIVIDE, u"Num /"},   {VK_DECIMAL, u"Num Del"},
}};

struct Modifier {
  TShortCut flag;
  const char16_t* prefix;
};

// The order in which the platform writes the modifiers.
constexpr std::array<Modifier, 3> Modifiers{{{scShift, u"Shift+"}, {scCtrl, u"Ctrl+"}, {scAlt, u"Alt+"}}};

String KeyToText(uint16_t key) {
  // The virtual keys of letters and digits share the codes of their uppercase characters, so the
  // key itself is the name.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return String(1, static_cast<char16_t>(key));
  // Counted from F1, e.g. the key one past VK_F1 is named "F2".
  if (key >= VK_F1 && key <= VK_F12) return u"F" + IntToStr(key - VK_F1 + 1);
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return u"Num " + IntToStr(key - VK_NUMPAD0);
  for (const KeyName& named : NamedKeys)
    if (named.key == key) return named.name;
  return String();
}

uint16_t TextToKey(StringView text) {
  // Tries every one-byte key code and returns the first whose name matches, ignoring case; code 0
  // is skipped so that 0 can mean no match.
  for (uint16_t key = 1; key < 0x100; ++key) {
    const String name = KeyToText(key);
    if (!name.empty() && SameText(name, text)) return key;
  }
  return 0;
}

}  // namespace

TShortCut ShortCut(uint16_t key, TShiftState shift) {
  // A key that does not fit in the low byte cannot be packed and gives scNone, whatever the shift
  // state.
  if ((key & 0xFF00) != 0) return scNone;
  TShortCut result = key;
  if ((shift & ssShift) != 0) result |= scShift;
  if ((shift & ssCtrl) != 0) result |= scCtrl;
  if ((shift & ssAlt) != 0) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift) {
  // Only the low byte is the key; the shift state is rebuilt from the flag bits alone.
  key = shortCut & 0xFF;
  shift = 0;
  if ((shortCut & scShift) != 0) shift |= ssShift;
  if ((shortCut & scCtrl) != 0) shift |= ssCtrl;
  if ((shortCut & scAlt) != 0) shift |= ssAlt;
}

String ShortCutToText(TShortCut shortCut) {
  const String key = KeyToText(shortCut & 0xFF);
  // A key without a name gives empty text even when modifier flags are set.
  if (key.empty()) return String();
  String text;
  // Prefixes always come out in Shift, Ctrl, Alt order, e.g. scCtrl | scShift with F2 gives
  // "Shift+Ctrl+F2".
  for (const Modifier& modifier : Modifiers)
    if ((shortCut & modifier.flag) != 0) text += modifier.prefix;
  return text + key;
}

TShortCut TextToShortCut(StringView text) {
  TShortCut flags = 0;
  bool found = true;
  // Repeats until a full pass strips nothing, so prefixes are accepted in any order and repeated,
  // e.g. "ctrl+shift+a" and "Alt+Alt+A".
  while (found) {
    found = false;
    for (const Modifier& modifier : Modifiers) {
      const StringView prefix(modifier.prefix);
      // The text must be longer than the prefix, so a key name has to remain; "Shift+" alone is
      // not stripped, names no key and gives scNone.
      if (text.size() > prefix.size() && SameText(text.substr(0, prefix.size()), prefix)) {
        flags |= modifier.flag;
        text.remove_prefix(prefix.size());
        found = true;
      }
    }
  }
  const uint16_t key = TextToKey(text);
  // e.g. "Ctrl+Enter" gives VK_RETURN with scCtrl set.
  return key == 0 ? scNone : static_cast<TShortCut>(key | flags);
}

}  // namespace plat
