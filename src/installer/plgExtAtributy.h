// Registration of the columns that the plug-in adds to host tables: each
// external attribute becomes a row of the host's TabUzivAtr and, when it is
// stored, a column that the host's own procedure creates. The step only
// composes the scripts; the review runs them.
#pragma once

#include <vector>

#include "platform/core/String.h"
#include "src/definitions/plgDbObjectDefs.h"
#include "src/installer/Registrace.h"

namespace plg {

class Tarvos;

// The columns of TabUzivAtr that older hosts lack; the scripts name only those
// the host has.
struct TVolitelneSloupceUzivAtr {
  bool HromadneZmenyAtr = false;
  bool GenerujVazbu = false;
  bool JeKonverzeSQLSkript = false;
};
TVolitelneSloupceUzivAtr ZjistiVolitelneSloupce(const Tarvos& tarvos);

// The registration script of one attribute, in one transaction. It settles two
// fields of the definition first, and they stay settled: a user-defined
// editor never edits directly, and the editor order starts at 1.
plat::String SkriptExtAtributu(TplgExterniAtribut& atribut, const TVolitelneSloupceUzivAtr& sloupce);

// The installer's step for external attributes: the scripts of every valid
// definition go to the review; an attribute edited in an overview named by its
// view is appended to FDPSN_ExtAttrs for the step that registers overviews.
// False when the user cancels the review.
bool KrokExterniAtributy(const Tarvos& tarvos, std::vector<TplgDPSNExtAttr>& FDPSN_ExtAttrs,
                         const TZobrazeniRegistraci& zobraz);

}  // namespace plg
