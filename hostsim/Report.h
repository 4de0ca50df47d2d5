// How tarvos-sim prints what the module did: one line per event, texts with
// their line breaks indented and their control characters made visible.
#pragma once

#include <ostream>
#include <string>

#include "hostsim/SimLog.h"

namespace sim {

std::string Printable(const String& text, const std::string& indent);
void PrintEvent(std::ostream& out, const SimEvent& event);

}  // namespace sim
