// The merge of a definition list D with a catalogue list C, both sorted by
// their texts: pairs are compared, definitions the database lacks are added,
// catalogue objects no definition covers are removed. The checks of keys,
// constraints, triggers and program objects all walk their lists this way.
#pragma once

#include <functional>

#include "platform/core/StringList.h"

namespace plg {

struct TSlouceni {
  // Whether D[i] and C[j] are the same object; it may place the scripts that
  // bring the pair into line. It must hold only for texts that are equal
  // ignoring case, and must place nothing when it does not hold.
  std::function<bool(int i, int j)> Shoda;
  std::function<void(int i)> Pridej;
  // Empty: catalogue objects that pair with nothing are left alone.
  std::function<void(int j)> Odeber;
  // Look for a pair of C[j] further in D before looking for a pair of D[i]
  // further in C; false turns the order round.
  bool NejdriveVDefinicich = true;
  // Where neither look-ahead pairs, and for the rest at the end: removals
  // before additions.
  bool OdeberPredPridanim = false;
};

// When either list is empty nothing is compared, and everything in the other
// is still added or removed.
void SlucSeznamy(const plat::TStringList& definice, const plat::TStringList& katalog, const TSlouceni& slouceni);

}  // namespace plg
