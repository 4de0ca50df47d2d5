// The plug-in's way onto the clipboard.
#pragma once

#include "platform/core/String.h"

namespace plg {

// Puts the text on the clipboard as plain text, replacing what was there.
void SetClipboardText(plat::StringView text);

}  // namespace plg
