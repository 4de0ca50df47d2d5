// What a catalogue list carries beside each name: one constraint, foreign
// key or index as the database under test holds it.
#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/String.h"

namespace plg {

// A key, DEFAULT or CHECK; the expression is empty for keys.
class TPomConstraintObject : public plat::TObject {
 public:
  TPomConstraintObject(plat::String AVyraz, int32_t ABlokovano, plat::String AVlastniTabulka)
      : FVyraz(std::move(AVyraz)), FBlokovano(ABlokovano), FVlastniTabulka(std::move(AVlastniTabulka)) {}
  const plat::String& GetVyraz() const { return FVyraz; }
  int32_t GetBlokovano() const { return FBlokovano; }  // 1 = disabled
  const plat::String& GetVlastniTabulka() const { return FVlastniTabulka; }

 private:
  plat::String FVyraz;
  int32_t FBlokovano;
  plat::String FVlastniTabulka;
};

// A foreign key: the table it references and the referenced columns, which
// arrive separated by blanks and are kept as a comma list.
class TPomConstraintFKObject : public plat::TObject {
 public:
  TPomConstraintFKObject(plat::String ATabulka, plat::StringView AAtributy, int32_t ABlokovano,
                         plat::String AVlastniTabulka);
  const plat::String& GetTabulka() const { return FTabulka; }
  const plat::String& GetVlastniTabulka() const { return FVlastniTabulka; }
  const plat::String& GetAtributy() const { return FAtributy; }
  int32_t GetBlokovano() const { return FBlokovano; }

 private:
  plat::String FTabulka;
  plat::String FAtributy;
  int32_t FBlokovano;
  plat::String FVlastniTabulka;
};

// An index: key and included columns as comma lists, the filter ('' when
// none).
class TIndexKontrola : public plat::TObject {
 public:
  TIndexKontrola(plat::String AJmeno, plat::String AAtributy, plat::String AIncluded, plat::String AWhere,
                 bool AClustered, bool AUnique)
      : Jmeno(std::move(AJmeno)),
        Atributy(std::move(AAtributy)),
        Included(std::move(AIncluded)),
        Where(std::move(AWhere)),
        Clustered(AClustered),
        Unique(AUnique) {}
  plat::String Jmeno;
  plat::String Atributy;
  plat::String Included;
  plat::String Where;
  bool Clustered;
  bool Unique;
};

}  // namespace plg

namespace plg {

// A number kept as a list item's object: a table's index in the
// declarations, or the disabled flag on the first line of a trigger's text.
class TCeleCislo : public plat::TObject {
 public:
  explicit TCeleCislo(int32_t AHodnota) : Hodnota(AHodnota) {}
  int32_t Hodnota;
};

}  // namespace plg
