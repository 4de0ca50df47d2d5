// A value of late-bound automation: a plain Variant, a reference to an
// automation object, or an array of such values. Members of an object are
// reached by name, as the platform's variants that hold a dispatch interface
// allow: v.Get(u"Workbooks").Call(u"Add").
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/Variant.h"

namespace plat {

class TAutoObject;
using TAutoRef = std::shared_ptr<TAutoObject>;

class AutoVariant;
using TAutoArgs = std::span<const AutoVariant>;

class AutoVariant {
public:
  AutoVariant() = default;
  AutoVariant(Variant value) : value_(std::move(value)) {}
  AutoVariant(bool value) : value_(Variant(value)) {}
  AutoVariant(int32_t value) : value_(Variant(value)) {}
  AutoVariant(double value) : value_(Variant(value)) {}
  AutoVariant(String value) : value_(Variant(std::move(value))) {}
  AutoVariant(StringView value) : value_(Variant(value)) {}
  AutoVariant(const char16_t* value) : value_(Variant(value)) {}
  AutoVariant(TAutoRef object);
  // A variant array.
  AutoVariant(std::vector<AutoVariant> items) : value_(std::move(items)) {}

  bool IsObject() const { return std::holds_alternative<TAutoRef>(value_); }
  bool IsArray() const { return std::holds_alternative<std::vector<AutoVariant>>(value_); }
  // Neither Empty nor Null: what holds an application or a document.
  bool IsAssigned() const;

  // The plain value; an object or an array raises EVariantError.
  const Variant& Value() const;
  // The object; anything else raises EVariantError.
  const TAutoRef& Object() const;
  const std::vector<AutoVariant>& Items() const;

  // Late binding: a property read or a method call (the same to a dispatch
  // interface), a property write. Errors of the object arrive as EOleException.
  AutoVariant Get(StringView name, std::initializer_list<AutoVariant> args = {}) const;
  AutoVariant Call(StringView name, std::initializer_list<AutoVariant> args = {}) const { return Get(name, args); }
  void Put(StringView name, const AutoVariant& value) const { Put(name, {}, value); }
  void Put(StringView name, std::initializer_list<AutoVariant> args, const AutoVariant& value) const;

private:
  std::variant<Variant, TAutoRef, std::vector<AutoVariant>> value_;
};

}  // namespace plat
