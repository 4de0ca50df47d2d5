/*
 * Holds the resources of registered modules in one process-wide table, keyed by handles that count
 * up from 0x400000. Text names are upper-cased both when a resource is added and when it is looked
 * up, so they match without regard to case, while numeric names match exactly. FindResource
 * resolves the module first (handle 0 means a module registered as the program), then the resource
 * by type and name. LoadResource wraps FindResource and throws when nothing is found.
 */
#include "platform/win/Resources.h"

#include <string>

#include "platform/core/SysUtils.h"

namespace plat {

namespace {

struct TLoadedModule {
  String Name;
  TResourceModule Resources;
  bool IsProgram = false;
};

// Handles start above 0, which stands for the process's program.
struct TModuleTable {
  std::map<HMODULE, TLoadedModule> Modules;
  // Handles are not reused after UnregisterResourceModule, and ResetResourceModules clears the map
  // but not this counter.
  HMODULE Next = 0x400000;
};

TModuleTable& Modules() {
  static TModuleTable table;
  return table;
}

TResourceName Normalized(const TResourceName& name) {
  if (const auto* text = std::get_if<String>(&name)) return UpperCase(*text);
  return name;
}

const TLoadedModule* Module(HMODULE handle) {
  for (const auto& [key, module] : Modules().Modules) {
    // With handle 0, the program module with the lowest handle wins if several were registered as
    // the program; a nonzero handle must match exactly.
    if (handle == 0 ? module.IsProgram : key == handle) return &module;
  }
  return nullptr;
}

String NameText(const TResourceName& name) {
  if (const auto* text = std::get_if<String>(&name)) return *text;
  // A numeric name appears in the error text as its decimal digits, so 14 becomes "14".
  return FromUtf8(std::to_string(std::get<int32_t>(name)));
}

}  // namespace

void TResourceModule::Add(int32_t type, TResourceName name, std::vector<uint8_t> bytes) {
  resources_[{type, Normalized(name)}] = std::move(bytes);
}

const std::vector<uint8_t>* TResourceModule::Find(int32_t type, const TResourceName& name) const {
  const auto found = resources_.find({type, Normalized(name)});
  return found == resources_.end() ? nullptr : &found->second;
}

HMODULE RegisterResourceModule(StringView moduleName, TResourceModule resources, bool isProgram) {
  TModuleTable& table = Modules();
  const HMODULE handle = table.Next++;
  table.Modules.emplace(handle, TLoadedModule{String(moduleName), std::move(resources), isProgram});
  return handle;
}

void UnregisterResourceModule(HMODULE module) { Modules().Modules.erase(module); }

HMODULE GetModuleHandle(StringView moduleName) {
  for (const auto& [handle, module] : Modules().Modules) {
    if (SameText(module.Name, moduleName)) return handle;
  }
  return 0;
}

std::span<const uint8_t> FindResource(HMODULE module, const TResourceName& name, int32_t type, bool& found) {
  const TLoadedModule* loaded = Module(module);
  const std::vector<uint8_t>* bytes = loaded != nullptr ? loaded->Resources.Find(type, name) : nullptr;
  found = bytes != nullptr;
  // The span points into the module's stored vector, so it stays valid only until that module is
  // unregistered or the table is reset.
  return bytes != nullptr ? std::span<const uint8_t>(*bytes) : std::span<const uint8_t>();
}

std::span<const uint8_t> LoadResource(HMODULE module, const TResourceName& name, int32_t type) {
  bool found = false;
  const auto bytes = FindResource(module, name, type, found);
  if (!found) throw EResNotFound(u"Resource " + NameText(name) + u" not found");
  return bytes;
}

void ResetResourceModules() { Modules().Modules.clear(); }

}  // namespace plat
