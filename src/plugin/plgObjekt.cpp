#include "src/plugin/plgObjekt.h"

#include "platform/com/ComServer.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/win/Application.h"
#include "platform/win/Windows.h"
#include "src/definitions/DotazyKatalogu.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgLookups.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/PluginStop.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/plugin/plgInicializace.h"
#include "src/runtime/plgKonfig.h"
#include "src/plugin/plgMain.h"
#include "src/runtime/plgSpravce.h"
#include "src/runtime/plgVerze.h"

namespace plg {

using plat::Format;
using plat::String;

namespace {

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
  explicit RegistraceVolani(Tarvos tarvos) : tarvos_(std::move(tarvos)) { SpravceTarvosu().PridejTarvos(tarvos_); }
  ~RegistraceVolani() { SpravceTarvosu().OdeberTarvos(tarvos_); }
  RegistraceVolani(const RegistraceVolani&) = delete;
  RegistraceVolani& operator=(const RegistraceVolani&) = delete;

private:
  Tarvos tarvos_;
};

String Hlavicka() {
  const TPluginKonfig& konfig = PluginKonfig();
  return Format(u"%s (%s)\r\r", {konfig.PluginVerejneJmeno(), konfig.PluginSystemoveJmeno()});
}

void PrevezmiOknoTarvosu(const Tarvos& tarvos) {
  plat::TApplication& application = plat::Application();
  const plat::HWND okno = tarvos.GetMainWindowHandle();
  if (okno != application.Handle()) application.SetHandle(okno);
  const plat::HICON ikona = tarvos.GetIconHandle();
  if (ikona != application.IconHandle()) application.SetIconHandle(ikona);
}

void PrevezmiFontTarvosu(const Tarvos& tarvos) {
  plat::TFont& font = plat::Application().DefaultFont();
  font.Charset = static_cast<uint8_t>(tarvos.GetFontCharset() & 0xFF);
  font.Name = tarvos.GetFontName();
  font.Height = tarvos.GetFontHeight();
  plat::Screen().MenuFont() = font;
}

// The built-in commands of the host's plug-in list that need no installed
// version; true when the call is answered.
bool ObsluzPrikazSeznamuPluginu(const Tarvos& tarvos) {
  if (tarvos.GetBrowseId() != CisloSeznamuPluginu) return false;
  switch (tarvos.GetCommandId()) {
    case ppOdinstalace: PluginKonfig().PluginUninstall(tarvos); return true;
    case ppPrekladyDoDLL: PrekladyDoDLL(tarvos); return true;
    case ppPrekladyNaWeb: PrekladyNaWeb(tarvos); return true;
    case ppOPluginu: ZobrazOPluginu(tarvos); return true;
    default: return false;
  }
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

// The action GUID as registered actions carry it, in braces.
String VSlozenychZavorkach(const String& guid) {
  if (!guid.empty() && guid.front() == u'{') return guid;
  return u"{" + guid + u"}";
}

// A command whose GUID is not one is a corrupted registration; nothing is
// composed from it.
String JmenoProceduryPrikazu(int32_t prikaz, const String& guidAkce) {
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
  if (q.Eof()) return String();
  const plat::Variant hodnota = q.GetValue(sloupec);
  return plat::VarIsNull(hodnota) ? String() : hodnota.AsString();
}

void SpustAkciPrikazu(const Tarvos& tarvos, int32_t prikaz) {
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
    const TvQuery vysledek = tarvos.OpenSql(u"EXEC " + procedura);
    const String guid = PrvniText(vysledek, 0);
    if (guid.empty()) return;
    const String prehled = vysledek.GetValue(1).AsString();
    const uint8_t index = JeViewPluginu(prehled) ? IndexPrehledu(prehled) : 0;
    if (index != 0)
      SpustAkciPrehledu(tarvos, index, VSlozenychZavorkach(guid));
    else
      SpustExtAkci(tarvos, plat::StrToInt(prehled), VSlozenychZavorkach(guid));
    return;
  }
  const uint8_t index = JeUzivatelskyPrehled(tarvos.GetBrowseId()) ? IndexPrehledu(tarvos.GetBrowseSysName()) : 0;
  if (index != 0)
    SpustAkciPrehledu(tarvos, index, guidAkce);
  else
    SpustExtAkci(tarvos, tarvos.GetBrowseId(), guidAkce);
}

void RozesliPrikaz(const Tarvos& tarvos) {
  if (tarvos.GetCommandId() == ppLaditController)
    LaditController(tarvos);
  else if (tarvos.GetCommandId() == ppBezPrikazu)
    PluginKonfig().ExtKomIDJeRovnoNule(tarvos);
  else if (tarvos.GetCommandId() == ppKonfigurace)
    PluginKonfig().PluginConfiguration(tarvos);
  else
    SpustAkciPrikazu(tarvos, tarvos.GetCommandId());
}

}  // namespace

TPluginObject::~TPluginObject() {
  plat::TApplication& application = plat::Application();
  if (application.OnExceptionOwner() == this) application.SetOnException(nullptr);
}

HRESULT TPluginObject::Run(ITarvos* tarvos) {
  return plat::SafeCall([&] { ProvedVolani(Tarvos(tarvos)); });
}

HRESULT TPluginObject::GetPartnerIdentification(BSTR* text) {
  return plat::SafeCall([&] { *text = plat::WideString(PluginKonfig().PartnerIdentification()).Detach(); });
}

HRESULT TPluginObject::GetInterfaceVersion(float* version) {
  return plat::SafeCall([&] { *version = VerzeRozhrani; });
}

void TPluginObject::ProvedVolani(const Tarvos& tarvos) {
  FTarvos = tarvos;
  RegistraceVolani registrace(tarvos);
  try {
    ProvedKroky(tarvos);
  } catch (const plat::EExternal& e) {
    plat::LockWindowUpdate(0);
    throw plat::EExternal(e.Message());
  } catch (plat::Exception& e) {
    plat::LockWindowUpdate(0);
    e.SetMessage(PrelozTextVyjimky(e.Message()));
    throw;
  }
}

void TPluginObject::ProvedKroky(const Tarvos& tarvos) {
  plat::Application().SetOnException([this](const plat::Exception& e) { ApplicationException(e); }, this);
  PrevezmiOknoTarvosu(tarvos);
  PrevezmiFontTarvosu(tarvos);
  InicializaceVolani(tarvos);
  PluginKonfig().VlastniInicializacePluginu(tarvos);
  if (ObsluzPrikazSeznamuPluginu(tarvos)) return;
  OverVerziSQLServeru(tarvos);
  OverVerziTarvosu(tarvos);
  bool zmenyOK = false;
  const String verzeDB = NactiVerziZDB(tarvos, zmenyOK);
  const uint8_t porovnani = PorovnejVerzi(verzeDB);
  if (porovnani == VerzeVDBNovejsi) throw plat::Exception(VDatabaziJeNovejsi(verzeDB));
  if (tarvos.GetBrowseId() == CisloSeznamuPluginu && JeInstalacniPrikaz(tarvos)) {
    SpustInstalaci(tarvos, tarvos.GetCommandId() == ppTichaInstalace);
    return;
  }
  if (porovnani == VerzeVDBStarsi) throw plat::Exception(VDatabaziJeStarsi(verzeDB));
  if (!zmenyOK) throw plat::Exception(InstalaceNedokoncena());
  RozesliPrikaz(tarvos);
}

void TPluginObject::ApplicationException(const plat::Exception& e) {
  plat::LockWindowUpdate(0);
  try {
    FTarvos.ShowError(PrelozTextVyjimky(e.Message()));
  } catch (...) {
    plat::Application().ShowException(e);
  }
}

void RegistrujTriduPluginu(plat::ComServer& server) {
  const TPluginKonfig& konfig = PluginKonfig();
  if (JePluginZastaven()) return;
  plat::ComClassInfo info;
  info.classId = konfig.PluginClass_ID();
  info.className = konfig.PluginClassName();
  server.RegisterFactory(std::move(info), [] { return static_cast<IUnknown*>(new TPluginObject()); });
}

}  // namespace plg
