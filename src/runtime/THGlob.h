// The host's code-format settings (table TabHGlob), read once per process, and
// the normalisation of typed codes by them.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

class Tarvos;
class TvQuery;

// A query on the host's settings table, which holds exactly one row: without
// it every read of a setting fails with one clear text.
TvQuery DotazNaTabHGlob(const Tarvos& tarvos, const plat::String& sql);

// The database's legislation (TabHGlob.Legislativa), as the per-call
// initialization and the installer read it. A NULL, like a missing row,
// fails with a clear text: no legislation is the right one to guess.
int32_t LegislativaTabHGlob(const Tarvos& tarvos);

class THGlob {
public:
  // Does nothing once the settings are read, or without a host. A NULL in a
  // setting counts as 0; a host without the operation column leaves its 0.
  void NactiHGlob(const Tarvos& tarvos);
  bool Nacteno() const { return FNacteno; }

  int32_t DelkaPoziceKV = 0;
  int32_t ZarovnaniPoziceKV = 0;  // 1 blanks on the left, 2 zeros on the left
  int32_t DelkaRegCislaZbozi = 0;
  int32_t ZarovnaniRegCislaZbozi = 0;   // 2 zeros on the left, 3 zeros on the right
  int32_t ZarovnaniOperaceTechPos = 0;  // 1 zeros on the left, otherwise blanks

private:
  bool FNacteno = false;
};

// The process-wide instance, and its return to the state at load (tests only).
THGlob& HGlob();
void ResetHGlob();

}  // namespace plg
