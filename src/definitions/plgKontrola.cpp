#include "src/definitions/plgKontrola.h"

#include "src/runtime/PluginStop.h"

namespace plg {

namespace {

// Kept for the calls that come after the stop, so that the host learns why
// they fail.
plat::String& PosledniChyba() {
  static plat::String text;
  return text;
}

}  // namespace

void ChybaDefinice(const plat::String& text) {
  PosledniChyba() = text;
  ZastavPlugin(text);
  throw EChybaDefinice(text);
}

void ChybaDefinice(plat::StringView format, std::initializer_list<plat::FormatArg> args) {
  ChybaDefinice(plat::Format(format, args));
}

void OdmitniZastavenyPlugin() {
  if (JePluginZastaven()) throw EChybaDefinice(PosledniChyba());
}

void ZapomenChybuDefinice() { PosledniChyba().clear(); }

}  // namespace plg
