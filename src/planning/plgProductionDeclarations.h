// The plug-in's compiled-in declarations.
#pragma once

#include "src/definitions/plgDeclarationStore.h"

namespace plg {

// A fresh copy of the compiled-in declaration set.
DeclarationStore ProductionDeclarations();

}  // namespace plg
