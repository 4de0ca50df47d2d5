// A body with its cleanup: what an action leaves behind it (a temporary
// table, a lock, an overview to refresh) is put right also when the body fails.
#pragma once

namespace plg {

// Runs the cleanup after the body, also when the body fails; the body's error
// then goes on, and a failing cleanup's error takes its place.
template <class Telo, class Uklid>
void SUklidem(Telo&& telo, Uklid&& uklid) {
  try {
    telo();
  } catch (...) {
    uklid();
    throw;
  }
  uklid();
}

}  // namespace plg
