/*
 * Keeps the ownership tree and the two-way free-notification links between components. Inserting
 * and removing a child goes through the owner, which broadcasts opInsert or opRemove via
 * Notification. A dying component first tells each linked component, then frees its children last
 * first, then leaves its owner.
 */
#include "platform/ui/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

namespace plat {

namespace {

// "plat::TButton" -> "TButton"; template arguments are dropped with the scope.
std::string UnqualifiedName(std::string name) {
  // Cutting at '<' first stops a '::' inside template arguments from being taken as the scope:
  // 'plat::TList<plat::TItem>' gives 'TList'.
  const auto bracket = name.find('<');
  if (bracket != std::string::npos) name.erase(bracket);
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Set first so handlers reached from the notifications below can see, through Destroying, that
  // this component is going.
  destroying_ = true;
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    freeNotifies_.pop_back();
    // The other side drops its link before it is told, so afterwards it holds no pointer to this
    // component.
    std::erase(other->freeNotifies_, this);
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

void TComponent::BeforeDestruction() { destroying_ = true; }

void TComponent::SetName(StringView name) {
  if (name == name_) return;
  if (!name.empty() && owner_ != nullptr) {
    const TComponent* taken = owner_->FindComponent(name);
    // Letting a match with this through allows a component to take back its own name in another
    // case.
    if (taken != nullptr && taken != this)
      throw EComponentError(Format(u"A component named %s already exists", {name}));
  }
  name_ = String(name);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EComponentError(Format(u"List index out of bounds (%d)", {index}));
  return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& siblings = owner_->components_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

TComponent* TComponent::FindComponent(StringView name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : components_)
    if (SameText(component->name_, name)) return component;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  if (!component->name_.empty() && FindComponent(component->name_) != nullptr)
    throw EComponentError(Format(u"A component named %s already exists", {component->name_}));
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  // Only the real owner removes; it is told before the component leaves the list, so handlers
  // still find it there.
  if (component->owner_ != this) return;
  Notification(component, opRemove);
  std::erase(components_, component);
  component->owner_ = nullptr;
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
    freeNotifies_.push_back(component);
    component->freeNotifies_.push_back(this);
  }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  std::erase(freeNotifies_, component);
  std::erase(component->freeNotifies_, this);
}

String TComponent::ClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // When demangling fails, the mangled name is kept; __cxa_demangle allocates with malloc, hence
  // std::free.
  std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
  std::free(demangled);
  return FromUtf8(UnqualifiedName(std::move(name)));
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation != opRemove) return;
  // Walks from the end and rechecks the index at each step, because a child's handler may remove
  // components from this list.
  for (size_t i = components_.size(); i-- > 0;)
    if (i < components_.size() && components_[i] != component) components_[i]->Notification(component, operation);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Removing before freeing sends opRemove while the child is whole, and the child's destructor
    // then finds no owner to leave.
    RemoveComponent(last);
    FreeComponent(last);
  }
}

void FreeComponent(TComponent* component) {
  if (component == nullptr) return;
  component->BeforeDestruction();
  delete component;
}

}  // namespace plat
