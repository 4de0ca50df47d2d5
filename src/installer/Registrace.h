// What the installer writes into the host's own tables so that the host knows
// the plug-in's objects: overviews with their folders and commands, commands
// of host overviews, editor overviews of external attributes, relations,
// folder order, message texts, the tool group and the configuration's own
// script. Each registration adds its scripts to the review lists; the review
// window runs them in order. Every script is an upsert keyed by a system name
// or a GUID, so a second installation updates what the first wrote.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/StringList.h"
#include "src/runtime/Hlasky.h"

namespace plg {

class Tarvos;

// The host addresses a user overview by its number raised by this.
inline constexpr int32_t PosunUzivatelskehoPrehledu = 100000;
// The host's group columns are that wide.
inline constexpr int32_t DelkaSkupiny = 30;

// The scripts run in order and the entries the review window shows, one each.
struct TSeznamyRegistraci {
  plat::TStringList Skripty;
  plat::TStringList Zobrazeni;
};

// A group heading; its script is only a comment with the heading.
void PridejNadpis(TSeznamyRegistraci& seznamy, plat::StringView nadpis);
// One item: the script behind a comment with `popis`, shown as `popis` with
// its marker (such as "$VIEW$").
void PridejPolozku(TSeznamyRegistraci& seznamy, plat::StringView skript, plat::StringView znacka,
                   plat::StringView popis);

// Shared by the registration scripts: the SQL expression of the author
// ("<system name> (<login>)"), the group (the public name, at most 30
// characters) as a literal, and a caption as stored (the message's GUID
// without braces when it has one, else the text).
plat::String VyrazAutora();
plat::String SkupinaRegistrace();
plat::String UlozenyPopisek(plat::StringView text, TplgTxt hlaska);
// The host's yes-no letters: "A" for true, "N" for false.
plat::String AnoNe(bool hodnota);

// Shows the display list and the scripts in the review window for
// registrations and runs them; true when they ran, false when the user
// cancelled.
using TZobrazeniRegistraci = std::function<bool(plat::TStringList& Zobrazeni, plat::TStringList& Skripty)>;

// An external attribute edited in an overview named by its view: the step of
// external attributes records it, the step of overviews numbers it.
struct TplgDPSNExtAttr {
  plat::String Tabulka;
  plat::String Atribut;
  plat::String DPSN;
};

// The script that registers the commands of an actions class (the list holds
// its TplgAkctionContainer in order). It relies on its caller for @Cislo,
// @GUID, @DatPorizeni, @Autor, the transaction and the label CHYBAROLLBACK.
// This is what an actions object answers for the reserved GUID.
plat::String SkriptRegistraceAkci(const Tarvos& tarvos, const plat::TStringList& seznamAkci,
                                  const plat::String& tridaJmeno);

// The command script of an overview's actions class, asked of the actions
// object with the reserved GUID: for a plug-in overview by its index, for a
// host overview by its number. Empty when there is no class.
using TAkcePrehleduSkript = std::function<plat::String(uint8_t prehled)>;
using TExtAkceSkript = std::function<plat::String(int32_t browseID)>;

// The registrations in the order the installer runs them.
void RegistracePrehledu(TSeznamyRegistraci& seznamy, const TAkcePrehleduSkript& akcePrehledu);
void RegistraceEditoruExtAtributu(TSeznamyRegistraci& seznamy, const std::vector<TplgDPSNExtAttr>& atributy);
void RegistraceAkciHostitele(TSeznamyRegistraci& seznamy, const TExtAkceSkript& extAkce);
void RegistraceVazeb(TSeznamyRegistraci& seznamy);
void RegistracePoradiSoudku(TSeznamyRegistraci& seznamy);
void RegistraceHlasek(TSeznamyRegistraci& seznamy, const Tarvos& tarvos);
void RegistraceSkupinyNastroju(TSeznamyRegistraci& seznamy);
void RegistraceVlastniInstalace(TSeznamyRegistraci& seznamy);

// All of the above in order: what the step of overviews and actions shows in
// the review window for registrations.
void SkriptyPrehleduAAkci(TSeznamyRegistraci& seznamy, const Tarvos& tarvos,
                          const std::vector<TplgDPSNExtAttr>& atributy, const TAkcePrehleduSkript& akcePrehledu,
                          const TExtAkceSkript& extAkce);

// The parts of the registrations that stand on their own, for the folders and
// messages the declarations name.
plat::String SkriptPoradiSoudku(const std::vector<plat::String>& soudky);
struct THlaskaRegistrace {
  TplgTxt Index = 0;
  plat::String GUID;  // without braces
  uint32_t Cislo = 0;
};
void RegistraceHlasek(TSeznamyRegistraci& seznamy, const Tarvos& tarvos, const std::vector<THlaskaRegistrace>& hlasky);

}  // namespace plg
