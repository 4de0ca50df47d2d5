/*
 * Holds the table of code-list definitions, one row for each TCiselnik member in the order of the
 * enum, and looks up a row by using the member as its index. Rows are aggregate-initialised, so
 * any member a row omits keeps its default from TDefiniceCiselniku: no edit or label, and no
 * series. Two constexpr helpers build the common row shapes.
 */
#include "src/binding/Ciselniky.h"

namespace plg {

namespace {

using enum TZobrazeni;

// Two combos of a series table: the series and its name.
constexpr TDefiniceCiselniku Rady(plat::StringView tabulka) {
  // The key is the Rada column itself; the series code is trimmed and the name is left as typed.
  return {tabulka, u"Rada", {{{u"Rada", zrTrimOnly}, {u"Nazev", zrNic}}}};
}

// Two combos: a code (trimmed) and a name.
constexpr TDefiniceCiselniku KodNazev(plat::StringView tabulka, plat::StringView klic, plat::StringView kod) {
  // The key column and the code column are given separately. For example, TabMJ is keyed by its
  // Kod, while TabCisObr is keyed by ID and shows Kod.
  return {tabulka, klic, {{{kod, zrTrimOnly}, {u"Nazev", zrNic}}}};
}

// In the order of TCiselnik.
constexpr std::array<TDefiniceCiselniku, kPocetCiselniku> kCiselniky{{
    {u"TabBarCodeZbo", u"BarCode", {{{u"BarCode", zrNic}}}},
    {u"TabCisKOs", u"ID", {{{u"Cislo", zrNumber}, {u"Prijmeni", zrNic}}}, Edit, u"Jmeno"},
    {u"TabCisMzSl", u"ID", {{{u"CisloMzSl", zrTrimOnly}, {u"NazevMS", zrNic}}}},
    {u"TabCisNC", u"CenovaUroven", {{{u"CenovaUroven", zrNumber}, {u"Nazev", zrNic}}}},
    KodNazev(u"TabCisObr", u"ID", u"Kod"),
    {u"TabCisOPN", u"ID", {{{u"Kod", zrTrimOnly}, {u"Nazev", zrNic}}}, Label, u"KodMJ"},
    {u"TabCisOrg", u"ID", {{{u"CisloOrg", zrNumber}, {u"Firma", zrNic}}}},
    KodNazev(u"TabCisStroju", u"ID", u"Kod"),
    {u"TabCisZam", u"ID", {{{u"Cislo", zrNumber}, {u"Prijmeni", zrNic}}}, Edit, u"Jmeno"},
    KodNazev(u"TabCKalkVzor", u"ID", u"Kod"),
    {u"TabCKoop", u"ID", {{{u"Rada", zrTrimOnly}, {u"Kod", zrTrimOnly}, {u"Nazev", zrNic}}}, Edit, u"KodMJ",
     u"TabRadyCKoop", 11149},
    {u"TabCOdchylek", u"ID", {{{u"Rada", zrTrimOnly}, {u"Odchylka", zrTrimOnly}, {u"Nazev", zrNic}}}, Zadne, {},
     u"TabRadyOdchylek", 11097},
    {u"TabCPraco", u"ID", {{{u"IDTabStrom", zrTrimOnly}, {u"Pracoviste", zrTrimOnly}, {u"Nazev", zrNic}}}, Zadne, {},
     u"TabStrom", 11006, u"Cislo"},
    KodNazev(u"TabCSmeny", u"ID", u"Kod"),
    {u"TabCVariant", u"ID", {{{u"Rada", zrTrimOnly}, {u"Kod", zrTrimOnly}, {u"Nazev", zrNic}}}, Zadne, {},
     u"TabRadyVariant", 11160},
    KodNazev(u"TabCVzorcuSpotMat", u"ID", u"Kod"),
    KodNazev(u"TabCZavad", u"ID", u"Kod"),
    KodNazev(u"TabCZavad", u"Kod", u"Kod"),
    {u"TabCZmeny", u"ID", {{{u"Rada", zrTrimOnly}, {u"CisZmeny", zrTrimOnly}, {u"Navrh", zrNic}}}, Zadne, {},
     u"TabRadyZmen", 11085},
    {u"TabDICOrg", u"DIC", {{{u"DIC", zrTrimOnly}}}},
    {u"TabDokladyZbozi", u"ID", {{{u"ParovaciZnak", zrTrimOnly}}}},
    {u"TabDruhDokZbo", u"RadaDokladu", {{{u"RadaDokladu", zrTrimOnly}}}},
    {u"TabFormaDopravy", u"FormaDopravy", {{{u"FormaDopravy", zrTrimOnly}}}},
    {u"TabFormaUhrady", u"FormaUhrady", {{{u"FormaUhrady", zrTrimOnly}}}},
    {u"TabFormDef", u"ID", {{{u"ID", zrNumber}, {u"Nazev", zrNic}}}},
    KodNazev(u"TabKatVyrDokum", u"ID", u"Kategorie"),
    {u"TabKmenZbozi", u"ID", {{{u"SkupZbo", zrTrimOnly}, {u"RegCis", zrRegCis}, {u"Nazev1", zrNic}}}, Label,
     u"MJEvidence", u"TabSkupinyZbozi", 15},
    {u"TabKoopObj", u"ID", {{{u"Rada", zrTrimOnly}, {u"Cislo", zrNumber}}}, Zadne, {}, u"TabRadyKoopObj", 11142},
    {u"TabMaKar", u"ID", {{{u"CisloMaj", zrTrimOnly}, {u"Nazev1", zrNic}}}},
    {u"TabKodMen", u"Kod", {{{u"Kod", zrTrimOnly}}}},
    KodNazev(u"TabMJ", u"Kod", u"Kod"),
    KodNazev(u"TabNakladovyOkruh", u"ID", u"Cislo"),
    KodNazev(u"TabPlanKalendare", u"ID", u"Oznaceni"),
    {u"TabPlanPrikaz", u"ID", {{{u"ID", zrNumber}}}},
    {u"TabPolKoopObj", u"ID", {{{u"Polozka", zrNumber}}}},
    {u"TabPostup", u"Operace", {{{u"Operace", zrOperace}}}},
    {u"TabPrikaz", u"ID", {{{u"Rada", zrTrimOnly}, {u"Prikaz", zrNumber}}}, Edit, u"EvidJednotka", u"TabRadyPrikazu",
     11089},
    Rady(u"TabRadyCKoop"),
    Rady(u"TabRadyKoopObj"),
    Rady(u"TabRadyOdchylek"),
    Rady(u"TabRadyPlanu"),
    Rady(u"TabRadyPrikazu"),
    Rady(u"TabRadyVariant"),
    Rady(u"TabRadyZakazModif"),
    Rady(u"TabRadyZmen"),
    {u"TabSchvalovaciRole", u"ID", {{{u"JmenoRole", zrTrimOnly}}}},
    KodNazev(u"TabSkPlanu", u"Skupina", u"Skupina"),
    KodNazev(u"TabSkupinyZbozi", u"SkupZbo", u"SkupZbo"),
    KodNazev(u"TabStrom", u"Cislo", u"Cislo"),
    KodNazev(u"TabTarH", u"ID", u"Tarif"),
    {u"TabTypPostup", u"Cislo", {{{u"Cislo", zrNumber}}}},
    {u"TabUKod", u"ID", {{{u"ID", zrNumber}, {u"Nazev", zrNic}}}},
    KodNazev(u"TabUmisteni", u"ID", u"Kod"),
    {u"TabVyrCisPrikaz", u"ID", {{{u"VyrCislo", zrTrimOnly}}}},
    {u"TabVyrCisPrikaz", u"VyrCislo", {{{u"VyrCislo", zrTrimOnly}}}},
    {u"TabVyrCisPrKV", u"ID", {{{u"VyrCislo", zrNic}}}},
    {u"TabVyrCS", u"ID", {{{u"Nazev1", zrTrimOnly}}}},
    KodNazev(u"TabVyrProfese", u"ID", u"Profese"),
    KodNazev(u"TabZakazka", u"ID", u"CisloZakazky"),
    KodNazev(u"TabZakazModif", u"ID", u"Kod"),
}};

}  // namespace

// The enumerator is used directly as an index without a bounds check, so the value must be one of
// the enumerators.
const TDefiniceCiselniku& DefiniceCiselniku(TCiselnik ciselnik) {
  return kCiselniky[static_cast<size_t>(ciselnik)];
}

}  // namespace plg
