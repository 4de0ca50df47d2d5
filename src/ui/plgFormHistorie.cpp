/*
 * Keeps one geometry record per window class name in a function-local static map. Its comparator
 * ignores case and also accepts a StringView, so a lookup needs no String to be built.
 */
#include "src/ui/plgFormHistorie.h"

#include <map>

#include "platform/core/SysUtils.h"

namespace plg {

namespace {

struct BezOhleduNaVelikost {
  using is_transparent = void;
  // is_transparent lets find take a StringView directly.
  bool operator()(plat::StringView a, plat::StringView b) const { return plat::CompareText(a, b) < 0; }
};

using THistorie = std::map<plat::String, TPrvekHistorie, BezOhleduNaVelikost>;

THistorie& Historie() {
  static THistorie historie;
  return historie;
}

}  // namespace

const TPrvekHistorie* NajdiHistoriiOkna(plat::StringView trida) {
  const auto nalezeno = Historie().find(trida);
  return nalezeno == Historie().end() ? nullptr : &nalezeno->second;
}

void UlozHistoriiOkna(plat::StringView trida, const TPrvekHistorie& prvek) {
  // A second save under "frmA" or "FRMA" overwrites the same entry, and the key keeps the spelling
  // it was first stored with.
  Historie().insert_or_assign(plat::String(trida), prvek);
}

void ResetHistorieOken() { Historie().clear(); }

}  // namespace plg
