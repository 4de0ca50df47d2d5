/*
 * Implements AutoVariant's accessors and late binding. Each accessor checks which alternative is
 * held and raises EVariantError for a wrong one. Get and Put hand the name, the kind of access and
 * the arguments to the held object's Invoke.
 */
#include "platform/automation/AutoVariant.h"

#include "platform/automation/AutoObject.h"

namespace plat {

namespace {

[[noreturn]] void NotAnObject() { throw EVariantError(u"Variant does not reference an automation object"); }

}  // namespace

AutoVariant::AutoVariant(TAutoRef object) {
  // A null reference becomes a plain Null, so IsObject and IsAssigned are both false for it.
  if (object)
    value_ = std::move(object);
  else
    value_ = Null();
}

bool AutoVariant::IsAssigned() const {
  // Only a plain value can be unassigned; any object or array counts as assigned, even an empty
  // array.
  if (const Variant* plain = std::get_if<Variant>(&value_)) return !VarIsNull(*plain) && !VarIsEmpty(*plain);
  return true;
}

const Variant& AutoVariant::Value() const {
  if (const Variant* plain = std::get_if<Variant>(&value_)) return *plain;
  throw EVariantError(u"Could not convert variant of type (Dispatch) into a plain value");
}

const TAutoRef& AutoVariant::Object() const {
  if (const TAutoRef* object = std::get_if<TAutoRef>(&value_)) return *object;
  NotAnObject();
}

const std::vector<AutoVariant>& AutoVariant::Items() const {
  if (const auto* items = std::get_if<std::vector<AutoVariant>>(&value_)) return *items;
  throw EVariantError(u"Variant is not an array");
}

// Object raises EVariantError for a plain value or an array before any member is reached; a Get
// always passes Empty as the written value.
AutoVariant AutoVariant::Get(StringView name, std::initializer_list<AutoVariant> args) const {
  return Object()->Invoke(name, TAutoInvoke::Get, TAutoArgs(args.begin(), args.size()), AutoVariant());
}

void AutoVariant::Put(StringView name, std::initializer_list<AutoVariant> args, const AutoVariant& value) const {
  Object()->Invoke(name, TAutoInvoke::Put, TAutoArgs(args.begin(), args.size()), value);
}

}  // namespace plat
