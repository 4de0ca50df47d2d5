// Image lists: pictures of one size kept at indexes that controls, menus and
// actions refer to. The pictures are opaque icon handles; nothing is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/win/Application.h"

namespace plat {

class TCustomImageList : public TComponent {
public:
  explicit TCustomImageList(TComponent* owner) : TComponent(owner) {}

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // A new size empties the list, as its pictures no longer fit.
  void SetWidth(int32_t width);
  void SetHeight(int32_t height);

  int Count() const { return static_cast<int>(icons_.size()); }
  // Returns the new picture's index.
  int AddIcon(HICON icon);
  HICON Icon(int index) const;
  void Delete(int index);
  void Clear() { icons_.clear(); }

private:
  void CheckIndex(int index) const;

  int32_t width_ = 16;
  int32_t height_ = 16;
  std::vector<HICON> icons_;
};

class TImageList : public TCustomImageList {
public:
  using TCustomImageList::TCustomImageList;
};

}  // namespace plat
