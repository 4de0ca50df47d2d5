// The error information that a failing call leaves for its caller: one slot
// per thread, written by the callee with SetErrorInfo and taken by the caller
// with GetErrorInfo.
#pragma once

#include <cstdint>

#include "platform/com/ComPtr.h"
#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"
#include "platform/core/String.h"

struct IErrorInfo : IUnknown {
  static constexpr GUID IID = plat::MakeGuid("{1CF2B120-547D-101B-8E65-08002B2BF0ED}");

  virtual HRESULT GetGUID(GUID* guid) = 0;
  virtual HRESULT GetSource(BSTR* source) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
  virtual HRESULT GetHelpContext(uint32_t* helpContext) = 0;
};

// Replaces this thread's error information; null clears it.
PLAT_COM_API HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* info);
// Hands this thread's error information to the caller and clears the slot;
// S_FALSE with a null object when there is none.
PLAT_COM_API HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** info);

namespace plat {

// Error information that carries only a description.
ComPtr<IErrorInfo> CreateErrorInfo(StringView description);

}  // namespace plat
