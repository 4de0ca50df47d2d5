// A tarvos-sim scenario: the host's state, the database's answers, the user's
// answers to dialogs, the calls the host makes and what the user does in the
// windows of each call.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hostsim/CallAnswers.h"
#include "hostsim/SimHost.h"
#include "hostsim/WindowSteps.h"

namespace sim {

struct ScenarioCall {
  nlohmann::json Host;           // state that differs for this call
  std::string Expect;            // "ok", "fail" or empty (not checked)
  std::vector<WindowTurn> User;  // what the user does in the windows the call opens
};

struct Scenario {
  std::string Title;
  nlohmann::json Host;
  nlohmann::json CallSetup;  // the answers every call needs; absent: the scenario gives them itself
  nlohmann::json Responders;
  nlohmann::json Dialogs;
  nlohmann::json Catalogue;  // absent: no catalogue answers
  std::vector<std::string> CommandLine;
  std::vector<ScenarioCall> Calls;
};

// Raises plat::Exception with the place of the fault for a malformed scenario.
Scenario LoadScenario(const std::string& path);
Scenario ParseScenario(const nlohmann::json& document);

Variant VariantFromJson(const nlohmann::json& value);
void ApplyHostState(const nlohmann::json& state, SimHostState& host);
void AddResponders(const nlohmann::json& responders, SimDatabase& database);
void AddCallSetup(const nlohmann::json& setup, SimDatabase& database);
void AddDialogAnswers(const nlohmann::json& dialogs, SimDialogScript& script);

}  // namespace sim
