/*
 * TImage keeps a picture and, with AutoSize on, takes the picture's size whenever the picture or
 * AutoSize changes. TPaintBox clears its canvas to its own colour and size before OnPaint draws on
 * it.
 */
#include "platform/ui/Image.h"

#include "platform/core/SysUtils.h"
#include "platform/ui/FormText.h"

namespace plat {

void TImage::SetPicture(const TPicture& picture) {
  picture_ = picture;
  FitPicture();
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitPicture();
}

// Left and Top stay where they are. An empty picture, or AutoSize off, leaves the current size
// alone.
void TImage::FitPicture() {
  if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width, picture_.Height);
}

// The size comes out as a flag such as picture=32x16, before the base class's attributes.
void TImage::Describe(TControlDescription& description) const {
  if (!picture_.Empty()) description.AddFlag(u"picture=" + IntToStr(picture_.Width) + u"x" + IntToStr(picture_.Height));
  TGraphicControl::Describe(description);
}

void TPaintBox::Paint() {
  canvas_.Clear(Width(), Height(), Color());
  if (OnPaint) OnPaint(this);
}

}  // namespace plat
