#include "platform/win/BmpFile.h"

#include <filesystem>
#include <system_error>

#include "platform/core/FileReplace.h"
#include "platform/core/Format.h"
#include "platform/core/Stream.h"
#include "platform/win/Dib.h"

namespace plat {

namespace {

constexpr uint32_t kFileBitCount = 24;
constexpr uint16_t kFileType = 0x4D42;  // "BM"
constexpr uint32_t kPlanes = 1;
constexpr uint32_t kBitsOffset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;
constexpr int kRedShift = 0;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
constexpr uint32_t kByteMask = 0xFF;

void AppendFileHeader(std::vector<uint8_t>& bytes, uint32_t fileSize) {
  AppendU16(bytes, kFileType);
  AppendU32(bytes, fileSize);
  AppendU32(bytes, 0);  // two reserved words
  AppendU32(bytes, kBitsOffset);
}

// No resolution and no colour table: a 24-bit bitmap needs neither.
void AppendInfoHeader(std::vector<uint8_t>& bytes, const TBitmap& bitmap, uint32_t imageSize) {
  AppendU32(bytes, kBitmapInfoHeaderSize);
  AppendU32(bytes, static_cast<uint32_t>(bitmap.Width()));
  AppendU32(bytes, static_cast<uint32_t>(bitmap.Height()));
  AppendU16(bytes, kPlanes);
  AppendU16(bytes, kFileBitCount);
  AppendU32(bytes, BI_RGB);
  AppendU32(bytes, imageSize);
  AppendU32(bytes, 0);  // horizontal resolution
  AppendU32(bytes, 0);  // vertical resolution
  AppendU32(bytes, 0);  // colours used
  AppendU32(bytes, 0);  // colours important
}

void AppendRow(std::vector<uint8_t>& bytes, const TBitmap& bitmap, int32_t y, size_t rowBytes) {
  const size_t end = bytes.size() + rowBytes;
  for (int32_t x = 0; x < bitmap.Width(); ++x) {
    const auto colour = static_cast<uint32_t>(bitmap.Pixel(x, y));
    bytes.push_back(static_cast<uint8_t>((colour >> kBlueShift) & kByteMask));
    bytes.push_back(static_cast<uint8_t>((colour >> kGreenShift) & kByteMask));
    bytes.push_back(static_cast<uint8_t>((colour >> kRedShift) & kByteMask));
  }
  bytes.resize(end, 0);
}

}  // namespace

std::vector<uint8_t> BitmapFileBytes(const TBitmap& bitmap) {
  const auto rowBytes = static_cast<size_t>(DibRowBytes(bitmap.Width(), kFileBitCount));
  const size_t imageSize = rowBytes * static_cast<size_t>(bitmap.Height());
  std::vector<uint8_t> bytes;
  bytes.reserve(kBitsOffset + imageSize);
  AppendFileHeader(bytes, static_cast<uint32_t>(kBitsOffset + imageSize));
  AppendInfoHeader(bytes, bitmap, static_cast<uint32_t>(imageSize));
  for (int32_t y = bitmap.Height() - 1; y >= 0; --y) AppendRow(bytes, bitmap, y, rowBytes);
  return bytes;
}

void SaveBitmapToFile(const TBitmap& bitmap, StringView fileName) {
  const std::error_code error = ReplaceFileBytes(std::filesystem::path(ToUtf8(fileName)), BitmapFileBytes(bitmap));
  if (error) throw EFCreateError(Format(u"Cannot create file \"%s\". %s", {fileName, FromUtf8(error.message())}));
}

}  // namespace plat
