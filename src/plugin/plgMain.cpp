/*
 * Routes a host call by its command ID. The plug-in list (overview 871) answers its own commands
 * and the install commands. RozesliPrikaz answers the configuration hooks and the controller
 * check. Every other ID is a row of TabExtKom whose GUID leads to an action. That action is found
 * through a generated procedure, dbo.epx_<system name>_<GUID digits>, which returns the action's
 * GUID and its overview; without the procedure, the overview the host is showing is used. The
 * windows behind the plug-in list's commands come from OknaPluginu and open only when set.
 */
#include "src/plugin/plgMain.h"

#include "host/Tarvos.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/win/Windows.h"
#include "src/actions/plgSpusteniAkci.h"
#include "src/definitions/DotazyKatalogu.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgLookups.h"
#include "src/plugin/plgOkna.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"
#include "src/runtime/TichyRezim.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

// An unset window hook makes the command do nothing rather than fail.
void OtevriOkno(const std::function<void(const Tarvos&)>& okno, const Tarvos& tarvos) {
  if (okno) okno(tarvos);
}

// The action GUID as registered actions carry it, in braces.
String VSlozenychZavorkach(const String& guid) {
  // For example, "AB-12" becomes "{AB-12}", while "{AB-12}" is returned unchanged; only the first
  // character is tested.
  if (!guid.empty() && guid.front() == u'{') return guid;
  return u"{" + guid + u"}";
}

// A command whose GUID is not one is a corrupted registration; nothing is
// composed from it.
String JmenoProceduryPrikazu(int32_t prikaz, const String& guidAkce) {
  // An EConvertError raised while composing the name is reported as a damaged TabExtKom row that
  // names the command ID.
  try {
    return u"dbo.epx_" + PluginKonfig().PluginSystemoveJmeno() + u"_" + GuidToHexDigits(guidAkce);
  } catch (const plat::EConvertError&) {
    throw plat::Exception(
        Format(u"Registrace příkazu ID %d v TabExtKom je poškozená: %s není GUID.", {prikaz, guidAkce}));
  }
}

// The first column of the first row as text; empty when there is no row or
// the value is NULL, both of which mean that there is no action to run.
String PrvniText(const TvQuery& q, int sloupec) {
  // Eof is tested before reading, so an empty result gives empty text instead of a read past the
  // end.
  if (q.Eof()) return String();
  const plat::Variant hodnota = q.GetValue(sloupec);
  return plat::VarIsNull(hodnota) ? String() : hodnota.AsString();
}

void SpustAkciPrikazu(const Tarvos& tarvos, int32_t prikaz) {
  // The double CAST turns the stored GUID into 36-character text; braces are added below.
  const String guidZTabExtKom = PrvniText(
      tarvos.OpenSql(Format(u"SELECT CAST(CAST(GUID AS UNIQUEIDENTIFIER) AS NVARCHAR(36))\rFROM TabExtKom WHERE ID=%d",
                            {prikaz})),
      0);
  if (guidZTabExtKom.empty()) return;
  const String guidAkce = u"{" + guidZTabExtKom + u"}";
  const String procedura = JmenoProceduryPrikazu(prikaz, guidAkce);
  const TvQuery test =
      tarvos.OpenSql(u"IF OBJECT_ID(" + QuotedStrN(procedura) + u", N'P') IS NULL SELECT 0 ELSE SELECT 1");
  if (test.GetValue(0).AsInteger() == 1) {
    // The procedure's first column is the action GUID and its second an overview. A NULL GUID or
    // no row means there is no action.
    const TvQuery vysledek = tarvos.OpenSql(u"EXEC " + procedura);
    const String guid = PrvniText(vysledek, 0);
    if (guid.empty()) return;
    const String prehled = vysledek.GetValue(1).AsString();
    // A plug-in view is run through its declared overview; any other text is read as the number of
    // a host overview.
    const uint8_t index = JeViewPluginu(prehled) ? IndexPrehledu(prehled) : 0;
    if (index != 0)
      SpustAkciPrehledu(tarvos, index, VSlozenychZavorkach(guid));
    else
      SpustExtAkci(tarvos, plat::StrToInt(prehled), VSlozenychZavorkach(guid));
    return;
  }
  // Without a procedure, the host's current overview decides: a plug-in user overview is found by
  // its system name, and otherwise the host's overview ID is used.
  const uint8_t index = JeUzivatelskyPrehled(tarvos.GetBrowseId()) ? IndexPrehledu(tarvos.GetBrowseSysName()) : 0;
  if (index != 0)
    SpustAkciPrehledu(tarvos, index, guidAkce);
  else
    SpustExtAkci(tarvos, tarvos.GetBrowseId(), guidAkce);
}

}  // namespace

bool JeInstalacniPrikaz(const Tarvos& tarvos) {
  return tarvos.GetCommandId() == ppInstalace || tarvos.GetCommandId() == ppTichaInstalace;
}

bool ObsluzPrikazSeznamuPluginu(const Tarvos& tarvos) {
  // Install commands return false here, so that the caller checks versions before
  // ObsluzInstalacniPrikaz runs the installer.
  if (tarvos.GetBrowseId() != CisloSeznamuPluginu) return false;
  switch (tarvos.GetCommandId()) {
    case ppOdinstalace: PluginKonfig().PluginUninstall(tarvos); return true;
    case ppPrekladyDoDLL: PrekladyDoDLL(tarvos); return true;
    case ppPrekladyNaWeb: PrekladyNaWeb(tarvos); return true;
    case ppOPluginu: ZobrazOPluginu(tarvos); return true;
    default: return false;
  }
}

bool ObsluzInstalacniPrikaz(const Tarvos& tarvos) {
  if (tarvos.GetBrowseId() != CisloSeznamuPluginu || !JeInstalacniPrikaz(tarvos)) return false;
  SpustInstalaci(tarvos, tarvos.GetCommandId() == ppTichaInstalace);
  return true;
}

void RozesliPrikaz(const Tarvos& tarvos) {
  // The controller check, ID 0 and the configuration are answered on any overview; each remaining
  // ID is taken as a TabExtKom row.
  if (tarvos.GetCommandId() == ppLaditController)
    LaditController(tarvos);
  else if (tarvos.GetCommandId() == ppBezPrikazu)
    PluginKonfig().ExtKomIDJeRovnoNule(tarvos);
  else if (tarvos.GetCommandId() == ppKonfigurace)
    PluginKonfig().PluginConfiguration(tarvos);
  else
    SpustAkciPrikazu(tarvos, tarvos.GetCommandId());
}

// The silent flag is set before the window opens, so the installer sees it.
void SpustInstalaci(const Tarvos& tarvos, bool ticha) {
  NastavTichouInstalaci(ticha);
  OtevriOkno(OknaPluginu().Instalace, tarvos);
}

void ZobrazOPluginu(const Tarvos& tarvos) { OtevriOkno(OknaPluginu().OPluginu, tarvos); }

void PrekladyNaWeb(const Tarvos& tarvos) { OtevriOkno(OknaPluginu().PrekladyNaWeb, tarvos); }

void PrekladyDoDLL(const Tarvos& tarvos) { OtevriOkno(OknaPluginu().PrekladyDoDLL, tarvos); }

void LaditController(const Tarvos& tarvos) {
  const String formId = tarvos.GetEditorFormId();
  const auto& controllery = Declarations().GplgEditorControllery;
  // Entry 0 is the empty entry. The first entry whose form ID matches decides; if it has no
  // controller class, the search stops and the error is shown.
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

}  // namespace plg
