/*
 * Looks up tables, overviews and columns in the declaration store by name, ignoring case, and
 * turns a value into its display text. The table and overview searches scan from the first index
 * that PrvniIndexTabulky or PrvniIndexPrehledu reports and return tZadna or bZadny on a blank or
 * unmatched name. The column lookups reach the table through VratTabulku. NajdiAtributTabAtr
 * chains IndexTabulky with NajdiAtribut.
 */
#include "src/definitions/plgLookups.h"

#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/plgHlasky.h"

namespace plg {

namespace {

// Message 7: the text shown for a missing value.
constexpr TplgTxt HlaskaNeni = 7;

}  // namespace

// The untrimmed name is compared: trimming only decides whether to look at all.
TplgTabulka IndexTabulky(const plat::String& jmenoSys) {
  if (plat::Trim(jmenoSys).empty()) return tZadna;
  uint8_t prvni = 0;
  PrvniIndexTabulky(prvni);
  const auto& tabulky = Declarations().GplgTabulky;
  for (std::size_t i = prvni; i < tabulky.size(); ++i) {
    // Table entries are pointers and may be null, as entry 0 of the production store is, so the
    // pointer is tested before JmenoSys is read.
    if (tabulky[i] && plat::SameText(tabulky[i]->JmenoSys, jmenoSys)) {
      // The enumeration value is the position in GplgTabulky.
      return static_cast<TplgTabulka>(i);
    }
  }
  return tZadna;
}

TplgBrowse IndexPrehledu(const plat::String& jmenoView) {
  if (plat::Trim(jmenoView).empty()) return bZadny;
  uint8_t prvni = 0;
  PrvniIndexPrehledu(prvni);
  const auto& prehledy = Declarations().GplgBrowse;
  for (std::size_t i = prvni; i < prehledy.size(); ++i) {
    // Overview entries are values, not pointers, so no null test is needed.
    if (plat::SameText(prehledy[i].JmenoView, jmenoView)) return static_cast<TplgBrowse>(i);
  }
  return bZadny;
}

std::unique_ptr<plat::TStringList> VratSetrideneAtributy(int32_t index) {
  // Sorting is switched on before anything is added, so each AddObject inserts in name order.
  auto seznam = std::make_unique<plat::TStringList>(true);
  seznam->SetSorted(true);
  if (TplgTabulkaDef* tabulka = VratTabulku(index)) {
    for (TplgAtributTabulky& atribut : tabulka->Atributy) {
      // The reference points into the table's Atributy vector and is valid only while that vector
      // is not resized.
      seznam->AddObject(atribut.JmenoSys, new TAtributOdkaz(&atribut));
    }
  }
  return seznam;
}

PplgAtributTabulky AtributSeznamu(const plat::TStringList& seznam, int index) {
  // Precondition: the list comes from VratSetrideneAtributy and index is in range, because the
  // object is cast to TAtributOdkaz unchecked.
  return static_cast<const TAtributOdkaz*>(seznam.Objects(index))->Atribut;
}

PplgAtributTabulky NajdiAtribut(int32_t index, const plat::String& jmenoSys) {
  TplgTabulkaDef* tabulka = VratTabulku(index);
  if (!tabulka) return nullptr;
  for (TplgAtributTabulky& atribut : tabulka->Atributy) {
    if (plat::SameText(atribut.JmenoSys, jmenoSys)) return &atribut;
  }
  return nullptr;
}

PplgAtributTabulky NajdiAtributTabAtr(const plat::String& tabAtr) {
  // The split is at the first point, so "A.B.C" looks for column "B.C" in table "A".
  const std::size_t tecka = tabAtr.find(u'.');
  if (tecka == plat::String::npos) return nullptr;
  return NajdiAtribut(IndexTabulky(tabAtr.substr(0, tecka)), tabAtr.substr(tecka + 1));
}

plat::String TextHodnotyKonverze(bool jeNull, const plat::String& hodnota,
                                 const plat::TStringList& seznam) {
  const plat::String jmeno = jeNull ? plat::String(u"NULL") : hodnota;
  if (seznam.IndexOfName(jmeno) >= 0) return seznam.Values(jmeno);
  // With the list "1=Yes", the value "1" gives "Yes" and "2" gives "2". A null value without a
  // "NULL" entry gives message 7.
  return jeNull ? VratHlasku(HlaskaNeni) : hodnota;
}

}  // namespace plg
