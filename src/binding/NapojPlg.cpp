#include "src/binding/NapojPlg.h"

#include <utility>

namespace plg {

namespace {

bool Aktualizovat(const TObjNapoj& N, bool UpdatovatFloatField) { return UpdatovatFloatField || N.napojovatko; }

}  // namespace

TNapoj::TNapoj(Tarvos aTarvos, plat::TForm* aForm) : FTarvos(std::move(aTarvos)), form(aForm) {}

TObjNapoj& TNapoj::Add(std::unique_ptr<TObjNapoj> N) {
  seznam.push_back(std::move(N));
  return *seznam.back();
}

void TNapoj::UpdateAndNaplnAll(bool UpdatovatFloatField, bool WithProcZmena, bool naplnSFiltrem) {
  for (const auto& N : seznam) {
    if (Aktualizovat(*N, UpdatovatFloatField)) N->update(WithProcZmena);
    N->napln(naplnSFiltrem);
  }
}

bool TNapoj::AllDataOK() {
  for (const auto& N : seznam) {
    if (!N->dataOK()) {
      FTarvos.ShowMessage(u"Údaje nejsou korektně zadány.");
      return false;
    }
  }
  return true;
}

}  // namespace plg
