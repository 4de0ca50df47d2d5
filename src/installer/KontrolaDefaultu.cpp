// The check of DEFAULT and CHECK constraints: besides the name, the
// expression is compared with what the catalogue stores, and a CHECK that the
// database has switched off is switched back on.
#include <unordered_set>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgKontrolaInstalace.h"
#include "src/installer/DefiniceKontrol.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/RozborNazvu.h"
#include "src/installer/ShodaCheck.h"
#include "src/installer/SlouceniSeznamu.h"
#include "src/installer/TextySkriptu.h"
#include "src/installer/Tx.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;
using plat::TStringList;

namespace {

constexpr TplgTxt HlOmezeniChybi = 148;
constexpr TplgTxt HlOmezeniZmeneno = 149;
constexpr TplgTxt HlOmezeniKodVDB = 150;
constexpr TplgTxt HlCheckVypnut = 151;
// The value of GetBlokovano for a constraint the database has disabled.
constexpr int32_t Vypnuto = 1;

// The catalogue keeps a DEFAULT in parentheses.
String BezObalu(StringView text) { return String(text.size() < 2 ? StringView() : text.substr(1, text.size() - 2)); }

}  // namespace

// Pairs the declared CHECK and DEFAULT constraints, sorted by name, with the sorted catalogue
// list. ShodaDefaultuCheck judges each pair, an unpaired declaration gets an ADD script, and an
// unpaired catalogue entry is dropped through ZrusOmezeni.
void Tx::KontrolujDefaultyChecky(TStringList& SLdatabaze) {
  const auto definice = DefiniceOmezeni(*this, {coCheck, coDefault});
  SLdatabaze.Sort();
  std::unordered_set<String> pridavane;
  // Names are uppercased on both sides so the lookup ignores case.
  for (int i = 0; i < PridavaneDefaultySL_.Count(); ++i) pridavane.insert(plat::UpperCase(PridavaneDefaultySL_[i]));
  TSlouceni s;
  s.Shoda = [&](int i, int j) { return ShodaDefaultuCheck(*definice, i, SLdatabaze, j); };
  s.Pridej = [&](int i) {
    const TplgConstraintTabulky& d = static_cast<const TDefiniceOmezeni*>(definice->Objects(i))->Omezeni;
    // The name, built as prefix__table__columns, yields the kind, table and column that the script
    // needs.
    const TRozborNazvu n = RozeberNazev(d.JmenoSys);
    String skript;
    if (n.Druh == u"DF") {
      // A DEFAULT that an added column brings along is not added twice.
      if (pridavane.contains(plat::UpperCase(d.JmenoSys))) return;
      // A name of any other kind leaves the script empty, and only the message is listed.
      skript = Format(u"ALTER TABLE %s ADD CONSTRAINT %s DEFAULT %s FOR %s", {n.Tabulka, d.JmenoSys, d.Vyraz, n.Atributy});
    } else if (n.Druh == u"CK") {
      skript = Format(u"ALTER TABLE %s ADD CONSTRAINT %s CHECK (%s)", {n.Tabulka, d.JmenoSys, d.Vyraz});
    }
    PridejDoSL_Tab(n.Tabulka, d.JmenoSys, VratHlasku(HlOmezeniChybi), skript, umNormalni);
  };
  s.Odeber = [&](int j) {
    ZrusOmezeni(SLdatabaze[j], static_cast<const TPomConstraintObject*>(SLdatabaze.Objects(j))->GetVlastniTabulka());
  };
  SlucSeznamy(*definice, SLdatabaze, s);
}

// Pairs only when the name and the owning table match, ignoring case. A DF or CK pair counts as
// matched even when its expression differs, so the merge neither adds nor drops it; the change is
// queued here instead. A name of any other kind does not pair.
bool Tx::ShodaDefaultuCheck(const TStringList& definice, int i, const TStringList& katalog, int j) {
  const auto& d = *static_cast<const TDefiniceOmezeni*>(definice.Objects(i));
  const auto& k = *static_cast<const TPomConstraintObject*>(katalog.Objects(j));
  const String& nazev = d.Omezeni.JmenoSys;
  if (!plat::SameText(nazev, katalog[j]) || !plat::SameText(d.Tabulka.JmenoSys, k.GetVlastniTabulka())) return false;
  const TRozborNazvu n = RozeberNazev(nazev);
  const String& vyraz = d.Omezeni.Vyraz;
  if (n.Druh == u"DF") {
    // The catalogue keeps the DEFAULT in one outer pair of parentheses, so "(0)" is compared as
    // "0".
    if (!ShodneVyrazy(BezObalu(k.GetVyraz()), vyraz)) ZmenDefaultCheck(nazev, katalog[j], vyraz, k.GetVyraz());
    return true;
  }
  if (n.Druh != u"CK") return false;
  // A changed CHECK is replaced; an unchanged one that the database disabled is turned back on
  // with WITH CHECK.
  if (ZmenenyCheck(k.GetVyraz(), vyraz, n.Atributy, VerzeSqlServeru()))
    ZmenDefaultCheck(nazev, katalog[j], vyraz, k.GetVyraz());
  else if (k.GetBlokovano() == Vypnuto)
    ZapniOmezeni(nazev, HlCheckVypnut);
  return true;
}

void Tx::ZmenDefaultCheck(const String& nazev, const String& nazevDB, const String& vyraz, const String& vyrazDB) {
  const TRozborNazvu n = RozeberNazev(nazev);
  // The drop uses the catalogue's spelling of the name, which may differ in case from the declared
  // one.
  const String ruseny = SqlIdentifikator(nazevDB);
  String skript;
  String puvodni;
  if (n.Druh == u"DF") {
    // The drop and the add go into one script, separated by a carriage return.
    skript = Format(u"ALTER TABLE %s DROP CONSTRAINT %s \rALTER TABLE %s ADD CONSTRAINT %s DEFAULT %s FOR %s",
                    {n.Tabulka, ruseny, n.Tabulka, nazev, vyraz, n.Atributy});
    puvodni = Format(u"/* ALTER TABLE %s ADD CONSTRAINT %s DEFAULT %s FOR %s */",
                     {n.Tabulka, nazev, DoKomentare(BezObalu(vyrazDB)), n.Atributy});
  } else {
    skript = Format(u"ALTER TABLE %s DROP CONSTRAINT %s \rALTER TABLE %s ADD CONSTRAINT %s CHECK (%s)",
                    {n.Tabulka, ruseny, n.Tabulka, nazev, vyraz});
    puvodni = Format(u"/* ALTER TABLE %s ADD CONSTRAINT %s CHECK (%s) */", {n.Tabulka, nazev, DoKomentare(vyrazDB)});
  }
  PridejDoSL_Tab(n.Tabulka, nazev, VratHlasku(HlOmezeniZmeneno), skript, umNormalni);
  // The database's current code follows as a commented script only when ZobrazovatKodZDB allows
  // it.
  if (ZobrazovatKodZDB()) PridejDoSL_Tab(n.Tabulka, nazev, VratHlasku(HlOmezeniKodVDB), puvodni, umNormalni);
}

}  // namespace plg
