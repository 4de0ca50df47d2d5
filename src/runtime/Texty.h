// Small text routines of everyday use.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

// `pocet` copies of the character; empty for a count of 0 or less.
plat::String RepeatChar(int32_t pocet, char16_t znak);
// Every CR LF pair, and every CR alone, becomes the replacement.
plat::String ReplaceLineBreaks(plat::StringView text, plat::StringView nahrada);
// a, the separator, b; the separator only when neither is blank.
plat::String JoinNonEmpty(plat::StringView a, plat::StringView b, plat::StringView oddelovac);

}  // namespace plg
