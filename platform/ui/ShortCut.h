// Keyboard shortcuts as menus and actions encode them: the virtual key in the
// low byte, the Shift, Ctrl and Alt flags above it (Ctrl+Enter is 16397).
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "platform/ui/ControlTypes.h"

namespace plat {

using TShortCut = uint16_t;
constexpr TShortCut scNone = 0;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(uint16_t key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, uint16_t& key, TShiftState& shift);
// "Ctrl+D", "Shift+Ctrl+F2", "Alt+1", "Del"; empty for a key without a name.
String ShortCutToText(TShortCut shortCut);
// The reverse, ignoring case; scNone for a text that names no key.
TShortCut TextToShortCut(StringView text);

}  // namespace plat
