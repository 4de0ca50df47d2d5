// The ways the host's settings table can fail to give the database's
// legislation, and the text that each fails a call with; every reader of
// the legislation (the per-call initialization, the installer) is held to
// the same texts.
#pragma once

#include <vector>

#include "hostsim/SimResult.h"

namespace plg::tabhglob {

struct TBezLegislativy {
  const char* popis;
  sim::SimResult tabHGlob;  // the answer to "SELECT Legislativa FROM TabHGlob"
  const char16_t* text;
};

inline std::vector<TBezLegislativy> PripadyBezLegislativy() {
  return {
      {"no row", sim::SimResult::Empty({u"Legislativa"}),
       u"Tabulka TabHGlob je prázdná: chybí řádek s nastavením Tarvosu."},
      {"a NULL", sim::SimResult::Value(plat::Null()),
       u"Sloupec TabHGlob.Legislativa je prázdný (NULL): chybí legislativa v nastavení Tarvosu."},
  };
}

}  // namespace plg::tabhglob
