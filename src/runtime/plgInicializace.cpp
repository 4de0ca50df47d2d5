#include "src/runtime/plgInicializace.h"

#include "host/Tarvos.h"

namespace plg {

namespace {

int32_t gJazyk = -1;
int32_t gJazyk2 = -1;
int32_t gLegislativa = -1;

void SledujJazyky(const Tarvos& tarvos) {
  const TvQuery q = tarvos.OpenSql(u"SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()");
  int32_t jazyk = 1;
  int32_t jazyk2 = -1;
  if (q.RecordCount() >= 1) {
    jazyk = q.GetValue(0).AsInteger();
    jazyk2 = q.GetValue(1).AsInteger();
  }
  if (jazyk == gJazyk && jazyk2 == gJazyk2) return;
  gJazyk = jazyk;
  gJazyk2 = jazyk2;
}

void NactiLegislativu(const Tarvos& tarvos) {
  if (gLegislativa != -1) return;
  gLegislativa = tarvos.OpenSql(u"SELECT Legislativa FROM TabHGlob").GetValue(0).AsInteger();
}

}  // namespace

void InicializaceVolani(const Tarvos& tarvos) {
  SledujJazyky(tarvos);
  NactiLegislativu(tarvos);
}

int32_t UlozenyJazyk() { return gJazyk; }
int32_t UlozenyJazyk2() { return gJazyk2; }
int32_t AktualniLegislativa() { return gLegislativa; }

void ResetInicializace() {
  gJazyk = -1;
  gJazyk2 = -1;
  gLegislativa = -1;
}

}  // namespace plg
