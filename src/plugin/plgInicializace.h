// The work every host call does before its command: checks and completes the
// declarations on the first call, follows the user's languages, and reads the
// user's icon set and the database's legislation once.
#pragma once

#include <cstdint>

namespace plg {

class Tarvos;

void InicializaceVolani(const Tarvos& tarvos);

// The user's languages as last read (-1, -1 before the first call).
int32_t UlozenyJazyk();
int32_t UlozenyJazyk2();
// The icon set the user chose in the host, 0 when the host has none.
int32_t ZvolenaSadaIkon();
// The database's legislation, -1 until read.
int32_t AktualniLegislativa();

// Tests only.
void ResetInicializace();

}  // namespace plg
