// Validators of the GUIDs under which actions are registered: every action an
// actions module registers, and every external action that an installation
// run writes to the host. A fault stops the plug-in (see plgKontrola.h).
#pragma once

#include "platform/core/String.h"

namespace plg {

// The framework keeps one GUID for itself; no action may take it.
void KontrolujGUIDAkce(const plat::String& guid);

// The list of the GUIDs of external actions written so far, sorted and
// compared ignoring case; it exists between these two calls of an
// installation run. Creating it again starts an empty list.
void VytvorSeznamGUIDAkci();
void ZrusSeznamGUIDAkci();

// One external action of the actions class `tridaJmeno`, by its GUID and
// system name: a valid GUID, unique while the list exists; it is added to the
// list when the list exists.
void KontrolujGUIDExtAkce(const plat::String& guid, const plat::String& nazevSys, const plat::String& tridaJmeno);

}  // namespace plg
