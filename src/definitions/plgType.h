// The declaration model as one include: enumerations, record types, class
// references and the framework's constant tables.
#pragma once

#include "src/definitions/plgBrowseDefs.h"
#include "src/definitions/plgClassRefs.h"
#include "src/definitions/plgDbObjectDefs.h"
#include "src/definitions/plgEnums.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgTableDefs.h"
