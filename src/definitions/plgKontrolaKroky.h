// The steps of the full self-check. They share two lists that find duplicates:
// the names list, cleared between declaration kinds, and the identity list,
// which collects message GUIDs, standard-action GUIDs and the actions classes
// of external actions for the whole run, so that no two of them coincide.
// Private to the check's own files.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/String.h"
#include "platform/core/StringList.h"
#include "src/definitions/plgBrowseDefs.h"
#include "src/definitions/plgClassRefs.h"
#include "src/definitions/plgEnums.h"
#include "src/runtime/plgHlasky.h"

namespace plg {

// The column types whose declaration gives a length: character and binary
// types, and TIME with its precision.
constexpr bool JeTypSDelkou(TplgTypAtributu typ) {
  switch (typ) {
    case taVarChar:
    case taChar:
    case taNVarChar:
    case taNChar:
    case taBinary:
    case taVarBinary:
    case taTime:
      return true;
    default:
      return false;
  }
}

// Names longer than this do not fit the host's column of system names.
inline constexpr std::size_t MaxDelkaJmenaAtributu = 127;

class TKontrolaDefinic {
 public:
  TKontrolaDefinic();
  void Proved(std::span<const TplgHlaska> hlasky);

 private:
  void KontrolujHlasky(std::span<const TplgHlaska> hlasky);
  void KontrolujTabulky();
  void KontrolujSoudky();
  void KontrolujPrehledy();
  void KontrolujPrehledDefinice(uint8_t index, const TplgVychoziNastaveniBrowse& prehled);
  void KontrolujPredkaPrehledu(uint8_t index, const TplgVychoziNastaveniBrowse& prehled);
  void KontrolujExtAkce();
  void KontrolujExtAtributy();
  void KontrolujExtTriggery();
  void KontrolujVazby();
  void KontrolujZmenoveSkripty();

  // A GUID of a standard New, Edit or Delete action: it needs an actions
  // class, must be unique among all identities and must read as a GUID.
  void KontrolujGUIDStandardniAkce(plat::StringView unita, const plat::String& polozka, plat::StringView pole,
                                   const TplgAkcePrehleduBaseClass* trida, const plat::String& guid);

  // Adds the text; false when the list held it already.
  static bool Pridej(plat::TStringList& seznam, const plat::String& text);

  plat::TStringList FJmena;
  plat::TStringList FIdentity;
};

// The stored procedures and user functions: entry 0 empty, every other one a
// CREATE text of its kind.
void KontrolujUlozeneProcedury();
void KontrolujUzivatelskeFunkce();

}  // namespace plg
