/*
 * Builds one column description per column of the main table by combining three parsed texts of
 * the overview, namely the default columns, the sort lines and the primary key, with each column's
 * declaration. The default columns give the display position, the sort lines the sort position and
 * direction, and the key names mark columns as key and required. A column that is displayed or
 * sorted becomes public whatever its declaration says, and each column also gets the number of the
 * system filter attribute that names it.
 */
#include "src/installer/SloupcePrehledu.h"

#include <array>
#include <vector>

#include "platform/core/SysUtils.h"
#include "src/installer/Registrace.h"
#include "src/installer/sqViewAttr.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr StringView SlovoSelect = u"SELECT";
constexpr StringView VsechnySloupce = u"*";
constexpr StringView VzestupneOddelovac = u" ASC";
constexpr StringView SestupneOddelovac = u" DESC";
constexpr StringView VychoziKlic = u"ID";
// The TrideniTyp stored for a descending sort column; ascending and unsorted columns get 0.
constexpr int32_t Sestupne = 1;

struct TTrideni {
  String jmeno;
  bool sestupne = false;
};

// The non-empty lines of the text, each trimmed.
std::vector<String> NeprazdneRadky(StringView text) {
  plat::TStringList radky;
  radky.SetText(text);
  std::vector<String> vysledek;
  for (int i = 0; i < radky.Count(); ++i) {
    String radek = plat::Trim(radky[i]);
    if (!radek.empty()) vysledek.push_back(std::move(radek));
  }
  return vysledek;
}

// The column names of the default columns, without the leading SELECT word.
std::vector<String> ZobrazeneSloupce(StringView select) {
  const String text = plat::TrimLeft(select);
  // SELECT is dropped only as a whole word, ignoring case: it must end the text or be followed by
  // a blank or control character, so "SELECTED" stays intact.
  const bool sSlovem = text.size() >= SlovoSelect.size() &&
                       plat::SameText(StringView(text).substr(0, SlovoSelect.size()), SlovoSelect) &&
                       (text.size() == SlovoSelect.size() || text[SlovoSelect.size()] <= u' ');
  // Whatever follows the word on its own line counts as a column line too: "SELECT ID" yields
  // "ID".
  return NeprazdneRadky(sSlovem ? StringView(text).substr(SlovoSelect.size()) : StringView(text));
}

// Each line cut at its first " ASC", or else at its first " DESC", which
// makes it descending.
std::vector<TTrideni> TridiciSloupce(StringView orderBy) {
  std::vector<TTrideni> vysledek;
  for (const String& radek : NeprazdneRadky(orderBy)) {
    const String velke = plat::AnsiUpperCase(radek);
    size_t konec = velke.find(VzestupneOddelovac);
    // ASC is looked for first; only when it is absent does a DESC cut the line and make it
    // descending. With neither, konec stays npos and the whole line is the name: "Datum DESC"
    // gives "Datum", descending; "Datum" gives "Datum", ascending.
    const bool sestupne = konec == String::npos && (konec = velke.find(SestupneOddelovac)) != String::npos;
    vysledek.push_back({plat::Trim(StringView(radek).substr(0, konec)), sestupne});
  }
  return vysledek;
}

std::vector<String> KlicoveSloupce(const TplgTabulkaDef& tabulka) {
  std::vector<String> klice;
  for (StringView zbytek = tabulka.PrimarniKlic; !zbytek.empty();) {
    const size_t carka = zbytek.find(u',');
    String jmeno = plat::Trim(zbytek.substr(0, carka));
    if (!jmeno.empty()) klice.push_back(std::move(jmeno));
    // Splits the key text at commas and drops empty parts: "ID, ,Datum" gives ID and Datum.
    zbytek = carka == StringView::npos ? StringView() : zbytek.substr(carka + 1);
  }
  // A table whose key text names no column is keyed by ID.
  if (klice.empty()) klice.emplace_back(VychoziKlic);
  return klice;
}

// The 1-based position of the name in the list, 0 when absent.
template <typename T, typename Jmeno>
int32_t Pozice(const std::vector<T>& seznam, StringView jmeno, Jmeno jmenoPolozky) {
  for (size_t i = 0; i < seznam.size(); ++i) {
    // The first matching entry decides, so a name listed twice keeps its earlier position.
    if (plat::AnsiSameText(jmenoPolozky(seznam[i]), jmeno)) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

// The name accessor for Pozice over plain name lists.
const String& Sam(const String& jmeno) { return jmeno; }

int32_t SystemovyFiltr(const TplgVychoziNastaveniBrowse& prehled, StringView jmeno) {
  // SysFiltr stores the 1-based place in this fixed order of the seven filter attributes, so
  // reordering them changes the stored numbers.
  const std::array<const String*, 7> filtry{&prehled.AttrFor_sqlSklad,      &prehled.AttrFor_sqlSbornik,
                                            &prehled.AttrFor_sqlPokladna,   &prehled.AttrFor_sqlIDObdobi,
                                            &prehled.AttrFor_sqlIDMzdObd,   &prehled.AttrFor_sqlKategorieKJ,
                                            &prehled.AttrFor_sqlRadaUctenek};
  for (size_t i = 0; i < filtry.size(); ++i) {
    if (plat::AnsiSameText(*filtry[i], jmeno)) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

bool Bit(uint8_t vlastnosti, uint8_t bit) { return (vlastnosti & bit) != 0; }

// What the column's declaration alone says.
void ZDeklarace(const TplgAtributTabulky& a, T_OP_DefiniceAtributu& d) {
  d.JmenoSys = a.JmenoSys;
  d.VerejnyNazev = UlozenyPopisek(a.JmenoVerejne, a.JmenoVerejneTxt);
  d.VerejnyNazevZkr = UlozenyPopisek(a.JmenoVerejneZkr, a.JmenoVerejneZkrTxt);
  d.Sirka = a.SirkaSloupce;
  d.Maska = a.MaskaDisplay;
  d.Sumovat = a.Sumovat;
  // Every column is marked for printing.
  d.ProTisk = true;
  d.TarvosAttr = a.TarvosAttr;
  d.Konverze = UlozenyPopisek(a.Konverze, a.KonverzeTxt);
  d.Skupina = UlozenyPopisek(a.SkupinaNastav, a.SkupinaNastavTxt);
  d.Bublina = UlozenyPopisek(a.Hint, a.HintTxt);
  d.JeToObrazek = Bit(a.DalsiVlastnosti, dvaObrazek);
  d.ProcPruh = Bit(a.DalsiVlastnosti, dvaProcentniPruh);
  d.Barva = Bit(a.DalsiVlastnosti, dvaBarva);
  d.Stav = Bit(a.DalsiVlastnosti, dvaStav);
  d.Verejny = a.Verejny == vTrue;
  d.Vyzadovany = a.Vyzadovany == vTrue;
}

}  // namespace

void SloupcePrehledu(const TplgVychoziNastaveniBrowse& prehled, const TplgTabulkaDef& tabulka,
                     plat::TStringList& seznam) {
  // Frees what the list held before, so a second call does not keep the old descriptions.
  UvolniSeznamDefinic(seznam);
  const std::vector<String> zobrazene = ZobrazeneSloupce(prehled.SELECT);
  // "*" means all public columns only when it is the sole line; mixed with names it is just
  // another name.
  const bool vsechnyVerejne = zobrazene.size() == 1 && zobrazene.front() == VsechnySloupce;
  const std::vector<TTrideni> trideni = TridiciSloupce(prehled.ORDERBY);
  const std::vector<String> klice = KlicoveSloupce(tabulka);
  int32_t verejnych = 0;
  for (const TplgAtributTabulky& atribut : tabulka.Atributy) {
    auto* d = new T_OP_DefiniceAtributu();
    // The object is put in the list before it is filled.
    seznam.AddObject(atribut.JmenoSys, d);
    ZDeklarace(atribut, *d);
    if (vsechnyVerejne) {
      // Uses Verejny as declared, before it is widened below; public columns are numbered 1, 2, 3
      // in definition order, the rest get 0.
      d->ZobrazeniPoradi = d->Verejny ? ++verejnych : 0;
    } else {
      d->ZobrazeniPoradi = Pozice(zobrazene, atribut.JmenoSys, Sam);
    }
    d->TrideniPoradi = Pozice(trideni, atribut.JmenoSys, [](const TTrideni& t) -> const String& { return t.jmeno; });
    // Descending only when the column is sorted and its sort line said DESC.
    d->TrideniTyp = d->TrideniPoradi > 0 && trideni[d->TrideniPoradi - 1].sestupne ? Sestupne : 0;
    // A displayed or sorted column must be public.
    d->Verejny = d->Verejny || d->ZobrazeniPoradi > 0 || d->TrideniPoradi > 0;
    d->Klic = Pozice(klice, atribut.JmenoSys, Sam) > 0;
    // Every key column is required.
    d->Vyzadovany = d->Klic || d->Vyzadovany;
    d->SysFiltr = SystemovyFiltr(prehled, atribut.JmenoSys);
  }
}

}  // namespace plg
