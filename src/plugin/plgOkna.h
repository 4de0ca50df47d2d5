// The windows that the built-in commands of the host's plug-in list open: the
// installer, the About dialog and the two directions of message translation.
// The front door installs their modules here, so the dispatch does not depend
// on them.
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

// The windows of this module.
TOknaPluginu VychoziOknaPluginu();
// The windows that the commands open; empty until they are installed, and a
// window left empty leaves its command without effect.
TOknaPluginu& OknaPluginu();

// Installs the windows of the layers below into OknaPluginu(), and the
// installer's logo into the About dialog, and the installer's way to the
// actions classes; the module does it when it is loaded.
void InstalujOknaPluginu();

}  // namespace plg
