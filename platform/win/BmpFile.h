// Bitmap files (.bmp): a 14-byte file header, then the bitmap as a
// device-independent bitmap (information header and rows of colour bits from
// the bottom row up, each padded to 32 bits). A bitmap here holds its full
// colours whatever its pixel format, so files are written at 24 bits per pixel
// and lose nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "platform/win/Bitmap.h"

namespace plat {

constexpr size_t kBitmapFileHeaderSize = 14;

// The whole file as bytes.
std::vector<uint8_t> BitmapFileBytes(const TBitmap& bitmap);

// Writes the file whole or not at all: when it cannot be written, the file
// that was there stays and EFCreateError "Cannot create file "<name>". <reason>"
// is raised.
void SaveBitmapToFile(const TBitmap& bitmap, StringView fileName);

}  // namespace plat
