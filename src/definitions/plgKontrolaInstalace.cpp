/*
 * Name and shape rules for constraints, triggers, procedures and functions, called one item at a
 * time. The only state is the clustered-index flag the caller passes in. Procedures and functions
 * share KontrolujNazevObjektu: each public overload fills a PravidlaNazvu with its messages and
 * prefixes. The one-argument forms supply the configured plug-in identifier.
 */
#include "src/definitions/plgKontrolaInstalace.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgKontrola.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

bool JeTypu(TplgConstraint typ, std::initializer_list<TplgConstraint> typy) {
  return std::find(typy.begin(), typy.end(), typ) != typy.end();
}

// "PK__", "UQ__", ... : a prefix of GplgPrefixConstraintu and "__".
bool MaPredponuConstraintu(StringView jmeno) {
  // Only the first four characters are compared, and element 0 of GplgPrefixConstraintu is
  // skipped; with a prefix "PK", the name "PK__Tab__ID" passes.
  const StringView zacatek = jmeno.substr(0, 4);
  return std::any_of(GplgPrefixConstraintu.begin() + 1, GplgPrefixConstraintu.end(),
                     [&](const String& predpona) { return zacatek == predpona + u"__"; });
}

// What differs between procedures and functions.
struct PravidlaNazvu {
  StringView chybiPredpona;
  StringView chybiVlastnik;
  StringView chybiIdentifikator;                // format with the identifier
  std::array<StringView, 2> bezIdentifikatoru;  // prefixes of the host's own objects; empty = none
  StringView zakazanaPredpona{};                // empty = none
  StringView zakazanaPredponaText{};
};

void KontrolujNazevObjektu(const String& nazev, const String& identifikator, const PravidlaNazvu& p) {
  // Without any '_', npos + 1 wraps to 0, so predpona is empty and the owner check below fails as
  // well.
  const std::size_t podtrzitko = nazev.find(u'_');
  if (podtrzitko == String::npos) ChybaDefinice(nazev + String(p.chybiPredpona));
  const StringView predpona = StringView(nazev).substr(0, podtrzitko + 1);
  // The owner test is case-sensitive, matching the upper-cased names; the prefix comparisons below
  // ignore case.
  if (!predpona.starts_with(u"DBO.")) ChybaDefinice(nazev + String(p.chybiVlastnik));
  if (!p.zakazanaPredpona.empty() && plat::SameText(predpona, p.zakazanaPredpona)) {
    ChybaDefinice(nazev + String(p.zakazanaPredponaText));
  }
  if (identifikator.empty()) return;
  // Prefixes of the host's own objects need no identifier; empty slots in bezIdentifikatoru never
  // match.
  const bool hostitelsky = std::any_of(p.bezIdentifikatoru.begin(), p.bezIdentifikatoru.end(),
                                       [&](StringView v) { return !v.empty() && plat::SameText(predpona, v); });
  if (hostitelsky) return;
  // The identifier must follow the prefix directly: with identifier "ABC", "DBO.XP_ABCNAME" yields
  // predpona "DBO.XP_" and zbytek "ABC".
  const StringView zbytek = StringView(nazev).substr(predpona.size(), identifikator.size());
  if (!plat::SameText(zbytek, identifikator)) {
    ChybaDefinice(nazev + plat::Format(p.chybiIdentifikator, {identifikator}));
  }
}

}  // namespace

void KontrolujDefaultyVConstraints(const TplgTabulkaDef& tabulka) {
  for (const TplgConstraintTabulky& constraint : tabulka.Constraints) {
    // Any DEFAULT entry fails, whatever its other fields hold.
    if (constraint.Typ == coDefault) {
      ChybaDefinice(
          u"Tabulka: %s\rIntegritní omezení typu DEFAULT musí byt definovano primo u atributu (ne v poli constraints)!",
          {tabulka.JmenoSys});
    }
  }
}

void KontrolujConstraintTabulky(const TplgTabulkaDef& tabulka, const TplgConstraintTabulky& c, bool& clusteredUz) {
  const String& t = tabulka.JmenoSys;
  if (c.Typ == coCheck && plat::Trim(c.JmenoSys).empty()) {
    ChybaDefinice(u"Tabulka: %s\rIntegritní omezení typu CHECK musí mít název!", {t});
  }
  // A primary key counts as the clustered index, so a table with both a primary key and
  // coIndexClustered fails on the second one.
  if (JeTypu(c.Typ, {coPrimaryKey, coIndexClustered})) {
    if (clusteredUz) {
      ChybaDefinice(
          u"Tabulka: %s\rTabulka nemůže mít více než jeden clustered index (nezapomeň: PRIMARY "
          u"KEY=clustered index)!",
          {t});
    }
    // Set even after a fault, so each further clustered entry is reported too.
    clusteredUz = true;
  }
  if (JeTypu(c.Typ, {coCheck, coDefault}) && c.Vyraz.empty()) {
    ChybaDefinice(
        u"Chybne definovano integritni omezeni - neni vyplnena polozka Vyraz!\rTabulka: %s (coDefault, coCheck)", {t});
  }
  if (c.Typ == coForeignKey && (c.VlastniAtributy.empty() || c.CiziTabulka.empty() || c.CiziAtributy.empty())) {
    ChybaDefinice(
        u"Chybne definovano integritni omezeni - neni vyplneno VlastniAtributy nebo CiziTabulka nebo "
        u"CiziAtributy!\rTabulka: %s (coForeignKey)",
        {t});
  }
  if (JeTypu(c.Typ, {coPrimaryKey, coUnique, coIndex, coIndexClustered}) && c.Atributy.empty()) {
    ChybaDefinice(
        u"Chybne definovano integritni omezeni - neni vyplnena polozka Atributy!\rTabulka: %s (coPrimaryKey, "
        u"coUnique, coIndex, coIndexClustered)",
        {t});
  }
}

void KontrolujNazevConstraintu(const TplgTabulkaDef& tabulka, const TplgConstraintTabulky& constraint) {
  const String jmeno = plat::Trim(constraint.JmenoSys);
  // An unnamed constraint is not checked here.
  if (jmeno.empty()) return;
  if (!MaPredponuConstraintu(jmeno)) {
    ChybaDefinice(u"Tabulka: %s, Constraint: %s\rNesoulad integritních omezení!", {tabulka.JmenoSys, jmeno});
  }
  // A named key therefore fails even when its prefix is right.
  if (JeTypu(constraint.Typ, {coPrimaryKey, coUnique, coForeignKey})) {
    ChybaDefinice(
        u"Tabulka: %s, Constraint: %s\rIntegritni omezení nesmí mit nadefinováno název - generuje se "
        u"automaticky!",
        {tabulka.JmenoSys, jmeno});
  }
}

// The installer names the triggers of host tables "et_..." itself.
void KontrolujNazevTriggeru(const String& nazev) {
  // Compared in upper case because the extracted names are upper-cased.
  if (nazev.starts_with(u"ET_")) ChybaDefinice(nazev + u" - název triggeru nesmí začínat na \001et_\001 !");
}

void KontrolujNazevProcedury(const String& nazev) {
  KontrolujNazevProcedury(nazev, PluginKonfig().PluginIdentifikator());
}

void KontrolujNazevFunkce(const String& nazev) { KontrolujNazevFunkce(nazev, PluginKonfig().PluginIdentifikator()); }

void KontrolujNazevProcedury(const String& nazev, const String& identifikator) {
  // Procedures with the host's hp_ and ep_ prefixes are exempt from the identifier, and no prefix
  // is forbidden.
  KontrolujNazevObjektu(nazev, identifikator,
                        {u" - chybí prefix v názvu uložené procedury!",
                         u" - uložená procedura musí mít vlastníka 'dbo.'!",
                         u" - chybí identifikátor '%s' v názvu uložené procedury!",
                         {u"dbo.hp_", u"dbo.ep_"}});
}

void KontrolujNazevFunkce(const String& nazev, const String& identifikator) {
  // Functions have no exempt prefix, and hf_ is forbidden outright.
  KontrolujNazevObjektu(nazev, identifikator,
                        {u" - chybí prefix v názvu uživatelské funkce!",
                         u" - uživatelská funkce musí mít vlastníka 'dbo.'!",
                         u" - chybí identifikátor '%s' v názvu uživatelské funkce!",
                         {},
                         u"dbo.hf_",
                         u" - uživatelská funkce nesmí začínat prefixem 'hf_'!"});
}

bool ZobrazovatKodZDB() { return true; }

}  // namespace plg
