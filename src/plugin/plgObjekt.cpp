/*
 * The COM object the host calls. Run wraps each call in SafeCall and ProvedVolani, which records
 * the caller, registers it for the length of the call and translates exception messages on the way
 * out. ProvedKroky fixes the order of steps: take over the host's window, icon and font, then
 * initialise, then answer the plug-in list's commands. After that it checks the SQL Server and
 * host versions and the database's installed version, and only then installs or dispatches. A
 * newer version in the database blocks even installation, while an older one or unfinished changes
 * block everything except installation.
 */
#include "src/plugin/plgObjekt.h"

#include "platform/com/ComServer.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/win/Application.h"
#include "platform/win/Windows.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/PluginStop.h"
#include "src/plugin/plgInicializace.h"
#include "src/runtime/plgKonfig.h"
#include "src/plugin/plgMain.h"
#include "src/runtime/plgSpravce.h"
#include "src/runtime/plgVerze.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

// Message numbers, looked up with VratHlasku in the current language.
constexpr TplgTxt kHlaskaMinimalniTarvos = 8;
constexpr TplgTxt kHlaskaVerzeVDB = 57;
constexpr TplgTxt kHlaskaVerzePluginu = 58;
constexpr TplgTxt kHlaskaPluginNizsi = 59;
constexpr TplgTxt kHlaskaSpustitInstalaci = 61;
constexpr TplgTxt kHlaskaPluginVyssi = 62;
constexpr TplgTxt kHlaskaInstalaceNedokoncena = 63;
constexpr TplgTxt kHlaskaMinimalniSQLServer = 105;

// Keeps the caller's entry in the registry for exactly the length of the call.
class RegistraceVolani {
public:
  // The destructor removes the entry even when the call throws, because the object lives on
  // ProvedVolani's stack.
  explicit RegistraceVolani(Tarvos tarvos) : tarvos_(std::move(tarvos)) { SpravceTarvosu().PridejTarvos(tarvos_); }
  ~RegistraceVolani() { SpravceTarvosu().OdeberTarvos(tarvos_); }
  RegistraceVolani(const RegistraceVolani&) = delete;
  RegistraceVolani& operator=(const RegistraceVolani&) = delete;

private:
  Tarvos tarvos_;
};

String Hlavicka() {
  const TPluginKonfig& konfig = PluginKonfig();
  // For example, public name "Plan" and system name "PLN" give "Plan (PLN)\r\r", the heading of
  // every version message.
  return Format(u"%s (%s)\r\r", {konfig.PluginVerejneJmeno(), konfig.PluginSystemoveJmeno()});
}

void PrevezmiOknoTarvosu(const Tarvos& tarvos) {
  plat::TApplication& application = plat::Application();
  const plat::HWND okno = tarvos.GetMainWindowHandle();
  // The window and icon handles are set only when they differ from the current ones.
  if (okno != application.Handle()) application.SetHandle(okno);
  const plat::HICON ikona = tarvos.GetIconHandle();
  if (ikona != application.IconHandle()) application.SetIconHandle(ikona);
}

void PrevezmiFontTarvosu(const Tarvos& tarvos) {
  plat::TFont& font = plat::Application().DefaultFont();
  // Only the low byte of the host's charset value is kept.
  font.Charset = static_cast<uint8_t>(tarvos.GetFontCharset() & 0xFF);
  font.Name = tarvos.GetFontName();
  font.Height = tarvos.GetFontHeight();
  plat::Screen().MenuFont() = font;
}

void OverVerziSQLServeru(const Tarvos& tarvos) {
  const int32_t minimum = PluginKonfig().PluginMinimalniPozadovanaVerzeSQLServeru();
  if (tarvos.GetSqlServerVersion() < minimum)
    throw plat::Exception(Hlavicka() + Format(VratHlasku(kHlaskaMinimalniSQLServer), {JmenoSQLServeru(minimum)}));
}

void OverVerziTarvosu(const Tarvos& tarvos) {
  const int64_t verze = tarvos.GetVersion();
  const int64_t minimum = EfektivniMinimumTarvosu(verze);
  if (JeVerzeNizsi(verze, minimum))
    throw plat::Exception(Hlavicka() + Format(VratHlasku(kHlaskaMinimalniTarvos), {FormatujVerzi(4, minimum)}));
}

String PorovnaniVerzi(const String& verzeDB) {
  return Format(u"%s: %s\r%s: %s", {VratHlasku(kHlaskaVerzeVDB), verzeDB, VratHlasku(kHlaskaVerzePluginu), VratVerziPluginu(6)});
}

String VDatabaziJeNovejsi(const String& verzeDB) {
  return Hlavicka() + VratHlasku(kHlaskaPluginNizsi) + u"\r\r" + PorovnaniVerzi(verzeDB);
}

String VDatabaziJeStarsi(const String& verzeDB) {
  return Hlavicka() + VratHlasku(kHlaskaPluginVyssi) + u"\r\001" + VratHlasku(kHlaskaSpustitInstalaci) + u"\001\r\r" + PorovnaniVerzi(verzeDB);
}

String InstalaceNedokoncena() {
  return Hlavicka() + VratHlasku(kHlaskaInstalaceNedokoncena) + u"\r\001" + VratHlasku(kHlaskaSpustitInstalaci) + u"\001";
}

}  // namespace

// The handler is cleared only when this object installed it last; a handler installed by another
// object stays.
TPluginObject::~TPluginObject() {
  plat::TApplication& application = plat::Application();
  if (application.OnExceptionOwner() == this) application.SetOnException(nullptr);
}

HRESULT TPluginObject::Run(ITarvos* tarvos) {
  // The host's interface is wrapped in a Tarvos for the call, and an exception leaves as the
  // returned HRESULT.
  return plat::SafeCall([&] { ProvedVolani(Tarvos(tarvos)); });
}

HRESULT TPluginObject::GetPartnerIdentification(BSTR* text) {
  return plat::SafeCall([&] { *text = plat::WideString(PluginKonfig().PartnerIdentification()).Detach(); });
}

HRESULT TPluginObject::GetInterfaceVersion(float* version) {
  return plat::SafeCall([&] { *version = VerzeRozhrani; });
}

void TPluginObject::ProvedVolani(const Tarvos& tarvos) {
  // FTarvos is kept so that ApplicationException can report through this host after the call's own
  // frame is gone.
  FTarvos = tarvos;
  RegistraceVolani registrace(tarvos);
  try {
    ProvedKroky(tarvos);
  } catch (const plat::EExternal& e) {
    plat::LockWindowUpdate(0);
    throw plat::EExternal(e.Message());
  } catch (plat::Exception& e) {
    plat::LockWindowUpdate(0);
    // Other exceptions keep their type: the message is translated in place and the same object is
    // rethrown.
    e.SetMessage(PrelozTextVyjimky(e.Message()));
    throw;
  }
}

void TPluginObject::ProvedKroky(const Tarvos& tarvos) {
  // The application's exception handler is installed on every call, with this object as its owner.
  plat::Application().SetOnException([this](const plat::Exception& e) { ApplicationException(e); }, this);
  PrevezmiOknoTarvosu(tarvos);
  PrevezmiFontTarvosu(tarvos);
  InicializaceVolani(tarvos);
  PluginKonfig().VlastniInicializacePluginu(tarvos);
  // The plug-in list's commands run before any version check, so uninstalling, translations and
  // "about" work with no installed version.
  if (ObsluzPrikazSeznamuPluginu(tarvos)) return;
  OverVerziSQLServeru(tarvos);
  OverVerziTarvosu(tarvos);
  bool zmenyOK = false;
  // NactiVerziZDB also reports through zmenyOK whether the change scripts completed.
  const String verzeDB = NactiVerziZDB(tarvos, zmenyOK);
  const uint8_t porovnani = PorovnejVerzi(verzeDB);
  if (porovnani == VerzeVDBNovejsi) throw plat::Exception(VDatabaziJeNovejsi(verzeDB));
  // Installation is allowed when the database is older or its changes are unfinished; both are
  // refused just below for any other command.
  if (ObsluzInstalacniPrikaz(tarvos)) return;
  if (porovnani == VerzeVDBStarsi) throw plat::Exception(VDatabaziJeStarsi(verzeDB));
  if (!zmenyOK) throw plat::Exception(InstalaceNedokoncena());
  RozesliPrikaz(tarvos);
}

void TPluginObject::ApplicationException(const plat::Exception& e) {
  plat::LockWindowUpdate(0);
  try {
    // If reporting through the host fails, the application shows the exception itself.
    FTarvos.ShowError(PrelozTextVyjimky(e.Message()));
  } catch (...) {
    plat::Application().ShowException(e);
  }
}

void RegistrujTriduPluginu(plat::ComServer& server) {
  const TPluginKonfig& konfig = PluginKonfig();
  // A stopped plug-in registers no factory, so the host cannot create the object.
  if (JePluginZastaven()) return;
  plat::ComClassInfo info;
  info.classId = konfig.PluginClass_ID();
  info.className = konfig.PluginClassName();
  server.RegisterFactory(std::move(info), [] { return static_cast<IUnknown*>(new TPluginObject()); });
}

}  // namespace plg
