// The platform's string: 16-bit code units, as the original platform's strings.
// Every length, position and comparison counts UTF-16 units.
#pragma once

#include <string>
#include <string_view>

namespace plat {

using String = std::u16string;
using StringView = std::u16string_view;

// UTF-8 <-> UTF-16; invalid input is replaced with U+FFFD, never rejected,
// because both directions carry outside data.
String FromUtf8(std::string_view text);
std::string ToUtf8(StringView text);

}  // namespace plat
