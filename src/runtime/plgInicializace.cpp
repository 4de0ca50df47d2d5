/*
 * Prepares the plug-in for each host call and keeps what it reads in file-scope state that later
 * calls and the getters share. InicializaceVolani checks the definitions on every call and
 * completes the tables on the first call only. It then compares the user's languages with those it
 * stored and translates the declarations again only when they differ. The icon set is read only
 * when the global data module is created, and the legislation is read only while its stored value
 * is -1. ResetInicializace returns every value to its starting state, so the next call behaves
 * like the first.
 */
#include "src/runtime/plgInicializace.h"

#include "host/Tarvos.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgKontrolaDefinic.h"
#include "src/runtime/DokonceniDeklaraci.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/Identifikator.h"
#include "src/runtime/PrekladDeklaraci.h"
#include "src/runtime/plgKonfigBase.h"
#include "src/ui/plgDmGlob.h"

namespace plg {

namespace {

bool gPrvniVolaniHotovo = false;
int32_t gJazyk = -1;
int32_t gJazyk2 = -1;
int32_t gLegislativa = -1;
int32_t gZvolenaSadaIkon = 0;

// Hosts from this version on let every user choose an icon set.
constexpr int64_t VerzeSadIkon = SlozVerzi(0x300, 0x20200152);

// A NULL column means the user never chose a language, so the caller's default is used.
int32_t JazykNeboVychozi(const plat::Variant& hodnota, int32_t vychozi) {
  return plat::VarIsNull(hodnota) ? vychozi : hodnota.AsInteger();
}

void SledujJazyky(const Tarvos& tarvos) {
  const TvQuery q = tarvos.OpenSql(u"SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()");
  // Without a row, or with NULL in a column, the user has the default languages.
  const bool radek = q.RecordCount() >= 1;
  const int32_t jazyk = radek ? JazykNeboVychozi(q.GetValue(0), 1) : 1;
  const int32_t jazyk2 = radek ? JazykNeboVychozi(q.GetValue(1), -1) : -1;
  // Nothing changed since the last call, so the work of NastavJazyky and PrelozDeklarace is
  // skipped. On the first call the stored -1 never equals jazyk (1 or a real value), so the
  // declarations are always translated once.
  if (jazyk == gJazyk && jazyk2 == gJazyk2) return;
  gJazyk = jazyk;
  gJazyk2 = jazyk2;
  NastavJazyky(tarvos, jazyk, jazyk2);
  PrelozDeklarace(tarvos);
}

// The name as a T-SQL identifier: a name that is not a valid identifier is
// enclosed in brackets, with any closing bracket doubled.
plat::String JmenoDatabazeDoSql(const plat::String& jmeno) {
  if (JePlatnyIdentifikator(jmeno)) return jmeno;
  // Example: a database named A]B becomes [A]]B].
  return u"[" + plat::StringReplace(jmeno, u"]", u"]]", plat::rfReplaceAll) + u"]";
}

int32_t NactenaSadaIkon(const Tarvos& tarvos) {
  // The cast makes the comparison unsigned, the same way JeVerzeNizsi compares versions. Older
  // hosts get set 0.
  if (static_cast<uint64_t>(tarvos.GetVersion()) < static_cast<uint64_t>(VerzeSadIkon)) return 0;
  const plat::String databaze = tarvos.GetConfigDatabaseName();
  if (databaze.empty()) return 0;
  // Any platform exception while reading the configuration database, such as a missing table or no
  // access, leaves the user on set 0 rather than failing the call.
  try {
    return tarvos
        .OpenSql(u"SELECT SadaIkonek FROM " + JmenoDatabazeDoSql(databaze) + u"..TabUserCfg WHERE LoginName = " +
                 u"SUSER_SNAME()")
        .GetValue(0)
        .AsInteger();
  } catch (const plat::Exception&) {
    return 0;
  }
}

void NactiSaduIkon(const Tarvos& tarvos) {
  // The data module is built only once, with the set read at that moment. A later change of the
  // user's set is not picked up while the module exists.
  if (DataModuleGlobPLG() != nullptr) return;
  gZvolenaSadaIkon = NactenaSadaIkon(tarvos);
  VytvorDataModuleGlobPLG(gZvolenaSadaIkon);
}

void NactiLegislativu(const Tarvos& tarvos) {
  // -1 marks the value as not yet read, so TabHGlob is queried once per process or once after each
  // reset.
  if (gLegislativa != -1) return;
  gLegislativa = tarvos.OpenSql(u"SELECT Legislativa FROM TabHGlob").GetValue(0).AsInteger();
}

}  // namespace

void InicializaceVolani(const Tarvos& tarvos) {
  KontrolaDefinic();
  // The flag is set before DokonciTabulky runs, so a call nested inside it does not complete the
  // tables a second time.
  if (!gPrvniVolaniHotovo) {
    gPrvniVolaniHotovo = true;
    DokonciTabulky();
  }
  SledujJazyky(tarvos);
  NactiSaduIkon(tarvos);
  NactiLegislativu(tarvos);
}

int32_t UlozenyJazyk() { return gJazyk; }
int32_t UlozenyJazyk2() { return gJazyk2; }
int32_t AktualniLegislativa() { return gLegislativa; }
int32_t ZvolenaSadaIkon() { return gZvolenaSadaIkon; }

void ResetInicializace() {
  gPrvniVolaniHotovo = false;
  gJazyk = -1;
  gJazyk2 = -1;
  gLegislativa = -1;
  gZvolenaSadaIkon = 0;
}

}  // namespace plg
