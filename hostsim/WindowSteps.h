// What the user does in the windows of a call, as a scenario writes it: for
// each window that opens, by its caption or name, the steps taken in it.
//
//   "user": [{"window": "Strom zakázek",
//             "do": [{"clickCell": {"control": "tlStrom", "node": 2}},
//                    {"click": "btnDetail"},
//                    {"close": "window"}]}]
//
// Steps (controls, columns and windows by name; a column also by caption;
// nodes of a tree list by their position in tree order, from 0):
//   {"click": C}  {"doubleClick": C}  {"focus": C}
//   {"pressKey": "F2"}                      keys as shortcuts name them: "Ctrl+C", "Enter", "Del"
//   {"type": {"control": C, "text": T}}
//   {"tick": {"control": C, "checked": B}}
//   {"clickCell": {"control": C, "node": N, "column": K}}        node and column may be left out
//   {"doubleClickCell": {"control": C, "node": N, "column": K}}
//   {"editCell": {"control": C, "node": N, "column": K, "text": T}}
//   {"close": "ok" | "cancel" | "window"}   the default button, the cancel button, the close box
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace plat {
class TCustomForm;
}

namespace sim {

struct UserStep {
  std::string Text;  // the step as the scenario writes it
  // Acts on the window through the user's driver; a control or cell that is
  // not there or cannot be used raises.
  std::function<void(plat::TCustomForm& window)> Apply;
};

struct WindowTurn {
  std::string Window;  // caption or name
  std::vector<UserStep> Steps;
};

// A malformed step or an unknown kind of step raises a "Scenario: " fault.
UserStep ParseUserStep(const nlohmann::json& step);
std::vector<WindowTurn> ParseWindowTurns(const nlohmann::json& user);

}  // namespace sim
