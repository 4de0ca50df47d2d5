// Whether an object outlived a call that could free it. A binding and its
// bound value call out to the window: its change handler, a dataset field's
// change event, a focus move that runs other controls' handlers. The window
// may free its bindings there (ClearSeznam), and what was freed must not touch
// itself once the call returns.
#pragma once

#include <memory>
#include <utility>

namespace plg {

class TZivot {
public:
  // Taken on the stack before the call and asked after it; it outlives the
  // object it watches.
  class TSvedek {
  public:
    explicit operator bool() const { return !FZivot.expired(); }

  private:
    friend class TZivot;
    explicit TSvedek(std::weak_ptr<const bool> zivot) : FZivot(std::move(zivot)) {}

    std::weak_ptr<const bool> FZivot;
  };

  TZivot() = default;
  TZivot(const TZivot&) = delete;
  TZivot& operator=(const TZivot&) = delete;

  TSvedek Svedek() const { return TSvedek(FZivot); }
  // Ends the life that the witnesses taken so far watch and begins a new one,
  // for an object that stays but whose content was replaced.
  void Obnov() { FZivot = std::make_shared<const bool>(true); }

private:
  std::shared_ptr<const bool> FZivot = std::make_shared<const bool>(true);
};

}  // namespace plg
