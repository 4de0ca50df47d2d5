// The .ico stream: a 6-byte header, one 16-byte directory entry per image, then
// the images' data; every number little-endian.
#include <array>

#include "platform/win/Dib.h"
#include "src/ui/unitExIcon.h"

namespace plg {

namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;
constexpr uint16_t kIconType = 1;
constexpr uint16_t kCursorType = 2;
constexpr int32_t kMaxEntrySide = 255;
// An honest file holds each image once after its directory, so its images
// together are smaller than the file. Entries may point at the same bytes,
// and each is copied: past this multiple of the file a hostile file (thousands
// of entries at one image) would make us copy far more than it is.
constexpr uint64_t kMaxImageBytesPerFileByte = 4;

struct TEntryFormat {
  uint8_t Colours;
  uint16_t BitCount;
};

TEntryFormat EntryFormat(plat::TPixelFormat format) {
  switch (format) {
    case plat::pf1bit: return {2, 0};
    case plat::pf4bit: return {16, 0};
    case plat::pf8bit: return {0, 8};
    case plat::pf16bit: return {0, 16};
    case plat::pf24bit: return {0, 24};
    case plat::pf32bit: return {0, 32};
    default: ChybaIkony();
  }
}

void WriteIco(plat::TMemoryStream& stream, const std::vector<TExIconImage*>& images, bool isIcon) {
  std::vector<uint8_t> directory;
  plat::AppendU16(directory, 0);
  plat::AppendU16(directory, isIcon ? kIconType : kCursorType);
  plat::AppendU16(directory, static_cast<uint32_t>(images.size()));
  uint64_t offset = kHeaderSize + kEntrySize * images.size();
  for (TExIconImage* image : images) {
    const size_t size = image->MemoryImage().Size();
    if (image->Width() < 0 || image->Width() > kMaxEntrySide || image->Height() < 0 ||
        image->Height() > kMaxEntrySide) {
      throw plat::ERangeError(u"Range check error");
    }
    if (offset + size > UINT32_MAX) ChybaIkony();
    const TEntryFormat format = EntryFormat(image->PixelFormat());
    directory.push_back(static_cast<uint8_t>(image->Width()));
    directory.push_back(static_cast<uint8_t>(image->Height()));
    directory.push_back(format.Colours);
    directory.push_back(0);
    plat::AppendU16(directory, 1);
    plat::AppendU16(directory, format.BitCount);
    plat::AppendU32(directory, static_cast<uint32_t>(size));
    plat::AppendU32(directory, static_cast<uint32_t>(offset));
    offset += size;
  }
  stream.Write(directory);
  for (TExIconImage* image : images) stream.Write(image->MemoryImage().Bytes());
}

}  // namespace

void TExIconCursor::SaveToStream(plat::TMemoryStream& stream) {
  std::vector<TExIconImage*> images;
  for (int i = 0; i < ImageCount(); ++i) images.push_back(&GetImage(i));
  WriteIco(stream, images, FIsIcon);
}

void TExIconCursor::SaveImageToFile(plat::StringView fileName) {
  plat::TMemoryStream stream;
  WriteIco(stream, {&Current()}, FIsIcon);
  stream.SaveToFile(fileName);
}

void TExIconCursor::LoadFromStream(plat::TMemoryStream& stream) {
  const size_t start = stream.Position();
  const std::span<const uint8_t> data =
      start < stream.Size() ? std::span<const uint8_t>(stream.Bytes()).subspan(start) : std::span<const uint8_t>();
  if (data.size() < kHeaderSize || (plat::ReadU16(data, 2) == kIconType) != FIsIcon) ChybaIkony();
  const size_t count = plat::ReadU16(data, 4);
  if (data.size() < kHeaderSize + count * kEntrySize) ChybaIkony();
  std::vector<TExIconImagePtr> images;
  images.reserve(count);
  size_t end = kHeaderSize + count * kEntrySize;
  uint64_t copied = 0;
  for (size_t i = 0; i < count; ++i) {
    const auto entry = data.subspan(kHeaderSize + i * kEntrySize, kEntrySize);
    const uint32_t size = plat::ReadU32(entry, 8);
    const uint32_t offset = plat::ReadU32(entry, 12);
    if (offset > data.size() || size > data.size() - offset) ChybaIkony();
    copied += size;
    if (copied > kMaxImageBytesPerFileByte * data.size()) ChybaIkony();
    auto image = std::make_shared<TExIconImage>(FIsIcon);
    image->SetMemoryImage(data.subspan(offset, size), entry[0], entry[1]);
    images.push_back(std::move(image));
    end = std::max<size_t>(end, size_t{offset} + size);
  }
  AdoptImages(std::move(images));
  stream.SetPosition(start + end);
}

}  // namespace plg
