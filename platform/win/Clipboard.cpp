/*
 * Holds either text or one format-tagged block. Each setter clears everything first, so setting
 * one removes the other.
 */
#include "platform/win/Clipboard.h"

namespace plat {

void TClipboard::SetAsText(StringView text) {
  Clear();
  text_ = String(text);
}

std::span<const uint8_t> TClipboard::GetAsHandle(uint16_t format) const {
  // After Clear the stored format is 0, so a request for format 0 on an empty clipboard yields the
  // empty block.
  if (format != format_) return {};
  return block_;
}

void TClipboard::SetAsHandle(uint16_t format, std::vector<uint8_t> block) {
  Clear();
  format_ = format;
  block_ = std::move(block);
}

void TClipboard::Clear() {
  text_.clear();
  format_ = 0;
  block_.clear();
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

void ResetClipboard() { Clipboard().Clear(); }

}  // namespace plat
