#include "src/plugin/plgInicializace.h"

#include "host/Tarvos.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgKontrolaDefinic.h"
#include "src/plugin/DokonceniDeklaraci.h"
#include "src/runtime/Hlasky.h"
#include "src/plugin/PrekladDeklaraci.h"
#include "src/runtime/Identifikator.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/THGlob.h"
#include "src/runtime/plgKonfigBase.h"
#include "src/ui/plgDmGlob.h"

namespace plg {

namespace {

bool gPrvniVolaniHotovo = false;

// Hosts from this version on let every user choose an icon set.
constexpr int64_t VerzeSadIkon = SlozVerzi(0x300, 0x20200152);

int32_t JazykNeboVychozi(const plat::Variant& hodnota, int32_t vychozi) {
  return plat::VarIsNull(hodnota) ? vychozi : hodnota.AsInteger();
}

void SledujJazyky(const Tarvos& tarvos) {
  const TvQuery q = tarvos.OpenSql(u"SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()");
  // Without a row, or with NULL in a column, the user has the default languages.
  const bool radek = q.RecordCount() >= 1;
  const int32_t jazyk = radek ? JazykNeboVychozi(q.GetValue(0), 1) : 1;
  const int32_t jazyk2 = radek ? JazykNeboVychozi(q.GetValue(1), -1) : -1;
  if (jazyk == UlozenyJazyk() && jazyk2 == UlozenyJazyk2()) return;
  UlozJazyky(jazyk, jazyk2);
  NastavJazyky(tarvos, jazyk, jazyk2);
  PrelozDeklarace(tarvos);
}

int32_t NactenaSadaIkon(const Tarvos& tarvos) {
  if (JeVerzeNizsi(tarvos.GetVersion(), VerzeSadIkon)) return 0;
  const plat::String databaze = tarvos.GetConfigDatabaseName();
  if (databaze.empty()) return 0;
  try {
    return tarvos
        .OpenSql(u"SELECT SadaIkonek FROM " + SqlIdentifikator(databaze) + u"..TabUserCfg WHERE LoginName = " +
                 u"SUSER_SNAME()")
        .GetValue(0)
        .AsInteger();
  } catch (const plat::Exception&) {
    // The icon set is a preference: a configuration database the user cannot read leaves the default set.
    return 0;
  }
}

void NactiSaduIkon(const Tarvos& tarvos) {
  if (DataModuleGlobPLG() != nullptr) return;
  UlozSaduIkon(NactenaSadaIkon(tarvos));
  VytvorDataModuleGlobPLG(ZvolenaSadaIkon());
}

void NactiLegislativu(const Tarvos& tarvos) {
  if (AktualniLegislativa() != -1) return;
  UlozLegislativu(LegislativaTabHGlob(tarvos));
}

}  // namespace

void InicializaceVolani(const Tarvos& tarvos) {
  KontrolaDefinic();
  if (!gPrvniVolaniHotovo) {
    gPrvniVolaniHotovo = true;
    DokonciTabulky();
    // Before the user's language is chosen: a language module's texts are
    // outside data and are not held to the limits, the compiled-in ones are.
    KontrolujVestavenePopisky();
  }
  SledujJazyky(tarvos);
  NactiSaduIkon(tarvos);
  NactiLegislativu(tarvos);
}

void ResetInicializace() {
  gPrvniVolaniHotovo = false;
  ResetStavuVolani();
}

}  // namespace plg
