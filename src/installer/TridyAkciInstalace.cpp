/*
 * Keeps one shared set of the routines, created on first call.
 */
#include "src/installer/TridyAkciInstalace.h"

namespace plg {

TTridyAkciInstalace& TridyAkciInstalace() {
  static TTridyAkciInstalace tridy;
  return tridy;
}

}  // namespace plg
