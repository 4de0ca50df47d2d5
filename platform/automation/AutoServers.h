// The registry of automation servers: the programmatic identifiers that
// CreateOleObject knows and the factories of their application objects.
#pragma once

#include <functional>

#include "platform/automation/AutoVariant.h"

namespace plat {

using TAutoFactory = std::function<TAutoRef()>;

// Replaces any server registered under the identifier.
void RegisterAutoServer(StringView progId, TAutoFactory factory);
void UnregisterAutoServer(StringView progId);

// A new application object of the server; an identifier without a server
// raises EOleException "Invalid class string" (CO_E_CLASSSTRING).
AutoVariant CreateOleObject(StringView progId);

// Tests only: the servers registered as at load.
void ResetAutoServers();

}  // namespace plat
