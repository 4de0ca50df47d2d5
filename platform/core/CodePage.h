// 16-bit text to and from 8-bit text in a Windows code page (1250, 1251,
// 1252, ... and 65001 for UTF-8). A character that the code page cannot
// hold, or a byte that means nothing in it, becomes "?": the texts come from
// outside and must never stop the program. An unknown code page raises
// EConvertError.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/String.h"

namespace plat {

constexpr int kUtf8CodePage = 65001;
// The system's ANSI code page of the original installation: Central European.
constexpr int kSystemAnsiCodePage = 1250;
// Code page number 0 stands for the system's ANSI code page.
constexpr int kAnsiCodePage = 0;

std::string ToCodePage(StringView text, int codePage);
String FromCodePage(std::string_view bytes, int codePage);

// In the system's ANSI code page.
std::string ToAnsi(StringView text);
String FromAnsi(std::string_view bytes);

}  // namespace plat
