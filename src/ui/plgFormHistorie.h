// The last geometry of each window class, kept in memory for as long as the
// plug-in stays loaded: a window opened in a later host call gets back the
// size (and maximized state) that the user left it with.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

struct TPrvekHistorie {
  bool IsMax = false;
  int32_t hLeft = 0;
  int32_t hTop = 0;
  int32_t hHeight = 0;
  int32_t hWidth = 0;
};

// Window class names compare without regard to case; nullptr when the class
// has no record yet.
const TPrvekHistorie* NajdiHistoriiOkna(plat::StringView trida);
void UlozHistoriiOkna(plat::StringView trida, const TPrvekHistorie& prvek);

// Tests only: forgets every record, as an unload of the plug-in does.
void ResetHistorieOken();

}  // namespace plg
