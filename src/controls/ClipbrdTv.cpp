/*
 * Puts text onto the platform's clipboard object as plain text.
 */
#include "src/controls/ClipbrdTv.h"

#include "platform/win/Clipboard.h"

namespace plg {

void SetClipboardText(plat::StringView text) { plat::Clipboard().SetAsText(text); }

}  // namespace plg
