/*
 * Zarovnej normalises a typed code according to its kind. zrNic returns the text untouched; every
 * other kind trims it first. Numbers are parsed with a decimal point and clamped. Position and
 * registration codes are cut and padded by the process-wide HGlob settings and stay merely trimmed
 * until those are read. Operations are always cut or padded to four characters.
 */
#include "src/runtime/Zarovnani.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/SysUtils.h"
#include "src/runtime/THGlob.h"
#include "src/runtime/TeckovyFormat.h"

namespace plg {

using plat::String;

namespace {

constexpr size_t kDelkaOperace = 4;

// A typed number, truncated toward zero and kept within [nejmene, nejvice].
String CeleCislo(const String& text, double nejmene, double nejvice) {
  double hodnota = 0;
  {
    TTeckovyFormat tecka;
    // Text that does not parse becomes 0. The point applies whatever the region says: "-12.7"
    // gives -12, and "abc" gives "0".
    if (!plat::TryStrToFloat(text, hodnota)) hodnota = 0;
  }
  // Clamping happens before the cast, so the int64 conversion never overflows; "300" as a byte
  // gives "255".
  return plat::IntToStr(static_cast<int64_t>(std::clamp(std::trunc(hodnota), nejmene, nejvice)));
}

String Zacatek(const String& text, int32_t delka) {
  // A negative length cuts to an empty code.
  return text.substr(0, static_cast<size_t>(std::max(delka, 0)));
}

String DoplnZleva(String text, size_t delka, char16_t znak) {
  if (text.size() < delka) text.insert(0, delka - text.size(), znak);
  return text;
}

String DoplnZprava(String text, size_t delka, char16_t znak) {
  if (text.size() < delka) text.append(delka - text.size(), znak);
  return text;
}

String PoziceKVazby(const String& text) {
  const THGlob& g = HGlob();
  if (!g.Nacteno()) return text;
  const String kod = Zacatek(text, g.DelkaPoziceKV);
  // With length 5 and alignment 2, "123" becomes "00123" and "1234567" becomes "12345"; any
  // alignment other than 1 or 2 only cuts.
  const auto delka = static_cast<size_t>(std::max(g.DelkaPoziceKV, 0));
  switch (g.ZarovnaniPoziceKV) {
    case 1:
      return DoplnZleva(kod, delka, u' ');
    case 2:
      return DoplnZleva(kod, delka, u'0');
    default:
      return kod;
  }
}

String Operace(const String& text) {
  // This does not wait for the settings to be read, so the default 0 pads with blanks: "12"
  // becomes "  12", or "0012" with alignment 1.
  const char16_t vypln = HGlob().ZarovnaniOperaceTechPos == 1 ? u'0' : u' ';
  return DoplnZleva(text.substr(0, kDelkaOperace), kDelkaOperace, vypln);
}

String RegCis(const String& text) {
  const THGlob& g = HGlob();
  if (!g.Nacteno()) return text;
  const String kod = Zacatek(text, g.DelkaRegCislaZbozi);
  const auto delka = static_cast<size_t>(std::max(g.DelkaRegCislaZbozi, 0));
  switch (g.ZarovnaniRegCislaZbozi) {
    case 2:
      return DoplnZleva(kod, delka, u'0');
    case 3:
      // Zeros go on the right: "12" with length 5 becomes "12000".
      return DoplnZprava(kod, delka, u'0');
    default:
      return kod;
  }
}

}  // namespace

String Zarovnej(TZarovnani zarovnani, plat::StringView text) {
  if (zarovnani == zrNic) return String(text);
  const String kod = plat::Trim(text);
  // Whitespace-only input returns empty for every kind.
  if (kod.empty()) return kod;
  switch (zarovnani) {
    case zrNumber:
      return CeleCislo(kod, INT32_MIN, INT32_MAX);
    case zrByte:
      return CeleCislo(kod, 0, 255);
    case zrPoziceKVazby:
      return PoziceKVazby(kod);
    case zrOperace:
      return Operace(kod);
    case zrRegCis:
      return RegCis(kod);
    default:
      return kod;
  }
}

}  // namespace plg
