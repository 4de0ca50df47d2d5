// Feeds arbitrary bytes to the icon readers: the multi-image icon's .ico
// reader and its reader of clipboard bitmaps, with what follows a successful
// read (drawing, the system icon, the palette, the clipboard, rebuilding in
// another size, writing back), and the toolkit's icon object that picks an
// image from the stream.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Stream.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Icon.h"
#include "platform/win/Icons.h"
#include "src/ui/unitExIcon.h"

namespace {

constexpr int32_t kCanvasSide = 24;

void UseCurrentImage(plg::TExIcon& icon) {
  plat::TBitmap canvas(kCanvasSide, kCanvasSide);
  icon.Draw(canvas, plat::Bounds(0, 0, kCanvasSide, kCanvasSide));
  icon.Handle();
  icon.GetPalette();
  uint16_t format = 0;
  std::vector<uint8_t> block;
  plat::HPALETTE palette;
  icon.SaveToClipboardFormat(format, block, palette);
  plg::TExIcon copy;
  copy.LoadFromClipboardFormat(format, block, palette);
  icon.SetWidth(kCanvasSide);
}

void UseImages(plg::TExIcon& icon) {
  for (int i = 0; i < icon.ImageCount(); ++i) {
    icon.SetCurrentImage(i);
    try {
      UseCurrentImage(icon);
    } catch (const plat::Exception&) {
    }
  }
  try {
    plat::TMemoryStream written;
    icon.SaveToStream(written);
  } catch (const plat::Exception&) {
  }
}

void ReadMultiImage(plat::TMemoryStream& stream) {
  plg::TExIcon icon;
  try {
    icon.LoadFromStream(stream);
  } catch (const plat::Exception&) {
    return;
  }
  UseImages(icon);
}

void ReadClipboardBitmap(std::span<const uint8_t> data) {
  plg::TExIcon icon;
  try {
    icon.LoadFromClipboardFormat(plat::CF_DIB, data, nullptr);
  } catch (const plat::Exception&) {
    return;
  }
  UseImages(icon);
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
  const std::span<const uint8_t> bytes(data, size);
  plat::TMemoryStream stream;
  stream.Write(bytes);
  stream.SetPosition(0);
  ReadMultiImage(stream);
  ReadClipboardBitmap(bytes);
  stream.SetPosition(0);
  ReadPlatformIcon(stream);
  plat::ResetSystemIcons();
  return 0;
}
