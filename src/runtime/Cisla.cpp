/*
 * Reads user-typed numbers with a text default, and rounds numbers to decimals. Both readers trim
 * the text and fall back to the default through TextNeboVychozi. The float reader also turns a
 * comma into a point before parsing.
 */
#include "src/runtime/Cisla.h"

#include <cmath>

#include "platform/core/SysUtils.h"
#include "src/runtime/TeckovyFormat.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

String TextNeboVychozi(StringView text, StringView vychoziText) {
  String t = plat::Trim(text);
  return t.empty() ? String(vychoziText) : t;
}

}  // namespace

bool TryStrToIntDefText(StringView text, int32_t& hodnota, StringView vychoziText) {
  const String t = TextNeboVychozi(text, vychoziText);
  int32_t precteno = 0;
  const bool cislo = !t.empty() && plat::TryStrToInt(t, precteno);
  hodnota = cislo ? precteno : 0;
  return cislo;
}

bool TryStrToFloatDefText(StringView text, double& hodnota, StringView vychoziText) {
  String t = TextNeboVychozi(text, vychoziText);
  const size_t carka = t.find(u',');
  // Only the first comma changes: "1,5" reads as 1.5, while a second comma stays as it is.
  if (carka != String::npos) t[carka] = u'.';
  double precteno = 0;
  bool cislo = false;
  if (!t.empty()) {
    TTeckovyFormat tecka;
    cislo = plat::TryStrToFloat(t, precteno);
  }
  hodnota = cislo ? precteno : 0;
  return cislo;
}

double StrToFloatDefText(StringView text, StringView vychoziText) {
  double hodnota = 0;
  TryStrToFloatDefText(text, hodnota, vychoziText);
  return hodnota;
}

double RoundToDigits(int32_t cislic, bool oriznout, double x) {
  const double rad = std::pow(10.0, cislic);
  const double znamenko = x < 0 ? -1.0 : 1.0;
  // Adding 0.5 before truncating the magnitude rounds halves away from zero. With 1 digit, -1.25
  // gives -trunc(12.5 + 0.5) / 10 = -1.3. When cutting, -1.29 gives -trunc(12.9) / 10 = -1.2.
  return znamenko * std::trunc(std::fabs(x) * rad + (oriznout ? 0.0 : 0.5)) / rad;
}

}  // namespace plg
