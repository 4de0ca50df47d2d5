// Reads a T-SQL string constant back as the server does, so that a test can
// compare what the server gets with the text the module meant to send.
#pragma once

#include <optional>

#include "platform/core/String.h"

namespace tvtest {

// The value of the constant ('...' or N'...') that starts at `pozice`, which
// is then moved past its closing apostrophe. A doubled apostrophe is one; a
// backslash directly before LF or CR LF is dropped together with that line
// break (the server's line continuation); a CR alone is kept as it is.
// Nothing when no constant starts there or it is not closed.
inline std::optional<plat::String> CtiSqlLiteral(plat::StringView sql, size_t& pozice) {
  size_t i = pozice;
  if (i < sql.size() && sql[i] == u'N') ++i;
  if (i >= sql.size() || sql[i] != u'\'') return std::nullopt;
  plat::String hodnota;
  for (++i; i < sql.size(); ++i) {
    const plat::StringView zbytek = sql.substr(i);
    if (zbytek.starts_with(u"''")) {
      hodnota += u'\'';
      ++i;
    } else if (zbytek[0] == u'\'') {
      pozice = i + 1;
      return hodnota;
    } else if (zbytek.starts_with(u"\\\n")) {
      ++i;
    } else if (zbytek.starts_with(u"\\\r\n")) {
      i += 2;
    } else {
      hodnota += zbytek[0];
    }
  }
  return std::nullopt;
}

// The value of a text that is one constant and nothing else.
inline std::optional<plat::String> CtiCelySqlLiteral(plat::StringView sql) {
  size_t pozice = 0;
  std::optional<plat::String> hodnota = CtiSqlLiteral(sql, pozice);
  return pozice == sql.size() ? hodnota : std::nullopt;
}

}  // namespace tvtest
