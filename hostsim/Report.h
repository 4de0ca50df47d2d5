// How tarvos-sim prints what the module did: one line per event, texts with
// their line breaks indented and their control characters made visible.
#pragma once

#include <ostream>
#include <string>

#include "hostsim/SimLog.h"
#include "platform/win/Messages.h"

namespace sim {

std::string Printable(const String& text, const std::string& indent);
void PrintEvent(std::ostream& out, const SimEvent& event);
// The module's request to bring a window to the foreground: the form by its
// name, another window by its handle.
void PrintForegroundRequest(std::ostream& out, plat::HWND window);

}  // namespace sim
