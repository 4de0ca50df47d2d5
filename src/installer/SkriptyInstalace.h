// Small texts of the installer's scripts: the switch to another database,
// rights on a new object, the stored caption of a message and the CREATE
// TABLE of a missing table.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "src/definitions/plgEnums.h"

namespace plg {

class Tarvos;

// "USE [name]" with "]" doubled; empty for an empty name.
plat::String SkriptUse(plat::StringView databaze);
// Sends the USE statement when there is one.
void ProvedUse(const Tarvos& tarvos, plat::StringView databaze);

enum TDruhGrant : uint8_t { grProcedura, grView, grFunkce };
// "GRANT ALL ON <name> TO PUBLIC"; empty for an unknown kind.
plat::String SkriptGrant(int druh, plat::StringView nazev);

// The message's GUID without braces when it has one, else `text`.
plat::String VratGUIDHlasky(TplgTxt hlaska, plat::StringView text);

// The text without its last character.
plat::String BezPoslednihoZnaku(plat::StringView text);

// A table with its columns, DEFAULTs, keys and CHECKs; the foreign keys and
// indexes follow once the table exists.
plat::String SkriptCreateTable(int32_t tabulka);

// "DF__<table>__<column>": the DEFAULT the installer names itself.
plat::String JmenoDefaultu(plat::StringView tabulka, plat::StringView sloupec);

}  // namespace plg
