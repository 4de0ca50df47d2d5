/*
 * Reads the host's settings table TabHGlob. DotazNaTabHGlob turns an empty result into one
 * exception for both readers. NactiHGlob fills the process-wide gHGlob once. ResetHGlob swaps in a
 * fresh object, so the next call reads the table again.
 */
#include "src/runtime/THGlob.h"

#include "host/Tarvos.h"
#include "platform/core/Exception.h"
#include "platform/core/Variant.h"

namespace plg {

namespace {

int32_t CeleCislo(const TvQuery& dotaz, const plat::String& sloupec) {
  const plat::Variant hodnota = dotaz.GetValueByName(sloupec);
  // A NULL column reads as 0, not as an error.
  return plat::VarIsNull(hodnota) ? 0 : hodnota.AsInteger();
}

THGlob gHGlob;

}  // namespace

TvQuery DotazNaTabHGlob(const Tarvos& tarvos, const plat::String& sql) {
  TvQuery dotaz = tarvos.OpenSql(sql);
  if (dotaz.Eof()) throw plat::Exception(u"Tabulka TabHGlob je prázdná: chybí řádek s nastavením Tarvosu.");
  return dotaz;
}

int32_t LegislativaTabHGlob(const Tarvos& tarvos) {
  // Column 0 of the first row, the only column selected.
  const plat::Variant hodnota = DotazNaTabHGlob(tarvos, u"SELECT Legislativa FROM TabHGlob").GetValue(0);
  if (plat::VarIsNull(hodnota))
    throw plat::Exception(u"Sloupec TabHGlob.Legislativa je prázdný (NULL): chybí legislativa v nastavení Tarvosu.");
  return hodnota.AsInteger();
}

void THGlob::NactiHGlob(const Tarvos& tarvos) {
  if (FNacteno || !tarvos) return;
  const TvQuery dotaz = DotazNaTabHGlob(tarvos, u"SELECT * FROM TabHGlob");
  DelkaPoziceKV = CeleCislo(dotaz, u"DelkaPoziceKV");
  ZarovnaniPoziceKV = CeleCislo(dotaz, u"ZarovnaniPoziceKV");
  DelkaRegCislaZbozi = CeleCislo(dotaz, u"DelkaRegCislaZbozi");
  ZarovnaniRegCislaZbozi = CeleCislo(dotaz, u"ZarovnaniRegCislaZbozi");
  if (dotaz.HasField(u"ZarovnaniOperaceTechPos")) {
    ZarovnaniOperaceTechPos = CeleCislo(dotaz, u"ZarovnaniOperaceTechPos");
  }
  // Set only after every read has succeeded, so a query that throws leaves the settings unread and
  // the next call tries again.
  FNacteno = true;
}

THGlob& HGlob() { return gHGlob; }

void ResetHGlob() { gHGlob = THGlob(); }

}  // namespace plg
