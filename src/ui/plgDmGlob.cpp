#include "src/ui/plgDmGlob.h"

#include <memory>

#include "platform/win/Resources.h"

namespace plg {

namespace {

// The host's program, already loaded in the process.
constexpr char16_t kModulHostitele[] = u"Tarvos.exe";

std::unique_ptr<TDataModuleGlobPLG> gDataModule;

}  // namespace

TDataModuleGlobPLG::TDataModuleGlobPLG(plat::TComponent* owner) : plat::TComponent(owner) {
  SetName(u"DataModuleGlobPLG");
  DataModuleCreate();
}

// Without a module of that name the handle is 0, and the lookup then searches
// the program of the process, which is the host.
void TDataModuleGlobPLG::DataModuleCreate() {
  imageList16_16_ = new TImageListTv(this);
  imageList20_20_ = new TImageListTv(this);
  imageList32_32_ = new TImageListTv(this);
  NactiIkony(plat::GetModuleHandle(kModulHostitele), *imageList16_16_, *imageList20_20_, *imageList32_32_, FIdx);
}

TDataModuleGlobPLG* DataModuleGlobPLG() { return gDataModule.get(); }

void VytvorDataModuleGlobPLG(int32_t zvolenaSadaIkon) {
  if (gDataModule) return;
  NastavZvolenouSaduIkon(zvolenaSadaIkon);
  gDataModule = std::make_unique<TDataModuleGlobPLG>(nullptr);
}

void ResetDataModuleGlobPLG() {
  gDataModule.reset();
  ResetSadyIkon();
}

}  // namespace plg
