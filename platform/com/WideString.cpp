/*
 * Implements the owning BSTR wrapper. Allocate turns the null result of SysAllocStringLen into C++
 * exceptions, so every WideString either holds a valid BSTR or is null. Attach, Detach and
 * OutParam move ownership in and out without copying.
 */
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/com/OleAuto.h"

namespace plat {

namespace {

BSTR Allocate(const OLECHAR* text, size_t length) {
  // The check is made in size_t before narrowing to the 32-bit length, so an overlong text is
  // never silently truncated.
  if (length > std::numeric_limits<uint32_t>::max() / sizeof(OLECHAR)) {
    throw std::length_error("text too long for a BSTR");
  }
  BSTR result = SysAllocStringLen(text, static_cast<uint32_t>(length));
  // SysAllocStringLen reports both failures as null; a too-long length is already excluded, so
  // null here means allocation failed.
  if (!result) throw std::bad_alloc();
  return result;
}

}  // namespace

WideString::WideString(StringView text) : value_(Allocate(text.data(), text.size())) {}

// A null source stays null; the length from the prefix carries embedded zeros across.
WideString::WideString(const WideString& other)
    : value_(other.value_ ? Allocate(other.value_, other.Length()) : nullptr) {}

WideString::WideString(WideString&& other) noexcept : value_(other.Detach()) {}

// Copy-and-swap: the old BSTR is freed when `other` is destroyed.
WideString& WideString::operator=(WideString other) noexcept {
  std::swap(value_, other.value_);
  return *this;
}

WideString::~WideString() { SysFreeString(value_); }

// A null BSTR reads as empty text.
String WideString::ToString() const { return value_ ? String(value_, Length()) : String(); }

void WideString::Attach(BSTR value) noexcept {
  // The new value is stored first, then the old one is freed.
  SysFreeString(std::exchange(value_, value));
}

BSTR WideString::Detach() noexcept { return std::exchange(value_, nullptr); }

BSTR* WideString::OutParam() noexcept {
  Attach(nullptr);
  return &value_;
}

}  // namespace plat
