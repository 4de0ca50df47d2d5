/*
 * Each accessor indexes one array of the current DeclarationStore through Prvek, which turns any
 * index outside the array into nullptr. Returned pointers point into the store, so
 * InstallDeclarations invalidates them. Tables are held as unique_ptr, so VratTabulku unwraps
 * them, and entry 0, stored as nullptr, also gives nullptr.
 */
#include "src/definitions/plgAccessors.h"

#include <vector>

namespace plg {

namespace {

template <typename T>
T* Prvek(std::vector<T>& pole, int32_t index) {
  // The sign is tested first, so a negative index is refused before the cast to size_t; both -1
  // and size() give nullptr.
  if (index < 0 || static_cast<std::size_t>(index) >= pole.size()) return nullptr;
  return &pole[static_cast<std::size_t>(index)];
}

}  // namespace

TplgTabulkaDef* VratTabulku(int32_t index) {
  auto* tabulka = Prvek(Declarations().GplgTabulky, index);
  return tabulka ? tabulka->get() : nullptr;
}

plat::String VratJmenoSysTabulky(int32_t index) {
  const TplgTabulkaDef* tabulka = VratTabulku(index);
  return tabulka ? tabulka->JmenoSys : plat::String();
}

TplgVztahDef* VratVazbu(int32_t index) { return Prvek(Declarations().GplgVazby, index); }

PplgExtAkceDef VratExtAkci(int32_t index) { return Prvek(Declarations().GplgExtAkce, index); }

TplgExterniAtribut* VratExtAtribut(int32_t index) {
  return Prvek(Declarations().GplgExterniAtributy, index);
}

TplgExterniTrigger* VratExtTrigger(int32_t index) {
  return Prvek(Declarations().GplgExterniTriggery, index);
}

TplgZmenovySkript* VratZmenovySkript(int32_t index) {
  return Prvek(Declarations().GplgZmenoveSkripty, index);
}

TplgUlozenaProcedura* VratUlozenouProceduru(int32_t index) {
  return Prvek(Declarations().GplgUlozeneProcedury, index);
}

TplgUzivatelskaFunkce* VratUzivatelskouFunkci(int32_t index) {
  return Prvek(Declarations().GplgUzivatelskeFunkce, index);
}

bool PrvniIndexTabulky(uint8_t& index) {
  // The walk starts at 0 only when entry 0 holds a table; with the usual nullptr entry it starts
  // at 1. It always reports something to walk.
  index = VratTabulku(0) ? 0 : 1;
  return true;
}

bool PrvniIndexPrehledu(uint8_t& index) {
  // Overviews always start at 1, past the bZadny entry.
  index = 1;
  return true;
}

bool PrvniIndexSoudku(uint8_t& index) {
  index = 0;
  // Folders are never walked; the index is still set to 0.
  return false;
}

}  // namespace plg
