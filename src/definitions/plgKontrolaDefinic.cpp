/*
 * Runs the declarations' self-check at most once per process, then refuses further work once the
 * plug-in has been stopped. TKontrolaDefinic::Proved calls its steps in a fixed order, and each
 * step reports faults through ChybaDefinice. Two sorted string lists carry state between the
 * steps. FJmena holds the names that must be unique; the folder, overview, external-action and
 * external-attribute steps clear it before they start. FIdentity keeps message GUIDs,
 * standard-action GUIDs and action-class identities for the whole run, so a clash is found across
 * kinds. Pridej is the shared uniqueness test.
 */
#include "src/definitions/plgKontrolaDefinic.h"

#include "platform/com/Guid.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrola.h"
#include "src/definitions/plgKontrolaAkci.h"
#include "src/definitions/plgKontrolaKroky.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// Set before the body runs, so the body executes once per process whatever it reports; only
// ResetKontrolyDefinic clears it.
bool gKontrolaProbehla = false;

// The walkers of tables, folders and overviews run up to the last value of
// their enumeration, so a declaration missing from the store is found too.
constexpr int32_t PosledniTabulka = tGTabUlohyPerZdrLog;
constexpr int32_t PosledniSoudek = sdNeniVidet;
constexpr int32_t PosledniPrehled = bGTabUlohyPerZdrLog;

// Folders and overviews are read by index; an entry the store lacks reads as
// an empty one, which then fails its self-check.
template <typename T>
const T& Polozka(const std::vector<T>& pole, int32_t index) {
  static const T prazdna{};
  // A negative index becomes a huge size_t in the cast, so it also yields the shared
  // default-constructed entry instead of reading outside the vector.
  return static_cast<std::size_t>(index) < pole.size() ? pole[static_cast<std::size_t>(index)] : prazdna;
}

// Overviews whose view the host names itself: "hvw_" and 32 upper-case
// hexadecimal digits.
bool JeGenerovaneJmenoView(StringView jmeno) {
  constexpr StringView predpona = u"hvw_";
  // The length test comes first: 4 + 32 = 36 characters, so "hvw_" followed by 31 or 33 digits is
  // rejected before the digits are scanned. Lower-case a to f fail the loop.
  if (jmeno.size() != predpona.size() + 32 || !jmeno.starts_with(predpona)) return false;
  for (char16_t c : jmeno.substr(predpona.size())) {
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'))) return false;
  }
  return true;
}

// An actions class has no name of its own; its reference identifies it.
String IdentitaTridy(const TplgAkcePrehleduBaseClass* trida) {
  // The address is formatted as text so it can go into FIdentity; every action without a class
  // formats the same null reference.
  return plat::Format(u"%p", {static_cast<const void*>(trida)});
}

}  // namespace

void KontrolaDefinic() {
  if (!gKontrolaProbehla) {
    gKontrolaProbehla = true;
    KontrolujDefinice(GplgHlasky);
  }
  OdmitniZastavenyPlugin();
}

void KontrolujDefinice(std::span<const TplgHlaska> hlasky) { TKontrolaDefinic().Proved(hlasky); }

void ResetKontrolyDefinic() {
  gKontrolaProbehla = false;
  ZapomenChybuDefinice();
  ZrusSeznamGUIDAkci();
}

TKontrolaDefinic::TKontrolaDefinic() {
  // Pridej relies on Find, which searches these lists as sorted ones.
  FJmena.SetSorted(true);
  FIdentity.SetSorted(true);
}

void TKontrolaDefinic::Proved(std::span<const TplgHlaska> hlasky) {
  // The order matters. The message step fills FJmena and FIdentity first. Table names then join
  // the message numbers in FJmena, because KontrolujTabulky does not clear it. Later action GUIDs
  // are compared against the GUIDs gathered from messages and overviews.
  KontrolujHlasky(hlasky);
  KontrolujTabulky();
  KontrolujSoudky();
  KontrolujPrehledy();
  KontrolujExtAkce();
  KontrolujExtAtributy();
  KontrolujExtTriggery();
  KontrolujVazby();
  KontrolujZmenoveSkripty();
  KontrolujUlozeneProcedury();
  KontrolujUzivatelskeFunkce();
}

bool TKontrolaDefinic::Pridej(plat::TStringList& seznam, const String& text) {
  int index = 0;
  // Returns false on a duplicate and leaves the list unchanged; a new text is added and true is
  // returned.
  if (seznam.Find(text, index)) return false;
  seznam.Add(text);
  return true;
}

void TKontrolaDefinic::KontrolujHlasky(std::span<const TplgHlaska> hlasky) {
  for (std::size_t i = 0; i < hlasky.size(); ++i) {
    const TplgHlaska& h = hlasky[i];
    if (h.SelfIdent != i) {
      ChybaDefinice(u"Hláška \"%s\" (pozice %d) v plgHlasky.GplgHlasky - nesedí self-check !",
                    {h.H, static_cast<int>(i)});
    }
    if (h.W < 5000000u) {
      ChybaDefinice(u"Hláška nesmí mít číslo menší jak 5000000 !\r\"%s\" v plgHlasky.GplgHlasky !", {h.H});
    }
    // Message numbers go into FJmena as decimal text, so W=5000001 is stored as "5000001".
    if (!Pridej(FJmena, plat::IntToStr(h.W))) {
      ChybaDefinice(u"Duplicitní W - hláška \"%s\" (W=%u) v plgHlasky.GplgHlasky !", {h.H, h.W});
    }
    if (!h.GUID.empty() && !Pridej(FIdentity, String(h.GUID))) {
      ChybaDefinice(u"Duplicitní GUID - hláška \"%s\" (W=%u) v plgHlasky.GplgHlasky !", {h.H, h.W});
    }
  }
}

void TKontrolaDefinic::KontrolujTabulky() {
  const TPluginKonfig& konfig = PluginKonfig();
  const String predpona = konfig.PluginPrefixTabulek() + konfig.PluginIdentifikator();
  uint8_t prvni = 0;
  // The return value is ignored here, unlike in KontrolujSoudky, so the walk always starts from
  // whatever prvni holds.
  PrvniIndexTabulky(prvni);
  for (int32_t i = prvni; i <= PosledniTabulka; ++i) {
    const TplgTabulkaDef* tabulka = VratTabulku(i);
    if (!tabulka) ChybaDefinice(u"Není definována tabulka - unita plgTable (%d) !", {i});
    const String& jmeno = tabulka->JmenoSys;
    if (tabulka->SelfIdent != i) ChybaDefinice(u"Nesedí self-check - unita plgTable (%d,%s) !", {i, jmeno});
    if (jmeno.empty()) ChybaDefinice(u"Není zadáno systémové jméno tabulky - unita plgTable (%d) !", {i});
    // A name starting with '#' is exempt from the prefix; any other name must begin with the table
    // prefix followed by the plug-in identifier.
    if (!jmeno.starts_with(u'#') && !jmeno.starts_with(predpona)) {
      ChybaDefinice(u"Systémové jméno tabulky musí začínat '%s' - unita plgTable (%s) !", {predpona, jmeno});
    }
    if (!Pridej(FJmena, jmeno)) ChybaDefinice(u"Duplicitni definice tabulky - unita plgTable (%s) !", {jmeno});
  }
}

void TKontrolaDefinic::KontrolujSoudky() {
  FJmena.Clear();
  uint8_t prvni = 0;
  // When no first folder index is available, the whole step is skipped.
  if (!PrvniIndexSoudku(prvni)) return;
  for (int32_t i = prvni; i <= PosledniSoudek; ++i) {
    const TplgSoudekDef& soudek = Polozka(Declarations().GplgSoudky, i);
    if (soudek.SelfIdent != i) ChybaDefinice(u"Nesedí self-check - unita plgSoudky (%s) !", {soudek.Jmeno});
    if (soudek.Jmeno.empty()) ChybaDefinice(u"Neni zadano Jmeno - unita plgSoudky (index: %d) !", {i});
    if (soudek.Jmeno.size() > 40) ChybaDefinice(u"Delka jmena soudku nesmi presahovat %d !", {40});
    if (!Pridej(FJmena, soudek.Jmeno)) {
      ChybaDefinice(u"Jmeno soudku musi byt jedinecne - unita plgSoudky (%s) !", {soudek.Jmeno});
    }
  }
}

void TKontrolaDefinic::KontrolujPrehledy() {
  FJmena.Clear();
  uint8_t prvni = 0;
  PrvniIndexPrehledu(prvni);
  for (int32_t i = prvni; i <= PosledniPrehled; ++i) {
    const TplgVychoziNastaveniBrowse& prehled = Polozka(Declarations().GplgBrowse, i);
    const auto index = static_cast<uint8_t>(i);
    KontrolujPrehledDefinice(index, prehled);
    // The parent check runs only when a parent is set; bZadny means none.
    if (prehled.Predek != bZadny) KontrolujPredkaPrehledu(index, prehled);
    const String& n = prehled.JmenoView;
    KontrolujGUIDStandardniAkce(u"plgBrowse", n, u"GUID_ActionNew", prehled.DMAkceClass, prehled.GUID_ActionNew);
    KontrolujGUIDStandardniAkce(u"plgBrowse", n, u"GUID_ActionEdit", prehled.DMAkceClass, prehled.GUID_ActionEdit);
    KontrolujGUIDStandardniAkce(u"plgBrowse", n, u"GUID_ActionDelete", prehled.DMAkceClass, prehled.GUID_ActionDelete);
  }
}

void TKontrolaDefinic::KontrolujPrehledDefinice(uint8_t index, const TplgVychoziNastaveniBrowse& prehled) {
  const String& n = prehled.JmenoView;
  const String v = u"hvw_" + PluginKonfig().PluginIdentifikator();
  if (prehled.SelfIdent != index) ChybaDefinice(u"Nesedí self-check - unita plgBrowse (%s) !", {n});
  if (!n.starts_with(v) && !JeGenerovaneJmenoView(n)) {
    ChybaDefinice(u"Systemove jmeno view musi zacinat na '%s' - unita plgBrowse (%s) !", {v, n});
  }
  if (n.size() > 36) {
    ChybaDefinice(u"Systemove jmeno view nesmi byt delsi jak %d znaku - unita plgBrowse (%s) !", {36, n});
  }
  if (!Pridej(FJmena, n)) ChybaDefinice(u"Systemove jmeno view musi byt jedinecne - unita plgBrowse (%s) !", {n});
  if (plat::Trim(prehled.DefiniceView).empty()) {
    ChybaDefinice(u"Neni zadana definice view  - unita plgBrowse (%s) !", {n});
  }
  if (plat::Trim(prehled.SELECT).empty()) ChybaDefinice(u"Neni zadan SELECT pro view  - unita plgBrowse (%s) !", {n});
}

// One level of nesting under a parent that sits in a folder and comes first.
void TKontrolaDefinic::KontrolujPredkaPrehledu(uint8_t index, const TplgVychoziNastaveniBrowse& prehled) {
  const String& n = prehled.JmenoView;
  // A child overview sits under its parent, so it must not name a folder of its own; sdNeniVidet
  // means none.
  if (prehled.Soudek != sdNeniVidet) {
    ChybaDefinice(u"Nelze zadat zaroven soudek a predka - unita plgBrowse (%s) !", {n});
  }
  if (prehled.Predek == index) ChybaDefinice(u"Nelze zadat jako predka sama sebe - unita plgBrowse (%s) !", {n});
  // Parents must come earlier in GplgBrowse: overview 5 may have parent 2 but not parent 7.
  if (prehled.Predek > index) {
    ChybaDefinice(u"Prehled %s je definovan drive nez jeho predchudce - unita plgBrowse!", {n});
  }
  const TplgVychoziNastaveniBrowse& predek = Polozka(Declarations().GplgBrowse, prehled.Predek);
  // A parent that itself has a parent would make two levels, and the parent must sit in a folder.
  if (predek.Predek != bZadny) ChybaDefinice(u"Je povoleno pouze jedno zanoreni - unita plgBrowse (%s) !", {n});
  if (predek.Soudek == sdNeniVidet) ChybaDefinice(u"Predek nema zadan soudek - unita plgBrowse (%s) !", {n});
}

void TKontrolaDefinic::KontrolujExtAkce() {
  FJmena.Clear();
  const TplgExtAkceDef* nulova = VratExtAkci(0);
  // Index 0 is a placeholder: it must exist and carry BrowseID 0.
  if (!nulova || nulova->BrowseID != 0) {
    ChybaDefinice(u"První ext.akce (s indexem 0) musí zůstat nedefinována - unita plgExtAkce !");
  }
  for (int32_t i = 1; const TplgExtAkceDef* akce = VratExtAkci(i); ++i) {
    const int32_t bid = akce->BrowseID;
    // BrowseID must lie in 1..99999, so 0 and 100000 both fail.
    if (bid < 1 || bid > 99999) ChybaDefinice(u"Chybne zadano BrowseID - unita plgExtAkce (index: %d) !", {i});
    if (!Pridej(FJmena, plat::IntToStr(bid))) {
      ChybaDefinice(u"BrowseID musi byt jedinecne - unita plgExtAkce (BID: %d, index: %d) !", {bid, i});
    }
    if (!akce->DMAkceClass) {
      ChybaDefinice(u"Neni zadano DMAkceClass - unita plgExtAkce (BID: %d, index: %d) !", {bid, i});
    }
    const String polozka = plat::Format(u"BrowseID: %d", {bid});
    KontrolujGUIDStandardniAkce(u"plgExtAkce", polozka, u"GUID_ActionNew", akce->DMAkceClass, akce->GUID_ActionNew);
    KontrolujGUIDStandardniAkce(u"plgExtAkce", polozka, u"GUID_ActionEdit", akce->DMAkceClass, akce->GUID_ActionEdit);
    // Each action class may serve only one external action; two entries without a class also
    // collide here.
    if (!Pridej(FIdentity, IdentitaTridy(akce->DMAkceClass))) {
      ChybaDefinice(u"DMAkceClass musi byt jedinecne - unita plgExtAkce (BID: %d, index: %d) !", {bid, i});
    }
  }
}

void TKontrolaDefinic::KontrolujGUIDStandardniAkce(StringView unita, const String& polozka, StringView pole,
                                                   const TplgAkcePrehleduBaseClass* trida, const String& guid) {
  // An empty GUID means the action is not defined, so nothing is checked or recorded.
  if (guid.empty()) return;
  // A standard action is registered like any other; the reserved GUID would
  // turn its command into the registration script.
  KontrolujGUIDAkce(guid);
  if (!trida) {
    ChybaDefinice(u"Je definovana akce %s, ale neni definovan DMAkceClass - unita %s (%s)!", {pole, unita, polozka});
  }
  int index = 0;
  // FIdentity already holds the message GUIDs and earlier action GUIDs, so a clash with either
  // counts as a duplicate.
  if (FIdentity.Find(guid, index)) ChybaDefinice(u"Duplicitni %s - unita %s (%s)!", {pole, unita, polozka});
  String chybaPrevodu;
  // StringToGUID is called only to validate the text. Its result is dropped, and a conversion
  // error's message is appended to the report.
  try {
    plat::StringToGUID(guid);
  } catch (const plat::EConvertError& e) {
    chybaPrevodu = e.Message();
  }
  if (!chybaPrevodu.empty()) {
    ChybaDefinice(u"Chybne GUID %s - unita %s (%s) !\r%s", {pole, unita, polozka, chybaPrevodu});
  }
  // Added even when a fault was reported above, so later entries are compared against it.
  FIdentity.Add(guid);
}

}  // namespace plg
