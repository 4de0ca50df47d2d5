/*
 * Turns the JSON of a scenario's "user" section into window turns, whose steps are closures that
 * act on a window. Parsing checks the shape up front and raises std::invalid_argument;
 * ParseUserStep turns that into a scenario failure naming the step. Controls, nodes, columns and
 * buttons are looked up only when a step is applied, so a missing one raises
 * plat::EUserActionError at that point. kStepKinds maps each step name to its parser.
 */
#include "hostsim/WindowSteps.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "hostsim/ScenarioFault.h"
#include "platform/core/Format.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ShortCut.h"
#include "platform/ui/TreeList.h"
#include "platform/ui/UserActions.h"

namespace sim {

using nlohmann::json;
using plat::String;

namespace {

using Action = std::function<void(plat::TCustomForm&)>;

[[noreturn]] void Malformed(const std::string& text) { throw std::invalid_argument(text); }

// Throws a json type error for a value that is not a string; ParseUserStep reports it like any
// other malformed step.
String Text(const json& value) { return plat::FromUtf8(value.get<std::string>()); }

// Rejects any key outside the list, so a misspelt key fails rather than being ignored. Missing
// keys are caught later by at().
void OnlyKeys(const json& argument, std::initializer_list<std::string> keys) {
  if (!argument.is_object()) Malformed("an object was expected");
  for (const auto& [key, value] : argument.items())
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) Malformed("unknown key \"" + key + "\"");
}

// A cell of a tree list; without a node the click lands beside every node,
// without a column it goes to the focused column.
struct CellAddress {
  String Control;
  std::optional<int> Node;
  String Column;
};

CellAddress ReadCell(const json& argument, std::initializer_list<std::string> keys) {
  OnlyKeys(argument, keys);
  CellAddress cell{Text(argument.at("control")), std::nullopt, String()};
  // A null node counts as absent, so the click lands beside the nodes.
  if (argument.contains("node") && !argument["node"].is_null()) cell.Node = argument["node"].get<int>();
  if (argument.contains("column")) cell.Column = Text(argument["column"]);
  return cell;
}

plat::TTreeListNode* NodeAt(const plat::TTreeList& tree, std::optional<int> index) {
  if (!index) return nullptr;
  // Checked when the step runs, because the tree's nodes exist only on the live window.
  if (*index < 0 || *index >= tree.AbsoluteCount())
    throw plat::EUserActionError(plat::Format(u"%s has no node %d", {tree.Name(), *index}));
  return tree.AbsoluteItems(*index);
}

plat::TTreeListColumn* ColumnOf(const plat::TTreeList& tree, const String& column) {
  if (column.empty()) return nullptr;
  for (int i = 0; i < tree.ColumnCount(); ++i) {
    plat::TTreeListColumn* candidate = tree.Columns(i);
    // A column matches by its name or its caption, and the first match wins.
    if (candidate->Name() == column || candidate->Caption() == column) return candidate;
  }
  throw plat::EUserActionError(plat::Format(u"%s has no column %s", {tree.Name(), column}));
}

// The cell's tree list, node and column on the window, or a raised fault.
template <class Act>
Action OnCell(CellAddress cell, Act act) {
  // The lookup is repeated each time the step runs, against the window it is given.
  return [cell = std::move(cell), act](plat::TCustomForm& window) {
    auto& tree = plat::FindControl<plat::TTreeList>(window, cell.Control);
    act(tree, NodeAt(tree, cell.Node), ColumnOf(tree, cell.Column));
  };
}

template <class Control, class Act>
Action OnControl(const json& argument, Act act) {
  // The control name is read at parse time, but the control is found only when the step runs.
  return [name = Text(argument), act](plat::TCustomForm& window) { act(plat::FindControl<Control>(window, name)); };
}

Action PressKeyStep(const json& argument) {
  const plat::TShortCut shortCut = plat::TextToShortCut(Text(argument));
  // A key name that TextToShortCut cannot read gives scNone and is refused at parse time, not when
  // the step runs.
  if (shortCut == plat::scNone) Malformed("no key is named " + argument.dump());
  return [shortCut](plat::TCustomForm& window) {
    uint16_t key = 0;
    plat::TShiftState shift = 0;
    plat::ShortCutToKey(shortCut, key, shift);
    plat::PressKey(window, key, shift);
  };
}

Action TypeStep(const json& argument) {
  OnlyKeys(argument, {"control", "text"});
  return [name = Text(argument.at("control")), text = Text(argument.at("text"))](plat::TCustomForm& window) {
    plat::TypeText(plat::FindControl<plat::TWinControl>(window, name), text);
  };
}

Action TickStep(const json& argument) {
  OnlyKeys(argument, {"control", "checked"});
  const bool checked = argument.at("checked").get<bool>();
  return [name = Text(argument.at("control")), checked](plat::TCustomForm& window) {
    plat::Tick(plat::FindControl<plat::TCheckBox>(window, name), checked);
  };
}

Action SelectItemStep(const json& argument) {
  OnlyKeys(argument, {"control", "item"});
  const int index = argument.at("item").get<int>();
  return [name = Text(argument.at("control")), index](plat::TCustomForm& window) {
    auto& list = plat::FindControl<plat::TListView>(window, name);
    // Checked at run time, since the list's items are known only on the live window.
    if (index < 0 || index >= list.Items().Count())
      throw plat::EUserActionError(plat::Format(u"%s has no item %d", {list.Name(), index}));
    plat::SelectItem(list, list.Items()[index]);
  };
}

template <class Click>
Action CellClickStep(const json& argument, Click click) {
  return OnCell(ReadCell(argument, {"control", "node", "column"}), click);
}

Action EditCellStep(const json& argument) {
  const CellAddress cell = ReadCell(argument, {"control", "node", "column", "text"});
  // Editing needs a real node and a real column, because the closure below dereferences both.
  if (!cell.Node || cell.Column.empty()) Malformed("a cell to edit needs a \"node\" and a \"column\"");
  return OnCell(cell, [text = Text(argument.at("text"))](plat::TTreeList& tree, plat::TTreeListNode* node,
                                                          plat::TTreeListColumn* column) {
    plat::EditCell(tree, *node, *column, text);
  });
}

// The button that Enter (the default one) or Esc (the cancel one) clicks.
plat::TButton& DialogButton(const plat::TCustomForm& window, bool isDefault) {
  for (int i = 0; i < window.ComponentCount(); ++i) {
    auto* button = dynamic_cast<plat::TButton*>(window.Components(i));
    // Uses the first button in component order that is marked Default (for ok) or Cancel (for
    // cancel).
    if (button != nullptr && (isDefault ? button->Default() : button->Cancel())) return *button;
  }
  throw plat::EUserActionError(
      plat::Format(u"%s has no %s button", {window.Name(), isDefault ? u"default" : u"cancel"}));
}

Action CloseStep(const json& argument) {
  const std::string how = argument.get<std::string>();
  // "window" closes the window directly rather than through one of its buttons.
  if (how == "window") return [](plat::TCustomForm& window) { plat::CloseWindow(window); };
  if (how != "ok" && how != "cancel") Malformed("\"close\" takes \"ok\", \"cancel\" or \"window\"");
  return [isDefault = how == "ok"](plat::TCustomForm& window) { plat::Click(DialogButton(window, isDefault)); };
}

struct StepKind {
  const char* name;
  Action (*parse)(const json& argument);
};

const StepKind kStepKinds[] = {
    {"click", [](const json& a) { return OnControl<plat::TControl>(a, [](plat::TControl& c) { plat::Click(c); }); }},
    {"doubleClick",
     [](const json& a) { return OnControl<plat::TControl>(a, [](plat::TControl& c) { plat::DoubleClick(c); }); }},
    {"focus",
     [](const json& a) { return OnControl<plat::TWinControl>(a, [](plat::TWinControl& c) { plat::Focus(c); }); }},
    {"pressKey", PressKeyStep},
    {"type", TypeStep},
    {"tick", TickStep},
    {"selectItem", SelectItemStep},
    {"clickCell",
     [](const json& a) {
       return CellClickStep(a, [](plat::TTreeList& t, plat::TTreeListNode* n, plat::TTreeListColumn* c) {
         plat::ClickCell(t, n, c);
       });
     }},
    {"doubleClickCell",
     [](const json& a) {
       return CellClickStep(a, [](plat::TTreeList& t, plat::TTreeListNode* n, plat::TTreeListColumn* c) {
         plat::DoubleClickCell(t, n, c);
       });
     }},
    {"editCell", EditCellStep},
    {"close", CloseStep},
};

}  // namespace

UserStep ParseUserStep(const json& step) {
  const std::string text = step.dump();
  try {
    // A step has exactly one key, e.g. {"click": "OK"}: the key picks the kind, and its value is
    // the argument.
    if (!step.is_object() || step.size() != 1) Malformed("a step is an object with one kind of step");
    const std::string kind = step.begin().key();
    for (const StepKind& known : kStepKinds)
      if (kind == known.name) return UserStep{text, known.parse(step.begin().value())};
    Malformed("unknown kind of step \"" + kind + "\"");
  } catch (const std::exception& e) {
    // Every parse error, json type errors included, ends up here, prefixed with the step's text.
    FailScenario("user step " + text + ": " + e.what());
  }
}

std::vector<WindowTurn> ParseWindowTurns(const json& user) {
  if (!user.is_array()) FailScenario("\"user\" is a list of windows: " + user.dump());
  std::vector<WindowTurn> turns;
  for (const json& window : user) {
    // An entry has a string "window", optionally a "do" list, and no other key; the size test is
    // what rejects extra keys.
    const bool wellFormed = window.is_object() && window.contains("window") && window["window"].is_string() &&
                            window.value("do", json::array()).is_array() &&
                            window.size() == (window.contains("do") ? 2u : 1u);
    if (!wellFormed)
      FailScenario("a window of \"user\" is {\"window\": caption or name, \"do\": [steps]}: " + window.dump());
    WindowTurn turn{window["window"].get<std::string>(), {}};
    // A missing "do" gives a turn with no steps, so the window is still matched and its turn used
    // up.
    for (const json& step : window.value("do", json::array())) turn.Steps.push_back(ParseUserStep(step));
    turns.push_back(std::move(turn));
  }
  return turns;
}

}  // namespace sim
