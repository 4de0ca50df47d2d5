#include "src/plugin/plgOkna.h"

#include "platform/ui/Form.h"
#include "src/ui/plgAbout.h"

namespace plg {

namespace {

void OPluginu(const Tarvos& tarvos) {
  const plat::TOwned<TfrmAbout> okno = plat::CreateForm<TfrmAbout>(nullptr);
  okno->ShowModalEx(tarvos);
}

}  // namespace

TOknaPluginu VychoziOknaPluginu() {
  TOknaPluginu okna;
  okna.OPluginu = OPluginu;
  return okna;
}

TOknaPluginu& OknaPluginu() {
  static TOknaPluginu okna = VychoziOknaPluginu();
  return okna;
}

}  // namespace plg
