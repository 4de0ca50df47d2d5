// The process-wide state of the window system as one whole.
#pragma once

namespace plat {

// Tests only: a fresh application and screen, an empty message queue and
// clipboard, no window user, no message box, file dialog or folder browser answerer and the
// mouse cursor at the origin.
void ResetWindowSystem();

}  // namespace plat
