/*
 * Sets a new range on a progress bar and puts its position at the minimum.
 */
#include "src/ui/RozsahPruhu.h"

#include "platform/ui/Progress.h"

namespace plg {

void NastavRozsahPruhu(plat::TProgressBar& pruh, int32_t min, int32_t max) {
  // Going from 0..100 to 200..300, the maximum becomes 300 before the minimum moves, so the
  // minimum never passes the maximum.
  if (pruh.Max() < min) pruh.SetMax(max);
  pruh.SetMin(min);
  pruh.SetMax(max);
  pruh.SetPosition(min);
}

}  // namespace plg
