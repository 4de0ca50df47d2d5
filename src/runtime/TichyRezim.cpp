/*
 * Unattended means either the flag set by NastavTichouInstalaci or a command-line parameter that
 * starts with -XX or /XX in any case. The flag stays until it is set again or reset.
 */
#include "src/runtime/TichyRezim.h"

#include "platform/core/SysUtils.h"
#include "platform/win/Windows.h"

namespace plg {

namespace {

bool gTichaInstalace = false;

}  // namespace

void NastavTichouInstalaci(bool ticha) { gTichaInstalace = ticha; }

bool JeTichyParametr() {
  // Parameter 0 is skipped; the count starts at 1.
  for (int i = 1; i <= plat::ParamCount(); ++i) {
    const plat::String parametr = plat::UpperCase(plat::ParamStr(i));
    // Upper-casing first lets "-xx" and "/Xxyz" match; a two-character parameter such as "-X" is
    // too short.
    if (parametr.size() >= 3 && (parametr[0] == u'-' || parametr[0] == u'/') && parametr.compare(1, 2, u"XX") == 0)
      return true;
  }
  return false;
}

bool JeTichyRezim() { return gTichaInstalace || JeTichyParametr(); }

void ResetTichyRezim() { gTichaInstalace = false; }

}  // namespace plg
