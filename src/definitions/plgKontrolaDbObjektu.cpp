// The steps of the full self-check for what the installer creates besides
// tables and overviews: external triggers, relations, change scripts, stored
// procedures and user functions.
#include <algorithm>
#include <optional>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrola.h"
#include "src/definitions/plgKontrolaKroky.h"
#include "src/runtime/Identifikator.h"
#include "src/runtime/plgVerze.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// Names of a relation's directions become column names of the host.
constexpr std::size_t MaxDelkaNazvuSmeru = 30;

// The trigger must be created on the very table it is declared for: the text
// between " ON " and " FOR" (or " AFTER") names it.
void KontrolujExtTrigger(int32_t i, const TplgExterniTrigger& t) {
  if (t.JmenoTabulky.empty()) ChybaDefinice(u"Neni zadano JmenoTabulky - unita plgExtTrigger (index: %d) !", {i});
  if (t.TriggerSkript.empty()) ChybaDefinice(u"Neni zadan TriggerSkript - unita plgExtTrigger (index: %d) !", {i});
  const String zacatek = plat::Format(u"CREATE TRIGGER et_%s", {t.JmenoTabulky});
  if (!t.TriggerSkript.starts_with(zacatek)) {
    ChybaDefinice(u"Trigger musi zacinat %s - unita plgExtTrigger (index: %d) !", {zacatek, i});
  }
  // ASCII upper case keeps every position of the script valid in U.
  const String skript = plat::StringReplace(t.TriggerSkript, u"\r", u" ", plat::rfReplaceAll);
  const String u = plat::UpperCase(skript);
  const std::size_t on = u.find(u" ON ");
  if (on == String::npos) {
    ChybaDefinice(u"Chybna definice triggeru (chybi ON) - unita plgExtTrigger (index: %d) !", {i});
  }
  const std::size_t tabulkaOd = on + 4;
  std::size_t tabulkaDo = u.find(u" FOR", tabulkaOd);
  if (tabulkaDo == String::npos) tabulkaDo = u.find(u" AFTER", tabulkaOd);
  // The declaration's own text is appended after formatting, never formatted.
  if (tabulkaDo == String::npos) {
    ChybaDefinice(
        plat::Format(u"Chybna definice triggeru (chybi FOR/AFTER) - unita plgExtTrigger (index: %d) ! \r", {i}) +
        u.substr(std::min(tabulkaOd + 1, u.size())));
  }
  const String tabulka = skript.substr(tabulkaOd, tabulkaDo - tabulkaOd);
  if (!plat::SameText(tabulka, t.JmenoTabulky)) {
    ChybaDefinice(plat::Format(u"Chybna definice triggeru (jina tabulka) - unita plgExtTrigger (index: %d) !\r(", {i}) +
                  t.JmenoTabulky + u")-(" + tabulka + u")");
  }
}

// The system name of one direction of a relation; `pole` names its field.
void KontrolujNazevSmeru(const String& g, StringView pole, const String& nazevSys) {
  if (nazevSys.empty()) ChybaDefinice(u"Vazba '%s' - není zadán %s - unita plgVazby !", {g, pole});
  if (nazevSys.size() > MaxDelkaNazvuSmeru) {
    ChybaDefinice(u"Vazba '%s' - příliš dlouhý název %s (možno max. %d znaků) - unita plgVazby !",
                  {g, pole, static_cast<int>(MaxDelkaNazvuSmeru)});
  }
  if (!JePlatnyIdentifikator(nazevSys)) {
    ChybaDefinice(u"Vazba '%s' - %s není platný identifikátor - unita plgVazby !", {g, pole});
  }
}

// A relation of a table to itself names the main table by "<HT>" in its join
// and runs in one direction only; any other relation must not use "<HT>".
void KontrolujStranyVazby(const TplgVztahDef& v) {
  const String& g = v.GUIDVazby;
  if (v.TabLStr.empty()) ChybaDefinice(u"Vazba '%s' - není zadána TabLStr - unita plgVazby !", {g});
  if (v.TabPStr.empty()) ChybaDefinice(u"Vazba '%s' - není zadána TabPStr - unita plgVazby !", {g});
  const bool sSebou = plat::SameText(v.TabLStr, v.TabPStr);
  const bool hlavniTabulka = v.Join.find(u"<HT>") != String::npos;
  if (!sSebou && hlavniTabulka) {
    ChybaDefinice(u"%s - definice vazby NESMÍ obsahovat specifikátor hlavní tabulky!", {g});
  }
  if (sSebou && v.TypLP != tvZadny && v.TypPL != tvZadny) {
    ChybaDefinice(u"%s - jeden z typů (TypLP, TypPL) musí být tvZadny!", {g});
  }
  if (sSebou && !hlavniTabulka) ChybaDefinice(u"%s - definice vazby MUSÍ obsahovat specifikátor hlavní tabulky!", {g});
}

// The texts of one of the two kinds of CREATE declarations.
struct TextyVytvoreni {
  StringView nulova;    // entry 0 is not empty
  StringView prazdna;   // format with the index
  StringView nezacina;  // format with the index
  StringView zacatek;   // what the text must start with, ignoring case
};

template <typename Vrat>
void KontrolujVytvoreni(Vrat vrat, const TextyVytvoreni& texty) {
  const auto* nulova = vrat(0);
  if (!nulova || !nulova->Text.empty()) ChybaDefinice(String(texty.nulova));
  for (int32_t i = 1; const auto* deklarace = vrat(i); ++i) {
    const String& text = deklarace->Text;
    if (text.empty()) ChybaDefinice(texty.prazdna, {i});
    if (!plat::SameText(StringView(text).substr(0, texty.zacatek.size()), texty.zacatek)) {
      ChybaDefinice(texty.nezacina, {i});
    }
  }
}

}  // namespace

void TKontrolaDefinic::KontrolujExtTriggery() {
  FJmena.Clear();
  const TplgExterniTrigger* nulovy = VratExtTrigger(0);
  if (!nulovy || !nulovy->JmenoTabulky.empty()) {
    ChybaDefinice(u"První ext.trigger (s indexem 0) musí zůstat nedefinován - unita plgExtTrigger !");
  }
  for (int32_t i = 1; const TplgExterniTrigger* t = VratExtTrigger(i); ++i) KontrolujExtTrigger(i, *t);
}

void TKontrolaDefinic::KontrolujVazby() {
  FJmena.Clear();
  const TplgVztahDef* nulova = VratVazbu(0);
  if (!nulova || !plat::Trim(nulova->GUIDVazby).empty()) {
    ChybaDefinice(u"První vazba (s indexem 0) musí zůstat nedefinována - unita plgVazby !");
  }
  for (int32_t i = 1; const TplgVztahDef* v = VratVazbu(i); ++i) {
    const String& g = v->GUIDVazby;
    if (plat::Trim(g).empty()) ChybaDefinice(u"Vazba (pořadí %d) - není zadáno GUIDVazby - unita plgVazby !", {i});
    String nazev = u"Vudv" + g;
    std::erase_if(nazev, [](char16_t c) { return c == u'{' || c == u'}' || c == u'-'; });
    if (!Pridej(FJmena, nazev)) ChybaDefinice(u"Duplicitní název vazby '%s' - unita plgVazby !", {g});
    KontrolujStranyVazby(*v);
    if (v->TypLP != tvZadny) KontrolujNazevSmeru(g, u"NazevLPSys", v->NazevLPSys);
    if (v->TypPL != tvZadny) KontrolujNazevSmeru(g, u"NazevPLSys", v->NazevPLSys);
    if (v->Join.empty()) ChybaDefinice(u"Vazba '%s' - není zadána podmínka  - unita plgVazby !", {g});
  }
}

void TKontrolaDefinic::KontrolujZmenoveSkripty() {
  FJmena.Clear();
  const TplgZmenovySkript* nulovy = VratZmenovySkript(0);
  if (!nulovy || !nulovy->Skript.empty()) {
    ChybaDefinice(u"První změnový skript (s indexem 0) musí zůstat nedefinován - unita plgZmeny !");
  }
  // The installer runs the scripts newer than the installed version in their
  // order, and each one records its version. When a script is declared after
  // a newer one and both are newer than the installed version, both run in
  // declaration order: the older one's guard finds the newer version recorded
  // and refuses it, and the upgrade stops with "Změnový skript už byl
  // proveden někým jiným". Such an order is refused here instead.
  std::optional<int64_t> predchozi;
  for (int32_t i = 1; const TplgZmenovySkript* s = VratZmenovySkript(i); ++i) {
    const int64_t verze = s->PlatiOd;
    if (!Pridej(FJmena, plat::IntToStr(verze))) {
      ChybaDefinice(u"Změnové skripty nejsou unikátní %x - unita plgZmeny !", {verze});
    }
    if (predchozi && verze <= *predchozi) {
      ChybaDefinice(u"Změnové skripty nejsou seřazeny vzestupně podle verze %x - unita plgZmeny !", {verze});
    }
    predchozi = verze;
    if (verze > VerzePluginu) {
      ChybaDefinice(u"Změnový skript %x má verzi vyšší než je ve plgVerze.INC - unita plgZmeny !", {verze});
    }
    if (s->Skript.empty()) ChybaDefinice(u"Změnový skript %x není definován  - unita plgZmeny !", {verze});
  }
}

void KontrolujUlozeneProcedury() {
  KontrolujVytvoreni(VratUlozenouProceduru,
                     {u"První uložená procedura (s indexem 0) musí zůstat nedefinována - unita plgUProc !",
                      u"Uložená procedura %d není definována - unita plgUProc!",
                      u"Uložená procedura %d nezačíná CREATE PROC - unita plgUProc!", u"CREATE PROC"});
}

void KontrolujUzivatelskeFunkce() {
  KontrolujVytvoreni(VratUzivatelskouFunkci,
                     {u"První uživatelská funkce (s indexem 0) musí zůstat nedefinována - unita plgFunkce!",
                      u"Uživatelská funkce %d není definována - unita plgFunkce!",
                      u"Uživatelská funkce %d nezačíná CREATE FUNCTION  - unita plgFunkce!", u"CREATE FUNCTION "});
}

}  // namespace plg
