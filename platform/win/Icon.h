// The toolkit's icon object: it keeps a whole .ico stream and, when its system
// icon is asked for, makes it from the image that fits the size asked for best,
// scaled to that size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Stream.h"
#include "platform/win/Application.h"

namespace plat {

class TIcon {
public:
  TIcon() = default;
  ~TIcon();
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  // Reads an .ico stream from its position to its end; the system icon is
  // made when it is first asked for. A stream that is no icon raises
  // EInvalidGraphic.
  void LoadFromStream(TMemoryStream& stream);
  // The size of the image the next system icon is made in; 0 is the system's
  // icon size.
  void SetSize(int32_t width, int32_t height);
  HICON Handle();
  bool HandleAllocated() const { return handle_ != 0; }
  // Destroys the system icon; the next Handle makes a new one.
  void DestroyHandle();
  int32_t Width();
  int32_t Height();

private:
  std::vector<uint8_t> data_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  HICON handle_ = 0;
};

}  // namespace plat
