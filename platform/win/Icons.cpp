/*
 * Emulates the system icon table: each icon is a colour bitmap and a mask kept in a process-wide
 * map under a handle that only counts up from 0x40000, even across ResetSystemIcons. Icons made
 * from resource images take the image's AND mask, overwritten by the alpha channel for 32-bit
 * images that use it, and both bitmaps are stretched to the requested size.
 */
#include "platform/win/Icons.h"

#include <map>

#include "platform/win/Dib.h"

namespace plat {

namespace {

constexpr uint32_t kIconFormatVersion = 0x30000;
constexpr size_t kHotspotSize = 4;
// Icon handles start high, so that no handle a host hands over is taken for one.
constexpr HICON kFirstIconHandle = 0x40000;
constexpr uint32_t kAlphaShift = 24;
constexpr uint32_t kHalfAlpha = 0x80;

struct TIconTable {
  std::map<HICON, TIconInfo> Icons;
  HICON Next = kFirstIconHandle;
};

TIconTable& Table() {
  static TIconTable table;
  return table;
}

HICON Store(TIconInfo info) {
  TIconTable& table = Table();
  const HICON handle = table.Next++;
  table.Icons.emplace(handle, std::move(info));
  return handle;
}

// A 32-bit image whose alpha channel is used shows where alpha is at least half.
void ApplyAlpha(std::span<const uint8_t> image, const TIconImageLayout& layout, TBitmap& mask) {
  const TBitmapInfoHeader& h = layout.Header;
  if (h.biBitCount != 32) return;
  const size_t rowBytes = static_cast<size_t>(DibRowBytes(h.biWidth, 32));
  bool anyAlpha = false;
  // When every alpha byte is 0 the AND mask is kept as it is.
  for (size_t at = layout.ColourOffset; at < layout.MaskOffset; at += 4) anyAlpha = anyAlpha || image[at + 3] != 0;
  if (!anyAlpha) return;
  for (int32_t y = 0; y < layout.Height; ++y) {
    // DIB rows run bottom up, so top row y is read from stored row Height-1-y; 32-bit rows need no
    // padding, so a row is the width times 4 bytes.
    const size_t row = layout.ColourOffset + static_cast<size_t>(layout.Height - 1 - y) * rowBytes;
    for (int32_t x = 0; x < h.biWidth; ++x) {
      const uint32_t pixel = ReadU32(image, row + static_cast<size_t>(x) * 4);
      // Alpha 0x80 or more is opaque (black mask), so 0x7F already counts as transparent.
      mask.SetPixel(x, y, (pixel >> kAlphaShift) >= kHalfAlpha ? clBlack : clWhite);
    }
  }
}

}  // namespace

HICON CreateIconFromResourceEx(std::span<const uint8_t> image, bool isIcon, uint32_t version, int32_t cx,
                               int32_t cy, uint32_t flags) {
  if (version != kIconFormatVersion || cx < 0 || cy < 0) return 0;
  if (!isIcon) {
    if (image.size() < kHotspotSize) return 0;
    // The 4 hotspot bytes are dropped here so the layout is read starting at the information
    // header.
    image = image.subspan(kHotspotSize);
  }
  TIconImageLayout layout;
  if (!IconImageLayout(image, layout)) return 0;
  TIconInfo info;
  info.fIcon = isIcon;
  TBitmap mask = IconMaskBitmap(image, layout);
  ApplyAlpha(image, layout, mask);
  info.Color = StretchBitmap(IconColourBitmap(image, layout), cx, cy);
  info.Mask = StretchBitmap(mask, cx, cy);
  return Store(std::move(info));
}

HICON CreateIconFromBitmap(const TBitmap& colour, TColor maskColour) {
  TIconInfo info;
  info.Color = colour;
  info.Mask = TBitmap(colour.Width(), colour.Height(), pf1bit);
  for (int32_t y = 0; y < colour.Height(); ++y) {
    for (int32_t x = 0; x < colour.Width(); ++x) {
      // Only the low 24 bits of the mask colour are compared, so a system colour such as clWindow
      // matches the RGB value 0x000005 rather than its own encoding.
      info.Mask.SetPixel(x, y, colour.Pixel(x, y) == (maskColour & clWhite) ? clWhite : clBlack);
    }
  }
  return Store(std::move(info));
}

HICON CreateIconIndirect(const TIconInfo& info) { return Store(info); }

HICON CopyIcon(HICON icon) {
  const auto found = Table().Icons.find(icon);
  // The copy is stored under a new handle, so destroying either handle leaves the other valid; an
  // unknown handle gives 0.
  return found == Table().Icons.end() ? 0 : Store(found->second);
}

bool DestroyIcon(HICON icon) { return Table().Icons.erase(icon) == 1; }

bool IsIcon(HICON icon) { return Table().Icons.contains(icon); }

bool GetIconInfo(HICON icon, TIconInfo& info) {
  const auto found = Table().Icons.find(icon);
  if (found == Table().Icons.end()) return false;
  info = found->second;
  return true;
}

bool DrawIconEx(TBitmap& target, int32_t x, int32_t y, HICON icon, int32_t cx, int32_t cy) {
  const auto found = Table().Icons.find(icon);
  if (found == Table().Icons.end()) return false;
  const TIconInfo& info = found->second;
  // A size of 0 falls back to the colour bitmap's size, which is the size the icon was made in.
  const int32_t width = cx != 0 ? cx : info.Color.Width();
  const int32_t height = cy != 0 ? cy : info.Color.Height();
  target.StretchDraw(Bounds(x, y, width, height), info.Color, &info.Mask);
  return true;
}

int SystemIconCount() { return static_cast<int>(Table().Icons.size()); }

void ResetSystemIcons() { Table().Icons.clear(); }

}  // namespace plat
