/*
 * Implements the class factory that a host gets from ComServer. CreateInstance builds a new object
 * through the stored creator and answers the requested interface from it, and LockServer forwards
 * to the owning server's lock count.
 */
#include "platform/com/ClassFactory.h"

#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/ComServer.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"

namespace plat {

// With Uncounted the factory stays out of ComObjectCount. The server instead tracks references to
// it through RefCount in FactoryHeldOutside.
ComClassFactory::ComClassFactory(ComServer& server, ComClassInfo info, ComCreator creator)
    : ComObject(Uncounted()), server_(server), info_(std::move(info)), creator_(std::move(creator)) {}

HRESULT ComClassFactory::CreateInstance(IUnknown* outer, const GUID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  // answer holds QueryInterface's result; a failure reported by SafeCall takes precedence over it.
  HRESULT answer = S_OK;
  const HRESULT created = SafeCall([&] {
    // The creator returns an object with count 0. instance raises it to 1, a successful
    // QueryInterface adds the caller's reference, and leaving the scope drops it back.
    ComPtr<IUnknown> instance(creator_());
    if (!instance) throw Exception(u"The class " + info_.className + u" created no object");
    // The object dies here, with the last reference, when it does not answer for iid.
    answer = instance->QueryInterface(iid, object);
  });
  return FAILED(created) ? created : answer;
}

HRESULT ComClassFactory::LockServer(int32_t lock) {
  // Any non-zero value counts as a lock.
  if (lock) {
    server_.Lock();
  } else {
    server_.Unlock();
  }
  return S_OK;
}

}  // namespace plat
