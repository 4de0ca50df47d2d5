// Actions that the application executes on behalf of whoever shows their
// effect. The application offers such an action to the visible controls of
// the active form, depth first in creation order, and the first control that
// handles its kind takes it. A hint action carries a hint for whatever shows
// hints, such as a status bar that shows hints by itself; with no such control
// on the active form nothing happens.
#pragma once

#include "platform/ui/ActnList.h"

namespace plat {

// A control that handles actions executed through the application.
class TActionTarget {
public:
  // True when the control took the action.
  virtual bool ExecuteAction(TBasicAction& action) = 0;

protected:
  ~TActionTarget() = default;
};

class THintAction : public TCustomAction {
public:
  using TCustomAction::TCustomAction;
};

// True when a control of the active form took the action.
bool ApplicationExecuteAction(TBasicAction& action);

}  // namespace plat
