/*
 * Reads a list row's cell by column number, and stores an entry's state number in the row's data
 * slot as a pointer-sized integer that reads back the same way.
 */
#include "src/ui/RadkySeznamu.h"

#include <cstdint>

#include "platform/ui/ListView.h"

namespace plg {

plat::String Bunka(const plat::TListItem& radek, int sloupec) {
  if (sloupec == 0) return radek.Caption();
  const plat::TStringList& dalsi = radek.SubItems();
  // A negative column, or one past the sub items, gives an empty string.
  return sloupec > 0 && sloupec <= dalsi.Count() ? dalsi[sloupec - 1] : plat::String();
}

void NastavStavZaznamu(plat::TListItem& radek, int32_t stav) {
  radek.SetData(reinterpret_cast<void*>(static_cast<intptr_t>(stav)));
}

int32_t StavZaznamu(const plat::TListItem& radek) {
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(radek.Data()));
}

}  // namespace plg
