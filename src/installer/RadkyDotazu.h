// Reading a host query row by row: values as text (NULL as ''), flags as
// "equals 1", the message queue pumped before each row so that the
// installer window stays responsive on a large catalogue.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "host/Tarvos.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"

namespace plg {

plat::String TextHodnoty(const TvQuery& q, int sloupec);
bool JeJedna(const TvQuery& q, int sloupec);
int32_t CisloHodnoty(const TvQuery& q, int sloupec);
// A number that goes back into SQL: raises an exception unless the value
// reads as an integer.
plat::String CeleCisloZDatabaze(const TvQuery& q, int sloupec);

void ProRadky(const Tarvos& tarvos, const plat::String& sql, const std::function<void(const TvQuery&)>& radek);

// The lines joined by CR.
plat::String Radky(std::initializer_list<plat::StringView> radky);

// A stored definition from its first "CREATE " (all of it when there is
// none), as lines.
std::unique_ptr<plat::TStringList> RadkyOdCreate(const plat::String& definice);

}  // namespace plg
