// Feeds arbitrary bytes to the icon readers: the multi-image icon's .ico
// reader and what follows a successful read (writing back, the system icon,
// drawing), and the toolkit's icon object that picks an image from the stream.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "platform/win/Icon.h"
#include "platform/win/Icons.h"
#include "src/ui/unitExIcon.h"

namespace {

constexpr int32_t kCanvasSide = 24;

void ReadMultiImage(plat::TMemoryStream& stream) {
  plg::TExIcon icon;
  try {
    icon.LoadFromStream(stream);
  } catch (const plat::Exception&) {
    return;
  }
  for (int i = 0; i < icon.ImageCount(); ++i) {
    icon.SetCurrentImage(i);
    try {
      plat::TBitmap canvas(kCanvasSide, kCanvasSide);
      icon.Draw(canvas, plat::Bounds(0, 0, kCanvasSide, kCanvasSide));
      icon.Handle();
      icon.GetPalette();
    } catch (const plat::Exception&) {
    }
  }
  try {
    plat::TMemoryStream written;
    icon.SaveToStream(written);
  } catch (const plat::Exception&) {
  }
}

void ReadPlatformIcon(plat::TMemoryStream& stream) {
  plat::TIcon icon;
  try {
    icon.LoadFromStream(stream);
    icon.SetSize(kCanvasSide, kCanvasSide);
    icon.Handle();
  } catch (const plat::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::TMemoryStream stream;
  stream.Write(std::span<const uint8_t>(data, size));
  stream.SetPosition(0);
  ReadMultiImage(stream);
  stream.SetPosition(0);
  ReadPlatformIcon(stream);
  plat::ResetSystemIcons();
  return 0;
}
