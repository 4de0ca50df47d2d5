// How large a text is in a font. Without a screen the sizes follow a fixed
// model of the platform's default fonts: a line is as high as the font's
// characters plus their internal leading (13 pixels for the 11-pixel default
// font), and every character is five twelfths of a line wide, one pixel more
// in bold (5 pixels for the default font).
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "platform/win/Font.h"

namespace plat {

int32_t TextHeight(const TFont& font);
// The widest of the text's lines (CR LF, CR or LF end a line).
int32_t TextWidth(const TFont& font, StringView text);

}  // namespace plat
