#include "src/plugin/plgOkna.h"

#include "src/installer/plgInstalace.h"
#include "src/ui/plgPreklady.h"

namespace plg {

void InstalujOknaPluginu() {
  TOknaPluginu& okna = OknaPluginu();
  okna.Instalace = ZobrazInstalaci;
  okna.PrekladyNaWeb = [](const Tarvos& tarvos) { OtevriPreklady(tarvos, sphNaWeb); };
  okna.PrekladyDoDLL = [](const Tarvos& tarvos) { OtevriPreklady(tarvos, sphDoDLL); };
}

}  // namespace plg
