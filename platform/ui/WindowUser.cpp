/*
 * Holds the installed window user in one function-local static, which SetWindowUser replaces and
 * WindowUser returns by reference.
 */
#include "platform/ui/WindowUser.h"

#include <utility>

namespace plat {

namespace {

TWindowUser& InstalledUser() {
  static TWindowUser user;
  return user;
}

}  // namespace

void SetWindowUser(TWindowUser user) { InstalledUser() = std::move(user); }

const TWindowUser& WindowUser() { return InstalledUser(); }

}  // namespace plat
