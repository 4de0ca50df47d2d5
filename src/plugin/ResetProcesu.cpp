/*
 * Sets the process-wide state back as it was at module load. The platform's globals are reset
 * first, then the declaration source and store, then the plug-in's own state, its window hooks and
 * its action classes. The declaration source is set again before the store is reset, so a source a
 * test installed does not outlive that test.
 */
#include "src/plugin/ResetProcesu.h"

#include "platform/com/ComRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/Font.h"
#include "platform/win/Windows.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgKontrolaDefinic.h"
#include "src/installer/Registrace.h"
#include "src/planning/plgProductionDeclarations.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/PluginStop.h"
#include "src/runtime/THGlob.h"
#include "src/plugin/plgInicializace.h"
#include "src/plugin/plgMain.h"
#include "src/plugin/plgOkna.h"
#include "src/runtime/plgSpravce.h"
#include "src/ui/plgDmGlob.h"
#include "src/ui/frAkceList.h"
#include "src/ui/plgFormHistorie.h"

namespace plg {

void ResetStavuProcesu() {
  plat::ResetWindowSystem();
  plat::ResetCommandLine();
  // Releases any window-update lock a failed test left behind.
  plat::LockWindowUpdate(0);
  plat::ResetComRegistry();
  plat::ResetFormatSettings();
  plat::ResetClock();
  plat::ResetInstalledFonts();
  NastavZdrojDeklaraci(ProductionDeclarations);
  ResetDeclarations();
  ResetKontrolyDefinic();
  ResetSpravceTarvosu();
  ResetPluginStop();
  ResetTichyRezim();
  ResetInicializace();
  ResetJazyku();
  ResetHGlob();
  ResetDataModuleGlobPLG();
  ResetHistorieOken();
  ResetGeometrieAkceList();
  // Restores the script creator for action registration that a test may have replaced.
  NastavTvurceRegistraceAkci(SkriptRegistraceAkci);
  // All window hooks are emptied, so commands that open plug-in windows do nothing until hooks are
  // set again.
  OknaPluginu() = TOknaPluginu();
  InstalujTridyAkciInstalace();
}

}  // namespace plg
