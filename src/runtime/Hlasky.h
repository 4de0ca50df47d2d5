// Messages of the catalogue in the active language, and the translation of
// exception texts that name a message by its number.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

using TplgTxt = uint8_t;

plat::String VratHlasku(TplgTxt index);
// A text that is exactly the number of a catalogue message becomes that
// message; any other text comes back unchanged.
plat::String PrelozTextVyjimky(const plat::String& text);
plat::String VratText(const plat::String& text);

}  // namespace plg
