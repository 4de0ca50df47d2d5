// Accelerator letters for a window's labelled controls, given so that no two
// controls answer the same Alt+letter.
#pragma once

#include <bitset>

namespace plat {
class TComponent;
}

namespace plg {

// A set of 8-bit characters.
using TMnozinaZnaku = std::bitset<256>;

// Takes part: labels with a focus control, buttons, tab sheets, check boxes,
// radio buttons and the items of radio groups, in the window's component
// order. The letters already marked anywhere are taken first; then every text
// without a mark gets one before its first letter A-Z (case ignored) that is
// neither taken nor forbidden. `pole` ends with every letter in use.
void DoplnAkceleratory(const plat::TComponent& okno, TMnozinaZnaku& pole, const TMnozinaZnaku& zakazane);

}  // namespace plg
