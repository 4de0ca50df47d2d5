#include "platform/ui/ImgList.h"

namespace plat {

void TCustomImageList::SetWidth(int32_t width) {
  if (width == width_) return;
  width_ = width;
  Clear();
}

void TCustomImageList::SetHeight(int32_t height) {
  if (height == height_) return;
  height_ = height;
  Clear();
}

int TCustomImageList::AddIcon(HICON icon) {
  icons_.push_back(icon);
  return Count() - 1;
}

HICON TCustomImageList::Icon(int index) const {
  CheckIndex(index);
  return icons_[static_cast<size_t>(index)];
}

void TCustomImageList::Delete(int index) {
  CheckIndex(index);
  icons_.erase(icons_.begin() + index);
}

void TCustomImageList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EInvalidOperation(u"Invalid ImageList Index");
}

}  // namespace plat
