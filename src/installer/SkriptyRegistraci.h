// What the registration steps share: the author and group expressions of
// their scripts, the yes-no letters, the two review lists they fill, and the
// editor overviews of external attributes that one step records and a later
// one numbers.
#pragma once

#include <functional>

#include "platform/core/String.h"
#include "platform/core/StringList.h"

namespace plg {

// An external attribute whose editor overview is named by a view: its host
// table, the attribute and the overview's system name.
struct TplgDPSNExtAttr {
  plat::String Tabulka;
  plat::String Atribut;
  plat::String DPSN;
};

// Shows the display list and the scripts for review and runs them; true when
// they ran, false when the user cancelled.
using TZobrazeniRegistraci = std::function<bool(plat::TStringList& Zobrazeni, plat::TStringList& Skripty)>;

// The system name, a blank and the connection's login in parentheses, as an
// SQL expression.
plat::String VyrazAutora();
// The plug-in's public name cut to 30 characters, as a literal.
plat::String SkupinaPluginu();
// "A" for true, "N" for false.
plat::String AnoNe(bool hodnota);

// A group heading: its script is a comment naming it.
void PridejNadpis(plat::TStringList& Skripty, plat::TStringList& Zobrazeni, plat::StringView Nadpis);
// One registration: the script behind a comment naming it, and the caption
// followed by the marker that gives its icon.
void PridejPolozku(plat::TStringList& Skripty, plat::TStringList& Zobrazeni, plat::StringView Skript,
                   plat::StringView Znacka, plat::StringView Popis);

}  // namespace plg
