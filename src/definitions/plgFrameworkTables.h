// The framework's own constant tables: SQL type names, the texts of subtypes,
// nullability and constraint prefixes, and the column templates.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/String.h"
#include "src/definitions/plgEnums.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// One row of the SQL type table.
struct TplgDefTypu {
  TplgTypAtributu SelfIdent = taBlbe;
  plat::String T{};  // SQL type name
  TplgPodtypAtributu X = ptaZadny;
  uint8_t P = 0;  // precision
  uint8_t S = 0;  // scale
};

extern const std::array<TplgDefTypu, PocetTypuAtributu> GplgDefTypu;
extern const std::array<plat::String, PocetPodtypuAtributu> GplgTextPodtypu;
extern const std::array<plat::String, PocetNULL> GplgTextNULL;
extern const std::array<plat::String, PocetConstraintu> GplgPrefixConstraintu;
extern const std::array<TplgUzivatelskeAtributyDef, PocetUzivatelskychTypu> GplgUzivatelskeAtributy;

}  // namespace plg
