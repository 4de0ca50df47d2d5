// The reference-counting smart pointer through which interfaces are held.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

namespace plat {

template <class I>
class ComPtr {
public:
  ComPtr() noexcept = default;
  ComPtr(std::nullptr_t) noexcept {}
  // Takes a reference of its own; the caller keeps the one it had.
  explicit ComPtr(I* pointer) noexcept : pointer_(pointer) { AddRefHeld(); }
  ComPtr(const ComPtr& other) noexcept : ComPtr(other.pointer_) {}
  ComPtr(ComPtr&& other) noexcept : pointer_(other.Detach()) {}
  template <class J>
    requires std::is_convertible_v<J*, I*>
  ComPtr(const ComPtr<J>& other) noexcept : ComPtr(static_cast<I*>(other.Get())) {}
  template <class J>
    requires std::is_convertible_v<J*, I*>
  ComPtr(ComPtr<J>&& other) noexcept : pointer_(other.Detach()) {}
  ~ComPtr() { Reset(); }

  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }

  I* Get() const noexcept { return pointer_; }
  I* operator->() const noexcept { return pointer_; }
  explicit operator bool() const noexcept { return pointer_ != nullptr; }

  void Reset() noexcept {
    if (I* old = std::exchange(pointer_, nullptr)) old->Release();
  }
  // Takes over a reference that the caller already owns.
  void Attach(I* pointer) noexcept {
    Reset();
    pointer_ = pointer;
  }
  // Hands the reference over to the caller.
  I* Detach() noexcept { return std::exchange(pointer_, nullptr); }
  // For a callee that writes an out interface: the reference held so far is released first.
  I** OutParam() noexcept {
    Reset();
    return &pointer_;
  }

  // Asks the object for another of its interfaces; empty when it has none.
  template <class J>
  ComPtr<J> As() const {
    ComPtr<J> result;
    void* found = nullptr;
    if (pointer_ && SUCCEEDED(pointer_->QueryInterface(IidOf<J>(), &found))) {
      result.Attach(static_cast<J*>(found));
    }
    return result;
  }

private:
  void AddRefHeld() noexcept {
    if (pointer_) pointer_->AddRef();
  }

  I* pointer_ = nullptr;
};

}  // namespace plat
