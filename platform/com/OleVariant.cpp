/*
 * Implements the owning VARIANT wrapper. Every constructor starts from a zeroed VARIANT tagged
 * with its type, then fills the matching union member. Copies go through VariantCopy, moves hand
 * the VARIANT over with Detach, and the destructor and OutParam release the held value with
 * VariantClear.
 */
#include <utility>

#include "platform/com/OleAuto.h"
#include "platform/core/Exception.h"

namespace plat {

// Value-initialising the whole VARIANT leaves no stray bytes beside the member that is set.
OleVariant::OleVariant(VARTYPE type) : value_() { value_.vt = type; }

OleVariant::OleVariant() : OleVariant(VT_EMPTY) {}

OleVariant::OleVariant(int16_t value) : OleVariant(VT_I2) { value_.iVal = value; }

OleVariant::OleVariant(int32_t value) : OleVariant(VT_I4) { value_.lVal = value; }

OleVariant::OleVariant(int64_t value) : OleVariant(VT_I8) { value_.llVal = value; }

OleVariant::OleVariant(float value) : OleVariant(VT_R4) { value_.fltVal = value; }

OleVariant::OleVariant(double value) : OleVariant(VT_R8) { value_.dblVal = value; }

OleVariant::OleVariant(bool value) : OleVariant(VT_BOOL) {
  value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

// WideString raises on a failed allocation; Detach then hands the BSTR to this VARIANT, which
// frees it on clear.
OleVariant::OleVariant(StringView value) : OleVariant(VT_BSTR) { value_.bstrVal = WideString(value).Detach(); }

// A null pointer becomes empty text, so the result still holds a BSTR.
OleVariant::OleVariant(const char16_t* value) : OleVariant(value ? StringView(value) : StringView()) {}

// Starts Empty so that VariantCopy has nothing of its own to clear.
OleVariant::OleVariant(const VARIANT& value) : OleVariant() {
  if (const HRESULT result = VariantCopy(&value_, &value); FAILED(result)) {
    // The message names the VARTYPE as a decimal number.
    throw EOleException(u"A VARIANT of type " + FromUtf8(std::to_string(value.vt)) + u" cannot be copied", result);
  }
}

OleVariant OleVariant::Null() { return OleVariant(VT_NULL); }

OleVariant::OleVariant(const OleVariant& other) : OleVariant(other.value_) {}

OleVariant::OleVariant(OleVariant&& other) noexcept : value_(other.Detach()) {}

// Copy-and-swap: the old value ends up in `other` and is cleared when `other` is destroyed.
OleVariant& OleVariant::operator=(OleVariant other) noexcept {
  std::swap(value_, other.value_);
  return *this;
}

// The result is ignored; a destructor has no way to report it.
OleVariant::~OleVariant() { VariantClear(&value_); }

VARIANT OleVariant::Detach() noexcept { return std::exchange(value_, VARIANT()); }

VARIANT* OleVariant::OutParam() noexcept {
  // Clearing first keeps a callee that overwrites the VARIANT from leaking the old BSTR or
  // interface.
  VariantClear(&value_);
  return &value_;
}

}  // namespace plat
