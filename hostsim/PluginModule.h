// A plug-in module loaded as a host loads it: by file, through its exports,
// its class factory and the plug-in interface.
#pragma once

#include <string>

#include "host/TarvosIntf.h"
#include "platform/com/ComPtr.h"
#include "platform/core/String.h"

namespace sim {

class PluginModule {
public:
  // Raises plat::Exception when the file cannot be loaded or lacks an export.
  explicit PluginModule(const std::string& path);
  ~PluginModule();
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  // "system name.class name" as the module reports it.
  std::string SysAndClassName() const;
  // A new plug-in object of the module's class; empty when the module offers none.
  plat::ComPtr<ITvPlugin3> CreatePlugin() const;

private:
  void* Export(const char* name) const;

  void* handle_ = nullptr;
};

}  // namespace sim
