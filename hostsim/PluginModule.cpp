/*
 * Loads a plug-in shared library with dlopen, reaches its exported functions by name through
 * dlsym, and closes the library on destruction. CreatePlugin follows a host's start-up: it
 * registers the module, reads the name the module reports, finds that class among the registered
 * COM classes and asks its factory for an ITvPlugin3. A missing export raises plat::Exception,
 * while a failed registration or an unknown class gives an empty pointer.
 */
#include "hostsim/PluginModule.h"

#include <dlfcn.h>

#include <vector>

#include "platform/com/ClassFactory.h"
#include "platform/com/ComRegistry.h"
#include "platform/core/Exception.h"

namespace sim {

namespace {
using GetSysAndClassName = int32_t (*)(char*);
using GetClassObject = HRESULT (*)(const CLSID&, const IID&, void**);
using RegisterServer = HRESULT (*)();
}  // namespace

PluginModule::PluginModule(const std::string& path) {
  // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails here rather
  // than in the middle of a call.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw plat::Exception(plat::FromUtf8(std::string("Cannot load the module: ") + dlerror()));
}

PluginModule::~PluginModule() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* PluginModule::Export(const char* name) const {
  void* symbol = dlsym(handle_, name);
  if (symbol == nullptr) throw plat::Exception(plat::FromUtf8(std::string("The module does not export ") + name));
  return symbol;
}

std::string PluginModule::SysAndClassName() const {
  const auto get = reinterpret_cast<GetSysAndClassName>(Export("PluginGetSysAndClassName"));
  // The export is called twice: with a null buffer it returns the length, then it fills a buffer
  // one char longer than that length; the result keeps only the first length chars.
  const int32_t length = get(nullptr);
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  get(buffer.data());
  return std::string(buffer.data(), static_cast<size_t>(length));
}

plat::ComPtr<ITvPlugin3> PluginModule::CreatePlugin() const {
  // As a host does: the module registers its classes, the host finds the class
  // by the name that the module reports and asks its factory for an object.
  const auto registerServer = reinterpret_cast<RegisterServer>(Export("DllRegisterServer"));
  const auto getClassObject = reinterpret_cast<GetClassObject>(Export("DllGetClassObject"));
  plat::ComPtr<ITvPlugin3> plugin;
  if (FAILED(registerServer())) return plugin;
  const std::string name = SysAndClassName();
  // The class name is the text after the first dot, so "A.B" gives "B". Without a dot, find
  // returns npos, and npos + 1 wraps to 0, so the whole name is used.
  const plat::String className = plat::FromUtf8(name.substr(name.find('.') + 1));
  for (const plat::ComClassInfo& info : plat::RegisteredComClasses()) {
    if (info.className != className) continue;
    plat::ComPtr<IClassFactory> factory;
    if (FAILED(getClassObject(info.classId, IClassFactory::IID, reinterpret_cast<void**>(factory.OutParam()))))
      return plugin;
    factory->CreateInstance(nullptr, ITvPlugin3::IID, reinterpret_cast<void**>(plugin.OutParam()));
    break;
  }
  return plugin;
}

}  // namespace sim
