/*
 * Disables the other task windows and re-enables exactly those, at most once.
 */
#include "src/ui/ZakazanaOkna.h"

#include <utility>

namespace plg {

void TZakazanaOkna::Zakaz(plat::HWND okno) {
  // An earlier set is enabled first, so it is not lost.
  Povol();
  okna_ = plat::DisableTaskWindows(okno);
}

void TZakazanaOkna::Povol() { plat::EnableTaskWindows(std::exchange(okna_, {})); }

}  // namespace plg
