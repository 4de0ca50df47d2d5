// The "catalogue" section of a tarvos-sim scenario: the databases' tables
// and program objects as the installer's catalogue queries find them, and
// what a script that runs changes in them.
//
//   "catalogue": {
//     "databases": {"Tarvos": {"tables": [TABLE...], "modules": [MODULE...]}},
//     "changes": [{"pattern": "^CREATE TABLE dbo\\.GTabX\\(", "tables": [TABLE...], "modules": [MODULE...]}]
//   }
//   TABLE:  {"name", "columns": [{"name", "type", "prec", "xprec", "scale", "identity", "nullable", "computed"}],
//            "constraints": [{"name", "kind": "PK|UQ|D|C", "text", "disabled"}],
//            "foreignKeys": [{"name", "table", "columns": [...], "disabled"}],
//            "indexes": [{"name", "columns": [...], "included": [...], "filter", "clustered", "unique"}],
//            "triggers": [{"name", "definition", "disabled"}]}
//   MODULE: {"name", "type": "P|FN|IF|TF", "definition"}
//
// A change's pattern (ECMAScript) is searched in each statement; a statement
// that matches succeeds and puts the change's tables and modules into the
// current database: a module replaces the one of the same name; a table not
// yet there is added, and one that is keeps what the change does not name,
// each of its columns, constraints, foreign keys, indexes and triggers
// replaced by the change's of the same name or added.
#pragma once

#include <nlohmann/json.hpp>

#include "hostsim/SimKatalog.h"

namespace sim {

// Raises a "Scenario: " fault for a malformed section.
void AddCatalogue(const nlohmann::json& catalogue, SimKatalog& katalog);

}  // namespace sim
