// The plug-in's four tables. Template columns name only their template; the
// first call fills in the rest, and the installer derives keys, foreign keys
// and defaults from the columns and names the indexes itself.
#include <utility>

#include "src/planning/pdtDeklarace.h"

namespace plg {

namespace {

constexpr int16_t DelkaUtvaru = 30;

// The year is the ISO week's own, so that the last days of December that
// belong to week 1 read as week 1 of the next year. Shifting the day by
// 26 - week days moves such days into January and the early-January days of
// week 52 or 53 back into December, and keeps every other day in its year.
constexpr char16_t VzorecRokTyden[] =
    u" convert(nvarchar(4), year(dateadd(day, 26-datepart(ISO_WEEK,terminVypocet), terminVypocet)))"
    u"+ right('00'+convert(nvarchar(4), datepart(ISO_WEEK,terminVypocet)),2)";
constexpr char16_t VzorecMesic[] = u" datepart(month,terminVypocet)";
constexpr char16_t VzorecTyden[] = u" datepart(ISO_WEEK,terminVypocet)";
constexpr char16_t VzorecDen[] = u" datepart(day,terminVypocet)";

// The fifteen plan columns of the plan editor.
constexpr char16_t KonverzeSloupce[] =
    u"NULL=Nedefinováno\r1=Konstrukce mechaniky\r2=Konstrukce pneumatiky\r3=KOM dokumentace\r"
    u"4=Konstrukce elektro HW\r5=KOE dokumentace\r6=TPV\r7=Výroba\r8=Montáž mechaniky\r9=Montáž elektro\r"
    u"10=Montáž elektro rozvaděč\r11=VP\r12=Konstrukce elektro SW\r13=Instalace MOM\r14=Instalace MOE\r"
    u"15=Instalace SW";

TplgAtributTabulky Sablona(TplgUzivatelskyTypAtributu sablona) { return {.UTyp = sablona}; }

// A column the editor requires and the overview shows.
TplgAtributTabulky Povinny(TplgAtributTabulky sloupec) {
  sloupec.Vyzadovany = vTrue;
  sloupec.Verejny = vTrue;
  return sloupec;
}

// A column the overview shows without requiring it.
TplgAtributTabulky Verejny(TplgAtributTabulky sloupec) {
  sloupec.Verejny = vTrue;
  return sloupec;
}

TplgAtributTabulky Hodnota(const char16_t* jmeno, const char16_t* popis, TplgNULL null = nNic) {
  return Verejny({.JmenoSys = jmeno, .JmenoVerejne = popis, .Typ = taNumeric_19_6, .NULL_ = null});
}

TplgAtributTabulky CisloUtvaru(TplgNULL null) {
  return Povinny({.JmenoSys = u"cisloUtvaru",
                  .JmenoVerejne = u"Číslo útvaru",
                  .Typ = taNVarChar,
                  .Delka = DelkaUtvaru,
                  .NULL_ = null,
                  .ForeignKey = u"TabStrom(Cislo)"});
}

TplgAtributTabulky PocitanySloupec(const char16_t* jmeno, const char16_t* popis, TplgTypAtributu typ, int16_t delka,
                                   const char16_t* vzorec) {
  return Povinny(
      {.JmenoSys = jmeno, .JmenoVerejne = popis, .Typ = typ, .Delka = delka, .Pocitany = vzorec, .NULL_ = nNULL});
}

// The day of a capacity row and its parts, which the overviews group by.
void PridejTermin(std::vector<TplgAtributTabulky>& sloupce) {
  sloupce.push_back(
      Povinny({.JmenoSys = u"terminVypocet", .JmenoVerejne = u"Termín", .Typ = taDateTime, .NULL_ = nNULL}));
  sloupce.push_back(PocitanySloupec(u"terminVypocet_YW", u"Rok + týden", taNVarChar, 6, VzorecRokTyden));
  sloupce.push_back(PocitanySloupec(u"terminVypocet_M", u"Měsíc", taInt, 0, VzorecMesic));
  sloupce.push_back(PocitanySloupec(u"terminVypocet_W", u"Týden", taInt, 0, VzorecTyden));
  sloupce.push_back(PocitanySloupec(u"terminVypocet_D", u"Den", taInt, 0, VzorecDen));
}

void PridejAutora(std::vector<TplgAtributTabulky>& sloupce) {
  sloupce.push_back(Sablona(plg_utaAutor));
  sloupce.push_back(Sablona(plg_utaDatPorizeni));
}

TplgConstraintTabulky Index(const char16_t* sloupce) { return {.Typ = coIndex, .Atributy = sloupce}; }

std::unique_ptr<TplgTabulkaDef> Tabulka(TplgTabulka ident, const char16_t* jmenoSys, const char16_t* jmeno,
                                        std::vector<TplgAtributTabulky> sloupce,
                                        std::vector<TplgConstraintTabulky> indexy) {
  auto tabulka = std::make_unique<TplgTabulkaDef>();
  tabulka->SelfIdent = ident;
  tabulka->JmenoSys = jmenoSys;
  tabulka->Jmeno = jmeno;
  tabulka->Atributy = std::move(sloupce);
  tabulka->Constraints = std::move(indexy);
  return tabulka;
}

std::unique_ptr<TplgTabulkaDef> PrehledKapacitOddeleni() {
  std::vector<TplgAtributTabulky> s{Sablona(plg_utaSystemoveCislo), CisloUtvaru(nNULL)};
  PridejTermin(s);
  s.push_back(Hodnota(u"kapacita", u"Kapacita"));
  s.push_back(Hodnota(u"planovano", u"Plán"));
  s.push_back(Hodnota(u"planPotencialZak", u"Plán (pouze pot. zakázky)"));
  s.push_back(Hodnota(u"planVcetnePotencialZak", u"Plán (včetně pot. zakázek)"));
  s.push_back(Hodnota(u"rozdil", u"Rozdíl"));
  s.push_back(Hodnota(u"rozdilPotencialZak", u"Rozdíl (pouze pot. zakázky)"));
  s.push_back(Hodnota(u"rozdilVcetnePotencialZak", u"Rozdíl (včetně pot. zakázek)"));
  PridejAutora(s);
  return Tabulka(tGTabPrehledKapacitOdddeleni, u"GTabPrehledKapacitOdddeleni", u"Kapacity oddělení", std::move(s),
                 {Index(u"cisloUtvaru,terminVypocet")});
}

std::unique_ptr<TplgTabulkaDef> PotZakTerminyHodnota() {
  std::vector<TplgAtributTabulky> s{
      Sablona(plg_utaSystemoveCislo),
      Povinny({.JmenoSys = u"IDZakazka", .Typ = taInt, .NULL_ = nNOTNULL, .ForeignKey = u"TabZakazka(ID)"}),
      Povinny({.JmenoSys = u"Sloupec",
               .JmenoVerejne = u"Sloupec",
               .Typ = taInt,
               .NULL_ = nNULL,
               .Konverze = KonverzeSloupce}),
      CisloUtvaru(nNOTNULL),
      Povinny({.JmenoSys = u"planZahajeni", .JmenoVerejne = u"Plánované zahájení", .Typ = taDateTime, .NULL_ = nNULL}),
      Povinny({.JmenoSys = u"planUkonceni", .JmenoVerejne = u"Plánované ukončení", .Typ = taDateTime, .NULL_ = nNULL}),
      Povinny({.JmenoSys = u"operace", .JmenoVerejne = u"Operace", .Typ = taNVarChar, .Delka = 20, .NULL_ = nNOTNULL}),
      Hodnota(u"hodinyPlan", u"Plánované hodiny", nNOTNULL),
  };
  PridejAutora(s);
  s.push_back(Sablona(plg_utaZmenil));
  s.push_back(Sablona(plg_utaDatZmeny));
  // Index names are generated from these lists, and the databases in use
  // carry the lower-case "sloupec" of the second one.
  return Tabulka(tGTabPotZakTerminyHodiny, u"GTabPotZakTerminyHodiny", u"Plánované hodiny a termíny", std::move(s),
                 {Index(u"IDZakazka,cisloUtvaru,planZahajeni,planUkonceni"), Index(u"IDZakazka,sloupec,operace")});
}

std::unique_ptr<TplgTabulkaDef> PrehledKapacitOddeleniDet() {
  std::vector<TplgAtributTabulky> s{
      Sablona(plg_utaSystemoveCislo),
      CisloUtvaru(nNULL),
      Povinny({.JmenoSys = u"CisloZakazky",
               .JmenoVerejne = u"Číslo etapy",
               .Typ = taNVarChar,
               .Delka = 15,
               .NULL_ = nNULL,
               .ForeignKey = u"TabZakazka(CisloZakazky)"}),
  };
  PridejTermin(s);
  TplgAtributTabulky planovano = Hodnota(u"planovano", u"Plán");
  planovano.Sumovat = true;
  s.push_back(std::move(planovano));
  s.push_back(Verejny({.JmenoSys = u"Potencionalni",
                       .JmenoVerejne = u"Potencionální",
                       .Typ = taBoolean,
                       .NULL_ = nNOTNULL,
                       .ServerDEFAULT = u"0"}));
  PridejAutora(s);
  return Tabulka(tGTabPrehledKapacitOdddeleniDet, u"GTabPrehledKapacitOdddeleniDet", u"Kapacity oddělení", std::move(s),
                 {Index(u"cisloUtvaru,terminVypocet")});
}

TplgAtributTabulky Identifikator(const char16_t* jmeno) {
  return Verejny({.JmenoSys = jmeno, .Typ = taInt, .NULL_ = nNOTNULL});
}

std::unique_ptr<TplgTabulkaDef> UlohyPerZdrLog() {
  std::vector<TplgAtributTabulky> s{
      Sablona(plg_utaSystemoveCislo),
      Identifikator(u"IDZakazky"),
      Identifikator(u"IDGprUlohyPerZdroje"),
      Identifikator(u"IDGprUlohy"),
      Hodnota(u"SkutZbyva", u"Procento", nNULL),
      Hodnota(u"ProcPlneni", u"Procento", nNULL),
  };
  PridejAutora(s);
  return Tabulka(tGTabUlohyPerZdrLog, u"GTabUlohyPerZdrLog", u"Log změn personálních zdrojů úloh", std::move(s),
                 {Index(u"IDZakazky,IDGprUlohy,IDGprUlohyPerZdroje"), Index(u"IDGprUlohyPerZdroje")});
}

}  // namespace

std::vector<std::unique_ptr<TplgTabulkaDef>> DeklaraceTabulek() {
  std::vector<std::unique_ptr<TplgTabulkaDef>> tabulky;
  tabulky.push_back(PrehledKapacitOddeleni());
  tabulky.push_back(PotZakTerminyHodnota());
  tabulky.push_back(PrehledKapacitOddeleniDet());
  tabulky.push_back(UlohyPerZdrLog());
  return tabulky;
}

}  // namespace plg
