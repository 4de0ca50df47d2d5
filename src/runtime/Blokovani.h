// Warnings about blocked or closed records of the host's code tables that a
// user is about to choose.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// Gives the focus back to the control the user typed into, when it can take
// it; called only when the choice is not to be kept. Empty: no control.
using TVraceniFokusu = std::function<void()>;

enum TVysledekBlokovani : uint8_t {
  vbVolne = 0,      // nothing to report, or only a note shown
  vbBlokovane = 1,  // blocked records, shown or accepted by the user when `sMoznostiVybrat`
  vbUzavrene = 2,   // closed records, or blocked records the user refused
};

// Tables the check does not know return 0 without a query. The rest query
// their records by the condition (on the alias X; the period is for the
// tables kept per accounting period) and tell the user about them.
// `podminka` is SQL the caller composed.
TVysledekBlokovani OverBlokovani(const Tarvos& tarvos, plat::StringView tabulka, plat::StringView podminka,
                                 bool sMoznostiVybrat, const TVraceniFokusu& fokus, int32_t obdobi);
TVysledekBlokovani OverBlokovaniID(const Tarvos& tarvos, plat::StringView tabulka, int32_t id, bool sMoznostiVybrat,
                                   const TVraceniFokusu& fokus, int32_t obdobi);

}  // namespace plg
