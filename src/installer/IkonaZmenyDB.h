// The picture that the installer's question windows show left of their text:
// the host's database-change icon at 32 x 32 pixels.
#pragma once

#include "platform/win/Bitmap.h"

namespace plg {

// Draws the icon at its place on the window's canvas; nothing while the host's
// icon set is not loaded or lacks the icon.
void NakresliIkonuZmenyDB(plat::TBitmap& platno);

}  // namespace plg
