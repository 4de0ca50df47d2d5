/*
 * Keeps one error-information object per thread and builds the platform's own implementation,
 * which carries nothing but a description. SetErrorInfo overwrites the calling thread's slot and
 * GetErrorInfo moves its content out, so the error text reaches only the next reader on that
 * thread. CreateErrorInfo wraps a text in DescriptionOnly, whose other getters report a null GUID,
 * a null BSTR or a zero context.
 */
#include "platform/com/ErrorInfo.h"

#include "platform/com/ComObject.h"
#include "platform/com/OleAuto.h"

namespace {

using plat::ComPtr;

class DescriptionOnly final : public plat::ComObject<IErrorInfo> {
public:
  explicit DescriptionOnly(plat::StringView description)
      : ComObject(plat::Uncounted()), description_(description) {}

  HRESULT GetGUID(GUID* guid) override {
    if (!guid) return E_POINTER;
    *guid = GUID_NULL;
    return S_OK;
  }

  // A null BSTR is read as empty text by SysStringLen, so source and help file look empty without
  // any allocation.
  HRESULT GetSource(BSTR* source) override { return WriteEmpty(source); }

  HRESULT GetDescription(BSTR* description) override {
    if (!description) return E_POINTER;
    *description = SysAllocStringLen(description_.data(), static_cast<uint32_t>(description_.size()));
    // A failed allocation leaves the out BSTR null and reports E_OUTOFMEMORY instead of success.
    return *description ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT GetHelpFile(BSTR* helpFile) override { return WriteEmpty(helpFile); }

  HRESULT GetHelpContext(uint32_t* helpContext) override {
    if (!helpContext) return E_POINTER;
    *helpContext = 0;
    return S_OK;
  }

private:
  static HRESULT WriteEmpty(BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    return S_OK;
  }

  plat::String description_;
};

ComPtr<IErrorInfo>& Slot() {
  // Each thread has its own slot, so errors from calls on different threads never mix.
  thread_local ComPtr<IErrorInfo> slot;
  return slot;
}

}  // namespace

HRESULT SetErrorInfo(uint32_t, IErrorInfo* info) {
  Slot() = ComPtr<IErrorInfo>(info);
  return S_OK;
}

HRESULT GetErrorInfo(uint32_t, IErrorInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = Slot().Detach();
  return *info ? S_OK : S_FALSE;
}

namespace plat {

ComPtr<IErrorInfo> CreateErrorInfo(StringView description) {
  return ComPtr<IErrorInfo>(new DescriptionOnly(description));
}

}  // namespace plat
