// The user of tarvos-sim: when a window of the module waits for input, it
// prints the window as text, takes the next turn that the call's scenario
// gives to that window and acts out its steps, then leaves the window (the
// window system cancels one that is still open). A window without a turn is
// only printed.
#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hostsim/WindowSteps.h"

namespace plat {
class TCustomForm;
}

namespace sim {

class SimWindowUser {
public:
  explicit SimWindowUser(std::ostream& out) : out_(out) {}

  // The turns of one call. `flush` prints what the host recorded so far; it
  // runs before each window and after each step, so that the windows, the
  // steps and what they caused come out in order.
  void StartCall(std::vector<WindowTurn> turns, std::function<void()> flush);
  void Act(plat::TCustomForm& window);
  // The faults of the call: steps that failed and turns that no window took.
  std::vector<std::string> FinishCall();

private:
  void PrintWindow(const plat::TCustomForm& window);
  bool TakeTurn(const plat::TCustomForm& window, WindowTurn& turn);
  void Flush() const;

  std::ostream& out_;
  std::deque<WindowTurn> turns_;
  std::function<void()> flush_;
  std::vector<std::string> faults_;
};

}  // namespace sim
