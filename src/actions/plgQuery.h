// The in-memory dataset of the standard actions. Beside its records it knows,
// for each field, the table column the field stands for and whether the field
// has been changed since the record was loaded and locked.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/ui/MemDataSet.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// The mode mark in the low byte of the dataset's tag, and the bit of a record
// that another user holds open.
inline constexpr int32_t ZnackaOprava = 85;
inline constexpr int32_t ZnackaNovy = 170;
inline constexpr int32_t ZnackaBlokovanJinym = 256;

// The columns the standard actions know by name: the record's ID and the
// lock that a user holding the record open in the editor puts on it.
inline constexpr char16_t SloupecID[] = u"ID";
inline constexpr char16_t SloupecBlokovani[] = u"BlokovaniEditoru";

class TplgQuery : public plat::TMemDataSet {
public:
  using TMemDataSet::TMemDataSet;

  void SetModified(bool value) { TMemDataSet::SetModified(value); }

  // The mode mark without the locked-by-another bit.
  int32_t Znacka() const { return Tag() & 0xFF; }
  bool BlokovanJinym() const { return (Tag() & ZnackaBlokovanJinym) != 0; }

  // The column a field stands for; nullptr for a field of no column.
  PplgAtributTabulky Atribut(const plat::TField& pole) const;
  void NastavAtribut(const plat::TField& pole, PplgAtributTabulky atribut);

  bool Zmeneno(const plat::TField& pole) const;
  void OznacZmenu(const plat::TField& pole, bool zmeneno);
  void ZrusZnackyZmen();

private:
  struct TPole {
    PplgAtributTabulky Atribut = nullptr;
    bool Zmeneno = false;
  };

  std::unordered_map<const plat::TField*, TPole> pole_;
};

}  // namespace plg
