// The holder of a progress window for the length of a run. The window's own
// ending operation (T::Kill, or another that ends the run) closes and frees
// it and empties the holder; a holder that goes out of scope with its window
// still there, as when the action fails, ends it with T::Kill, so the window
// never outlives the run and the other windows are enabled again.
#pragma once

#include <utility>

#include "platform/ui/Component.h"

namespace plg {

template <class T>
class TVlastnikOkna {
public:
  TVlastnikOkna() = default;
  explicit TVlastnikOkna(plat::TOwned<T> okno) : okno_(std::move(okno)) {}
  TVlastnikOkna(TVlastnikOkna&& jiny) noexcept = default;
  TVlastnikOkna& operator=(TVlastnikOkna&&) = delete;
  ~TVlastnikOkna() { T::Kill(*this); }

  T* get() const { return okno_.get(); }
  T* operator->() const { return okno_.get(); }
  T& operator*() const { return *okno_; }
  explicit operator bool() const { return okno_ != nullptr; }

  // Frees the window; for the window's ending operations, after they closed it.
  void Uvolni() { okno_.reset(); }

private:
  plat::TOwned<T> okno_;
};

}  // namespace plg
