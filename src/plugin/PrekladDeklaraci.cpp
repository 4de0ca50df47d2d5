/*
 * Rewrites the captions of tables, columns, overviews, relations and external attributes in the
 * current language, and checks the compiled-in ones against the host's limits. A nonzero message
 * number in a ...Txt field always wins. Without one, a column falls back to the host's caption or
 * conversion of the host attribute it names, and any other text is left as it is. PrelozPrehledy
 * comes after the table captions because "*" overviews copy their main table's caption.
 * PrelozVazby comes after the overviews because an unnamed relation takes the caption of the
 * overview over the other side's view.
 */
#include "src/plugin/PrekladDeklaraci.h"

#include <vector>

#include "host/Tarvos.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgKontrolaInicializace.h"
#include "src/definitions/plgLookups.h"
#include "src/runtime/Hlasky.h"

namespace plg {

using plat::String;

namespace {

// Message number 0 means "no message" and keeps the text already held.
void PrelozText(String& text, TplgTxt hlaska) {
  if (hlaska != 0) text = VratHlasku(hlaska);
}

void PrelozSloupec(const Tarvos& tarvos, TplgAtributTabulky& sloupec) {
  // Only the caption and the conversion fall back to the host attribute; the short caption and the
  // hint come from messages alone.
  if (sloupec.JmenoVerejneTxt != 0)
    sloupec.JmenoVerejne = VratHlasku(sloupec.JmenoVerejneTxt);
  else if (!sloupec.TarvosAttr.empty())
    sloupec.JmenoVerejne = tarvos.GetAttributeCaption(sloupec.TarvosAttr);
  PrelozText(sloupec.JmenoVerejneZkr, sloupec.JmenoVerejneZkrTxt);
  if (sloupec.KonverzeTxt != 0)
    sloupec.Konverze = VratHlasku(sloupec.KonverzeTxt);
  else if (!sloupec.TarvosAttr.empty())
    sloupec.Konverze = tarvos.GetAttributeConversion(sloupec.TarvosAttr);
  PrelozText(sloupec.Hint, sloupec.HintTxt);
}

// Indexes where VratTabulku gives no table are passed over, so the callback sees real tables only,
// always in index order.
template <class F>
void ProKazdouTabulku(F udelej) {
  uint8_t prvni = 0;
  PrvniIndexTabulky(prvni);
  for (size_t i = prvni; i < Declarations().GplgTabulky.size(); ++i) {
    if (TplgTabulkaDef* tabulka = VratTabulku(static_cast<int32_t>(i))) udelej(*tabulka);
  }
}

void PrelozTabulky(const Tarvos& tarvos) {
  ProKazdouTabulku([&](TplgTabulkaDef& tabulka) {
    PrelozText(tabulka.Jmeno, tabulka.JmenoTxt);
    for (auto& sloupec : tabulka.Atributy) PrelozSloupec(tarvos, sloupec);
  });
}

void PrelozPrehledy(bool kontrolovat) {
  uint8_t prvni = 0;
  PrvniIndexPrehledu(prvni);
  auto& prehledy = Declarations().GplgBrowse;
  for (size_t i = prvni; i < prehledy.size(); ++i) {
    TplgVychoziNastaveniBrowse& prehled = prehledy[i];
    if (prehled.Jmeno == u"*") {
      // Once taken from the main table, the caption is the overview's own.
      if (const TplgTabulkaDef* tabulka = VratTabulku(prehled.HlavniTabulka)) prehled.Jmeno = tabulka->Jmeno;
    } else {
      PrelozText(prehled.Jmeno, prehled.JmenoTxt);
    }
    if (kontrolovat) KontrolujPrehled(static_cast<int32_t>(i));
    PrelozText(prehled.Pomocnicek, prehled.PomocnicekTxt);
  }
}

// Index 0 means the view is not a plug-in overview; the result is then empty, and the relation
// stays unnamed.
String JmenoPrehleduView(const String& view) {
  const TplgBrowse index = IndexPrehledu(view);
  return index == 0 ? String() : Declarations().GplgBrowse[index].Jmeno;
}

void PrelozVazby(bool kontrolovat) {
  // The walk starts at 1, past the empty entry, and stops at the first index VratVazbu does not
  // resolve.
  for (int32_t i = 1; TplgVztahDef* vazba = VratVazbu(i); ++i) {
    // A relation's name comes from its message number, or else, only while empty, from the
    // overview over the view on the other side.
    if (vazba->NazevLPTxt != 0)
      vazba->NazevLP = VratHlasku(vazba->NazevLPTxt);
    else if (vazba->NazevLP.empty())
      vazba->NazevLP = JmenoPrehleduView(vazba->TabPStr);
    if (vazba->NazevPLTxt != 0)
      vazba->NazevPL = VratHlasku(vazba->NazevPLTxt);
    else if (vazba->NazevPL.empty())
      vazba->NazevPL = JmenoPrehleduView(vazba->TabLStr);
    if (kontrolovat) KontrolujVazbu(*vazba);
  }
}

void PrelozExterniAtributy() {
  for (int32_t i = 1; TplgExterniAtribut* atribut = VratExtAtribut(i); ++i) {
    PrelozText(atribut->JmenoVerejne, atribut->JmenoVerejneTxt);
    PrelozText(atribut->JmenoVerejneZkr, atribut->JmenoVerejneZkrTxt);
    PrelozText(atribut->Konverze, atribut->KonverzeTxt);
    PrelozText(atribut->Poznamka, atribut->PoznamkaTxt);
    PrelozText(atribut->Bublina, atribut->BublinaTxt);
    PrelozText(atribut->ExtEd_Zalozka, atribut->ExtEd_ZalozkaTxt);
  }
}

}  // namespace

void KontrolujVestavenePopisky() {
  // The captions are written as the active (built-in) language writes them and
  // checked; then the declarations are put back, since writing them is for
  // good ("*" overviews, relations named after overviews).
  const std::vector<String> jmenaTabulek = [] {
    std::vector<String> jmena;
    ProKazdouTabulku([&](const TplgTabulkaDef& tabulka) { jmena.push_back(tabulka.Jmeno); });
    return jmena;
  }();
  const std::vector<TplgVychoziNastaveniBrowse> prehledy = Declarations().GplgBrowse;
  const std::vector<TplgVztahDef> vazby = Declarations().GplgVazby;
  ProKazdouTabulku([](TplgTabulkaDef& tabulka) { PrelozText(tabulka.Jmeno, tabulka.JmenoTxt); });
  PrelozPrehledy(true);
  PrelozVazby(true);
  // The saved names are restored by the same index walk that collected them; this relies on the
  // set of tables not changing in between.
  auto jmeno = jmenaTabulek.begin();
  ProKazdouTabulku([&](TplgTabulkaDef& tabulka) { tabulka.Jmeno = *jmeno++; });
  Declarations().GplgBrowse = prehledy;
  Declarations().GplgVazby = vazby;
}

// Order matters: tables, then overviews ("*" captions), then relations (overview captions).
void PrelozDeklarace(const Tarvos& tarvos) {
  // Texts of a language module are outside data: only the compiled-in texts
  // are held to the limits of the host's columns.
  const bool kontrolovat = PrekladajiVestaveneTexty();
  PrelozTabulky(tarvos);
  PrelozPrehledy(kontrolovat);
  PrelozVazby(kontrolovat);
  PrelozExterniAtributy();
}

}  // namespace plg
