// The automation runtime: BSTR and VARIANT as the host and the module exchange
// them, and the owning C++ wrappers WideString and OleVariant.
#pragma once

#include <cstdint>

#include "platform/com/ComTypes.h"
#include "platform/core/String.h"

// A BSTR holding a copy of `text` up to its terminating zero; null for null.
PLAT_COM_API BSTR SysAllocString(const OLECHAR* text);
// A BSTR of `length` characters copied from `text`, or zero-filled when `text`
// is null; embedded zeros are kept.
PLAT_COM_API BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length);
PLAT_COM_API void SysFreeString(BSTR text);
// Length in characters; a null BSTR is the empty text.
PLAT_COM_API uint32_t SysStringLen(BSTR text);
PLAT_COM_API uint32_t SysStringByteLen(BSTR text);

PLAT_COM_API void VariantInit(VARIANT* value);
// Frees a BSTR, releases an interface, and leaves VT_EMPTY.
PLAT_COM_API HRESULT VariantClear(VARIANT* value);
// Clears `target`, then copies `source` into it: a new BSTR, an AddRef'ed interface.
PLAT_COM_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source);

namespace plat {

// Owns one BSTR.
class WideString {
public:
  WideString() = default;
  explicit WideString(StringView text);
  WideString(const WideString& other);
  WideString(WideString&& other) noexcept;
  WideString& operator=(WideString other) noexcept;
  ~WideString();

  BSTR Get() const { return value_; }
  uint32_t Length() const { return SysStringLen(value_); }
  String ToString() const;

  // Takes ownership of `value`, freeing the text held so far.
  void Attach(BSTR value) noexcept;
  // Hands the BSTR over to the caller, who frees it.
  BSTR Detach() noexcept;
  // For a callee that writes an out BSTR: the old text is freed first.
  BSTR* OutParam() noexcept;

private:
  BSTR value_ = nullptr;
};

// Owns one VARIANT.
class OleVariant {
public:
  OleVariant();
  OleVariant(int16_t value);
  OleVariant(int32_t value);
  OleVariant(int64_t value);
  OleVariant(float value);
  OleVariant(double value);
  OleVariant(bool value);
  OleVariant(StringView value);
  OleVariant(const char16_t* value);
  // A deep copy of a VARIANT that someone else owns.
  explicit OleVariant(const VARIANT& value);
  static OleVariant Null();

  OleVariant(const OleVariant& other);
  OleVariant(OleVariant&& other) noexcept;
  OleVariant& operator=(OleVariant other) noexcept;
  ~OleVariant();

  VARTYPE vt() const { return value_.vt; }
  VARIANT* Get() { return &value_; }
  const VARIANT* Get() const { return &value_; }

  // Hands the VARIANT over to the caller, who clears it; this one becomes Empty.
  VARIANT Detach() noexcept;
  // For a callee that writes an out VARIANT: the old value is cleared first.
  VARIANT* OutParam() noexcept;

private:
  explicit OleVariant(VARTYPE type);

  VARIANT value_;
};

}  // namespace plat
