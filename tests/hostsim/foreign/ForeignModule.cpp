/*
 * Loads the plug-in module once per process with dlopen and calls its entry points by casting
 * dlsym addresses to their function types. Symbol lists come from running nm -D on a file and
 * keeping the last word of each output line, so one helper serves both the defined and the
 * undefined tables. WhyForeignObjectsAreRefused scans the undefined symbols of the module, and of
 * the file holding SysAllocString, for the sanitizer's dynamic-type handler.
 */
#include "ForeignModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace foreign {

namespace {

using GetSysAndClassName = int32_t (*)(char*);
using GetClassObjectFn = HRESULT (*)(const GUID&, const GUID&, void**);
using CanUnloadNowFn = HRESULT (*)();

// The last word of every line that nm prints, without a symbol version.
std::vector<std::string> NmNames(const std::string& options, const std::string& path) {
  // stderr is joined to stdout so an nm error message is read through the pipe; the call still
  // ends in a nonzero status, which throws below.
  const std::string command = "nm -D " + options + " '" + path + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::vector<std::string> names;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::istringstream words(line);
    std::string word;
    std::string last;
    while (words >> word) last = word;
    if (last.empty()) continue;
    // Drops a version suffix, so a word like name@VER becomes name; without '@', find gives npos
    // and substr keeps the whole word.
    names.push_back(last.substr(0, last.find('@')));
  }
  // release hands the stream to this pclose, so the unique_ptr's deleter does not close it a
  // second time.
  if (pclose(pipe.release()) != 0) throw std::runtime_error(command + " failed");
  return names;
}

// Present when a library was built with the sanitizer's check of the C++
// dynamic type before member calls.
bool ChecksDynamicTypes(const std::string& path) {
  for (const auto& name : ForeignModule::UndefinedSymbols(path)) {
    // rfind from position 0 is a prefix test, so any handler whose name starts with this one
    // counts.
    if (name.rfind("__ubsan_handle_dynamic_type_cache_miss", 0) == 0) return true;
  }
  return false;
}

}  // namespace

ForeignModule& ForeignModule::Instance() {
  // Never deleted, so no destructor runs for it at exit and the handle stays open.
  static ForeignModule* module = new ForeignModule(TV_MODULE_PATH);
  return *module;
}

ForeignModule::ForeignModule(std::string path) : path_(std::move(path)) {
  // RTLD_NOW makes unresolved references fail here rather than at first call; RTLD_LOCAL keeps the
  // module's symbols from resolving later loads.
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw std::runtime_error(std::string("dlopen: ") + dlerror());
}

void* ForeignModule::Export(const char* name) const { return dlsym(handle_, name); }

int32_t ForeignModule::SysAndClassName(char* buffer) const {
  return reinterpret_cast<GetSysAndClassName>(Export("PluginGetSysAndClassName"))(buffer);
}

HRESULT ForeignModule::GetClassObject(const GUID& classId, const GUID& iid, void** object) const {
  return reinterpret_cast<GetClassObjectFn>(Export("DllGetClassObject"))(classId, iid, object);
}

HRESULT ForeignModule::CanUnloadNow() const {
  return reinterpret_cast<CanUnloadNowFn>(Export("DllCanUnloadNow"))();
}

std::vector<std::string> ForeignModule::DefinedSymbols(const std::string& path) {
  return NmNames("--defined-only", path);
}

std::vector<std::string> ForeignModule::UndefinedSymbols(const std::string& path) {
  return NmNames("--undefined-only", path);
}

std::string ForeignModule::RuntimeLibraryPath() {
  Dl_info info{};
  // dladdr names the shared object containing SysAllocString's address; a failure or a missing
  // file name yields an empty string.
  if (dladdr(reinterpret_cast<void*>(&SysAllocString), &info) == 0 || info.dli_fname == nullptr) return std::string();
  return info.dli_fname;
}

std::string ForeignModule::WhyForeignObjectsAreRefused() const {
  // Static, so it is computed on the first call and reused for every later call in the process.
  static const std::string reason = [this] {
    for (const std::string& library : {path_, RuntimeLibraryPath()}) {
      if (ChecksDynamicTypes(library)) {
        return library +
               " is built with the sanitizer's C++ dynamic-type check (-fsanitize=vptr): it aborts the process on "
               "any interface call to an object that is not of its own C++ interface classes, so no host written "
               "from the interface descriptions can call it; the build needs -fno-sanitize=vptr";
      }
    }
    return std::string();
  }();
  return reason;
}

}  // namespace foreign
