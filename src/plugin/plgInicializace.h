// The work every host call does before its command: checks and completes the
// declarations on the first call, follows the user's languages, reads the
// user's icon set and the database's legislation once, and keeps what it read
// in the per-call state (src/runtime/StavVolani.h).
#pragma once

#include <cstdint>

#include "src/runtime/StavVolani.h"

namespace plg {

class Tarvos;

void InicializaceVolani(const Tarvos& tarvos);

// Tests only.
void ResetInicializace();

}  // namespace plg
