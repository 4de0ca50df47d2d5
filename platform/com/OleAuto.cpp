/*
 * Implements BSTR and VARIANT storage. A BSTR points just past a 32-bit byte count and is followed
 * by a zero terminator, so its length comes from that prefix and embedded zeros survive.
 * VariantClear and VariantCopy free or duplicate only what a VARIANT owns directly: a BSTR, and a
 * non-null interface whose reference count they adjust.
 */
#include "platform/com/OleAuto.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The byte length is stored in 32 bits, so no text may need more bytes.
constexpr uint32_t kMaxLength = std::numeric_limits<uint32_t>::max() / sizeof(OLECHAR);

// Steps back over the length prefix to the start of the malloc block; SysFreeString frees this
// address, not the BSTR itself.
char* BlockOf(BSTR text) { return reinterpret_cast<char*>(text) - sizeof(uint32_t); }

uint32_t ByteLengthOf(BSTR text) {
  uint32_t bytes = 0;
  // memcpy reads the prefix without assuming the block is aligned for uint32_t.
  std::memcpy(&bytes, BlockOf(text), sizeof bytes);
  return bytes;
}

bool IsKnownType(VARTYPE type) {
  // By-reference kinds are accepted by their base type; everything outside the two listed ranges
  // is rejected as DISP_E_BADVARTYPE.
  const VARTYPE base = type & static_cast<VARTYPE>(~VT_BYREF);
  return base <= VT_UNKNOWN || (base >= VT_I1 && base <= VT_UINT);
}

bool HoldsInterface(const VARIANT& value) {
  return (value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH) && value.punkVal != nullptr;
}

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
  if (!text) return nullptr;
  const size_t length = std::char_traits<OLECHAR>::length(text);
  if (length > kMaxLength) return nullptr;
  return SysAllocStringLen(text, static_cast<uint32_t>(length));
}

BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length) {
  if (length > kMaxLength) return nullptr;
  // Cannot overflow because length is at most kMaxLength, so bytes fits in 32 bits.
  const uint32_t bytes = length * static_cast<uint32_t>(sizeof(OLECHAR));
  char* block = static_cast<char*>(std::malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR)));
  if (!block) return nullptr;
  std::memcpy(block, &bytes, sizeof bytes);
  BSTR result = reinterpret_cast<BSTR>(block + sizeof(uint32_t));
  if (text) {
    std::memcpy(result, text, bytes);
  } else {
    std::memset(result, 0, bytes);
  }
  // The terminator is written after the copy; readers take the length from the prefix, not from
  // the first zero.
  result[length] = 0;
  return result;
}

void SysFreeString(BSTR text) {
  if (text) std::free(BlockOf(text));
}

uint32_t SysStringLen(BSTR text) { return text ? ByteLengthOf(text) / sizeof(OLECHAR) : 0; }

uint32_t SysStringByteLen(BSTR text) { return text ? ByteLengthOf(text) : 0; }

void VariantInit(VARIANT* value) {
  if (value) value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* value) {
  if (!value) return E_INVALIDARG;
  if (!IsKnownType(value->vt)) return DISP_E_BADVARTYPE;
  // The checks compare vt exactly, so a VT_BYREF value is reset to VT_EMPTY without freeing or
  // releasing anything.
  if (value->vt == VT_BSTR) SysFreeString(value->bstrVal);
  if (HoldsInterface(*value)) value->punkVal->Release();
  value->vt = VT_EMPTY;
  return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
  if (!target || !source) return E_INVALIDARG;
  // Copying onto itself would otherwise clear the source before reading it.
  if (target == source) return S_OK;
  if (!IsKnownType(source->vt)) return DISP_E_BADVARTYPE;
  // The target is cleared first; if the BSTR copy then fails, the target is left VT_EMPTY.
  if (const HRESULT cleared = VariantClear(target); FAILED(cleared)) return cleared;
  // A shallow copy first; only a non-null BSTR and an interface need the extra work below.
  VARIANT copy = *source;
  if (source->vt == VT_BSTR && source->bstrVal) {
    copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
    if (!copy.bstrVal) return E_OUTOFMEMORY;
  }
  if (HoldsInterface(copy)) copy.punkVal->AddRef();
  *target = copy;
  return S_OK;
}
