#include "src/runtime/THGlob.h"

#include "host/Tarvos.h"
#include "platform/core/Variant.h"

namespace plg {

namespace {

int32_t CeleCislo(const TvQuery& dotaz, const plat::String& sloupec) {
  const plat::Variant hodnota = dotaz.GetValueByName(sloupec);
  return plat::VarIsNull(hodnota) ? 0 : hodnota.AsInteger();
}

THGlob gHGlob;

}  // namespace

void THGlob::NactiHGlob(const Tarvos& tarvos) {
  if (FNacteno || !tarvos) return;
  const TvQuery dotaz = tarvos.OpenSql(u"SELECT * FROM TabHGlob");
  DelkaPoziceKV = CeleCislo(dotaz, u"DelkaPoziceKV");
  ZarovnaniPoziceKV = CeleCislo(dotaz, u"ZarovnaniPoziceKV");
  DelkaRegCislaZbozi = CeleCislo(dotaz, u"DelkaRegCislaZbozi");
  ZarovnaniRegCislaZbozi = CeleCislo(dotaz, u"ZarovnaniRegCislaZbozi");
  if (dotaz.HasField(u"ZarovnaniOperaceTechPos")) {
    ZarovnaniOperaceTechPos = CeleCislo(dotaz, u"ZarovnaniOperaceTechPos");
  }
  FNacteno = true;
}

THGlob& HGlob() { return gHGlob; }

void ResetHGlob() { gHGlob = THGlob(); }

}  // namespace plg
