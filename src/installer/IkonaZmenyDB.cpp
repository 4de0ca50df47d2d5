/*
 * Draws the host's database-change icon from the 32 x 32 image list onto a canvas, 16 pixels in
 * and 8 down.
 */
#include "src/installer/IkonaZmenyDB.h"

#include "src/ui/plgDmGlob.h"

namespace plg {

namespace {

constexpr int32_t IkonaVlevo = 16;
constexpr int32_t IkonaNahore = 8;

}  // namespace

void NakresliIkonuZmenyDB(plat::TBitmap& platno) {
  if (const TDataModuleGlobPLG* ikony = DataModuleGlobPLG())
    ikony->ImageList32_32().Draw(platno, IkonaVlevo, IkonaNahore, ikony->Idx().iiDBChange);
}

}  // namespace plg
