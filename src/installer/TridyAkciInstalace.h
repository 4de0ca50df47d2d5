// The command scripts of the actions classes, as the step of overviews and
// actions registers them. Only the front door can create an overview's
// actions class, and the installer sits below it; so the front door installs
// these two routines when the module loads, and the step asks them.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

struct TTridyAkciInstalace {
  // What the actions class of the plug-in's overview (by its index) answers
  // for the reserved GUID; empty when the overview has no class.
  std::function<plat::String(const Tarvos&, uint8_t prehled)> AkcePrehledu;
  // The same for the class that serves a host overview (by its number).
  std::function<plat::String(const Tarvos&, int32_t browseID)> ExtAkce;
};

TTridyAkciInstalace& TridyAkciInstalace();

}  // namespace plg
