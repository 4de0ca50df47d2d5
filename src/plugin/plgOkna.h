// The windows that the built-in commands of the host's plug-in list open: the
// installer, the About dialog and the two directions of message translation.
// The dispatch opens them through this table rather than by name, so that a
// test of the dispatch can put its own windows in their place and see which
// one a command opens without showing the real one.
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

// Installs this module's windows into OknaPluginu(), and the installer's logo
// into the About dialog, which lies below the installer; the module does it
// when it is loaded.
void InstalujOknaPluginu();

}  // namespace plg
