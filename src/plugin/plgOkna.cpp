#include "src/plugin/plgOkna.h"

#include "src/installer/plgInstalace.h"

namespace plg {

void InstalujOknaPluginu() { OknaPluginu().Instalace = ZobrazInstalaci; }

}  // namespace plg
