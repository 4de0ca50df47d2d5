// The platform's everyday routines for texts and numbers.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plat {

// Trimming removes every character up to the blank (controls included).
String Trim(StringView text);
String TrimLeft(StringView text);
String TrimRight(StringView text);

// ASCII-only case rules, for identifiers: other letters are left as they are.
String UpperCase(StringView text);
String LowerCase(StringView text);
int CompareText(StringView a, StringView b);
bool SameText(StringView a, StringView b);

// Unicode case rules and the user's (Czech) collation, for texts people wrote.
String AnsiUpperCase(StringView text);
String AnsiLowerCase(StringView text);
int AnsiCompareText(StringView a, StringView b);
int AnsiCompareStr(StringView a, StringView b);
bool AnsiSameText(StringView a, StringView b);

// The text in apostrophes, apostrophes inside doubled. A plain text routine,
// not a SQL literal: the server would drop a backslash that ends a line of
// the text together with its line break.
String QuotedStr(StringView text);

// File paths: the delimiter between folders, and a folder's path with it at its
// end, added when missing (an empty path becomes the delimiter alone).
constexpr char16_t PathDelim = u'/';
String IncludeTrailingPathDelimiter(StringView path);

enum : unsigned { rfReplaceAll = 1u << 0, rfIgnoreCase = 1u << 1 };
using TReplaceFlags = unsigned;
String StringReplace(StringView text, StringView oldPattern, StringView newPattern,
                     TReplaceFlags flags);

String IntToStr(int64_t value);
// Upper-case hexadecimal of at least `digits` digits; a negative 32-bit value
// gives 8 digits, a negative 64-bit value 16.
String IntToHex(int32_t value, int digits);
String IntToHex(int64_t value, int digits);

// Integers as the platform reads them: leading blanks, an optional sign, decimal
// digits or a "$" or "0x" hexadecimal prefix, nothing after the digits. A
// hexadecimal text may use the full unsigned range ("$FFFFFFFF" is -1).
// Failure raises EConvertError "'<text>' is not a valid integer value".
bool TryStrToInt(StringView text, int32_t& value);
bool TryStrToInt64(StringView text, int64_t& value);
int32_t StrToInt(StringView text);
int64_t StrToInt64(StringView text);
int32_t StrToIntDef(StringView text, int32_t defaultValue);
int64_t StrToInt64Def(StringView text, int64_t defaultValue);

// 15 significant digits, trailing zeros dropped, the settings' decimal separator;
// scientific form for very large and very small values ("1E20", "1E-5").
String FloatToStr(double value);
// Blanks around, an optional sign, digits with the settings' decimal separator,
// an optional exponent; no thousands separators. Failure raises EConvertError
// "'<text>' is not a valid floating point value".
bool TryStrToFloat(StringView text, double& value);
double StrToFloat(StringView text);

}  // namespace plat
