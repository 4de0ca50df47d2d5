#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

int32_t TextHeight(const TFont& font) {
  // A negative height counts the characters alone; a positive one the whole cell.
  return font.Height < 0 ? -font.Height + 2 : font.Height;
}

int32_t TextWidth(const TFont& font, StringView text) {
  const int32_t charWidth = (TextHeight(font) * 5 + 6) / 12 + ((font.Style & fsBold) != 0 ? 1 : 0);
  size_t widest = 0;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    widest = std::max(widest, end - start);
    start = end + (text.compare(end, 2, u"\r\n") == 0 ? 2 : 1);
  }
  return static_cast<int32_t>(widest) * charWidth;
}

}  // namespace plat
