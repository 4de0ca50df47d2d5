/*
 * Drives the scripted user through one call. StartCall loads the turns and the flush callback, Act
 * runs for each window that waits for input, and FinishCall returns the faults and clears state
 * for the next call. Each turn is used at most once, by the first window whose caption or name
 * matches it. All output goes to the stream given at construction.
 */
#include "hostsim/SimWindowUser.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "hostsim/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormText.h"

namespace sim {

void SimWindowUser::StartCall(std::vector<WindowTurn> turns, std::function<void()> flush) {
  turns_.assign(std::make_move_iterator(turns.begin()), std::make_move_iterator(turns.end()));
  flush_ = std::move(flush);
  // Faults left over from a call that never reached FinishCall are dropped here.
  faults_.clear();
}

// A step that fails ends the turn: the rest of it would act on a window in a
// state the scenario did not foresee.
void SimWindowUser::Act(plat::TCustomForm& window) {
  Flush();
  PrintWindow(window);
  WindowTurn turn;
  if (!TakeTurn(window, turn)) return;
  for (size_t i = 0; i < turn.Steps.size(); ++i) {
    const UserStep& step = turn.Steps[i];
    out_ << "  user: " << step.Text << "\n";
    try {
      step.Apply(window);
    } catch (const std::exception& e) {
      faults_.push_back("Scenario: window \"" + turn.Window + "\", step " + std::to_string(i + 1) + " " + step.Text +
                        ": " + e.what());
      out_ << "  " << faults_.back() << "\n";
      return;
    }
    Flush();
  }
}

std::vector<std::string> SimWindowUser::FinishCall() {
  // Turns still in the list were never matched by a window, so each one becomes a fault.
  for (const WindowTurn& turn : turns_)
    faults_.push_back("Scenario: no window \"" + turn.Window + "\" took the user's steps");
  turns_.clear();
  flush_ = nullptr;
  // Hands back the faults and leaves the list empty for the next call.
  return std::exchange(faults_, {});
}

void SimWindowUser::PrintWindow(const plat::TCustomForm& window) {
  String text = plat::FormToText(window);
  // Drops one trailing newline so the indented block ends on the window's last line.
  if (!text.empty() && text.back() == u'\n') text.pop_back();
  out_ << "  window:\n    " << Printable(text, "    ") << "\n";
}

// The first turn given to a window of this caption or name.
bool SimWindowUser::TakeTurn(const plat::TCustomForm& window, WindowTurn& turn) {
  const std::string caption = plat::ToUtf8(window.Caption());
  const std::string name = plat::ToUtf8(window.Name());
  const auto found = std::find_if(turns_.begin(), turns_.end(),
                                  [&](const WindowTurn& t) { return t.Window == caption || t.Window == name; });
  if (found == turns_.end()) return false;
  turn = std::move(*found);
  turns_.erase(found);
  return true;
}

void SimWindowUser::Flush() const {
  if (flush_) flush_();
}

}  // namespace sim
