// Lookups in the declarations by name, and the text of a value in a column's
// value list.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"
#include "src/definitions/plgDeclarationStore.h"

namespace plg {

// The table whose JmenoSys equals the name ignoring case; tZadna when none or
// when the name is blank.
TplgTabulka IndexTabulky(const plat::String& jmenoSys);

// The overview whose JmenoView equals the name ignoring case; bZadny when none
// or when the name is blank.
TplgBrowse IndexPrehledu(const plat::String& jmenoView);

// What a sorted column list holds beside each name: the column itself, which
// stays the store's.
class TAtributOdkaz : public plat::TObject {
public:
  explicit TAtributOdkaz(PplgAtributTabulky atribut) : Atribut(atribut) {}
  PplgAtributTabulky Atribut;
};

// The table's columns sorted by JmenoSys, each with a TAtributOdkaz; empty for
// a missing table. The list owns the references but not the columns.
std::unique_ptr<plat::TStringList> VratSetrideneAtributy(int32_t index);

// The column of item `index` of a list from VratSetrideneAtributy.
PplgAtributTabulky AtributSeznamu(const plat::TStringList& seznam, int index);

// The first column of the table whose JmenoSys equals the name ignoring case.
PplgAtributTabulky NajdiAtribut(int32_t index, const plat::String& jmenoSys);

// A column named as table.column; nullptr when the text has no point.
PplgAtributTabulky NajdiAtributTabAtr(const plat::String& tabAtr);

// The text of a value by a value list of name=value lines: the entry "NULL"
// for a null value, else the entry of the value itself; without such an entry
// the null text in the active language, or the value unchanged.
plat::String TextHodnotyKonverze(bool jeNull, const plat::String& hodnota,
                                 const plat::TStringList& seznam);

}  // namespace plg
