/*
 * Splits a constraint name around its "__" separators into a two-letter kind, a table and a comma
 * list of columns.
 */
#include "src/installer/RozborNazvu.h"

#include <algorithm>

#include "platform/core/SysUtils.h"

namespace plg {

namespace {

constexpr plat::StringView Oddelovac = u"__";
constexpr size_t DelkaDruhu = 2;
constexpr size_t DelkaZacatku = DelkaDruhu + Oddelovac.size();

}  // namespace

TRozborNazvu RozeberNazev(plat::StringView nazev) {
  // The min keeps substr in range, so a name shorter than two characters gives a shorter Druh.
  TRozborNazvu rozbor{plat::UpperCase(nazev.substr(0, std::min(nazev.size(), DelkaDruhu))), {}, {}};
  // Skips the kind and the first separator by length alone, without checking that those characters
  // are "__".
  const plat::StringView zbytek = nazev.substr(std::min(nazev.size(), DelkaZacatku));
  const size_t konecTabulky = zbytek.find(Oddelovac);
  if (konecTabulky == plat::StringView::npos) {
    rozbor.Tabulka = plat::String(zbytek);
    return rozbor;
  }
  rozbor.Tabulka = plat::String(zbytek.substr(0, konecTabulky));
  // For example, "PK__GTabX__A__B" gives the remainder "GTabX__A__B", the table GTabX and the
  // columns "A,B".
  rozbor.Atributy =
      plat::StringReplace(zbytek.substr(konecTabulky + Oddelovac.size()), Oddelovac, u",", plat::rfReplaceAll);
  return rozbor;
}

}  // namespace plg
