// A fault in the compiled-in configuration or declarations stops the plug-in:
// the user is shown the faults in a plain message box, and from then on the
// module offers no class, so the host cannot create the plug-in object.
#pragma once

#include "platform/core/String.h"

namespace plg {

void ZastavPlugin(const plat::String& text);
// For a fault that has already been shown in a box of its own.
void ZastavPluginBezHlaseni();
bool JePluginZastaven();

// Tests only.
void ResetPluginStop();

}  // namespace plg
