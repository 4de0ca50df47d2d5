#include "src/ui/plgDmGlob.h"

#include <memory>

namespace plg {

namespace {

std::unique_ptr<TDataModuleGlobPLG> gDataModule;

plat::TImageList* NovySeznam(plat::TComponent* owner, int32_t rozmer) {
  auto* seznam = new plat::TImageList(owner);
  seznam->SetWidth(rozmer);
  seznam->SetHeight(rozmer);
  return seznam;
}

}  // namespace

TDataModuleGlobPLG::TDataModuleGlobPLG(plat::TComponent* owner)
    : plat::TComponent(owner),
      imageList16_16_(NovySeznam(this, 16)),
      imageList20_20_(NovySeznam(this, 24)),
      imageList32_32_(NovySeznam(this, 32)) {
  SetName(u"DataModuleGlobPLG");
}

TDataModuleGlobPLG* DataModuleGlobPLG() { return gDataModule.get(); }

void VytvorDataModuleGlobPLG() {
  if (!gDataModule) gDataModule = std::make_unique<TDataModuleGlobPLG>(nullptr);
}

void ResetDataModuleGlobPLG() { gDataModule.reset(); }

}  // namespace plg
