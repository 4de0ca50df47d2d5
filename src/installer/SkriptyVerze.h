// The scripts of the installer window: the version record in TabPluginInfo,
// a change script guarded against a second run, the bookkeeping of the
// triggers that were disabled before an upgrade and their disabling again,
// and the request to restart the host.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

// Records Verze with the completion flag; inserts the plug-in's row when
// there is none.
plat::String SkriptVerzePluginu(plat::StringView Verze, uint8_t ZmenyOK);

// A change script that the server refuses, under an exclusive lock of
// TabPluginInfo, once its version is recorded; it runs whole or not at all,
// in a scope of its own.
plat::String ObalZmenovySkript(plat::StringView verze, plat::StringView skript);

// Remembers the disabled table triggers unless an interrupted upgrade left
// the state before it.
plat::String SkriptEvidenceTriggeru();

// Disables again every remembered trigger that runs again, then forgets them.
plat::String SkriptZnovuZakazTriggery();

// The temporary table by which an unattended installation asks for a restart.
plat::String SkriptRestartu();

// A change-script version as its 12 upper-case hexadecimal digits.
plat::String TextVerzeSkriptu(int64_t verze);

}  // namespace plg
