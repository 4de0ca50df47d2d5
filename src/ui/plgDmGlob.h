// The host's icon set, kept once per process in three lists of different sizes
// that hold the same icons at the same indexes, read from the host's program
// when the module is created. An icon the host lacks has the index -1.
#pragma once

#include <cstdint>

#include "platform/ui/Component.h"
#include "src/ui/sqIcons.h"

namespace plg {

class TDataModuleGlobPLG : public plat::TComponent {
public:
  explicit TDataModuleGlobPLG(plat::TComponent* owner);

  const TImageIndexes& Idx() const { return FIdx; }
  TImageListTv& ImageList16_16() const { return *imageList16_16_; }
  // 24 pixels, despite its name.
  TImageListTv& ImageList20_20() const { return *imageList20_20_; }
  TImageListTv& ImageList32_32() const { return *imageList32_32_; }

private:
  void DataModuleCreate();

  TImageIndexes FIdx;
  TImageListTv* imageList16_16_ = nullptr;
  TImageListTv* imageList20_20_ = nullptr;
  TImageListTv* imageList32_32_ = nullptr;
};

// The process's icon set; nullptr until the first call creates it.
TDataModuleGlobPLG* DataModuleGlobPLG();
// Creates the icon set once, with the icon set chosen for the user.
void VytvorDataModuleGlobPLG(int32_t zvolenaSadaIkon);

// Tests only.
void ResetDataModuleGlobPLG();

}  // namespace plg
