// What a call must not leave behind when it returns to the host: a
// transaction that it began and did not end, a window still open.
#pragma once

#include <string>
#include <vector>

#include "hostsim/SimHost.h"

namespace sim {

// One text for each thing left behind; the host's transactions are then
// closed, so that the next call starts clean.
std::vector<std::string> CallLeftovers(SimHost& host);

}  // namespace sim
