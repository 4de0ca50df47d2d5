// Lines of the host's journal written by the plug-in.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// The journal keeps 255 characters, the plug-in's system name and " - "
// included; the rest of the text is cut off.
void ZapisDoZurnalu(const Tarvos& tarvos, uint8_t typ, int32_t kod, plat::StringView text);

}  // namespace plg
