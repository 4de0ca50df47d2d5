// Icons of the simulated host's program: images made here, pixel by pixel, in
// every depth an icon resource holds, and the program's named group icons.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/String.h"
#include "platform/win/Graphics.h"
#include "platform/win/Resources.h"

namespace sim {

// One image as an icon resource holds it. Every pixel has `colour` but the top
// row, which the mask (and for 32 bits the alpha) makes transparent.
struct TSimIconImage {
  int32_t Side = 0;
  uint16_t BitCount = 0;
  std::vector<uint8_t> Data;
};
TSimIconImage MakeIconImage(int32_t side, uint16_t bitCount, plat::TColor colour, bool bitFields = false);

// An .ico file of the images; the directory's width and height bytes are the
// sides (256 is stored as 0).
std::vector<uint8_t> IcoFile(std::span<const TSimIconImage> images);
// A group icon of the images under `name`, its images numbered from `nextId` on.
void AddGroupIcon(plat::TResourceModule& module, const plat::TResourceName& name,
                  std::span<const TSimIconImage> images, int32_t& nextId);

// The host program's icon names, in the order the program holds them.
const std::vector<plat::String>& HostIconNames();
// Registers the host program "Tarvos.exe" with a group icon of 16, 24 and 32
// pixels for every name but those in `missing`; each icon has its own colour.
plat::HMODULE RegisterHostIcons(std::span<const plat::String> missing = {});
// Registers the host program's icons unless a module of that name is there.
void EnsureHostIcons();

}  // namespace sim
