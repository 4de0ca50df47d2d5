#include "src/plugin/plgOkna.h"

#include "src/actions/plgRegistraceAkci.h"
#include "src/installer/TridyAkciInstalace.h"
#include "src/installer/plgInstalace.h"
#include "src/plugin/plgMain.h"
#include "src/ui/plgPreklady.h"

namespace plg {

void InstalujOknaPluginu() {
  TOknaPluginu& okna = OknaPluginu();
  okna.Instalace = ZobrazInstalaci;
  okna.PrekladyNaWeb = [](const Tarvos& tarvos) { OtevriPreklady(tarvos, sphNaWeb); };
  okna.PrekladyDoDLL = [](const Tarvos& tarvos) { OtevriPreklady(tarvos, sphDoDLL); };
  InstalujTridyAkciInstalace();
}

void InstalujTridyAkciInstalace() {
  TTridyAkciInstalace& tridy = TridyAkciInstalace();
  tridy.AkcePrehledu = [](const Tarvos& tarvos, uint8_t prehled) {
    return SpustAkciPrehledu(tarvos, prehled, GUIDRegistraceAkci);
  };
  tridy.ExtAkce = [](const Tarvos& tarvos, int32_t browseID) {
    return SpustExtAkci(tarvos, browseID, GUIDRegistraceAkci);
  };
}

}  // namespace plg
