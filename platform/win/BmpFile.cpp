/*
 * Builds a bitmap file by encoding the bitmap as a 24-bit DIB with no palette and putting the file
 * header in front. Saving hands the whole byte vector to the file-replace routine and turns its
 * error into an exception.
 */
#include "platform/win/BmpFile.h"

#include <filesystem>
#include <system_error>

#include "platform/core/FileReplace.h"
#include "platform/core/Format.h"
#include "platform/core/Stream.h"
#include "platform/win/Dib.h"

namespace plat {

namespace {

constexpr TPixelFormat kFileFormat = pf24bit;
constexpr uint16_t kFileType = 0x4D42;  // "BM"
// A 24-bit bitmap has no colour table: the bits follow the information header.
constexpr uint32_t kBitsOffset = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;

// Little-endian fields: type, total file size, reserved, then the offset of the pixel bits.
void AppendFileHeader(std::vector<uint8_t>& bytes, uint32_t fileSize) {
  AppendU16(bytes, kFileType);
  AppendU32(bytes, fileSize);
  AppendU32(bytes, 0);  // two reserved words
  AppendU32(bytes, kBitsOffset);
}

}  // namespace

std::vector<uint8_t> BitmapFileBytes(const TBitmap& bitmap) {
  const std::vector<uint8_t> dib = BitmapToDib(bitmap, kFileFormat, HPALETTE());
  std::vector<uint8_t> bytes;
  bytes.reserve(kBitmapFileHeaderSize + dib.size());
  // The file size counts the 14-byte header plus the whole DIB.
  AppendFileHeader(bytes, static_cast<uint32_t>(kBitmapFileHeaderSize + dib.size()));
  bytes.insert(bytes.end(), dib.begin(), dib.end());
  return bytes;
}

void SaveBitmapToFile(const TBitmap& bitmap, StringView fileName) {
  // The name goes to UTF-8 for the path, and the error message comes back from UTF-8 for the
  // exception text.
  const std::error_code error = ReplaceFileBytes(std::filesystem::path(ToUtf8(fileName)), BitmapFileBytes(bitmap));
  if (error) throw EFCreateError(Format(u"Cannot create file \"%s\". %s", {fileName, FromUtf8(error.message())}));
}

}  // namespace plat
