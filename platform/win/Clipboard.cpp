#include "platform/win/Clipboard.h"

namespace plat {

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

void ResetClipboard() { Clipboard().Clear(); }

}  // namespace plat
