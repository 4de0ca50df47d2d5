// The base of every object that the platform or the module hands out through
// interfaces: it answers QueryInterface for the listed interfaces and keeps the
// reference count. Calls arrive on one thread (apartment model), so the count
// is a plain integer.
//
// An interface that also answers for the ID of the interface it extends says
// so with `using Base = ...;`; the chain is followed up to IUnknown.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

namespace plat {

// Objects alive in the process that keep a server from unloading.
int32_t ComObjectCount() noexcept;

namespace detail {
void CountComObject(int32_t change) noexcept;
}  // namespace detail

// Passed by objects that belong to the platform itself (error information,
// class factories) and so must not keep a module's server loaded.
struct Uncounted {
  explicit Uncounted() = default;
};

template <class... Interfaces>
class ComObject : public Interfaces... {
  static_assert(sizeof...(Interfaces) > 0, "a COM object implements at least one interface");
  static_assert((std::is_base_of_v<IUnknown, Interfaces> && ...), "interfaces derive from IUnknown");

public:
  // The count starts at 0: whoever creates the object takes the first reference.
  ComObject() : counted_(true) { detail::CountComObject(1); }
  explicit ComObject(Uncounted) : counted_(false) {}
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(const GUID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = Find(iid);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  uint32_t AddRef() override { return ++references_; }

  uint32_t Release() override {
    const uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }

  uint32_t RefCount() const { return references_; }

protected:
  virtual ~ComObject() {
    if (counted_) detail::CountComObject(-1);
  }

private:
  using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

  void* Find(const GUID& iid) {
    // One IUnknown pointer for the whole object, whichever interface is asked.
    if (iid == IID_IUnknown) return static_cast<IUnknown*>(static_cast<First*>(this));
    void* found = nullptr;
    ((found = found ? found : Match<Interfaces>(static_cast<Interfaces*>(this), iid)), ...);
    return found;
  }

  template <class I>
  static void* Match(I* self, const GUID& iid) {
    if (iid == IidOf<I>()) return self;
    if constexpr (requires { typename I::Base; }) {
      using Base = typename I::Base;
      static_assert(std::is_base_of_v<Base, I>, "an interface's Base is one of its base classes");
      return Match<Base>(self, iid);
    } else {
      return nullptr;
    }
  }

  uint32_t references_ = 0;
  bool counted_;
};

}  // namespace plat
