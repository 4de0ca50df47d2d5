// The plug-in object as this host creates and calls it: through the class
// factory of the module, by the IDs that the descriptions give.
#pragma once

#include <string>

#include "ForeignCom.h"

namespace foreign {

class ForeignTarvos;

// What a failing call left for its caller.
struct CallResult {
  HRESULT code = S_OK;
  std::u16string error;  // the description of the error information, when the call failed
};

class ForeignPlugin {
public:
  // Raises std::runtime_error when the module does not make the object.
  ForeignPlugin();
  ~ForeignPlugin();
  ForeignPlugin(const ForeignPlugin&) = delete;
  ForeignPlugin& operator=(const ForeignPlugin&) = delete;

  CallResult Run(ForeignTarvos& host);
  std::u16string PartnerIdentification();
  float InterfaceVersion();

private:
  ITvPlugin3* plugin_ = nullptr;
};

// Calls on objects the module made.
uint32_t ReleaseModuleObject(IUnknown* object);
HRESULT CreateInstance(IClassFactory& factory, const GUID& iid, void** object);
HRESULT LockServer(IClassFactory& factory, bool lock);
// Takes this thread's error information and returns its description.
std::u16string TakeErrorText();

}  // namespace foreign
