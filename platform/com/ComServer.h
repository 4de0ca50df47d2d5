// The in-process server of one module: its class factories, the locks that
// hosts hold on it, and its registration. The module owns one; the standard
// server exports of the module forward to it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/ClassFactory.h"
#include "platform/com/ComClassInfo.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComTypes.h"

namespace plat {

class ComServer {
public:
  ComServer() = default;
  ComServer(const ComServer&) = delete;
  ComServer& operator=(const ComServer&) = delete;

  // Raises Exception when the class ID is registered already.
  void RegisterFactory(ComClassInfo info, ComCreator creator);

  // The factory of a class, asked for IClassFactory or IUnknown.
  HRESULT GetClassObject(const CLSID& classId, const GUID& iid, void** object) const;
  // S_OK while no object is alive, no host holds a lock or a factory; else S_FALSE.
  HRESULT CanUnloadNow() const;
  // Records, or erases, every class of the server in the process's COM registry.
  HRESULT RegisterServer() const;
  HRESULT UnregisterServer() const;

  // What IClassFactory::LockServer does.
  void Lock() { ++locks_; }
  void Unlock();

private:
  ComClassFactory* FactoryOf(const CLSID& classId) const;
  bool FactoryHeldOutside() const;

  std::vector<ComPtr<ComClassFactory>> factories_;
  int32_t locks_ = 0;
};

}  // namespace plat
