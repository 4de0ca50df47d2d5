// How the window system runs event handlers: an exception that leaves a
// handler while a window processes a message goes to the application's
// exception handler, and the window carries on.
#pragma once

#include <functional>

namespace plat {

// Runs `handler` as a window runs one message; true when no exception left it.
bool DeliverGuarded(const std::function<void()>& handler);

}  // namespace plat
