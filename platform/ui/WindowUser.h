// The user of the window system. There is no screen and no person: a test or
// a host installs a user, which the message loop asks to act whenever a window
// waits for input (a modal window, or a form its caller waits on with
// WaitWhileShown). Through the form it reads every control and acts with the
// routines of UserActions.h; a window it opens meanwhile asks it again.
#pragma once

#include <functional>

namespace plat {

class TCustomForm;

using TWindowUser = std::function<void(TCustomForm& form)>;

// An empty user uninstalls it: modal windows then close as cancelled.
void SetWindowUser(TWindowUser user);
const TWindowUser& WindowUser();

}  // namespace plat
