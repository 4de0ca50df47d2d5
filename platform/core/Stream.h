// A stream of bytes held in memory: written and read at a position that moves
// with every transfer, as the platform's memory streams are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/String.h"

namespace plat {

// "Stream read error": fewer bytes were left than a read required.
class EReadError : public Exception {
public:
  using Exception::Exception;
};

// "Cannot create file": the file could not be created or written.
class EFCreateError : public Exception {
public:
  using Exception::Exception;
};

class TMemoryStream {
public:
  size_t Size() const { return data_.size(); }
  size_t Position() const { return position_; }
  // A position past the end is allowed; the next write fills the gap with zeros.
  void SetPosition(size_t position) { position_ = position; }
  void Clear();

  // Reads up to `count` bytes and returns how many it read.
  size_t Read(uint8_t* buffer, size_t count);
  // Reads exactly `count` bytes or raises EReadError.
  void ReadBuffer(uint8_t* buffer, size_t count);
  void Write(std::span<const uint8_t> bytes);
  // Copies `count` bytes from the source's position into this stream.
  void CopyFrom(TMemoryStream& source, size_t count);

  const std::vector<uint8_t>& Bytes() const { return data_; }
  std::vector<uint8_t>& Bytes() { return data_; }
  void SaveToFile(StringView fileName) const;

private:
  std::vector<uint8_t> data_;
  size_t position_ = 0;
};

}  // namespace plat
