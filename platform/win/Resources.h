// Resources of loaded modules: blocks of bytes found by module, type and name
// (or number). A module registers its resources under its file name, as a
// host's program carries icons that the modules loaded into it may read.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <variant>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {

using HMODULE = int32_t;

constexpr int32_t RT_ICON = 3;
constexpr int32_t RT_GROUP_ICON = 14;

// "Resource <name> not found"
class EResNotFound : public Exception {
public:
  using Exception::Exception;
};

// A resource's name: a text (compared without regard to ASCII case) or a number.
using TResourceName = std::variant<String, int32_t>;

class TResourceModule {
public:
  void Add(int32_t type, TResourceName name, std::vector<uint8_t> bytes);
  // Nullptr when the module has no such resource.
  const std::vector<uint8_t>* Find(int32_t type, const TResourceName& name) const;

private:
  std::map<std::pair<int32_t, TResourceName>, std::vector<uint8_t>> resources_;
};

// Registers a loaded module's resources; the process's program is the module
// that a lookup with handle 0 searches.
HMODULE RegisterResourceModule(StringView moduleName, TResourceModule resources, bool isProgram = false);
void UnregisterResourceModule(HMODULE module);
// The handle of a loaded module by its file name (ASCII case ignored); 0 when none.
HMODULE GetModuleHandle(StringView moduleName);
// The resource's bytes; `found` says whether the module has the resource.
std::span<const uint8_t> FindResource(HMODULE module, const TResourceName& name, int32_t type, bool& found);
// The same, raising EResNotFound when it is not there.
std::span<const uint8_t> LoadResource(HMODULE module, const TResourceName& name, int32_t type);

// Tests only: no module has resources.
void ResetResourceModules();

}  // namespace plat
