// Accelerator letters in captions: "&Save" is underlined at S and answers
// Alt+S; "&&" stands for a plain ampersand.
#pragma once

#include "platform/core/String.h"

namespace plat {

// The character after the first single "&", or 0 when there is none.
char16_t GetHotKey(StringView caption);
// True when `ch` is the caption's accelerator, ignoring ASCII case.
bool IsAccel(char16_t ch, StringView caption);
// The caption as shown: accelerator marks removed, "&&" as "&".
String StripHotkey(StringView caption);

}  // namespace plat
