// What the work before every host call last read from the host, for every
// layer to consult: the user's languages, the database's legislation and the
// icon set the user chose. The front door stores it; nothing else changes it.
#pragma once

#include <cstdint>

namespace plg {

// The user's languages as last read (-1, -1 before the first call).
int32_t UlozenyJazyk();
int32_t UlozenyJazyk2();
// The icon set the user chose in the host, 0 when the host has none.
int32_t ZvolenaSadaIkon();
// The database's legislation, -1 until read.
int32_t AktualniLegislativa();

void UlozJazyky(int32_t jazyk, int32_t jazyk2);
void UlozSaduIkon(int32_t sada);
void UlozLegislativu(int32_t legislativa);

// Tests only: nothing read yet.
void ResetStavuVolani();

}  // namespace plg
