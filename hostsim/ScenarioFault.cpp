#include "hostsim/ScenarioFault.h"

#include "platform/core/Exception.h"

namespace sim {

// Throws plat::Exception with "Scenario: " before the given text.
void FailScenario(const std::string& text) { throw plat::Exception(plat::FromUtf8("Scenario: " + text)); }

}  // namespace sim
