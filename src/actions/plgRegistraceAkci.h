// The GUID under which an actions object answers with the script that
// registers its actions in the host's command table instead of running one,
// and the routine that writes that script. The routine is the installer's: the
// script shares the author, the group and the stored captions with every other
// registration the installer writes, and the installer lies above this folder.
// So the front door installs it when the module loads; until then the script
// is empty, and the installer refuses to register overviews without it.
#pragma once

#include <functional>

#include "platform/core/String.h"
#include "platform/core/StringList.h"

namespace plg {

class Tarvos;

inline constexpr char16_t GUIDRegistraceAkci[] = u"{224BFCE4-62A1-4990-B723-FCF5BD14F45D}";

bool JeGUIDRegistraceAkci(plat::StringView guid);

// The script for the actions of one actions class: the list holds the
// registered actions (TplgAkctionContainer) in their order.
using TTvurceRegistraceAkci = std::function<plat::String(const Tarvos& tarvos, const plat::TStringList& seznamAkci,
                                                         const plat::String& tridaJmeno)>;

void NastavTvurceRegistraceAkci(TTvurceRegistraceAkci tvurce);
bool JeTvurceRegistraceAkci();
plat::String RegistraceAkci(const Tarvos& tarvos, const plat::TStringList& seznamAkci,
                            const plat::String& tridaJmeno);

// Tests only: no routine installed.
void ResetTvurceRegistraceAkci();

}  // namespace plg
