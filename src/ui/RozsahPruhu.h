// A new range for a progress bar of a progress window.
#pragma once

#include <cstdint>

namespace plat {
class TProgressBar;
}

namespace plg {

// Sets the range in an order that the bar accepts whatever its present range,
// and the position at the minimum.
void NastavRozsahPruhu(plat::TProgressBar& pruh, int32_t min, int32_t max);

}  // namespace plg
