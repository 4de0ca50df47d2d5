/*
 * Turns a stored .ico stream into a system icon on demand: Handle parses the directory, picks the
 * entry best fitting the width, and builds it through CreateIconFromResourceEx, caching the handle
 * until DestroyHandle or a valid new load. Width and Height call Handle, so they may create the
 * icon.
 */
#include "platform/win/Icon.h"

#include "platform/win/Bitmap.h"
#include "platform/win/Dib.h"
#include "platform/win/Icons.h"

namespace plat {

namespace {

constexpr size_t kIconDirSize = 6;
constexpr size_t kIconDirEntrySize = 16;
constexpr uint16_t kIconType = 1;
constexpr int32_t kSystemIconSize = 32;
// A stored width or height of 0 stands for 256.
constexpr int32_t kLargestIconSide = 256;
constexpr uint32_t kIconFormatVersion = 0x30000;

struct TEntry {
  int32_t Size;
  uint16_t BitCount;
  std::span<const uint8_t> Image;
};

// Offsets within each 16-byte entry are 0 for the width, 6 for the bit count, 8 for the image size
// and 12 for the image offset. The bounds test subtracts rather than adds, so a huge offset plus
// size cannot wrap.
std::vector<TEntry> Entries(std::span<const uint8_t> data) {
  if (data.size() < kIconDirSize || ReadU16(data, 2) != kIconType) throw EInvalidGraphic(u"Invalid icon");
  const size_t count = ReadU16(data, 4);
  if (data.size() < kIconDirSize + count * kIconDirEntrySize) throw EInvalidGraphic(u"Invalid icon");
  std::vector<TEntry> entries;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kIconDirSize + i * kIconDirEntrySize;
    const uint32_t bytes = ReadU32(data, at + 8);
    const uint32_t offset = ReadU32(data, at + 12);
    if (offset > data.size() || bytes > data.size() - offset) throw EInvalidGraphic(u"Invalid icon");
    const int32_t side = data[at] != 0 ? data[at] : kLargestIconSide;
    entries.push_back({side, ReadU16(data, at + 6), data.subspan(offset, bytes)});
  }
  if (entries.empty()) throw EInvalidGraphic(u"Invalid icon");
  return entries;
}

// The image of exactly the size with the most colours, else the smallest
// larger one, else the largest.
const TEntry& Best(const std::vector<TEntry>& entries, int32_t size) {
  const TEntry* best = &entries.front();
  auto score = [size](const TEntry& e) {
    // A smaller image's distance is at least 257, above any larger image's, so a smaller one wins
    // only when none is larger, and then the largest of them does. For 32 from sides 16 and 48 the
    // distances are 272 and 16. A bit count below 64 only ranks equal sides, and ties keep the
    // first.
    const int64_t distance = e.Size >= size ? e.Size - size : kLargestIconSide + size - e.Size;
    return distance * 64 - e.BitCount;
  };
  for (const TEntry& entry : entries) {
    if (score(entry) < score(*best)) best = &entry;
  }
  return *best;
}

}  // namespace

TIcon::~TIcon() { DestroyHandle(); }

void TIcon::LoadFromStream(TMemoryStream& stream) {
  // Entries runs before DestroyHandle, so a stream that is no icon throws and leaves the old data
  // and handle in place.
  std::vector<uint8_t> data(stream.Size() > stream.Position() ? stream.Size() - stream.Position() : 0);
  stream.ReadBuffer(data.data(), data.size());
  Entries(data);
  DestroyHandle();
  data_ = std::move(data);
}

void TIcon::SetSize(int32_t width, int32_t height) {
  width_ = width;
  height_ = height;
}

HICON TIcon::Handle() {
  if (handle_ != 0 || data_.empty()) return handle_;
  const int32_t width = width_ != 0 ? width_ : kSystemIconSize;
  const int32_t height = height_ != 0 ? height_ : kSystemIconSize;
  const std::vector<TEntry> entries = Entries(data_);
  // Only the width chooses the image; the height only scales it.
  const TEntry& entry = Best(entries, width);
  handle_ = CreateIconFromResourceEx(entry.Image, true, kIconFormatVersion, width, height, 0);
  if (handle_ == 0) throw EInvalidGraphic(u"Invalid icon");
  return handle_;
}

void TIcon::DestroyHandle() {
  if (handle_ != 0) DestroyIcon(handle_);
  handle_ = 0;
}

int32_t TIcon::Width() {
  TIconInfo info;
  return GetIconInfo(Handle(), info) ? info.Color.Width() : 0;
}

int32_t TIcon::Height() {
  TIconInfo info;
  return GetIconInfo(Handle(), info) ? info.Color.Height() : 0;
}

}  // namespace plat
