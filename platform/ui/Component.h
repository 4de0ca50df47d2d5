// The root of the toolkit's objects: a component has an owner that frees it,
// a name unique among the owner's components, a tag, and the list of the
// components it owns in the order they were created.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"

namespace plat {

class EComponentError : public Exception {
public:
  using Exception::Exception;
};

class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

enum TOperation { opInsert, opRemove };

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const String& Name() const { return name_; }
  // Names compare without regard to ASCII case; a name taken by another
  // component of the owner raises EComponentError.
  void SetName(StringView name);
  int32_t Tag() const { return tag_; }
  void SetTag(int32_t tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  TComponent* FindComponent(StringView name) const;

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);

  // Asks to be told (through Notification) when `component` goes away; for
  // references between components of different owners.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // The name of the most derived class, without its namespaces.
  String ClassName() const;
  bool Destroying() const { return destroying_; }

  // Runs while the whole object still exists, before the destructors: forms
  // fire OnDestroy here. FreeComponent calls it.
  virtual void BeforeDestruction();

protected:
  // Told to the owner and, through it, to every component it owns, when a
  // component is inserted or removed; and to those that asked FreeNotification.
  // A removed component may be half destroyed: only its address may be used.
  virtual void Notification(TComponent* component, TOperation operation);
  void DestroyComponents();

private:
  TComponent* owner_ = nullptr;
  String name_;
  int32_t tag_ = 0;
  bool destroying_ = false;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

// Frees a component as the platform does: BeforeDestruction, then delete.
void FreeComponent(TComponent* component);

struct TComponentDeleter {
  void operator()(TComponent* component) const { FreeComponent(component); }
};

// A component without an owner, held by whoever created it. A component with
// an owner is freed by the owner and is never held in one of these.
template <class T>
using TOwned = std::unique_ptr<T, TComponentDeleter>;

}  // namespace plat
