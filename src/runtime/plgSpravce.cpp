/*
 * Keeps the host interfaces that are inside a plug-in call, each with the view actions attached to
 * it, in one lazily created registry. Entries are appended on entry and removed on exit, and every
 * lookup scans from the newest entry. IndexTarvosu matches an interface by equality, while
 * IndexInstance matches by the host's instance id, so an owner found through GetOwner maps back to
 * the interface registered for that instance.
 */
#include "src/runtime/plgSpravce.h"

namespace plg {

namespace {
std::unique_ptr<TSpravceTarvosu> gSpravce;
}

void TSpravceTarvosu::PridejTarvos(const Tarvos& tarvos) {
  // A null interface is not registered. Registering the same interface twice adds a second entry,
  // and each removal takes away only the newest one.
  if (tarvos) FSeznam.push_back(std::make_unique<TJedenTarvos>(tarvos));
}

void TSpravceTarvosu::OdeberTarvos(const Tarvos& tarvos) {
  const int index = IndexTarvosu(tarvos);
  if (index >= 0) FSeznam.erase(FSeznam.begin() + index);
}

void TSpravceTarvosu::NastavAkce(const Tarvos& tarvos, TplgAkcePrehleduBase* akce) {
  const int index = IndexTarvosu(tarvos);
  // The actions pointer is only stored, not owned, so the caller must keep it valid while the
  // entry exists.
  if (index >= 0) FSeznam[static_cast<size_t>(index)]->FAkce = akce;
}

Tarvos TSpravceTarvosu::VratVlastnika(const Tarvos& tarvos) const {
  if (!tarvos) return Tarvos();
  Tarvos vlastnik = tarvos.GetOwner();
  const int index = IndexInstance(vlastnik);
  // When the owner's instance has a registered entry, that entry's interface is returned instead
  // of the one from GetOwner.
  return index >= 0 ? FSeznam[static_cast<size_t>(index)]->FTarvos : vlastnik;
}

TplgAkcePrehleduBase* TSpravceTarvosu::VratAkcePrehledu(const Tarvos& tarvos) const {
  const int index = IndexInstance(tarvos);
  return index >= 0 ? FSeznam[static_cast<size_t>(index)]->FAkce : nullptr;
}

int TSpravceTarvosu::IndexTarvosu(const Tarvos& tarvos) const {
  if (!tarvos) return -1;
  for (int i = Pocet() - 1; i >= 0; --i) {
    if (FSeznam[static_cast<size_t>(i)]->FTarvos == tarvos) return i;
  }
  return -1;
}

int TSpravceTarvosu::IndexInstance(const Tarvos& tarvos) const {
  if (!tarvos) return -1;
  for (int i = Pocet() - 1; i >= 0; --i) {
    if (FSeznam[static_cast<size_t>(i)]->FTarvos.GetInstanceId() == tarvos.GetInstanceId()) return i;
  }
  return -1;
}

// The registry is created on first use and lives until ResetSpravceTarvosu or process end.
TSpravceTarvosu& SpravceTarvosu() {
  if (!gSpravce) gSpravce = std::make_unique<TSpravceTarvosu>();
  return *gSpravce;
}

void ResetSpravceTarvosu() { gSpravce.reset(); }

}  // namespace plg
