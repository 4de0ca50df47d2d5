// The windows that the built-in commands of the host's plug-in list open: the
// installer, the About dialog and the two directions of message translation.
// Their modules install themselves here, so the dispatch does not depend on them.
#pragma once

#include <functional>

namespace plg {

class Tarvos;

struct TOknaPluginu {
  std::function<void(const Tarvos&)> Instalace;
  std::function<void(const Tarvos&)> OPluginu;
  std::function<void(const Tarvos&)> PrekladyNaWeb;
  std::function<void(const Tarvos&)> PrekladyDoDLL;
};

// The windows of this module; a window still missing leaves its command
// without effect.
TOknaPluginu VychoziOknaPluginu();
TOknaPluginu& OknaPluginu();

}  // namespace plg
