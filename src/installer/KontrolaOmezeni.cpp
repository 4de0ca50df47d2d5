// The checks of primary and unique keys and of foreign keys. A constraint is
// known by its name, which carries its table and columns: a key whose columns
// change gets a new name, so the old one is dropped and the new one added.
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/installer/DefiniceKontrol.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/RozborNazvu.h"
#include "src/installer/SlouceniSeznamu.h"
#include "src/installer/Tx.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

constexpr TplgTxt HlOmezeniPrebyva = 140;
constexpr TplgTxt HlCiziKlicVypnut = 147;
constexpr TplgTxt HlOmezeniChybi = 148;
// The table shown for a catalogue constraint whose owning table is unknown.
constexpr StringView NeznamaTabulka = u"??????";
constexpr int32_t Vypnuto = 1;

const TDefiniceOmezeni& Definice(const TStringList& seznam, int i) {
  return *static_cast<const TDefiniceOmezeni*>(seznam.Objects(i));
}

// Catalogue objects are TPomConstraintObject for keys and TPomConstraintFKObject for foreign keys,
// as each check reads them.
template <typename Objekt>
const Objekt& Katalogovy(const TStringList& seznam, int j) {
  return *static_cast<const Objekt*>(seznam.Objects(j));
}

// The referenced columns as the same comma list in either order.
bool ShodneSloupce(plat::StringView definice, plat::StringView katalog) {
  TStringList d;
  TStringList k;
  // Both sides are uppercased and first compared as given; only if that fails are they sorted, so
  // "A,B" matches "b,a".
  d.SetCommaText(plat::UpperCase(definice));
  k.SetCommaText(plat::UpperCase(katalog));
  if (d.CommaText() == k.CommaText()) return true;
  d.Sort();
  k.Sort();
  return d.CommaText() == k.CommaText();
}

}  // namespace

// Listed with umBrzky. A constraint without an owning table is only reported, with no script,
// under the placeholder table.
void Tx::ZrusOmezeni(const String& nazev, const String& tabulka) {
  const String popis = VratHlasku(HlOmezeniPrebyva);
  if (tabulka.empty()) {
    PridejDoSL_Tab(NeznamaTabulka, nazev, popis, u"", umBrzky);
    return;
  }
  // Both names are quoted as identifiers because they come from the catalogue as stored.
  PridejDoSL_Tab(tabulka, nazev, popis,
                 Format(u"ALTER TABLE %s DROP CONSTRAINT %s", {SqlIdentifikator(tabulka), SqlIdentifikator(nazev)}),
                 umBrzky);
}

void Tx::ZapniOmezeni(const String& nazev, TplgTxt popis) {
  // The table is read back from the constraint name, not from the catalogue.
  const String tabulka = RozeberNazev(nazev).Tabulka;
  PridejDoSL_Tab(tabulka, nazev, VratHlasku(popis),
                 Format(u"ALTER TABLE %s WITH CHECK CHECK CONSTRAINT %s", {tabulka, nazev}), umNormalni);
}

// Keys pair by name and owning table alone, with no comparison of columns; a missing key takes its
// columns from its name.
void Tx::KontrolujOmezeni_PK_UQ(TStringList& SLdatabaze) {
  const auto definice = DefiniceOmezeni(*this, {coPrimaryKey, coUnique});
  SLdatabaze.Sort();
  TSlouceni s;
  s.Shoda = [&](int i, int j) {
    const auto& k = Katalogovy<TPomConstraintObject>(SLdatabaze, j);
    return plat::SameText((*definice)[i], SLdatabaze[j]) &&
           plat::SameText(Definice(*definice, i).Tabulka.JmenoSys, k.GetVlastniTabulka());
  };
  s.Pridej = [&](int i) {
    const String& nazev = (*definice)[i];
    const TRozborNazvu n = RozeberNazev(nazev);
    String skript;
    // The script follows the name's prefix; any other prefix leaves it empty.
    if (n.Druh == u"PK") skript = Format(u"ALTER TABLE %s ADD CONSTRAINT %s PRIMARY KEY (%s)", {n.Tabulka, nazev, n.Atributy});
    if (n.Druh == u"UQ") skript = Format(u"ALTER TABLE %s ADD CONSTRAINT %s UNIQUE (%s)", {n.Tabulka, nazev, n.Atributy});
    PridejDoSL_Tab(n.Tabulka, nazev, VratHlasku(HlOmezeniChybi), skript, umNormalni);
  };
  s.Odeber = [&](int j) {
    ZrusOmezeni(SLdatabaze[j], Katalogovy<TPomConstraintObject>(SLdatabaze, j).GetVlastniTabulka());
  };
  SlucSeznamy(*definice, SLdatabaze, s);
}

void Tx::KontrolujOmezeni_FK(TStringList& SLdatabaze) {
  const auto definice = DefiniceOmezeni(*this, {coForeignKey});
  SLdatabaze.Sort();
  TSlouceni s;
  s.Shoda = [&](int i, int j) {
    const TplgConstraintTabulky& d = Definice(*definice, i).Omezeni;
    const auto& k = Katalogovy<TPomConstraintFKObject>(SLdatabaze, j);
    // A foreign key pairs only when the name, the table read from the name, the referenced table
    // and the referenced columns all agree.
    if (!plat::SameText(d.JmenoSys, SLdatabaze[j]) ||
        !plat::SameText(RozeberNazev(d.JmenoSys).Tabulka, k.GetVlastniTabulka()) ||
        !plat::SameText(d.CiziTabulka, k.GetTabulka()) || !ShodneSloupce(d.CiziAtributy, k.GetAtributy()))
      return false;
    // A matching key that the database disabled is turned back on.
    if (k.GetBlokovano() == Vypnuto) ZapniOmezeni(d.JmenoSys, HlCiziKlicVypnut);
    return true;
  };
  s.Pridej = [&](int i) {
    const TplgConstraintTabulky& d = Definice(*definice, i).Omezeni;
    const TRozborNazvu n = RozeberNazev(d.JmenoSys);
    const String skript =
        n.Druh == u"FK" ? Format(u"ALTER TABLE %s ADD CONSTRAINT %s FOREIGN KEY (%s) REFERENCES %s (%s)",
                                 {n.Tabulka, d.JmenoSys, n.Atributy, d.CiziTabulka, d.CiziAtributy})
                        : String();
    PridejDoSL_Tab(n.Tabulka, d.JmenoSys, VratHlasku(HlOmezeniChybi), skript, umNormalni);
  };
  s.Odeber = [&](int j) {
    ZrusOmezeni(SLdatabaze[j], Katalogovy<TPomConstraintFKObject>(SLdatabaze, j).GetVlastniTabulka());
  };
  SlucSeznamy(*definice, SLdatabaze, s);
}

}  // namespace plg
