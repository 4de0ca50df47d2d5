// The clipboard of the window system. Nothing else shares it here, so what the
// process puts on it is what a test reads back.
#pragma once

#include "platform/core/String.h"

namespace plat {

class TClipboard {
public:
  // The text on the clipboard; empty when it holds none.
  const String& AsText() const { return text_; }
  // Replaces whatever the clipboard held with plain text.
  void SetAsText(StringView text) { text_ = String(text); }
  void Clear() { text_.clear(); }

private:
  String text_;
};

TClipboard& Clipboard();

// Tests only: an empty clipboard.
void ResetClipboard();

}  // namespace plat
