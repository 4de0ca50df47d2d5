// An automation object: members called by name with variant arguments, as a
// dispatch interface is called. Names are compared without regard to ASCII
// case. A failing member raises EOleException with its text and code.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/automation/AutoVariant.h"
#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"

namespace plat {

enum class TAutoInvoke { Get, Put };

// The failure codes of late-bound calls.
constexpr int32_t DISP_E_UNKNOWNNAME = static_cast<int32_t>(0x80020006);
constexpr int32_t DISP_E_TYPEMISMATCH = static_cast<int32_t>(0x80020005);
constexpr int32_t DISP_E_BADPARAMCOUNT = static_cast<int32_t>(0x8002000E);
constexpr int32_t DISP_E_EXCEPTION = static_cast<int32_t>(0x80020009);
constexpr int32_t CO_E_CLASSSTRING = static_cast<int32_t>(0x800401F3);
constexpr int32_t RPC_E_DISCONNECTED = static_cast<int32_t>(0x80010108);

class TAutoObject : public std::enable_shared_from_this<TAutoObject> {
public:
  virtual ~TAutoObject() = default;
  // `value` is the value written by a Put; Empty for a Get.
  virtual AutoVariant Invoke(StringView name, TAutoInvoke kind, TAutoArgs args, const AutoVariant& value) = 0;
};

// The exception of an object's own error, as the application reports it.
[[noreturn]] void RaiseAutoError(StringView text);
[[noreturn]] void RaiseUnknownName(StringView name);

// The argument at `index`, Empty when the caller left it out.
const Variant& AutoArg(TAutoArgs args, size_t index);
// Raises DISP_E_BADPARAMCOUNT unless the count lies in [min, max].
void CheckArgCount(TAutoArgs args, size_t min, size_t max);

// An object whose members are listed once per class: each name has a reader
// (serving reads and method calls) and, for a property, a writer.
template <class T>
class TAutoClass : public TAutoObject {
public:
  using TReader = std::function<AutoVariant(T&, TAutoArgs)>;
  using TWriter = std::function<void(T&, TAutoArgs, const AutoVariant&)>;
  // A read-only member leaves Write out of its table entry.
  struct TMember {
    TReader Read{};
    TWriter Write{};
  };
  using TMembers = std::unordered_map<String, TMember>;

  AutoVariant Invoke(StringView name, TAutoInvoke kind, TAutoArgs args, const AutoVariant& value) override {
    BeforeInvoke();
    const TMembers& members = T::Members();
    const auto found = members.find(UpperCase(name));
    if (found == members.end()) RaiseUnknownName(name);
    T& self = static_cast<T&>(*this);
    try {
      if (kind == TAutoInvoke::Put) {
        if (!found->second.Write) RaiseUnknownName(name);
        found->second.Write(self, args, value);
        return {};
      }
      if (!found->second.Read) RaiseUnknownName(name);
      return found->second.Read(self, args);
    } catch (const EOleException&) {
      throw;
    } catch (const Exception& e) {
      // A value of the wrong kind is the caller's type mismatch.
      throw EOleException(e.Message(), DISP_E_TYPEMISMATCH);
    }
  }

protected:
  // A hook for objects that refuse calls in some state.
  virtual void BeforeInvoke() {}
};

}  // namespace plat
