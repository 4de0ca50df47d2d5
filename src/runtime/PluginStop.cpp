/*
 * Keeps one process-wide stop flag, which only the stop functions set and only ResetPluginStop
 * clears.
 */
#include "src/runtime/PluginStop.h"

#include "platform/win/MessageBox.h"

namespace plg {

namespace {
bool gZastaven = false;
}

void ZastavPlugin(const plat::String& text) {
  gZastaven = true;
  plat::MessageBox(0, text, u"Chyba", plat::MB_OK);
}

void ZastavPluginBezHlaseni() { gZastaven = true; }

bool JePluginZastaven() { return gZastaven; }

void ResetPluginStop() { gZastaven = false; }

}  // namespace plg
