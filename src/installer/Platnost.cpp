/*
 * Keeps the installer's legislation in one file-level value that starts at -1 and tests
 * declarations against it. A legislation set applies when it is empty or holds that value. A table
 * definition must also exist, have no '#' at the start of its system name, not be marked out of
 * installation, and apply to that legislation.
 */
#include "src/installer/Platnost.h"

#include "platform/core/SysUtils.h"

namespace plg {

namespace {

constexpr int32_t NeprectenaLegislativa = -1;
int32_t gLegislativa = NeprectenaLegislativa;

bool JeBit(uint8_t vlastnosti, uint8_t bit) { return (vlastnosti & bit) != 0; }

}  // namespace

void NastavLegislativuInstalatoru(int32_t legislativa) { gLegislativa = legislativa; }

int32_t LegislativaInstalatoru() { return gLegislativa; }

bool PlatiProInstalator(const TplgMnozinaLegislativa& legislativa) {
  if (legislativa.none()) return true;
  // Until NastavLegislativuInstalatoru stores a value, it is -1, so a non-empty set never applies;
  // the size check keeps test() within the set.
  if (gLegislativa < 0 || static_cast<size_t>(gLegislativa) >= legislativa.size()) return false;
  return legislativa.test(static_cast<size_t>(gLegislativa));
}

bool PlatiTabulka(const TplgTabulkaDef* tabulka, plat::StringView vychoziDB, plat::StringView testovanaDB,
                  bool priznak) {
  if (tabulka == nullptr || tabulka->JmenoSys.starts_with(u'#')) return false;
  if (JeBit(tabulka->DalsiVlastnosti, dvtMimoInstalaci) || !PlatiProInstalator(tabulka->Legislativa)) return false;
  // Only with `priznak` set does dvtMimoTestuTabulek exclude a table; otherwise that flag is
  // ignored.
  if (priznak && JeBit(tabulka->DalsiVlastnosti, dvtMimoTestuTabulek)) return false;
  if (vychoziDB.empty() || testovanaDB.empty()) return true;
  // With Databaze empty and vychoziDB "A", "A" is compared with testovanaDB through SameText.
  const plat::StringView cil = tabulka->Databaze.empty() ? vychoziDB : plat::StringView(tabulka->Databaze);
  return plat::SameText(cil, testovanaDB);
}

}  // namespace plg
