/*
 * Compares two expressions after normalising the catalogue side. From version 0x10000000 the "IS
 * [NOT] DISTINCT FROM NULL" forms are turned back into "IS [NOT] NULL", and a CONVERT style
 * argument of 0 is dropped. Both sides then lose blanks, parentheses and square brackets before a
 * case-insensitive comparison.
 */
#include "src/installer/ShodneVyrazy.h"

#include <vector>

#include "platform/core/SysUtils.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr int32_t VerzeDistinctFrom = 0x10000000;
constexpr StringView Convert = u"CONVERT(";
constexpr int PocetArgumentuSeStylem = 3;

// The style argument 0 of a CONVERT call starting at `zacatek` (just after
// its "("): the position of its comma, or npos when the call has none.
size_t CarkaStyluNula(StringView text, size_t zacatek) {
  // Commas are counted only at the call's own depth, and characters between single quotes are
  // ignored, so nested calls and string literals do not split arguments.
  std::vector<size_t> carky;
  int hloubka = 0;
  bool vUvozovkach = false;
  for (size_t i = zacatek; i < text.size(); ++i) {
    const char16_t znak = text[i];
    if (znak == u'\'') vUvozovkach = !vUvozovkach;
    if (vUvozovkach) continue;
    if (znak == u'(') ++hloubka;
    if (znak == u',' && hloubka == 0) carky.push_back(i);
    // The post-decrement makes the ")" met at depth 0 the one closing this call. The style counts
    // as 0 only when the call has exactly three arguments and the last one trims to "0".
    if (znak == u')' && hloubka-- == 0) {
      if (carky.size() != PocetArgumentuSeStylem - 1) return String::npos;
      const size_t carka = carky.back();
      return plat::Trim(text.substr(carka + 1, i - carka - 1)) == u"0" ? carka : String::npos;
    }
  }
  return String::npos;
}

// Drops ",0" where it closes the style argument of a CONVERT call.
String BezStyluConvert(StringView text) {
  const String velke = plat::UpperCase(text);
  String vysledek;
  size_t od = 0;
  // Finds each "CONVERT(" case-insensitively in the upper-cased copy and reads the call from the
  // original text.
  for (size_t at = velke.find(Convert); at != String::npos; at = velke.find(Convert, at + 1)) {
    const size_t carka = CarkaStyluNula(text, at + Convert.size());
    // A call whose style comma lies before od falls inside an already copied cut, so it is passed
    // over.
    if (carka == String::npos || carka < od) continue;
    // Copies up to the comma and resumes at the closing ")", so only ",0" is dropped. For example,
    // "CONVERT(DATE,X,0)" becomes "CONVERT(DATE,X)".
    const size_t zavorka = text.find(u')', carka);
    vysledek.append(text.substr(od, carka - od));
    od = zavorka;
  }
  vysledek.append(text.substr(od));
  return vysledek;
}

String BezZavorekAMezer(StringView text) {
  String vysledek;
  vysledek.reserve(text.size());
  for (const char16_t znak : text) {
    if (znak != u' ' && znak != u'(' && znak != u')' && znak != u'[' && znak != u']') vysledek += znak;
  }
  return vysledek;
}

}  // namespace

bool ShodneVyrazy(StringView databaze, StringView definice, int32_t verzeSqlServeru) {
  String db(databaze);
  // Only the catalogue side is rewritten, and only on version 0x10000000 or later.
  if (verzeSqlServeru >= VerzeDistinctFrom) {
    const plat::TReplaceFlags vse = plat::rfReplaceAll | plat::rfIgnoreCase;
    db = plat::StringReplace(db, u"IS NOT DISTINCT FROM NULL", u"IS NULL", vse);
    db = plat::StringReplace(db, u"IS DISTINCT FROM NULL", u"IS NOT NULL", vse);
  }
  return plat::SameText(BezZavorekAMezer(BezStyluConvert(db)), BezZavorekAMezer(definice));
}

}  // namespace plg
