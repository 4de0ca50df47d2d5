/*
 * Keeps the map from programmatic identifier to factory that CreateOleObject consults. Keys are
 * upper-cased on every register, unregister and lookup. "Excel.Application" is present from the
 * start and after ResetAutoServers.
 */
#include "platform/automation/AutoServers.h"

#include <map>

#include "platform/automation/AutoObject.h"
#include "platform/automation/ExcelApplication.h"

namespace plat {

namespace {

using TServers = std::map<String, TAutoFactory>;

// The identifiers are compared without regard to case, as the registry does.
TServers DefaultServers() { return {{UpperCase(u"Excel.Application"), [] { return CreateExcelApplication(); }}}; }

TServers& Servers() {
  // Built on first use, so the default entry exists before any register or lookup.
  static TServers servers = DefaultServers();
  return servers;
}

}  // namespace

void RegisterAutoServer(StringView progId, TAutoFactory factory) { Servers()[UpperCase(progId)] = std::move(factory); }

void UnregisterAutoServer(StringView progId) { Servers().erase(UpperCase(progId)); }

AutoVariant CreateOleObject(StringView progId) {
  const auto found = Servers().find(UpperCase(progId));
  if (found == Servers().end()) throw EOleException(u"Invalid class string", CO_E_CLASSSTRING);
  // Each lookup runs the factory, so every CreateOleObject call gets a new application object.
  return AutoVariant(found->second());
}

void ResetAutoServers() { Servers() = DefaultServers(); }

}  // namespace plat
