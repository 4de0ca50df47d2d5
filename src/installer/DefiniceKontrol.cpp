/*
 * Collects the constraints of the requested types from every declared table, from the first table
 * index on, that the transaction accepts for the database under test. The list is keyed by
 * constraint name, with a TDefiniceOmezeni beside each name.
 */
#include "src/installer/DefiniceKontrol.h"

#include <algorithm>

#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/installer/Tx.h"

namespace plg {

void ProPlatneTabulky(const Tx& tx, const std::function<void(const TplgTabulkaDef&)>& tabulka) {
  const auto& tabulky = Declarations().GplgTabulky;
  uint8_t prvni = 0;
  // Without a first index no table is visited and the list stays empty.
  if (!PrvniIndexTabulky(prvni)) return;
  for (size_t i = prvni; i < tabulky.size(); ++i) {
    if (tx.PlatiTabulkaTestu(tabulky[i].get())) tabulka(*tabulky[i]);
  }
}

std::unique_ptr<plat::TStringList> DefiniceOmezeni(const Tx& tx, std::initializer_list<TplgConstraint> druhy) {
  auto seznam = std::make_unique<plat::TStringList>(true);
  ProPlatneTabulky(tx, [&](const TplgTabulkaDef& tabulka) {
    for (const TplgConstraintTabulky& omezeni : tabulka.Constraints) {
      if (std::find(druhy.begin(), druhy.end(), omezeni.Typ) != druhy.end())
        seznam->AddObject(omezeni.JmenoSys, new TDefiniceOmezeni(tabulka, omezeni));
    }
  });
  seznam->Sort();
  return seznam;
}

}  // namespace plg
