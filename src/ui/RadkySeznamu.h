// The rows of the result list: their cells, and the state of the entry that
// each row belongs to, which the row carries in its data slot, so that the
// further rows of an entry (which show no picture) keep their entry's state.
#pragma once

#include <cstdint>

#include "platform/core/String.h"

namespace plat {
class TListItem;
}

namespace plg {

// Column 0 is the row's caption, the others its sub items; empty beyond them.
plat::String Bunka(const plat::TListItem& radek, int sloupec);
void NastavStavZaznamu(plat::TListItem& radek, int32_t stav);
int32_t StavZaznamu(const plat::TListItem& radek);

}  // namespace plg
