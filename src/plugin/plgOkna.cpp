#include "src/plugin/plgOkna.h"

#include "platform/ui/Form.h"
#include "src/installer/plgInstalace.h"
#include "src/ui/plgAbout.h"
#include "src/ui/plgPreklady.h"

namespace plg {

namespace {

void OPluginu(const Tarvos& tarvos) {
  const plat::TOwned<TfrmAbout> okno = plat::CreateForm<TfrmAbout>(nullptr);
  okno->ShowModalEx(tarvos);
}

// The About dialog shows the installer's logo; the installer window is made
// only to copy it, and freed also when the copy fails.
plat::TPicture LogoInstalatoru() {
  const plat::TOwned<TfrmInstalace> okno(new TfrmInstalace(nullptr));
  return okno->Logo();
}

}  // namespace

TOknaPluginu VychoziOknaPluginu() {
  TOknaPluginu okna;
  okna.Instalace = ZobrazInstalaci;
  okna.OPluginu = OPluginu;
  okna.PrekladyNaWeb = [](const Tarvos& tarvos) { OtevriPreklady(tarvos, sphNaWeb); };
  okna.PrekladyDoDLL = [](const Tarvos& tarvos) { OtevriPreklady(tarvos, sphDoDLL); };
  return okna;
}

TOknaPluginu& OknaPluginu() {
  static TOknaPluginu okna;
  return okna;
}

void InstalujOknaPluginu() {
  OknaPluginu() = VychoziOknaPluginu();
  LogoInstalace() = LogoInstalatoru;
}

}  // namespace plg
