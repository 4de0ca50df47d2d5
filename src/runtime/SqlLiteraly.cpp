#include "src/runtime/SqlLiteraly.h"

namespace plg {

plat::String QuotedStrN(plat::StringView text) {
  plat::String literal = u"N'";
  literal.reserve(text.size() + 3);
  for (char16_t c : text) {
    literal += c;
    if (c == u'\'') literal += c;
  }
  literal += u'\'';
  return literal;
}

}  // namespace plg
