// The external attributes' step of the full self-check.
#include "platform/core/Format.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrola.h"
#include "src/definitions/plgKontrolaKroky.h"
#include "src/definitions/plgTypeGroups.h"
#include "src/runtime/Identifikator.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// The types that a host table's extension table can take.
bool JePovolenyTyp(TplgTypAtributu typ) {
  // Any type not listed here falls to the default case and is rejected by
  // KontrolujPopisExtAtributu.
  switch (typ) {
    case taInt:
    case taSmallInt:
    case taBoolean:
    case taVarChar:
    case taText:
    case taNVarChar:
    case taNText:
    case taVarBinary:
    case taDateTime:
    case taNumeric_19_6:
    case taFloat:
      return true;
    default:
      return false;
  }
}

void KontrolujJmenoExtAtributu(int32_t i, const TplgExterniAtribut& a) {
  const String& t = a.JmenoTabulky;
  const String& s = a.JmenoSys;
  if (t.empty()) ChybaDefinice(u"Neni zadano JmenoTabulky - unita plgExtAttr (index: %d) !", {i});
  if (s.empty()) ChybaDefinice(u"Neni zadano JmenoSys - unita plgExtAttr (index: %d) !", {i});
  // JmenoSys must start with exactly one underscore: "_Cena" passes, while "Cena" and "__Cena"
  // fail.
  if (!s.starts_with(u'_') || (s.size() > 1 && s[1] == u'_')) {
    ChybaDefinice(u"Chybne zadano JmenoSys (podtrzitka na zacatku) - unita plgExtAttr (index: %d) !", {i});
  }
  if (s.size() > MaxDelkaJmenaAtributu) {
    ChybaDefinice(u"%s.%s - delka systemoveho nazvu atributu nesmi presahovat %d !",
                  {t, s, static_cast<int>(MaxDelkaJmenaAtributu)});
  }
  if (!JePlatnyIdentifikator(s)) {
    ChybaDefinice(u"%s.%s - systemovy nazev atributu zrejme obsahuje cesky znak nebo mezeru!", {t, s});
  }
}

void KontrolujPopisExtAtributu(int32_t i, const TplgExterniAtribut& a) {
  // A public name counts as present if either JmenoVerejne is non-empty or JmenoVerejneTxt is
  // nonzero.
  if (a.JmenoVerejne.empty() && a.JmenoVerejneTxt == 0) {
    ChybaDefinice(u"Neni zadano JmenoVerejne - unita plgExtAttr (index: %d) !", {i});
  }
  if (!JePovolenyTyp(a.Typ)) ChybaDefinice(u"Chybne typ atributu - unita plgExtAttr (index: %d) !", {i});
  // Only types with a length need Delka; for other types Delka is not checked here.
  if (JeTypSDelkou(a.Typ) && a.Delka == 0) {
    ChybaDefinice(u"Neni zadana Delka atributu - unita plgExtAttr (index: %d) !", {i});
  }
}

// The fault of the attribute's editor kind, as a format with the index; empty
// when the editor fits the attribute.
StringView ChybaEditoru(const TplgExterniAtribut& a) {
  // Editor kinds not handled in the switch fall through to the empty result, which the caller
  // treats as no fault.
  switch (a.TypExtAtr) {
    case eaChyba:
      return u"Neni zadan TypExtAtr - unita plgExtAttr (index: %d) !";
    case eaUserDef:
      if (a.ExtEd_Atr.empty()) {
        return u"Chybne zadano ExtEd_Atr (chybi skript pro definici uzivatelskeho atributu) - unita plgExtAttr "
               u"(index: %d) !";
      }
      break;
    case eaComboBox:
      if (a.ExtEd_Atr.empty()) {
        return u"Chybne zadano ExtEd_Atr (chybi skript pro naplneni ComboBoxu) - unita plgExtAttr (index: %d) !";
      }
      break;
    case eaBrowse:
      // Only a '.' is required, as in "Tabulka.Atribut"; the parts around it are not checked.
      if (a.ExtEd_Atr.find(u'.') == String::npos) {
        return u"Chybne zadano ExtEd_Atr (chybi \"Tabulka.Atribut\") - unita plgExtAttr (index: %d) !";
      }
      break;
    case eaDateTime:
    case eaTime:
      if (a.Typ != taDateTime) {
        return u"TypExtAtr eaDateTime ci eaTime mohou byt nastaveny pouze pro taDateTime - unita plgExtAttr "
               u"(index: %d) !";
      }
      break;
    case eaFile:
    case eaDirectory:
      if (a.Typ != taNVarChar) {
        return u"TypExtAtr eaFile ci eaDirectory mohou byt nastaveny pouze pro taNVarchar - unita plgExtAttr "
               u"(index: %d) !";
      }
      break;
    case eaCalcEdit:
      // The decimal types are group 2 of SkupinaTypuAtributu, as the message names them.
      if (SkupinaTypuAtributu(a.Typ) != 2) {
        return u"TypExtAtr eaCalcEdit muze byt nastaven pouze pro desetinna cisla - unita plgExtAttr (index: %d) !";
      }
      break;
    case eaNormal:
    case eaMemo:
      // Plain and memo editors take no ExtEd_Atr at all.
      if (!a.ExtEd_Atr.empty())
        return u"Chybne zadano ExtEd_Atr (melo by byt prazdne) - unita plgExtAttr (index: %d) !";
      break;
  }
  return {};
}

// One direction of the generated relation: a caption and a system name that
// can stand in SQL. `pole` names the caption's field.
void KontrolujSmerVazby(int32_t i, StringView pole, const String& nazev, const String& nazevSys) {
  // A used direction needs both a caption and a system name; the identifier test still runs on the
  // system name when it is empty.
  if (nazev.empty() || nazevSys.empty()) {
    ChybaDefinice(u"Neni zadano: %s nebo %sSys - unita plgExtAttr (index: %d) !", {pole, pole, i});
  }
  if (!JePlatnyIdentifikator(nazevSys)) {
    ChybaDefinice(u"%sSys neni validni identifikator - unita plgExtAttr (index: %d) !", {pole, i});
  }
}

void KontrolujVazbuExtAtributu(int32_t i, const TplgExterniAtribut& a) {
  if (a.TypExtAtr != eaBrowse) {
    ChybaDefinice(u"GenerujVazbu lze nastavit pouze pro TypExtAtr = eaBrowse - unita plgExtAttr (index: %d) !", {i});
  }
  // tv1N is refused for the foreign side; each side's names are checked only when its type is not
  // tvZadny.
  if (a.VazbaTypCizi == tv1N)
    ChybaDefinice(u"VazbaTypCizi nelze nastavit na 1:N - unita plgExtAttr (index: %d) !", {i});
  if (a.VazbaTypCizi != tvZadny) KontrolujSmerVazby(i, u"VazbaNazevCizi", a.VazbaNazevCizi, a.VazbaNazevCiziSys);
  if (a.VazbaTypMoje != tvZadny) KontrolujSmerVazby(i, u"VazbaNazevMoje", a.VazbaNazevMoje, a.VazbaNazevMojeSys);
}

}  // namespace

void TKontrolaDefinic::KontrolujExtAtributy() {
  FJmena.Clear();
  const TplgExterniAtribut* nulovy = VratExtAtribut(0);
  // Index 0 must exist and have an empty JmenoTabulky, serving as an unused placeholder.
  if (!nulovy || !nulovy->JmenoTabulky.empty()) {
    ChybaDefinice(u"První ext.atribut (s indexem 0) musí zůstat nedefinován - unita plgExtAttr !");
  }
  // The walk stops at the first index for which VratExtAtribut returns null.
  for (int32_t i = 1; const TplgExterniAtribut* a = VratExtAtribut(i); ++i) {
    KontrolujJmenoExtAtributu(i, *a);
    // The '|' joins table and attribute into one key, such as "Faktura|_Cena", so the same
    // attribute name may appear on different tables.
    if (!Pridej(FJmena, a->JmenoTabulky + u"|" + a->JmenoSys)) {
      ChybaDefinice(u"Kombinace tabulka/atribut musi byt jedinecna - unita plgExtAttr (index: %d) !", {i});
    }
    KontrolujPopisExtAtributu(i, *a);
    const StringView chybaEditoru = ChybaEditoru(*a);
    // The returned text is a format, filled here with the index.
    if (!chybaEditoru.empty()) ChybaDefinice(chybaEditoru, {i});
    // Relation checks run only for attributes that ask for a generated relation.
    if (a->GenerujVazbu) KontrolujVazbuExtAtributu(i, *a);
  }
}

}  // namespace plg
