// The class factory through which a host creates the objects of a server.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/com/ComClassInfo.h"
#include "platform/com/ComObject.h"
#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

struct IClassFactory : IUnknown {
  static constexpr GUID IID = plat::MakeGuid("{00000001-0000-0000-C000-000000000046}");

  virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) = 0;
  virtual HRESULT LockServer(int32_t lock) = 0;
};

namespace plat {

class ComServer;

// Makes a new object, not yet referenced, for every creation request.
using ComCreator = std::function<IUnknown*()>;

// Owned by its server, which outlives every reference handed to a host.
class ComClassFactory final : public ComObject<IClassFactory> {
public:
  ComClassFactory(ComServer& server, ComClassInfo info, ComCreator creator);

  const ComClassInfo& Info() const { return info_; }

  // Objects cannot be aggregated into an outer object.
  HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) override;
  HRESULT LockServer(int32_t lock) override;

private:
  ComServer& server_;
  ComClassInfo info_;
  ComCreator creator_;
};

}  // namespace plat
