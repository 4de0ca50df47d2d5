/*
 * Warns the user before they choose blocked or closed records of the known code tables.
 * OverBlokovani finds the table in a fixed array of queries. NactiNalez runs that query and
 * gathers the blocked rows and the closed rows into two TSeznamZaznamu lists. OverBlokovani then
 * builds one message from them and either asks the user or only shows it. OverBlokovaniID does the
 * same with an ID condition, and nothing is kept between calls.
 */
#include "src/runtime/Blokovani.h"

#include "host/Tarvos.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Variant.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// Each query gives per record: display text, blocked flag, closed flag and a
// note (or NULL). %0:s is the caller's condition on X, %1:d the period.
struct TBlokovanaTabulka {
  // Compared with the caller's table name without regard to case.
  const char16_t* Tabulka;
  // The first four entries use a plain %s, which takes the first argument, the condition. The rest
  // index their arguments, and only the TabStrom and TabDruhDokZbo queries use the period.
  const char16_t* Dotaz;
  // Shown when at least one record is blocked.
  const char16_t* Blokovano;
  // Shown when at least one record is closed. It is empty only for tables whose query always gives
  // 0 in the third column.
  const char16_t* Uzavreno;
};

const TBlokovanaTabulka kBlokovaneTabulky[] = {
    {u"TabKmenZbozi",
     u"SELECT X.SkupZbo+N' '+X.RegCis+N' '+X.Nazev1, X.Blokovano, 0, X.Upozorneni FROM TabKmenZbozi X WHERE %s",
     u"Vybraná položka kmene zboží je blokovaná.", u""},
    {u"TabUmisteni", u"SELECT X.Kod+N' '+X.Nazev, X.Blokovano, 0, NULL FROM TabUmisteni X WHERE %s",
     u"Vybrané umístění je blokované.", u""},
    {u"TabZakazka",
     u"SELECT X.CisloZakazky+N' '+X.nazev, CASE WHEN X.Ukonceno=2 THEN 1 ELSE 0 END, CASE WHEN X.Ukonceno=1 "
     u"THEN 1 ELSE 0 END, X.Upozorneni FROM TabZakazka X WHERE %s",
     u"Vybraná zakázka je blokovaná.", u"Vybraná zakázka je uzavřená."},
    {u"TabCisOrg",
     u"SELECT convert(nvarchar(20),X.CisloOrg)+N' '+ISNULL(X.Firma,''), CASE WHEN X.Stav=1 THEN 1 ELSE 0 END, "
     u"CASE WHEN X.Stav=2 THEN 1 ELSE 0 END, X.Upozorneni FROM TabCisOrg X WHERE %s",
     u"Vybraná organizace je blokovaná.", u"Vybraná organizace je zakázána."},
    {u"TabStrom",
     u"SELECT X.Cislo+N' '+X.Nazev, convert(int,D.Blokovano), convert(int,D.Zakazano), NULL FROM TabStrom X "
     u"INNER JOIN TabStromDef D ON (D.IdStrom=X.ID AND D.IdObdobi=%1:d) WHERE %0:s",
     u"Vybrané středisko je blokované.", u"Vybrané středisko je zakázáno."},
    {u"TabDruhDokZbo",
     u"SELECT X.RadaDokladu+N' '+X.nazev, convert(int,D.Blokovano), 0, NULL FROM TabDruhDokZbo X INNER JOIN "
     u"TabDruhDokZboDef D ON (D.IdDruhDZ=X.ID AND D.IdObdobi=%1:d) WHERE %0:s",
     u"Vybraná dokladová řada je blokovaná.", u""},
    {u"TabCisOPN",
     u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCisOPN X WHERE %0:s",
     u"Vybraný OPN je blokován.", u""},
    {u"TabCisStroju",
     u"SELECT X.Kod+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCisStroju X WHERE %0:s",
     u"Vybraný stroj je blokován.", u""},
    {u"TabVyrPerZdroje",
     u"SELECT X.Kod+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabVyrPerZdroje X WHERE %0:s",
     u"Vybraný výrobní personální zdroj je \001blokován\001.", u""},
    {u"TabCKoop",
     u"SELECT RTRIM(X.rada)+N' '+X.kod+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCKoop X WHERE %0:s",
     u"Vybraná kooperace je blokovaná.", u""},
    {u"TabCPraco",
     u"SELECT X.IDTabStrom+N' '+X.Pracoviste+N' '+ISNULL(X.nazev,'') , X.Blokovano, 0, NULL FROM TabCPraco X "
     u"WHERE %0:s",
     u"Vybrané pracoviště je blokované.", u""},
    {u"TabVyrProfese",
     u"SELECT X.Profese+N' '+ISNULL(X.nazev,'') , X.Blokovano, 0, NULL FROM TabVyrProfese X WHERE %0:s",
     u"Vybraná výrobní profese je blokovaná.", u""},
    {u"TabCZavad",
     u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCZavad X WHERE %0:s",
     u"Vybraný typ závady je blokován.", u""},
    {u"TabCSmeny",
     u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCSmeny X WHERE %0:s",
     u"Vybraná směna je blokovaná.", u""},
    {u"TabTarH",
     u"SELECT RTRIM(X.Tarif)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabTarH X WHERE %0:s",
     u"Vybraný tarif je blokován.", u""},
    {u"TabZakazModif",
     u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabZakazModif X WHERE %0:s",
     u"Vybraná zakázková modifikace je blokovaná.", u""},
};

// How many records a message names before the rest shrinks to a line of points.
constexpr int kVypsanychZaznamu = 5;

// Linear search. A name missing from the array gives nullptr, and OverBlokovani then returns
// vbVolne without a query.
const TBlokovanaTabulka* NajdiBlokovanouTabulku(StringView tabulka) {
  for (const TBlokovanaTabulka& t : kBlokovaneTabulky) {
    if (plat::SameText(t.Tabulka, tabulka)) return &t;
  }
  return nullptr;
}

// A bit column may come as a Boolean, whose True reads as -1.
bool JePriznak(const plat::Variant& hodnota) {
  if (plat::VarIsNull(hodnota) || plat::VarIsEmpty(hodnota)) return false;
  // A Boolean is read as a Boolean, because True read as a number is -1 and would fail the > 0
  // test below.
  if (hodnota.VarType() == plat::varBoolean) return hodnota.AsBoolean();
  return hodnota.AsDouble() > 0;
}

// The first records by name, then a line of points for the rest.
class TSeznamZaznamu {
public:
  // Every record is counted, but only the first five lines are kept. With seven records, lines one
  // to five are kept, the sixth adds "...\r", the seventh adds nothing, and the count ends at 7.
  void Pridej(const String& radek) {
    ++FPocet;
    if (FPocet <= kVypsanychZaznamu) FRadky += radek;
    if (FPocet == kVypsanychZaznamu + 1) FRadky += u"...\r";
  }
  int Pocet() const { return FPocet; }
  // No count is shown for zero or one record. From two records on, a total line such as "(Celkový
  // počet záznamů: 7)" follows the kept lines.
  String SPoctem() const {
    if (FPocet <= 1) return FRadky;
    return FRadky + u"(Celkový počet záznamů: " + plat::IntToStr(FPocet) + u")\r";
  }

private:
  int FPocet = 0;
  String FRadky;
};

// What one query found: blocked and closed records kept apart, plus the text and note of a record
// found alone.
struct TNalez {
  TSeznamZaznamu Blokovane;
  TSeznamZaznamu Uzavrene;
  String Radek;     // the record, when the query found just one
  String Poznamka;  // its note
};

TNalez NactiNalez(const Tarvos& tarvos, const TBlokovanaTabulka& tabulka, StringView podminka,
                  int32_t obdobi) {
  TNalez nalez;
  // The condition is spliced into the SQL as text. The period is passed for every table, even when
  // the pattern ignores it.
  const TvQuery dotaz = tarvos.OpenSql(plat::Format(tabulka.Dotaz, {podminka, obdobi}));
  int pocetRadku = 0;
  for (; !dotaz.Eof(); dotaz.Next()) {
    ++pocetRadku;
    // Each row overwrites Radek and Poznamka, so after the loop they hold the last row's values.
    nalez.Radek = plat::Trim(plat::VarToStr(dotaz.GetValue(0))) + u"\r";
    if (JePriznak(dotaz.GetValue(1))) nalez.Blokovane.Pridej(nalez.Radek);
    if (JePriznak(dotaz.GetValue(2))) nalez.Uzavrene.Pridej(nalez.Radek);
    nalez.Poznamka = plat::Trim(plat::VarToStr(dotaz.GetValue(3)));
  }
  // With more than one row, the text and note of a single record mean nothing and are cleared.
  // With no rows they are still empty.
  if (pocetRadku > 1) {
    nalez.Radek.clear();
    nalez.Poznamka.clear();
  }
  return nalez;
}

}  // namespace

TVysledekBlokovani OverBlokovani(const Tarvos& tarvos, StringView tabulka, StringView podminka,
                                 bool sMoznostiVybrat, const TVraceniFokusu& fokus, int32_t obdobi) {
  const TBlokovanaTabulka* def = NajdiBlokovanouTabulku(tabulka);
  if (def == nullptr) return vbVolne;
  const TNalez nalez = NactiNalez(tarvos, *def, podminka, obdobi);

  String zprava;
  // Starts as the single record's text, so a note with nothing blocked or closed is shown beside
  // its record.
  String radky = nalez.Radek;
  TVysledekBlokovani vysledek = vbVolne;
  if (nalez.Blokovane.Pocet() > 0) {
    zprava = def->Blokovano;
    radky = nalez.Blokovane.SPoctem();
    vysledek = vbBlokovane;
  }
  // Checked after the blocked records, so when both kinds are found, the closed message, list and
  // result win.
  if (nalez.Uzavrene.Pocet() > 0) {
    zprava = def->Uzavreno;
    radky = nalez.Uzavrene.SPoctem();
    vysledek = vbUzavrene;
  }
  // The note follows the message after an empty line, or stands alone when there is no message.
  // With neither, the result returns without showing anything.
  if (!nalez.Poznamka.empty()) zprava += (zprava.empty() ? u"" : u"\r\r") + nalez.Poznamka;
  if (zprava.empty()) return vysledek;

  const String text = u"\001\003Upozornění\003\001\r\r" + radky + u"\r" + zprava;
  // Only blocked records can be accepted. A No answer turns the result into vbUzavrene, as if the
  // records were closed. Every other case is only shown.
  if (vysledek == vbBlokovane && sMoznostiVybrat) {
    if (!tarvos.AskYesNo(text + u"\r\rPřesto vybrat ?", false)) vysledek = vbUzavrene;
  } else {
    tarvos.ShowMessage(text);
  }
  // The focus is returned only when the choice is refused, and an empty function is skipped.
  if (vysledek == vbUzavrene && fokus) fokus();
  return vysledek;
}

TVysledekBlokovani OverBlokovaniID(const Tarvos& tarvos, StringView tabulka, int32_t id, bool sMoznostiVybrat,
                                   const TVraceniFokusu& fokus, int32_t obdobi) {
  // The ID becomes the condition on the alias every query uses; 42 gives X.ID=42.
  return OverBlokovani(tarvos, tabulka, plat::Format(u"X.ID=%d", {id}), sMoznostiVybrat, fokus, obdobi);
}

}  // namespace plg
