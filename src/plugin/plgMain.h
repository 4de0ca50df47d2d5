// The dispatch of a host call by its command ID: the built-in commands of the
// host's plug-in list, the configuration's hooks, and the actions module of the
// overview that owns a registered command. The plug-in object decides when
// each step runs between its version checks.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "src/runtime/TichyRezim.h"

namespace plg {

class Tarvos;

constexpr int32_t CisloSeznamuPluginu = 871;

// The commands of the host's plug-in list by the ID the host gives them. The
// configuration, the controller check and ID 0 are answered on any overview.
enum TPrikazPluginu : int32_t {
  ppLaditController = -8,
  ppOdinstalace = -7,
  ppPrekladyDoDLL = -6,
  ppPrekladyNaWeb = -5,
  ppKonfigurace = -4,
  ppTichaInstalace = -3,
  ppOPluginu = -2,
  ppInstalace = -1,
  ppBezPrikazu = 0,
};

bool JeInstalacniPrikaz(const Tarvos& tarvos);

// The plug-in list's commands that need no installed version; true when the
// call is answered.
bool ObsluzPrikazSeznamuPluginu(const Tarvos& tarvos);
// The install commands of the plug-in list; true when the installer ran.
bool ObsluzInstalacniPrikaz(const Tarvos& tarvos);
// Any other command, once the installed version is known to be sound.
void RozesliPrikaz(const Tarvos& tarvos);

void SpustInstalaci(const Tarvos& tarvos, bool ticha);
void ZobrazOPluginu(const Tarvos& tarvos);
void PrekladyNaWeb(const Tarvos& tarvos);
void PrekladyDoDLL(const Tarvos& tarvos);
void LaditController(const Tarvos& tarvos);

}  // namespace plg
