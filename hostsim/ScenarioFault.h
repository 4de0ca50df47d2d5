// A scenario that cannot be read or acted out: its fault is raised as
// plat::Exception with a text that starts "Scenario: " and names the place.
#pragma once

#include <string>

namespace sim {

[[noreturn]] void FailScenario(const std::string& text);

}  // namespace sim
