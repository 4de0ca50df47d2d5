// Values turned into T-SQL literals. Every text that reaches SQL passes here.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>

#include "platform/core/DateTime.h"
#include "platform/core/String.h"

namespace plg {

// N'...' that the server reads back as the text: every apostrophe doubled,
// and every backslash that stands directly before LF or CR LF written twice
// and the line break after it twice, since the server drops such a backslash
// together with its line break (its line continuation in string constants).
plat::String QuotedStrN(plat::StringView text);
// The same literal without the N, for 8-bit (varchar and text) columns.
plat::String QuotedStrA(plat::StringView text);
// The name the general routines know the same literal by.
inline plat::String SqlUnicodeLiteral(plat::StringView text) { return QuotedStrN(text); }

// yyyymmdd, bare.
plat::String SqlDateLiteral(plat::TDateTime date);
// 'yyyymmdd', or NULL for no date (0).
plat::String SqlDateOrNull(plat::TDateTime date);
// yyyymmdd hh:nn:ss.zzz whatever the regional separators, quoted on request;
// NULL for no date (0).
plat::String SqlDateTimeOrNull(bool quote, plat::TDateTime value);
// The ID, or NULL for zero and negative values, which are never row IDs.
plat::String SqlIdOrNull(int32_t id);

// Up to 15 significant digits, decimal point, no grouping. A value that is
// not finite has no T-SQL literal and raises EConvertError.
plat::String SqlFloatLiteral(double value);
// `format` (e.g. "%.6f") applied with a decimal point and a thousands comma,
// then every comma and blank dropped, so grouping formats still give a plain
// number. The process-wide separators are switched for the call only.
plat::String SqlNumberLiteral(plat::StringView format, double value);

// 0x and two upper-case hexadecimal digits per byte.
plat::String SqlBlobLiteral(std::span<const uint8_t> data);

// The text without the characters of the set; characters above 255 stay.
using TZnaky = std::bitset<256>;
plat::String OdstranZnaky(plat::StringView text, const TZnaky& znaky);
// A GUID text without braces and hyphens: its 32 hexadecimal digits. Anything
// else raises EConvertError, as the digits are meant for object names.
plat::String GuidToHexDigits(plat::StringView guid);

// A name (of a database, table, column, constraint, index or trigger) as a
// T-SQL identifier: a name that is not a valid identifier, or is spelled like
// a reserved keyword, is enclosed in brackets; a plain name stays as it is.
plat::String SqlIdentifikator(plat::StringView jmeno);
// The name in brackets whatever it is, any "]" inside doubled, so that it
// cannot close the brackets early.
plat::String SqlIdentifikatorVZavorkach(plat::StringView jmeno);

}  // namespace plg
