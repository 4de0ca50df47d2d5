// The root of the drawing toolkit's pictures: something with a size that draws
// itself into a rectangle of a bitmap, reads and writes its stream format, and
// tells its change handler when it changes.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Stream.h"
#include "platform/win/Bitmap.h"

namespace plat {

class TGraphic {
public:
  TGraphic() = default;
  virtual ~TGraphic() = default;
  TGraphic(const TGraphic&) = delete;
  TGraphic& operator=(const TGraphic&) = delete;

  // Copying from another picture; one that cannot raises "Cannot assign".
  virtual void Assign(const TGraphic* source);
  // Copying into a bitmap; by default the picture is drawn at its size.
  virtual void AssignTo(TBitmap& dest) const;
  virtual void Draw(TBitmap& canvas, const TRect& rect) const = 0;
  virtual bool GetEmpty() const = 0;
  virtual int32_t GetWidth() const = 0;
  virtual int32_t GetHeight() const = 0;
  virtual bool GetTransparent() const { return false; }
  virtual void LoadFromStream(TMemoryStream& stream) = 0;
  virtual void SaveToStream(TMemoryStream& stream) = 0;

  std::function<void(TGraphic&)> OnChange;

protected:
  void Changed();
};

class EConvertGraphic : public Exception {
public:
  using Exception::Exception;
};

}  // namespace plat
