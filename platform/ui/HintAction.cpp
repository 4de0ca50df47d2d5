/*
 * Offers an action to the visible controls of the active form, depth first in creation order. The
 * first control that takes it ends the search.
 */
#include "platform/ui/HintAction.h"

#include "platform/ui/Form.h"

namespace plat {

namespace {

// A control is asked before its children. A windowed control that declines, or is no target at
// all, still has its children searched. Invisible controls are skipped with everything inside
// them.
bool OfferAction(TWinControl& parent, TBasicAction& action) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    if (!control->Visible()) continue;
    if (auto* target = dynamic_cast<TActionTarget*>(control); target != nullptr && target->ExecuteAction(action))
      return true;
    if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed != nullptr && OfferAction(*windowed, action))
      return true;
  }
  return false;
}

}  // namespace

// With no active form the action is not taken.
bool ApplicationExecuteAction(TBasicAction& action) {
  TCustomForm* form = Screen().ActiveForm();
  return form != nullptr && OfferAction(*form, action);
}

}  // namespace plat
