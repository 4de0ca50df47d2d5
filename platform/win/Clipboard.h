// The clipboard of the window system. Nothing else shares it here, so what the
// process puts on it is what a test reads back. It holds plain text or one
// block of data in a clipboard format (a device-independent bitmap, CF_DIB);
// putting either on it replaces what it held, as an application empties the
// clipboard before it puts its data there.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/String.h"

namespace plat {

// A device-independent bitmap: information header, colour table, bits.
constexpr uint16_t CF_DIB = 8;

class TClipboard {
public:
  // The text on the clipboard; empty when it holds none.
  const String& AsText() const { return text_; }
  // Replaces whatever the clipboard held with plain text.
  void SetAsText(StringView text);
  // The block of that format; empty when the clipboard holds none.
  std::span<const uint8_t> GetAsHandle(uint16_t format) const;
  // Replaces whatever the clipboard held with one block of that format.
  void SetAsHandle(uint16_t format, std::vector<uint8_t> block);
  void Clear();

private:
  String text_;
  uint16_t format_ = 0;
  std::vector<uint8_t> block_;
};

TClipboard& Clipboard();

// Tests only: an empty clipboard.
void ResetClipboard();

}  // namespace plat
