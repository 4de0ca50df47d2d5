/*
 * Default behaviour for pictures: assigning from another picture throws, and copying into a bitmap
 * resizes it and draws the picture over all of it.
 */
#include "platform/win/Graphic.h"

namespace plat {

void TGraphic::Assign(const TGraphic* source) { throw EConvertGraphic(u"Cannot assign"); }

void TGraphic::AssignTo(TBitmap& dest) const {
  dest.SetSize(GetWidth(), GetHeight());
  Draw(dest, Bounds(0, 0, dest.Width(), dest.Height()));
}

void TGraphic::Changed() {
  if (OnChange) OnChange(*this);
}

}  // namespace plat
