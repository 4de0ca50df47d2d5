/*
 * Plain process-wide values. The Uloz functions overwrite them and the getters return them
 * unchanged. ResetStavuVolani restores the starting values: -1 for the languages and the
 * legislation, 0 for the icon set.
 */
#include "src/runtime/StavVolani.h"

namespace plg {

namespace {

int32_t gJazyk = -1;
int32_t gJazyk2 = -1;
int32_t gLegislativa = -1;
int32_t gZvolenaSadaIkon = 0;

}  // namespace

int32_t UlozenyJazyk() { return gJazyk; }
int32_t UlozenyJazyk2() { return gJazyk2; }
int32_t ZvolenaSadaIkon() { return gZvolenaSadaIkon; }
int32_t AktualniLegislativa() { return gLegislativa; }

void UlozJazyky(int32_t jazyk, int32_t jazyk2) {
  gJazyk = jazyk;
  gJazyk2 = jazyk2;
}

void UlozSaduIkon(int32_t sada) { gZvolenaSadaIkon = sada; }

void UlozLegislativu(int32_t legislativa) { gLegislativa = legislativa; }

void ResetStavuVolani() {
  UlozJazyky(-1, -1);
  UlozSaduIkon(0);
  UlozLegislativu(-1);
}

}  // namespace plg
