// Small questions to the host's database about its catalogue: the number the
// host gave an overview of the plug-in, the database's name, and whether a
// table has a column; and how the host names and numbers the plug-in's overviews.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plg {

class Tarvos;

// The name of one of the plug-in's views ("hvw_" prefix, in any case).
bool JeViewPluginu(const plat::String& text);
// The host numbers user-defined overviews, the plug-in's among them, from 100000 up.
bool JeUzivatelskyPrehled(int32_t cislo);

// The host's number of one of the plug-in's overviews (user-defined overviews
// are numbered from 100000 up); 0 for an overview that has no view of the
// plug-in. Raises an error that asks for an installation when the host does
// not know the view.
int32_t CisloPrehledu(const Tarvos& tarvos, uint8_t prehled);
plat::String VratJmenoDB(const Tarvos& tarvos);
bool ExistujeSloupec(const Tarvos& tarvos, const plat::String& tabulka, const plat::String& sloupec);

}  // namespace plg
