// The work every host call does before its command: follows the user's
// languages and reads the database's legislation once.
#pragma once

#include <cstdint>

namespace plg {

class Tarvos;

void InicializaceVolani(const Tarvos& tarvos);

// The user's languages as last read (-1, -1 before the first call).
int32_t UlozenyJazyk();
int32_t UlozenyJazyk2();
// The database's legislation, -1 until read.
int32_t AktualniLegislativa();

// Tests only.
void ResetInicializace();

}  // namespace plg
