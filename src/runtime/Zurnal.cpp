/*
 * Writes one line to the host's journal through a stored procedure, with the plug-in's system name
 * in front of the text and the whole line cut to the journal's length.
 */
#include "src/runtime/Zurnal.h"

#include <algorithm>

#include "host/Tarvos.h"
#include "platform/core/Format.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

namespace {
constexpr size_t kDelkaZurnalu = 255;
}

void ZapisDoZurnalu(const Tarvos& tarvos, uint8_t typ, int32_t kod, plat::StringView text) {
  plat::String radek = PluginKonfig().PluginSystemoveJmeno() + u" - ";
  radek += text;
  // The cut comes after the prefix is added, so a longer system name leaves less room for the text
  // itself.
  radek.resize(std::min(radek.size(), kDelkaZurnalu));
  tarvos.ExecSql(plat::Format(u"EXEC dbo.hp_ZapisDoZurnalu %d,%d,%s",
                              {static_cast<int>(typ), kod, QuotedStrN(radek)}));
}

}  // namespace plg
