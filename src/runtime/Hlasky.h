// Messages of the catalogue in the active language: Czech from the catalogue,
// Slovak from its second text, any other language from a language module
// beside the plug-in module; and the translation of exception texts that name
// a message by its number.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// The index of a message in the catalogue (plgHlasky.h); 0 = no message.
using TplgTxt = uint8_t;

plat::String VratHlasku(TplgTxt index);
plat::String CtiOznamPreklad(TplgTxt index);

// Loads the translators of the languages; -2 stands for the stored language.
// True when a translator other than Czech answers now.
bool NastavJazyky(const Tarvos& tarvos, int32_t jazyk, int32_t jazyk2);
void NactiJazykoveDLL(const Tarvos& tarvos, int32_t jazyk);

// True while every message comes from the compiled-in catalogue (Czech or its
// Slovak texts), false once a language module answers.
bool PrekladajiVestaveneTexty();

// A text that is exactly the number of a catalogue message becomes that
// message; any other text comes back unchanged.
plat::String PrelozTextVyjimky(const plat::String& text);
plat::String VratText(const plat::String& text);

// The font that stands in for one the screen lacks.
plat::String NahradFont(const plat::String& jmenoFontu);
bool ExistujeFont(const plat::String& jmenoFontu);

// Tests only: Czech, with no translator loaded.
void ResetJazyku();

}  // namespace plg
