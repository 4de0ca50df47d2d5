/*
 * Completes the table declarations in place. DokonciTabulky walks every table from the first table
 * index. For each one, DokonciTabulku first appends copies of its parent's columns, then fills
 * every column from its template and runs the column and table checks. Inheritance comes first, so
 * the inherited copies are filled and checked as well. A parent's columns are appended on every
 * pass, so one loaded declaration set takes one pass only.
 */
#include "src/plugin/DokonceniDeklaraci.h"

#include "platform/core/Format.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgKontrolaInicializace.h"

namespace plg {

using plat::String;

namespace {

// Columns inherited from a parent take their key role, foreign key and check
// with them only when the table asks for it.
constexpr uint8_t DedeneKlice = 8;

// A field counts as empty when it equals its value-initialised value (empty text, zero). A column
// that explicitly sets such a value therefore still takes the template's value.
template <class T>
void DoplnPrazdne(T& pole, const T& sablona) {
  if (pole == T{}) pole = sablona;
}

// VyjmuteAttrPredka holds one excluded column name per line. The list is sorted so that IndexOf
// searches it, matching the parent column's JmenoSys.
void ZdedSloupce(int32_t index, TplgTabulkaDef& tabulka, const TplgTabulkaDef& predek) {
  KontrolujPredkaTabulky(index, tabulka, tabulka.Predek);
  plat::TStringList vyjmute;
  vyjmute.SetSorted(true);
  vyjmute.SetText(tabulka.VyjmuteAttrPredka);
  for (const TplgAtributTabulky& sloupecPredka : predek.Atributy) {
    if (vyjmute.IndexOf(sloupecPredka.JmenoSys) >= 0) continue;
    KontrolujDedenyAtribut(index, sloupecPredka);
    TplgAtributTabulky kopie = sloupecPredka;
    // Bit 8 of DalsiVlastnosti keeps the parent's key role, foreign key and CHECK; without it the
    // copy is a plain column.
    if ((tabulka.DalsiVlastnosti & DedeneKlice) == 0) {
      kopie.PK_UQ = puNic;
      kopie.ForeignKey.clear();
      kopie.CHECK.clear();
    }
    // The table prefix is renamed without regard to case. For example, with parent TabA and table
    // TabB, "tabA.Cena*2" becomes "TabB.Cena*2".
    if (!kopie.Pocitany.empty())
      kopie.Pocitany = plat::StringReplace(kopie.Pocitany, predek.JmenoSys + u".", tabulka.JmenoSys + u".",
                                           plat::rfReplaceAll | plat::rfIgnoreCase);
    tabulka.Atributy.push_back(std::move(kopie));
  }
}

void DokonciTabulku(int32_t index, TplgTabulkaDef& tabulka) {
  // A parent index that VratTabulku does not resolve skips inheritance without an error.
  if (tabulka.Predek != tZadna) {
    if (const TplgTabulkaDef* predek = VratTabulku(tabulka.Predek)) ZdedSloupce(index, tabulka, *predek);
  }
  for (size_t i = 0; i < tabulka.Atributy.size(); ++i) {
    DoplnAtributZeSablony(tabulka.Atributy[i]);
    // The column number passed to the check is 1-based, counted after the inherited columns were
    // appended.
    KontrolujAtribut(index, tabulka.Atributy[i], static_cast<int32_t>(i) + 1);
  }
  KontrolujTabulku(index);
}

}  // namespace

void DoplnAtributZeSablony(TplgAtributTabulky& a) {
  if (a.UTyp != plg_utaZadny) {
    const TplgAtributTabulky& s = GplgUzivatelskeAtributy[a.UTyp].A;
    DoplnPrazdne(a.JmenoSys, s.JmenoSys);
    DoplnPrazdne(a.JmenoVerejne, s.JmenoVerejne);
    DoplnPrazdne(a.JmenoVerejneTxt, s.JmenoVerejneTxt);
    DoplnPrazdne(a.JmenoVerejneZkr, s.JmenoVerejneZkr);
    DoplnPrazdne(a.JmenoVerejneZkrTxt, s.JmenoVerejneZkrTxt);
    DoplnPrazdne(a.Typ, s.Typ);
    DoplnPrazdne(a.Delka, s.Delka);
    DoplnPrazdne(a.Pocitany, s.Pocitany);
    DoplnPrazdne(a.NULL_, s.NULL_);
    DoplnPrazdne(a.PK_UQ, s.PK_UQ);
    DoplnPrazdne(a.ForeignKey, s.ForeignKey);
    DoplnPrazdne(a.ServerDEFAULT, s.ServerDEFAULT);
    // The template's CHECK is a format whose argument is the column's system name. That name may
    // itself come from the template two lines above; for example, "%s >= 0" on column Mnozstvi
    // gives "Mnozstvi >= 0".
    if (a.CHECK.empty()) a.CHECK = plat::Format(s.CHECK, {a.JmenoSys});
    DoplnPrazdne(a.Vyzadovany, s.Vyzadovany);
    DoplnPrazdne(a.Verejny, s.Verejny);
    DoplnPrazdne(a.Konverze, s.Konverze);
    DoplnPrazdne(a.KonverzeTxt, s.KonverzeTxt);
    DoplnPrazdne(a.SirkaSloupce, s.SirkaSloupce);
    DoplnPrazdne(a.MaskaDisplay, s.MaskaDisplay);
    DoplnPrazdne(a.Sumovat, s.Sumovat);
    DoplnPrazdne(a.Hint, s.Hint);
    DoplnPrazdne(a.HintTxt, s.HintTxt);
    DoplnPrazdne(a.DalsiVlastnosti, s.DalsiVlastnosti);
    DoplnPrazdne(a.TarvosAttr, s.TarvosAttr);
    // Clearing UTyp makes a later call apply only the three defaults below, never the template
    // again.
    a.UTyp = plg_utaZadny;
  }
  // These defaults run for every column, templated or not, after the template has had its chance
  // to set them.
  if (a.NULL_ == nNic) a.NULL_ = nNOTNULL;
  if (a.Vyzadovany == vDefault) a.Vyzadovany = vFalse;
  if (a.Verejny == vDefault) a.Verejny = vFalse;
}

void DokonciTabulky() {
  // PrvniIndexTabulky writes the first real table index into its argument; the entries below it
  // are skipped.
  uint8_t prvni = 0;
  PrvniIndexTabulky(prvni);
  for (size_t i = prvni; i < Declarations().GplgTabulky.size(); ++i) {
    if (TplgTabulkaDef* tabulka = VratTabulku(static_cast<int32_t>(i)))
      DokonciTabulku(static_cast<int32_t>(i), *tabulka);
  }
}

}  // namespace plg
