// Running one action of an actions class that a declaration names: the class
// of one of the plug-in's overviews, or the class that an external-action
// declaration binds to a host overview. The object lives for this one action.
// The front door's dispatch runs a host command through them; the installer
// asks them, with the reserved GUID, for the script that registers a class's
// commands.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// What the actions class of overview `prehled` answers for the GUID; empty
// when the overview has no class.
plat::String SpustAkciPrehledu(const Tarvos& tarvos, uint8_t prehled, const plat::String& guidAkce);
// The same for the class of the first external action declared for host
// overview `browseID`; empty when there is none or it has no class.
plat::String SpustExtAkci(const Tarvos& tarvos, int32_t browseID, const plat::String& guidAkce);

}  // namespace plg
