// Columns that the plug-in adds to the extension tables of host tables: the
// settings of the capacity planning and the results that the plan generation
// and the fulfilment recompute write. Every one is public, printed and edited
// in a plain edit box.
#include "src/planning/pdtDeklarace.h"

namespace plg {

namespace {

// The departments of the plan editor; the empty first value lets a cost
// centre stay out of the capacity calculation.
constexpr char16_t KonverzeOddeleni[] =
    u"NULL=\r1=Konstrukce mechaniky\r2=Konstrukce elektro HW\r3=Výroba\r4=Montáž mechaniky\r5=Montáž elektro\r"
    u"6=Konstrukce elektro SW\r7=TPV\r8=VP\r";

// Only taNVarChar columns take this length; ExtAtribut passes 0 for every other type.
constexpr int32_t DelkaNazvu = 255;
constexpr char16_t ZalozkaPlneni[] = u"Plnění";

// One row of the table in DeklaraceExtAtributu. The trailing fields default to empty strings, so a
// row may end after editovatelny; for example, the _efektivita row gets no tab, abbreviation or
// conversion.
struct Atribut {
  const char16_t* tabulka;
  const char16_t* jmenoSys;
  TplgTypAtributu typ;
  const char16_t* jmeno;
  bool editovatelny;
  const char16_t* zalozka = u"";
  const char16_t* zkratka = u"";
  const char16_t* konverze = u"";
};

// Every column is declared public, printed and of the normal extended-attribute kind, and the bool
// becomes vTrue or vFalse. For example, the _AJNazev rows are taNVarChar and get Delka 255, while
// the taInt _efektivita row gets 0.
TplgExterniAtribut ExtAtribut(const Atribut& a) {
  return {.JmenoTabulky = a.tabulka,
          .JmenoSys = a.jmenoSys,
          .JmenoVerejne = a.jmeno,
          .JmenoVerejneZkr = a.zkratka,
          .Typ = a.typ,
          .Delka = a.typ == taNVarChar ? DelkaNazvu : 0,
          .Verejny = true,
          .Editovatelny = a.editovatelny ? vTrue : vFalse,
          .Tisknout = true,
          .Konverze = a.konverze,
          .TypExtAtr = eaNormal,
          .ExtEd_Zalozka = a.zalozka};
}

// Names for the editovatelny field so that rows read Ano or Ne. The Ne rows are the computed
// results, which the user only reads.
constexpr bool Ano = true;
constexpr bool Ne = false;

}  // namespace

std::vector<TplgExterniAtribut> DeklaraceExtAtributu() {
  // One system name may be added to several host tables: _AJNazev to four and _PotrebCas to two,
  // each row being a separate column of its table. Only the six Plnění rows set a tab, only the
  // two TabStrom capacity settings set an abbreviation, and only the first of those has a
  // conversion list.
  const Atribut atributy[] = {
      {u"TabStrom", u"_oddeleniProVypocetKapacit", taSmallInt, u"Oddělení pro výpočet kapacit", Ano, u"",
       u"Odd. výp. kap.", KonverzeOddeleni},
      {u"TabStrom", u"_procentoProVypocetKapacit", taInt, u"Procento pro výpočet kapacit", Ano, u"",
       u"Proc. výp. kap."},
      {u"TabStrom", u"_efektivita", taInt, u"Efektivita", Ano},
      {u"TabZakazka", u"_zahrnoutDoKapOddeleni", taBoolean, u"Zahrnout do výpočtu kapacit oddělení", Ano},
      {u"TabZakazka", u"_PrTerminObj", taDateTime, u"Předp. termín objednávky", Ano},
      {u"TabZakazka", u"_TerminDodani", taDateTime, u"Termín dodání", Ano},
      {u"TabGprUlohy", u"_PotrebCas", taNumeric_19_6, u"Potřebný čas", Ano},
      {u"TabGprProjektyView", u"_PotrebCas", taNumeric_19_6, u"Potřebný čas", Ano},
      {u"TabGprVzorProjektyEtapy", u"_AJNazev", taNVarChar, u"Anglický název", Ano},
      {u"TabGprVzorUlohy", u"_AJNazev", taNVarChar, u"Anglický název", Ano},
      {u"TabGprProjektyView", u"_AJNazev", taNVarChar, u"Anglický název", Ano},
      {u"TabGprUlohy", u"_AJNazev", taNVarChar, u"Anglický název", Ano},
      {u"TabVyrPerZdroje", u"_VyrZPlanKapacitOdd", taBoolean, u"Vyřadit z plánování kapacit oddělení", Ano},
      {u"TabGprProjektyView", u"_vyplnitTermDleNadEtapy", taBoolean, u"Vyplnit termíny dle nadř. etapy", Ano},
      {u"TabGprProjektyView", u"_Procento", taNumeric_19_6, u"Procento při nápočtu", Ne},
      {u"TabVyrPerZdroje", u"_Efektivitapz", taInt, u"Efektivita zdroje %", Ano},
      {u"TabGprProjektyView", u"_PlanDatVypOd", taDateTime, u"Plán dat. od (nápočet)", Ne},
      {u"TabGprProjektyView", u"_PlanDatVypDo", taDateTime, u"Plán dat. do (nápočet)", Ne},
      {u"TabGprProjektyView", u"_Preplanovano", taBoolean, u"Přeplánováno (nápočet)", Ne},
      {u"TabGprProjektyView", u"_ObdobiOdNap", taDateTime, u"Období od (nápočet)", Ne, ZalozkaPlneni},
      {u"TabGprProjektyView", u"_ObdobiDoNap", taDateTime, u"Období do (nápočet)", Ne, ZalozkaPlneni},
      {u"TabGprProjektyView", u"_VykazaneHodinyObdobi", taNumeric_19_6, u"Vykázané hodiny v období", Ne, ZalozkaPlneni},
      {u"TabGprProjektyView", u"_PlanHodin", taNumeric_19_6, u"Plánovano hodin", Ne, ZalozkaPlneni},
      {u"TabGprProjektyView", u"_TeoretickeProcPlneni", taNumeric_19_6, u"Teoretické % plnění", Ne, ZalozkaPlneni},
      {u"TabGprProjektyView", u"_SkutecneProcPlneni", taNumeric_19_6, u"Skutečné % plnění", Ne, ZalozkaPlneni},
  };
  std::vector<TplgExterniAtribut> deklarace;
  // Rows are converted in the table's order, so the declarations come out in the same order.
  for (const Atribut& a : atributy) deklarace.push_back(ExtAtribut(a));
  return deklarace;
}

}  // namespace plg
