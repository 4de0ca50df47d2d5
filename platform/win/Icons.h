// System icons: made from an icon image as resources hold it, or from a bitmap
// and a mask colour, kept by handle until destroyed, and drawn onto bitmaps.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win/Application.h"
#include "platform/win/Bitmap.h"

namespace plat {

// A monochrome icon has no colour bitmap; its mask is twice the icon's height,
// the AND mask over the image.
struct TIconInfo {
  bool fIcon = true;
  TBitmap Color;
  TBitmap Mask;  // white where the icon is transparent
};

// Makes an icon of one image (information header, colour table, colour bits,
// mask; a cursor image starts with its hotspot), scaled to cx x cy when those
// are not 0. 0 when the image is unreadable. The version must be 0x30000.
HICON CreateIconFromResourceEx(std::span<const uint8_t> image, bool isIcon, uint32_t version, int32_t cx,
                               int32_t cy, uint32_t flags);
// An icon that shows the bitmap, transparent where the bitmap has the mask colour.
HICON CreateIconFromBitmap(const TBitmap& colour, TColor maskColour);
// An icon of the bitmaps given.
HICON CreateIconIndirect(const TIconInfo& info);
HICON CopyIcon(HICON icon);
bool DestroyIcon(HICON icon);
bool IsIcon(HICON icon);
// False for a handle that is no icon.
bool GetIconInfo(HICON icon, TIconInfo& info);
// Draws the icon with its mask at (x, y), stretched to cx x cy when those are not 0.
bool DrawIconEx(TBitmap& target, int32_t x, int32_t y, HICON icon, int32_t cx, int32_t cy);

// How many icons exist; tests use it to find icons nobody destroys.
int SystemIconCount();
// Tests only: destroys every icon.
void ResetSystemIcons();

}  // namespace plat
