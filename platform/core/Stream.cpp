/*
 * Implements TMemoryStream as a byte vector plus a cursor. Every Read and Write starts at the
 * cursor and moves it past the bytes transferred. ReadBuffer and CopyFrom build on them to demand
 * exact counts.
 */
#include "platform/core/Stream.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace plat {

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

size_t TMemoryStream::Read(uint8_t* buffer, size_t count) {
  if (position_ >= data_.size()) return 0;
  const size_t n = std::min(count, data_.size() - position_);
  if (n > 0) std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return n;
}

void TMemoryStream::ReadBuffer(uint8_t* buffer, size_t count) {
  if (Read(buffer, count) != count) throw EReadError(u"Stream read error");
}

void TMemoryStream::Write(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return;
  const size_t end = position_ + bytes.size();
  // Growing only when the write passes the end: with size 4, position 10 and 2 bytes, the vector
  // becomes 12 long and bytes 4..9 are zero.
  if (end > data_.size()) data_.resize(end);
  std::memcpy(data_.data() + position_, bytes.data(), bytes.size());
  position_ = end;
}

void TMemoryStream::CopyFrom(TMemoryStream& source, size_t count) {
  std::vector<uint8_t> buffer(count);
  source.ReadBuffer(buffer.data(), count);
  Write(buffer);
}

void TMemoryStream::SaveToFile(StringView fileName) const {
  std::ofstream file(ToUtf8(fileName), std::ios::binary | std::ios::trunc);
  if (file) file.write(reinterpret_cast<const char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
  // Checked after the write, so a file that cannot be opened and a failed write both raise
  // EFCreateError.
  if (!file) throw EFCreateError(u"Cannot create file \"" + String(fileName) + u"\"");
}

}  // namespace plat
