/*
 * Implements the module's in-process server. RegisterFactory stores one factory per class ID, each
 * held by the server's own ComPtr reference. GetClassObject hands factories out through
 * QueryInterface, and CanUnloadNow combines live objects, host locks and any extra factory
 * references. RegisterServer and UnregisterServer copy the factories' class records into the
 * process registry.
 */
#include "platform/com/ComServer.h"

#include <algorithm>
#include <utility>

#include "platform/com/ComRegistry.h"
#include "platform/com/Guid.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"

namespace plat {

void ComServer::RegisterFactory(ComClassInfo info, ComCreator creator) {
  if (FactoryOf(info.classId)) {
    throw Exception(u"The class ID " + GUIDToString(info.classId) + u" is registered already");
  }
  // The ComPtr takes the factory's first reference (0 to 1). This is the server's own reference,
  // which FactoryHeldOutside treats as the baseline.
  ComPtr<ComClassFactory> factory(new ComClassFactory(*this, std::move(info), std::move(creator)));
  factories_.push_back(std::move(factory));
}

HRESULT ComServer::GetClassObject(const CLSID& classId, const GUID& iid, void** object) const {
  if (!object) return E_POINTER;
  *object = nullptr;
  ComClassFactory* factory = FactoryOf(classId);
  if (!factory) return CLASS_E_CLASSNOTAVAILABLE;
  // QueryInterface adds the host's reference. For an interface the factory lacks, it returns
  // E_NOINTERFACE and leaves *object null.
  return factory->QueryInterface(iid, object);
}

HRESULT ComServer::CanUnloadNow() const {
  // Unloading needs all three conditions: no counted object alive, no lock held, and no factory
  // referenced outside the server.
  return ComObjectCount() == 0 && locks_ == 0 && !FactoryHeldOutside() ? S_OK : S_FALSE;
}

HRESULT ComServer::RegisterServer() const {
  return SafeCall([&] {
    for (const auto& factory : factories_) RegisterComClass(factory->Info());
  });
}

HRESULT ComServer::UnregisterServer() const {
  return SafeCall([&] {
    for (const auto& factory : factories_) UnregisterComClass(factory->Info().classId);
  });
}

void ComServer::Unlock() {
  // More unlocks than locks must not hide a later lock.
  if (locks_ > 0) --locks_;
}

// Returns a raw pointer without taking a reference; it stays valid as long as the server holds the
// factory in factories_.
ComClassFactory* ComServer::FactoryOf(const CLSID& classId) const {
  auto found = std::find_if(factories_.begin(), factories_.end(),
                            [&](const auto& factory) { return factory->Info().classId == classId; });
  return found != factories_.end() ? found->Get() : nullptr;
}

bool ComServer::FactoryHeldOutside() const {
  // The server's own reference is the only one expected.
  return std::any_of(factories_.begin(), factories_.end(),
                     [](const auto& factory) { return factory->RefCount() > 1; });
}

}  // namespace plat
