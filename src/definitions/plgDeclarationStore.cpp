#include "src/definitions/plgDeclarationStore.h"

#include <utility>

#include "src/planning/plgProductionDeclarations.h"

namespace plg {

DeclarationStore& Declarations() {
  static DeclarationStore store = ProductionDeclarations();
  return store;
}

void InstallDeclarations(DeclarationStore store) { Declarations() = std::move(store); }

void ResetDeclarations() { InstallDeclarations(ProductionDeclarations()); }

}  // namespace plg
