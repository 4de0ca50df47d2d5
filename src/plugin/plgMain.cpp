#include "src/plugin/plgMain.h"

#include "host/Tarvos.h"
#include "platform/core/SysUtils.h"
#include "platform/win/Windows.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgLookups.h"
#include "src/plugin/plgOkna.h"

namespace plg {

using plat::String;

namespace {

bool gTichaInstalace = false;

// Frees the actions object when the action ends, also on failure.
String SpustAkci(std::unique_ptr<TplgAkcePrehleduBase> akce, const String& guidAkce) {
  return akce ? akce->SpustAkci(guidAkce) : String();
}

void OtevriOkno(const std::function<void(const Tarvos&)>& okno, const Tarvos& tarvos) {
  if (okno) okno(tarvos);
}

}  // namespace

bool JeInstalacniPrikaz(const Tarvos& tarvos) {
  return tarvos.GetCommandId() == ppInstalace || tarvos.GetCommandId() == ppTichaInstalace;
}

String SpustAkciPrehledu(const Tarvos& tarvos, uint8_t prehled, const String& guidAkce) {
  const TplgVychoziNastaveniBrowse& definice = Declarations().GplgBrowse.at(prehled);
  if (definice.DMAkceClass == nullptr || !definice.DMAkceClass->Create) return String();
  return SpustAkci(definice.DMAkceClass->Create(tarvos, prehled, definice.EditorClass), guidAkce);
}

String SpustExtAkci(const Tarvos& tarvos, int32_t browseID, const String& guidAkce) {
  for (int i = 1; const TplgExtAkceDef* definice = VratExtAkci(i); ++i) {
    if (definice->BrowseID != browseID) continue;
    if (definice->DMAkceClass == nullptr || !definice->DMAkceClass->CreateTab) return String();
    return SpustAkci(definice->DMAkceClass->CreateTab(tarvos, *definice), guidAkce);
  }
  return String();
}

void SpustInstalaci(const Tarvos& tarvos, bool ticha) {
  gTichaInstalace = ticha;
  OtevriOkno(OknaPluginu().Instalace, tarvos);
}

void ZobrazOPluginu(const Tarvos& tarvos) { OtevriOkno(OknaPluginu().OPluginu, tarvos); }

void PrekladyNaWeb(const Tarvos& tarvos) { OtevriOkno(OknaPluginu().PrekladyNaWeb, tarvos); }

void PrekladyDoDLL(const Tarvos& tarvos) { OtevriOkno(OknaPluginu().PrekladyDoDLL, tarvos); }

void LaditController(const Tarvos& tarvos) {
  const String formId = tarvos.GetEditorFormId();
  const auto& controllery = Declarations().GplgEditorControllery;
  for (size_t i = 1; i < controllery.size(); ++i) {
    if (controllery[i].FormIdent != formId) continue;
    if (const TplgEditorControllerBaseClass* trida = controllery[i].ControllerClass) {
      const auto controller = trida->Create(tarvos);
      tarvos.SetEditorController(controller.Get());
      return;
    }
    break;
  }
  tarvos.ShowError(u"{Ladit} - Controller nenalezen!");
}

bool JeTichyParametr() {
  for (int i = 1; i <= plat::ParamCount(); ++i) {
    const String parametr = plat::UpperCase(plat::ParamStr(i));
    if (parametr.size() >= 3 && (parametr[0] == u'-' || parametr[0] == u'/') && parametr.compare(1, 2, u"XX") == 0)
      return true;
  }
  return false;
}

bool JeTichyRezim() { return gTichaInstalace || JeTichyParametr(); }

void ResetTichyRezim() { gTichaInstalace = false; }

}  // namespace plg
