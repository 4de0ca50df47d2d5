// The definition lists of the constraint and index checks: the constraints of
// the tables that take part in the database under test, sorted as the
// catalogue lists are.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/StringList.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

class Tx;

// Every table definition that takes part in the checks of the engine's
// database under test, in the order of the declarations.
void ProPlatneTabulky(const Tx& tx, const std::function<void(const TplgTabulkaDef&)>& tabulka);

// One constraint of the declarations with the table that declares it.
class TDefiniceOmezeni : public plat::TObject {
 public:
  TDefiniceOmezeni(const TplgTabulkaDef& ATabulka, const TplgConstraintTabulky& AOmezeni)
      : Tabulka(ATabulka), Omezeni(AOmezeni) {}
  const TplgTabulkaDef& Tabulka;
  const TplgConstraintTabulky& Omezeni;
};

// The constraints of the given types by name, sorted ignoring case.
std::unique_ptr<plat::TStringList> DefiniceOmezeni(const Tx& tx, std::initializer_list<TplgConstraint> druhy);

}  // namespace plg
