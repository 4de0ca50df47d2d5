/*
 * Checks a name one whole Unicode code point at a time, so a letter outside the basic plane counts
 * as a single letter.
 */
#include "src/runtime/Identifikator.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace plg {

bool JePlatnyIdentifikator(plat::StringView jmeno) {
  if (jmeno.empty()) return false;
  const auto* text = reinterpret_cast<const UChar*>(jmeno.data());
  const int32_t length = static_cast<int32_t>(jmeno.size());
  for (int32_t i = 0; i < length;) {
    const bool prvni = i == 0;
    UChar32 c;
    // Advances i by one or two UTF-16 units; prvni was taken before that.
    U16_NEXT(text, i, length, c);
    if (c == u'_' || u_isalpha(c)) continue;
    if (!prvni && u_isdigit(c)) continue;
    return false;
  }
  return true;
}

}  // namespace plg
