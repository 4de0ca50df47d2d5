// The host's icon set, kept once per process in three lists of different sizes
// that hold the same icons at the same indexes. Until the host's icons are read
// every index is -1: the windows then show no icon.
#pragma once

#include <cstdint>

#include "platform/ui/Component.h"
#include "platform/ui/ImgList.h"

namespace plg {

// The index of each icon in all three lists; -1 when the icon is not there.
struct TImageIndexes {
  int32_t iiTarvos = -1;
  int32_t iiSystem = -1;
  int32_t iiInfo = -1;
  int32_t iiChecked = -1;
  int32_t iiNotChecked = -1;
  int32_t iiChange = -1;
  int32_t iiTabulka = -1;
  int32_t iiDatabase = -1;
  int32_t iiDatabaseExt = -1;
  int32_t iiDBChange = -1;
  int32_t iiTrigger = -1;
  int32_t iiStoredProc = -1;
  int32_t iiSestavy = -1;
  int32_t iiLock = -1;
  int32_t iiChar = -1;
  int32_t iiAtribut = -1;
};

class TDataModuleGlobPLG : public plat::TComponent {
public:
  explicit TDataModuleGlobPLG(plat::TComponent* owner);

  const TImageIndexes& Idx() const { return FIdx; }
  plat::TImageList& ImageList16_16() const { return *imageList16_16_; }
  // 24 pixels, despite its name.
  plat::TImageList& ImageList20_20() const { return *imageList20_20_; }
  plat::TImageList& ImageList32_32() const { return *imageList32_32_; }

private:
  TImageIndexes FIdx;
  plat::TImageList* imageList16_16_;
  plat::TImageList* imageList20_20_;
  plat::TImageList* imageList32_32_;
};

// The process's icon set; nullptr until the first call creates it.
TDataModuleGlobPLG* DataModuleGlobPLG();
void VytvorDataModuleGlobPLG();

// Tests only.
void ResetDataModuleGlobPLG();

}  // namespace plg
