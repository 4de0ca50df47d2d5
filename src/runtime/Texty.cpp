/*
 * Three independent text helpers with no shared state.
 */
#include "src/runtime/Texty.h"

#include "platform/core/SysUtils.h"

namespace plg {

using plat::String;
using plat::StringView;

String RepeatChar(int32_t pocet, char16_t znak) {
  // Guards the cast, since a negative count would become a huge size_t.
  return pocet > 0 ? String(static_cast<size_t>(pocet), znak) : String();
}

// One pass, so that a replacement holding a CR is not replaced again.
String ReplaceLineBreaks(StringView text, StringView nahrada) {
  String vysledek;
  vysledek.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r') {
      vysledek += text[i];
      continue;
    }
    vysledek += nahrada;
    // The LF of a CR LF pair is consumed with it. An LF without a CR before it is kept as it is.
    if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
  }
  return vysledek;
}

String JoinNonEmpty(StringView a, StringView b, StringView oddelovac) {
  String vysledek(a);
  // Blankness is tested on trimmed copies, but a and b themselves are appended untrimmed.
  if (!plat::Trim(a).empty() && !plat::Trim(b).empty()) vysledek += oddelovac;
  vysledek += b;
  return vysledek;
}

}  // namespace plg
