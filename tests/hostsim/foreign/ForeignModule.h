// The module as this host finds it: a shared object loaded with dlopen, its
// exported functions, and what the toolchain built into it.
#pragma once

#include <string>
#include <vector>

#include "ForeignCom.h"

namespace foreign {

class ForeignModule {
public:
  // Loaded once for the process and kept loaded, as a host keeps its plug-ins.
  static ForeignModule& Instance();

  const std::string& Path() const { return path_; }
  // The address of an exported function; null when the module lacks it.
  void* Export(const char* name) const;

  int32_t SysAndClassName(char* buffer) const;
  HRESULT GetClassObject(const GUID& classId, const GUID& iid, void** object) const;
  HRESULT CanUnloadNow() const;

  // The names a shared object defines or needs in its dynamic symbol table.
  static std::vector<std::string> DefinedSymbols(const std::string& path);
  static std::vector<std::string> UndefinedSymbols(const std::string& path);
  // The file that provides the automation runtime to this process.
  static std::string RuntimeLibraryPath();

  // Why this host's objects cannot be handed to the module in this build;
  // empty when they can.
  std::string WhyForeignObjectsAreRefused() const;

private:
  explicit ForeignModule(std::string path);

  std::string path_;
  void* handle_ = nullptr;
};

}  // namespace foreign
