#include "src/runtime/SqlLiteraly.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exception.h"
#include "platform/core/FloatText.h"
#include "platform/core/Format.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"
#include "src/runtime/Identifikator.h"
#include "src/runtime/TeckovyFormat.h"
#include "src/runtime/VyhrazenaSlova.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr int kPresnostFloat = 15;
constexpr size_t kCisliceGuid = 32;

bool JeHexCislice(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

void OverKonecneCislo(double value) {
  if (!std::isfinite(value)) throw plat::EConvertError(u"Číslo bez konečné hodnoty nelze zapsat do SQL");
}

// The length of the line break at `i` that the server joins to a backslash
// before it: LF or CR LF; 0 for none, which a CR alone is.
size_t DelkaZalomeni(StringView text, size_t i) {
  if (i < text.size() && text[i] == u'\n') return 1;
  if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') return 2;
  return 0;
}

// A backslash before a line break is written as two backslashes and the
// break twice: the server keeps the first backslash and drops the second
// together with one of the breaks.
String TextovyLiteral(StringView predpona, StringView text) {
  String literal(predpona);
  literal.reserve(predpona.size() + text.size() + 2);
  literal += u'\'';
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    literal += c;
    if (c == u'\'') literal += c;
    const size_t zalomeni = c == u'\\' ? DelkaZalomeni(text, i + 1) : 0;
    if (zalomeni == 0) continue;
    const StringView konecRadku = text.substr(i + 1, zalomeni);
    literal += c;
    literal += konecRadku;
    literal += konecRadku;
    i += zalomeni;
  }
  literal += u'\'';
  return literal;
}

}  // namespace

String QuotedStrN(StringView text) { return TextovyLiteral(u"N", text); }

String QuotedStrA(StringView text) { return TextovyLiteral(u"", text); }

String SqlDateLiteral(plat::TDateTime date) { return plat::FormatDateTime(u"yyyymmdd", date); }

String SqlDateOrNull(plat::TDateTime date) {
  return date == 0 ? String(u"NULL") : QuotedStrA(SqlDateLiteral(date));
}

String SqlDateTimeOrNull(bool quote, plat::TDateTime value) {
  if (value == 0) return u"NULL";
  // Quoted colons: SQL wants them whatever the regional time separator is.
  const String text = plat::FormatDateTime(u"yyyymmdd hh\":\"nn\":\"ss.zzz", value);
  return quote ? QuotedStrA(text) : text;
}

String SqlIdOrNull(int32_t id) { return id > 0 ? plat::IntToStr(id) : String(u"NULL"); }

String SqlFloatLiteral(double value) {
  OverKonecneCislo(value);
  plat::TFormatSettings nastaveni = plat::FormatSettings();
  nastaveni.DecimalSeparator = u'.';
  return plat::FloatToText(value, plat::ffGeneral, kPresnostFloat, 0, nastaveni);
}

String SqlNumberLiteral(StringView format, double value) {
  OverKonecneCislo(value);
  String text;
  {
    TTeckovyFormat tecka;
    text = plat::Format(format, {value});
  }
  std::erase_if(text, [](char16_t c) { return c == u',' || c == u' '; });
  return text;
}

String SqlBlobLiteral(std::span<const uint8_t> data) {
  static constexpr char16_t kCislice[] = u"0123456789ABCDEF";
  String literal = u"0x";
  literal.reserve(2 + 2 * data.size());
  for (uint8_t b : data) {
    literal += kCislice[b >> 4];
    literal += kCislice[b & 0x0F];
  }
  return literal;
}

String OdstranZnaky(StringView text, const TZnaky& znaky) {
  String vysledek;
  vysledek.reserve(text.size());
  for (char16_t c : text) {
    if (c > 255 || !znaky.test(c)) vysledek += c;
  }
  return vysledek;
}

String GuidToHexDigits(StringView guid) {
  TZnaky znaky;
  znaky.set(u'{').set(u'}').set(u'-');
  String cislice = OdstranZnaky(guid, znaky);
  // The digits go into object names unquoted: whatever is not a GUID stays out.
  if (cislice.size() != kCisliceGuid || !std::ranges::all_of(cislice, JeHexCislice))
    throw plat::EConvertError(u"'" + String(guid) + u"' není GUID");
  return cislice;
}

String SqlIdentifikator(StringView jmeno) {
  if (JePlatnyIdentifikator(jmeno) && !JeVyhrazeneSlovo(jmeno)) return String(jmeno);
  return SqlIdentifikatorVZavorkach(jmeno);
}

String SqlIdentifikatorVZavorkach(StringView jmeno) {
  return u"[" + plat::StringReplace(jmeno, u"]", u"]]", plat::rfReplaceAll) + u"]";
}

}  // namespace plg
