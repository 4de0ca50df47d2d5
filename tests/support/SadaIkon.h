// The host's icon set loaded for one test, and what its pictures look like
// when drawn, so that a test can read a window's painting back from its
// canvas. The host program's icons are registered for the test and taken
// away again at its end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "hostsim/SimIcons.h"
#include "platform/ui/ImgList.h"
#include "platform/win/Bitmap.h"
#include "platform/win/Resources.h"
#include "src/ui/plgDmGlob.h"

namespace plg::testy {

class TNactenaSadaIkon {
public:
  TNactenaSadaIkon() {
    plat::ResetResourceModules();
    sim::RegisterHostIcons();
    VytvorDataModuleGlobPLG(0);
  }
  ~TNactenaSadaIkon() { plat::ResetResourceModules(); }
  TNactenaSadaIkon(const TNactenaSadaIkon&) = delete;
  TNactenaSadaIkon& operator=(const TNactenaSadaIkon&) = delete;

  const TDataModuleGlobPLG& Ikony() const { return *DataModuleGlobPLG(); }
};

// The pixel at (x, y) of the list's picture drawn in the style.
inline plat::TColor BodObrazku(const plat::TCustomImageList& seznam, int32_t obrazek, int32_t x, int32_t y,
                               plat::TDrawingStyle styl = plat::dsNormal) {
  plat::TBitmap platno(seznam.Width(), seznam.Height());
  seznam.Draw(platno, 0, 0, obrazek, styl);
  return platno.Pixel(x, y);
}

// Whether the canvas shows the list's picture at (x, y) and nothing else on
// the background that its top left corner has.
inline ::testing::AssertionResult JenObrazek(const plat::TBitmap& platno, const plat::TCustomImageList& seznam,
                                             int32_t obrazek, int32_t x, int32_t y) {
  const plat::TColor pozadi = platno.Pixel(0, 0);
  plat::TBitmap vzor(platno.Width(), platno.Height());
  vzor.Fill(pozadi);
  if (!seznam.Draw(vzor, x, y, obrazek)) return ::testing::AssertionFailure() << "the list has no such picture";
  bool viditelny = false;
  for (int32_t j = 0; j < platno.Height(); ++j) {
    for (int32_t i = 0; i < platno.Width(); ++i) {
      if (platno.Pixel(i, j) != vzor.Pixel(i, j))
        return ::testing::AssertionFailure() << "the pixel at " << i << "," << j << " differs";
      viditelny = viditelny || vzor.Pixel(i, j) != pozadi;
    }
  }
  if (!viditelny) return ::testing::AssertionFailure() << "the picture does not show on the background";
  return ::testing::AssertionSuccess();
}

}  // namespace plg::testy
