// Version numbers of the plug-in, the framework and the host (major in bits
// 40-47, minor in bits 32-39, a date-like build below), their text forms, and
// the installed version recorded in the host's database.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "src/runtime/plgKonfigBase.h"

namespace plg {

class Tarvos;

constexpr int64_t VerzePluginu = 0x020020251106;
// The framework the plug-in is built on, and the oldest host below major
// version 3 that the framework itself still serves.
constexpr int64_t VerzeJadra = 0x020020250523;
constexpr int64_t PodlahaTarvosuPred3 = SlozVerzi(0x200, 0x20150300);
// The level of the host interface that the plug-in object answers for.
constexpr float VerzeRozhrani = 36.0f;

plat::String HexBajtu(uint8_t bajt);
plat::String FormatujVerzi(uint8_t druh, int64_t verze);
plat::String VratVerziPluginu(uint8_t druh);
plat::String JmenoSQLServeru(int32_t verze);

// The version text recorded for the plug-in, "000000000000" when none is and
// empty when the row holds none.
plat::String NactiVerziZDB(const Tarvos& tarvos, bool& zmenyOK);

enum : uint8_t { VerzeShodna = 0, VerzeVDBNovejsi = 1, VerzeVDBStarsi = 2 };
uint8_t PorovnejVerzi(const plat::String& verzeDB);

// The configured minimum for the host's major version, raised to the framework's floor.
int64_t EfektivniMinimumTarvosu(int64_t verzeTarvosu);
int64_t EfektivniMinimumTarvosu(int64_t verzeTarvosu, int64_t minimum, int64_t minimumVer3);

}  // namespace plg
