// The plug-in's compiled-in database content: what each array holds, in which
// order, and the values that the installer and the runtime take from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/definitions/plgLookups.h"
#include "src/planning/pdmTridy.h"
#include "src/planning/sql/SqlBodies.h"
#include "src/plugin/ResetProcesu.h"

namespace plg {
namespace {

using plat::String;

// Resets the process-wide state before and after each test, so each test starts from, and leaves
// behind, the same state of the declarations.
class ProdukcniDeklarace : public ::testing::Test {
 protected:
  void SetUp() override { ResetStavuProcesu(); }
  void TearDown() override { ResetStavuProcesu(); }

  // Shorthand for the declaration store whose arrays the tests index directly.
  static const DeclarationStore& D() { return Declarations(); }
};

// The name a column has once its template has filled it in.
String JmenoSloupce(const TplgAtributTabulky& a) {
  // A template column leaves JmenoSys empty, and its name is taken from the template entry that
  // UTyp indexes in GplgUzivatelskeAtributy.
  return a.JmenoSys.empty() ? GplgUzivatelskeAtributy[a.UTyp].A.JmenoSys : a.JmenoSys;
}

// Names in declaration order, templates resolved, as the view and overview checks compare them.
std::vector<String> JmenaSloupcu(const TplgTabulkaDef& t) {
  std::vector<String> jmena;
  for (const TplgAtributTabulky& a : t.Atributy) jmena.push_back(JmenoSloupce(a));
  return jmena;
}

std::vector<String> Radky(const String& text) {
  plat::TStringList seznam;
  seznam.SetText(text);
  std::vector<String> radky;
  for (int i = 0; i < seznam.Count(); ++i) radky.push_back(seznam[i]);
  return radky;
}

// Column names are compared ignoring case, as SameText does, because declarations and view texts
// spell them differently ("id" against "ID").
bool ObsahujeBezOhleduNaVelikost(const std::vector<String>& jmena, const String& jmeno) {
  for (const String& j : jmena) {
    if (plat::SameText(j, jmeno)) return true;
  }
  return false;
}

// The column names of a comma list ("a,b"), without blanks.
std::vector<String> SeznamSloupcu(const String& text) {
  plat::TStringList seznam;
  // SetCommaText splits "a,b" at the commas; Trim then removes any blanks around each name.
  seznam.SetCommaText(text);
  std::vector<String> jmena;
  for (int i = 0; i < seznam.Count(); ++i) jmena.push_back(plat::Trim(seznam[i]));
  return jmena;
}

// The columns that an overview shows by default: the lines after "SELECT ",
// none for "*".
std::vector<String> SloupcePrehledu(const TplgVychoziNastaveniBrowse& p) {
  // Only an exact "*" means all columns. Any other SELECT must start with a line "SELECT "
  // followed by one column per line. An empty text fails the expectation and returns no columns.
  if (p.SELECT == u"*") return {};
  std::vector<String> radky = Radky(p.SELECT);
  EXPECT_FALSE(radky.empty());
  if (!radky.empty()) {
    EXPECT_EQ(radky.front(), u"SELECT ");
    radky.erase(radky.begin());
  }
  return radky;
}

// How many declarations each array holds after its empty entry 0 (whose
// checks are in tests/definitions/NultaPolozkaTest.cpp).
TEST_F(ProdukcniDeklarace, EveryArrayHoldsTheDeclarations) {
  // The sizes count entry 0, so 5 means four tables and four overviews. The other arrays are
  // probed at their last valid index and the one after it: 7 actions, 25 attributes, 4 triggers, 8
  // procedures, 2 functions and 3 relations.
  EXPECT_EQ(D().GplgTabulky.size(), 5u);
  EXPECT_EQ(D().GplgBrowse.size(), 5u);
  EXPECT_EQ(D().GplgSoudky.size(), 1u);
  EXPECT_EQ(D().GplgEditorControllery.size(), 1u);

  EXPECT_NE(VratExtAkci(7), nullptr);
  EXPECT_EQ(VratExtAkci(8), nullptr);
  EXPECT_NE(VratExtAtribut(25), nullptr);
  EXPECT_EQ(VratExtAtribut(26), nullptr);
  EXPECT_NE(VratExtTrigger(4), nullptr);
  EXPECT_EQ(VratExtTrigger(5), nullptr);
  EXPECT_NE(VratUlozenouProceduru(8), nullptr);
  EXPECT_EQ(VratUlozenouProceduru(9), nullptr);
  EXPECT_NE(VratUzivatelskouFunkci(2), nullptr);
  EXPECT_EQ(VratUzivatelskouFunkci(3), nullptr);
  EXPECT_NE(VratVazbu(3), nullptr);
  EXPECT_EQ(VratVazbu(4), nullptr);
  // There is no change script.
  EXPECT_EQ(VratZmenovySkript(1), nullptr);
}

// No declaration is limited to a legislation or another database.
TEST_F(ProdukcniDeklarace, EverythingAppliesEverywhereInTheCurrentDatabase) {
  // Each loop declares its pointer in the condition and stops at the first index that returns
  // null, so it visits exactly the declared entries. Each table's SelfIdent must equal its own
  // index.
  for (int i = 1; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
    EXPECT_EQ(t->SelfIdent, i);
    EXPECT_TRUE(t->Legislativa.none() && t->Databaze.empty() && t->DalsiVlastnosti == 0);
    EXPECT_EQ(t->Predek, tZadna);
    EXPECT_TRUE(t->PrimarniKlic.empty() && t->TriggerBeforeDelete.empty() && t->AfterCreateTable.empty() &&
                t->DefiniceTriggeru.empty());
  }
  // Overviews are walked by array index from 1, skipping entry 0, because this test reaches them
  // through the store rather than an accessor.
  for (std::size_t i = 1; i < D().GplgBrowse.size(); ++i) EXPECT_TRUE(D().GplgBrowse[i].Legislativa.none());
  for (int i = 1; const TplgExtAkceDef* a = VratExtAkci(i); ++i) EXPECT_TRUE(a->Legislativa.none());
  for (int i = 1; const TplgExterniAtribut* a = VratExtAtribut(i); ++i) EXPECT_TRUE(a->Legislativa.none());
  for (int i = 1; const TplgExterniTrigger* a = VratExtTrigger(i); ++i) EXPECT_TRUE(a->Legislativa.none());
  for (int i = 1; const TplgVztahDef* v = VratVazbu(i); ++i) EXPECT_TRUE(v->Legislativa.none());
  for (int i = 1; const TplgUlozenaProcedura* p = VratUlozenouProceduru(i); ++i)
    EXPECT_TRUE(p->Legislativa.none() && p->Databaze.empty());
  for (int i = 1; const TplgUzivatelskaFunkce* f = VratUzivatelskouFunkci(i); ++i)
    EXPECT_TRUE(f->Legislativa.none() && f->Databaze.empty());
}

// One expected table: its index, system name, caption, every column name in order (templates
// resolved) and each index's comma list of columns.
struct OcekavanaTabulka {
  TplgTabulka index;
  const char16_t* jmenoSys;
  const char16_t* jmeno;
  std::vector<String> sloupce;
  std::vector<String> indexy;
};

// The names are matched exactly as the declarations spell them, triple "d" included.
const OcekavanaTabulka kTabulky[] = {
    {tGTabPrehledKapacitOdddeleni,
     u"GTabPrehledKapacitOdddeleni",
     u"Kapacity oddělení",
     {u"ID", u"cisloUtvaru", u"terminVypocet", u"terminVypocet_YW", u"terminVypocet_M", u"terminVypocet_W",
      u"terminVypocet_D", u"kapacita", u"planovano", u"planPotencialZak", u"planVcetnePotencialZak", u"rozdil",
      u"rozdilPotencialZak", u"rozdilVcetnePotencialZak", u"Autor", u"DatPorizeni"},
     {u"cisloUtvaru,terminVypocet"}},
    {tGTabPotZakTerminyHodiny,
     u"GTabPotZakTerminyHodiny",
     u"Plánované hodiny a termíny",
     {u"ID", u"IDZakazka", u"Sloupec", u"cisloUtvaru", u"planZahajeni", u"planUkonceni", u"operace", u"hodinyPlan",
      u"Autor", u"DatPorizeni", u"Zmenil", u"DatZmeny"},
     {u"IDZakazka,cisloUtvaru,planZahajeni,planUkonceni", u"IDZakazka,sloupec,operace"}},
    {tGTabPrehledKapacitOdddeleniDet,
     u"GTabPrehledKapacitOdddeleniDet",
     u"Kapacity oddělení",
     {u"ID", u"cisloUtvaru", u"CisloZakazky", u"terminVypocet", u"terminVypocet_YW", u"terminVypocet_M",
      u"terminVypocet_W", u"terminVypocet_D", u"planovano", u"Potencionalni", u"Autor", u"DatPorizeni"},
     {u"cisloUtvaru,terminVypocet"}},
    {tGTabUlohyPerZdrLog,
     u"GTabUlohyPerZdrLog",
     u"Log změn personálních zdrojů úloh",
     {u"ID", u"IDZakazky", u"IDGprUlohyPerZdroje", u"IDGprUlohy", u"SkutZbyva", u"ProcPlneni", u"Autor",
      u"DatPorizeni"},
     {u"IDZakazky,IDGprUlohy,IDGprUlohyPerZdroje", u"IDGprUlohyPerZdroje"}},
};

// Each table's system name, caption, caption message number 0, column order and indexes are
// checked. Every constraint must be an unnamed index, and the expected index lists keep their
// declared order and spelling.
TEST_F(ProdukcniDeklarace, TablesDeclareTheirColumnsAndIndexesInOrder) {
  for (const OcekavanaTabulka& o : kTabulky) {
    SCOPED_TRACE(plat::ToUtf8(o.jmenoSys));
    const TplgTabulkaDef* t = VratTabulku(o.index);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->JmenoSys, o.jmenoSys);
    EXPECT_EQ(t->Jmeno, o.jmeno);
    EXPECT_EQ(t->JmenoTxt, 0);
    EXPECT_EQ(JmenaSloupcu(*t), o.sloupce);
    std::vector<String> indexy;
    for (const TplgConstraintTabulky& c : t->Constraints) {
      EXPECT_EQ(c.Typ, coIndex);
      EXPECT_TRUE(c.JmenoSys.empty()) << "the installer names the indexes";
      indexy.push_back(c.Atributy);
    }
    EXPECT_EQ(indexy, o.indexy);
  }
}

// One expected column, with its values as the declaration writes them: template, type, length,
// nullability, foreign key, server default, caption and flags.
struct OcekavanySloupec {
  TplgTabulka tabulka;
  const char16_t* jmeno;
  TplgUzivatelskyTypAtributu sablona;
  TplgTypAtributu typ;
  int16_t delka;
  TplgNULL null;
  const char16_t* cizi;
  const char16_t* vychozi;
  const char16_t* popis;
  TplgBool vyzadovany;
  TplgBool verejny;
  bool sumovat;
};

// As declared, before the first call fills in the templates and the defaults.
const OcekavanySloupec kSloupce[] = {
    {tGTabPrehledKapacitOdddeleni, u"ID", plg_utaSystemoveCislo, taBlbe, 0, nNic, u"", u"", u"", vDefault, vDefault,
     false},
    {tGTabPrehledKapacitOdddeleni, u"cisloUtvaru", plg_utaZadny, taNVarChar, 30, nNULL, u"TabStrom(Cislo)", u"",
     u"Číslo útvaru", vTrue, vTrue, false},
    {tGTabPrehledKapacitOdddeleni, u"terminVypocet_M", plg_utaZadny, taInt, 0, nNULL, u"", u"", u"Měsíc", vTrue, vTrue,
     false},
    {tGTabPrehledKapacitOdddeleni, u"kapacita", plg_utaZadny, taNumeric_19_6, 0, nNic, u"", u"", u"Kapacita", vDefault,
     vTrue, false},
    {tGTabPrehledKapacitOdddeleni, u"rozdilVcetnePotencialZak", plg_utaZadny, taNumeric_19_6, 0, nNic, u"", u"",
     u"Rozdíl (včetně pot. zakázek)", vDefault, vTrue, false},
    {tGTabPrehledKapacitOdddeleni, u"Autor", plg_utaAutor, taBlbe, 0, nNic, u"", u"", u"", vDefault, vDefault, false},
    {tGTabPotZakTerminyHodiny, u"IDZakazka", plg_utaZadny, taInt, 0, nNOTNULL, u"TabZakazka(ID)", u"", u"", vTrue,
     vTrue, false},
    {tGTabPotZakTerminyHodiny, u"cisloUtvaru", plg_utaZadny, taNVarChar, 30, nNOTNULL, u"TabStrom(Cislo)", u"",
     u"Číslo útvaru", vTrue, vTrue, false},
    {tGTabPotZakTerminyHodiny, u"operace", plg_utaZadny, taNVarChar, 20, nNOTNULL, u"", u"", u"Operace", vTrue, vTrue,
     false},
    {tGTabPotZakTerminyHodiny, u"hodinyPlan", plg_utaZadny, taNumeric_19_6, 0, nNOTNULL, u"", u"", u"Plánované hodiny",
     vDefault, vTrue, false},
    {tGTabPotZakTerminyHodiny, u"DatZmeny", plg_utaDatZmeny, taBlbe, 0, nNic, u"", u"", u"", vDefault, vDefault, false},
    {tGTabPrehledKapacitOdddeleniDet, u"CisloZakazky", plg_utaZadny, taNVarChar, 15, nNULL, u"TabZakazka(CisloZakazky)",
     u"", u"Číslo etapy", vTrue, vTrue, false},
    {tGTabPrehledKapacitOdddeleniDet, u"planovano", plg_utaZadny, taNumeric_19_6, 0, nNic, u"", u"", u"Plán", vDefault,
     vTrue, true},
    {tGTabPrehledKapacitOdddeleniDet, u"Potencionalni", plg_utaZadny, taBoolean, 0, nNOTNULL, u"", u"0",
     u"Potencionální", vDefault, vTrue, false},
    {tGTabUlohyPerZdrLog, u"IDGprUlohy", plg_utaZadny, taInt, 0, nNOTNULL, u"", u"", u"", vDefault, vTrue, false},
    {tGTabUlohyPerZdrLog, u"ProcPlneni", plg_utaZadny, taNumeric_19_6, 0, nNULL, u"", u"", u"Procento", vDefault, vTrue,
     false},
};

// The column is looked up by its resolved name; if two carried the same name, the last one would
// be checked. Every column here must also leave PK_UQ, CHECK, masks, hints, width and extra
// properties unset.
TEST_F(ProdukcniDeklarace, ColumnsCarryTheirDeclaredValues) {
  for (const OcekavanySloupec& o : kSloupce) {
    const TplgTabulkaDef* t = VratTabulku(o.tabulka);
    SCOPED_TRACE(plat::ToUtf8(t->JmenoSys + u"." + o.jmeno));
    const TplgAtributTabulky* a = nullptr;
    for (const TplgAtributTabulky& s : t->Atributy) {
      if (JmenoSloupce(s) == o.jmeno) a = &s;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->UTyp, o.sablona);
    EXPECT_EQ(a->Typ, o.typ);
    EXPECT_EQ(a->Delka, o.delka);
    EXPECT_EQ(a->NULL_, o.null);
    EXPECT_EQ(a->ForeignKey, o.cizi);
    EXPECT_EQ(a->ServerDEFAULT, o.vychozi);
    EXPECT_EQ(a->JmenoVerejne, o.popis);
    EXPECT_EQ(a->Vyzadovany, o.vyzadovany);
    EXPECT_EQ(a->Verejny, o.verejny);
    EXPECT_EQ(a->Sumovat, o.sumovat);
    EXPECT_EQ(a->PK_UQ, puNic);
    EXPECT_TRUE(a->CHECK.empty() && a->MaskaDisplay.empty() && a->Hint.empty() && a->TarvosAttr.empty());
    EXPECT_EQ(a->SirkaSloupce, 0);
    EXPECT_EQ(a->DalsiVlastnosti, 0);
  }
}

// A template column names nothing but its template, so that the first call
// takes every value, the captions' messages included, from the template.
TEST_F(ProdukcniDeklarace, TemplateColumnsDeclareOnlyTheirTemplate) {
  // Columns without a template are skipped. The four texts are joined, so a single comparison with
  // "" catches any one of them being set.
  for (int i = 1; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
    for (const TplgAtributTabulky& a : t->Atributy) {
      if (a.UTyp == plg_utaZadny) continue;
      EXPECT_EQ(plat::ToUtf8(a.JmenoSys + a.JmenoVerejne + a.Pocitany + a.Konverze), "");
      EXPECT_EQ(a.Typ, taBlbe);
      EXPECT_EQ(a.NULL_, nNic);
      EXPECT_EQ(a.Vyzadovany, vDefault);
      EXPECT_EQ(a.Verejny, vDefault);
    }
  }
}

// Looks a column up by table and name; the dereference presumes that NajdiAtribut finds it.
const TplgAtributTabulky& Sloupec(TplgTabulka tabulka, const char16_t* jmeno) { return *NajdiAtribut(tabulka, jmeno); }

// The two capacity tables split the day the same way, and the year that goes
// with the week is the ISO week's own.
TEST_F(ProdukcniDeklarace, BothCapacityTablesSplitTheDayAlike) {
  // The expected formulas carry the leading blank that the declarations put before each
  // expression.
  struct Vzorec {
    const char16_t* sloupec;
    const char16_t* vzorec;
  };
  // The week-year puts the year before the week padded to two digits, so that text fits the
  // NVARCHAR length 6 checked below.
  const Vzorec vzorce[] = {
      {u"terminVypocet_YW",
       u" convert(nvarchar(4), year(dateadd(day, 26-datepart(ISO_WEEK,terminVypocet), terminVypocet)))"
       u"+ right('00'+convert(nvarchar(4), datepart(ISO_WEEK,terminVypocet)),2)"},
      {u"terminVypocet_M", u" datepart(month,terminVypocet)"},
      {u"terminVypocet_W", u" datepart(ISO_WEEK,terminVypocet)"},
      {u"terminVypocet_D", u" datepart(day,terminVypocet)"},
  };
  for (const Vzorec& v : vzorce) {
    SCOPED_TRACE(plat::ToUtf8(v.sloupec));
    EXPECT_EQ(Sloupec(tGTabPrehledKapacitOdddeleni, v.sloupec).Pocitany, v.vzorec);
    EXPECT_EQ(Sloupec(tGTabPrehledKapacitOdddeleniDet, v.sloupec).Pocitany, v.vzorec);
  }
  // Only the first table's length and type of the week-year column are checked here.
  EXPECT_EQ(Sloupec(tGTabPrehledKapacitOdddeleni, u"terminVypocet_YW").Typ, taNVarChar);
  EXPECT_EQ(Sloupec(tGTabPrehledKapacitOdddeleni, u"terminVypocet_YW").Delka, 6);
}

// The year formula relies on one property of ISO weeks: shifting a day by
// 26 minus its week number lands in the year its week belongs to.
TEST(IsoRok, ShiftByTwentySixMinusTheWeekLandsInTheWeeksYear) {
  using namespace std::chrono;
  // Every day of sixty years is tried, so each kind of year boundary, 53-week years included, is
  // covered.
  for (sys_days den = sys_days{2000y / 1 / 1}; den < sys_days{2060y / 1 / 1}; den += days{1}) {
    // The ISO week and its year follow the Thursday of the day's week.
    const int odPondeli = (weekday{den}.iso_encoding() - 1);
    const sys_days ctvrtek = den - days{odPondeli} + days{3};
    const year rokTydne = year_month_day{ctvrtek}.year();
    // The week number counts whole weeks from 1 January of the Thursday's year. For 2021-01-01, a
    // Friday, the Thursday is 2020-12-31, 365 days after 2020-01-01, so 365/7 = 52 and the week is
    // 53; shifting by 26-53 = -27 days gives 2020-12-05, which lies in 2020.
    const int tyden = static_cast<int>((ctvrtek - sys_days{rokTydne / 1 / 1}).count() / 7) + 1;
    // On failure the message names the calendar year of the failing day.
    ASSERT_EQ(year_month_day{den + days{26 - tyden}}.year(), rokTydne) << static_cast<int>(year_month_day{den}.year());
  }
}

// The plan column's value list maps NULL and 1 to 15 to captions, one per line.
TEST_F(ProdukcniDeklarace, PlanColumnValueListNamesTheFifteenColumns) {
  const String& konverze = Sloupec(tGTabPotZakTerminyHodiny, u"Sloupec").Konverze;
  EXPECT_EQ(Radky(konverze),
            (std::vector<String>{u"NULL=Nedefinováno", u"1=Konstrukce mechaniky", u"2=Konstrukce pneumatiky",
                                 u"3=KOM dokumentace", u"4=Konstrukce elektro HW", u"5=KOE dokumentace", u"6=TPV",
                                 u"7=Výroba", u"8=Montáž mechaniky", u"9=Montáž elektro", u"10=Montáž elektro rozvaděč",
                                 u"11=VP", u"12=Konstrukce elektro SW", u"13=Instalace MOM", u"14=Instalace MOE",
                                 u"15=Instalace SW"}));
  EXPECT_EQ(konverze.find(u'\n'), String::npos);
  EXPECT_FALSE(konverze.ends_with(u'\r'));
}

// One expected overview; its view definition must also be the embedded body of that view's name.
struct OcekavanyPrehled {
  TplgBrowse index;
  const char16_t* jmeno;
  TplgTabulka tabulka;
  const char16_t* view;
  const char16_t* definice;
  std::vector<String> sloupce;  // empty: all, written "*"
  const TplgAkcePrehleduBaseClass* akce;
};

// Only the first overview lists its view's columns and uses its own action class; the other three
// select * and use the generic action class.
const OcekavanyPrehled kPrehledy[] = {
    {bGTabPrehledKapacitOdddeleni,
     u"Kapacity oddělení",
     tGTabPrehledKapacitOdddeleni,
     u"hvw_GTabPrehledKapacitOdddeleni",
     u"SELECT id,cisloUtvaru,terminVypocet,terminVypocet_YW,terminVypocet_M,terminVypocet_W,terminVypocet_D,kapacita,"
     u"planovano,planPotencialZak,planVcetnePotencialZak,rozdil,rozdilPotencialZak,rozdilVcetnePotencialZak,Autor,"
     u"DatPorizeni FROM GTabPrehledKapacitOdddeleni",
     {u"cisloUtvaru", u"terminVypocet", u"kapacita", u"planovano", u"planPotencialZak", u"planVcetnePotencialZak",
      u"rozdil", u"rozdilPotencialZak", u"rozdilVcetnePotencialZak", u"Autor", u"DatPorizeni"},
     &TdmGTabPrehledKapacitOddeleniTrida},
    {bGTabPotZakTerminyHodiny,
     u"Plánované hodiny a termíny",
     tGTabPotZakTerminyHodiny,
     u"hvw_GTabPotZakTerminyHodiny",
     u"SELECT * FROM GTabPotZakTerminyHodiny",
     {u"cisloUtvaru", u"planZahajeni", u"planUkonceni", u"operace", u"hodinyPlan"},
     &TplgAkcePrehleduTrida},
    {bGTabPrehledKapacitOdddeleniDet,
     u"Kapacity oddělení detail",
     tGTabPrehledKapacitOdddeleniDet,
     u"hvw_GTabPrehledKapacitOdddeleniDet",
     u"SELECT * FROM GTabPrehledKapacitOdddeleniDet",
     {},
     &TplgAkcePrehleduTrida},
    {bGTabUlohyPerZdrLog,
     u"Log změny proc. plnění pers. zdrojů úloh",
     tGTabUlohyPerZdrLog,
     u"hvw_GTabUlohyPerZdrLog",
     u"SELECT * FROM GTabUlohyPerZdrLog",
     {},
     &TplgAkcePrehleduTrida},
};

// The overview's index is checked both ways: its SelfIdent must equal its index, and IndexPrehledu
// must map its view name back to that index.
TEST_F(ProdukcniDeklarace, OverviewsShowTheirTablesThroughTheirViews) {
  for (const OcekavanyPrehled& o : kPrehledy) {
    SCOPED_TRACE(plat::ToUtf8(o.view));
    const TplgVychoziNastaveniBrowse& p = D().GplgBrowse[o.index];
    EXPECT_EQ(p.SelfIdent, o.index);
    EXPECT_EQ(p.Jmeno, o.jmeno);
    EXPECT_EQ(p.JmenoTxt, 0);
    EXPECT_EQ(p.HlavniTabulka, o.tabulka);
    EXPECT_EQ(p.JmenoView, o.view);
    EXPECT_EQ(p.DefiniceView, o.definice);
    EXPECT_EQ(SqlBody(o.view), o.definice);
    EXPECT_EQ(p.DMAkceClass, o.akce);
    EXPECT_EQ(IndexPrehledu(o.view), o.index);
    EXPECT_EQ(SloupcePrehledu(p), o.sloupce);
    // Nothing else: no standard actions, folder, parent, sort, guide, filters or blob table.
    EXPECT_TRUE(p.GUID_ActionNew.empty() && p.GUID_ActionEdit.empty() && p.GUID_ActionDelete.empty());
    EXPECT_TRUE(p.ORDERBY.empty() && p.BlobTableName.empty() && p.Pomocnicek.empty());
    EXPECT_TRUE(p.AttrFor_sqlSklad.empty() && p.AttrFor_sqlRadaUctenek.empty() && p.AttrFor_sqlIDObdobi.empty());
    EXPECT_FALSE(p.Neni_v_DB);
    EXPECT_EQ(p.EditorClass, nullptr);
    EXPECT_EQ(p.Soudek, sdNeniVidet);
    EXPECT_EQ(p.Predek, bZadny);
  }
}

// What the declarations must keep among themselves, whatever they declare.

// An index, a default overview column or a view column that its table lacks
// would break the installation or the view itself.
TEST_F(ProdukcniDeklarace, ColumnsThatDeclarationsNameBelongToTheirTables) {
  // Every index's columns must be among its table's, ignoring case.
  for (int i = 1; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
    SCOPED_TRACE(plat::ToUtf8(t->JmenoSys));
    const std::vector<String> sloupce = JmenaSloupcu(*t);
    for (const TplgConstraintTabulky& c : t->Constraints)
      for (const String& s : SeznamSloupcu(c.Atributy))
        EXPECT_TRUE(ObsahujeBezOhleduNaVelikost(sloupce, s)) << plat::ToUtf8(c.Atributy);
  }
  for (std::size_t i = 1; i < D().GplgBrowse.size(); ++i) {
    const TplgVychoziNastaveniBrowse& p = D().GplgBrowse[i];
    SCOPED_TRACE(plat::ToUtf8(p.JmenoView));
    // The overview's main table must exist before its columns can be compared.
    const TplgTabulkaDef* t = VratTabulku(p.HlavniTabulka);
    ASSERT_NE(t, nullptr);
    const std::vector<String> sloupce = JmenaSloupcu(*t);
    for (const String& s : SloupcePrehledu(p)) EXPECT_TRUE(ObsahujeBezOhleduNaVelikost(sloupce, s)) << plat::ToUtf8(s);
    // A view that lists its columns lists all of its table's, in order.
    const String definice = p.DefiniceView;
    const size_t od = definice.find(u" FROM ");
    ASSERT_TRUE(definice.starts_with(u"SELECT ") && od != String::npos);
    // The offset 7 is the length of "SELECT ". For "SELECT * FROM X", od is 8 and the substring is
    // "*", which skips the order check.
    const String seznam = definice.substr(7, od - 7);
    if (seznam == u"*") continue;
    const std::vector<String> view = SeznamSloupcu(seznam);
    // A listed view must name exactly as many columns as its table has, each matching by position
    // and ignoring case.
    ASSERT_EQ(view.size(), sloupce.size());
    for (std::size_t k = 0; k < view.size(); ++k) EXPECT_TRUE(plat::SameText(view[k], sloupce[k])) << k;
  }
}

// A relation joins the view on its left to the host table on its right; the
// view's side names a column of the view's table.
TEST_F(ProdukcniDeklarace, RelationsJoinRealColumns) {
  // The join must be exactly "view.column=table.column": groups 1 and 2 are the left side, groups
  // 3 and 4 the right side.
  const std::regex spojeni(R"((\w+)\.(\w+)=(\w+)\.(\w+))");
  for (int i = 1; const TplgVztahDef* v = VratVazbu(i); ++i) {
    SCOPED_TRACE(plat::ToUtf8(v->Join));
    const std::string join = plat::ToUtf8(v->Join);
    std::smatch casti;
    ASSERT_TRUE(std::regex_match(join, casti, spojeni));
    EXPECT_EQ(casti[1].str(), plat::ToUtf8(v->TabLStr));
    EXPECT_EQ(casti[3].str(), plat::ToUtf8(v->TabPStr));
    // The left side names a view, so its column is looked up in the main table of the overview
    // behind that view. The right side's column is not checked.
    const TplgBrowse prehled = IndexPrehledu(v->TabLStr);
    ASSERT_NE(prehled, bZadny);
    EXPECT_NE(NajdiAtribut(D().GplgBrowse[prehled].HlavniTabulka, plat::FromUtf8(casti[2].str())), nullptr);
  }
}

// Every overview's view is one of the embedded bodies, and every embedded body
// is installed by exactly one declaration: a body nobody installs, or a view
// the installer would create from another text, is a fault either way.
TEST_F(ProdukcniDeklarace, EveryEmbeddedBodyIsInstalledByOneDeclaration) {
  // Collects the text that each declaration installs: views, procedures, functions and trigger
  // scripts.
  std::vector<std::u16string_view> instalovane;
  for (std::size_t i = 1; i < D().GplgBrowse.size(); ++i) {
    const TplgVychoziNastaveniBrowse& p = D().GplgBrowse[i];
    SCOPED_TRACE(plat::ToUtf8(p.JmenoView));
    EXPECT_FALSE(SqlBody(p.JmenoView).empty());
    EXPECT_EQ(SqlBody(p.JmenoView), p.DefiniceView);
    EXPECT_EQ(IndexPrehledu(p.JmenoView), static_cast<TplgBrowse>(i));
    instalovane.push_back(p.DefiniceView);
  }
  for (int i = 1; const TplgUlozenaProcedura* p = VratUlozenouProceduru(i); ++i) instalovane.push_back(p->Text);
  for (int i = 1; const TplgUzivatelskaFunkce* f = VratUzivatelskouFunkci(i); ++i) instalovane.push_back(f->Text);
  for (int i = 1; const TplgExterniTrigger* t = VratExtTrigger(i); ++i) instalovane.push_back(t->TriggerSkript);
  for (const std::u16string_view jmeno : SqlBodyNames()) {
    // std::count compares the views' contents, so a body must match exactly one installed text.
    // Together with the equal sizes below, every installed text is one of the bodies.
    EXPECT_EQ(std::count(instalovane.begin(), instalovane.end(), SqlBody(jmeno)), 1) << plat::ToUtf8(String(jmeno));
  }
  EXPECT_EQ(instalovane.size(), SqlBodyNames().size());
}

// The host tells relations and actions apart by their GUIDs alone.
TEST_F(ProdukcniDeklarace, GuidsAreWellFormedAndUnique) {
  // GUIDs come from relations, from overviews' standard actions and from external actions'
  // actions; empty ones are not collected.
  std::vector<String> guidy;
  for (int i = 1; const TplgVztahDef* v = VratVazbu(i); ++i) guidy.push_back(v->GUIDVazby);
  for (std::size_t i = 1; i < D().GplgBrowse.size(); ++i) {
    const TplgVychoziNastaveniBrowse& p = D().GplgBrowse[i];
    for (const String* g : {&p.GUID_ActionNew, &p.GUID_ActionEdit, &p.GUID_ActionDelete})
      if (!g->empty()) guidy.push_back(*g);
  }
  for (int i = 1; const TplgExtAkceDef* a = VratExtAkci(i); ++i) {
    for (const String* g : {&a->GUID_ActionNew, &a->GUID_ActionEdit})
      if (!g->empty()) guidy.push_back(*g);
  }
  ASSERT_FALSE(guidy.empty());
  // The expected shape is braces around 8-4-4-4-12 hexadecimal digits, in either case.
  const std::regex tvar(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})", std::regex::icase);
  std::set<String> videne;
  for (const String& g : guidy) {
    EXPECT_TRUE(std::regex_match(plat::ToUtf8(g), tvar)) << plat::ToUtf8(g);
    // Uniqueness is checked on the upper-cased text, so two GUIDs differing only in case count as
    // the same.
    EXPECT_TRUE(videne.insert(plat::UpperCase(g)).second) << plat::ToUtf8(g) << " twice";
  }
}

// Each of the seven external actions binds one host overview number to its module class, with no
// editor and no action GUIDs. A negative index also returns null.
TEST_F(ProdukcniDeklarace, ExternalActionsBindTheirModulesToHostOverviews) {
  struct Ocekavana {
    int32_t browseID;
    const TplgAkcePrehleduBaseClass* akce;
  };
  const Ocekavana ocekavane[] = {
      {11802, &TdmProjektyTrida},       {59, &TdmZakazkaTrida},           {134, &TdmTabDokladyZbozi_134Trida},
      {45, &TdmTabPohybyZbozi_45Trida}, {74, &TdmTabPohybyZbozi_74Trida}, {1207, &TdmTabOZTxtPol_1207Trida},
      {11803, &TdmProjektyEtapyTrida},
  };
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    const TplgExtAkceDef* a = VratExtAkci(i);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->BrowseID, ocekavane[i - 1].browseID);
    EXPECT_EQ(a->DMAkceClass, ocekavane[i - 1].akce);
    EXPECT_EQ(a->EditorClass, nullptr);
    EXPECT_TRUE(a->GUID_ActionNew.empty() && a->GUID_ActionEdit.empty());
  }
  EXPECT_EQ(VratExtAkci(-1), nullptr);
}

// All three relations are one-to-one from the left view to the host table, with no name in the
// opposite direction.
TEST_F(ProdukcniDeklarace, RelationsLeadFromTheCapacityViewsToHostTables) {
  struct Ocekavana {
    const char16_t* guid;
    const char16_t* leva;
    const char16_t* nazev;
    const char16_t* nazevSys;
    const char16_t* prava;
    const char16_t* join;
  };
  const Ocekavana ocekavane[] = {
      {u"{9DFCC372-4908-4398-93DA-321960B84D54}", u"hvw_GTabPrehledKapacitOdddeleni", u"Oddělení", u"Oddeleni",
       u"TabStrom", u"hvw_GTabPrehledKapacitOdddeleni.cisloUtvaru=TabStrom.Cislo"},
      {u"{1CE94150-D312-4D1A-B3C6-3CAC445897D4}", u"hvw_GTabPrehledKapacitOdddeleniDet", u"Etapa", u"Etapa",
       u"TabGprProjektyView", u"hvw_GTabPrehledKapacitOdddeleniDet.CisloZakazky=TabGprProjektyView.CisloZakazky"},
      {u"{1D92CDA1-D93F-4C7B-BDDB-AE0C71567858}", u"hvw_GTabPrehledKapacitOdddeleniDet", u"Zakázka", u"Zakázka",
       u"TabZakazka", u"hvw_GTabPrehledKapacitOdddeleniDet.CisloZakazky=TabZakazka.CisloZakazky"},
  };
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const Ocekavana& o = ocekavane[i - 1];
    const TplgVztahDef* v = VratVazbu(i);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GUIDVazby, o.guid);
    EXPECT_EQ(v->TabLStr, o.leva);
    EXPECT_EQ(v->NazevLP, o.nazev);
    EXPECT_EQ(v->NazevLPTxt, 0);
    EXPECT_EQ(v->NazevLPSys, o.nazevSys);
    EXPECT_EQ(v->TypLP, tv11);
    EXPECT_EQ(v->TabPStr, o.prava);
    EXPECT_TRUE(v->NazevPL.empty() && v->NazevPLSys.empty());
    EXPECT_EQ(v->TypPL, tvZadny);
    EXPECT_EQ(v->Join, o.join);
  }
}

// Procedures, functions and triggers are the embedded bodies, in the order of
// their arrays; each body is one the syntax check parses.
TEST_F(ProdukcniDeklarace, DatabaseObjectsAreTheEmbeddedBodiesInOrder) {
  // Procedure i+1 and function i+1 must carry the body named in position i, so the order of the
  // arrays matters.
  const std::array<const char16_t*, 8> procedury{
      u"GEP_NapoctiTydnyPlan",       u"GEP_NapoctiProjektyExport", u"GEP_NapoctiProjektyExport_Ulohy",
      u"ep_GprPrevodVzoruDoZdroje",  u"GEP_GenerujPlan",           u"GEP_GenerujStromZak",
      u"GEP_PlanVratSelectemDatumy", u"GEP_NapoctiPlanSloupce"};
  for (std::size_t i = 0; i < procedury.size(); ++i) {
    EXPECT_FALSE(SqlBody(procedury[i]).empty()) << plat::ToUtf8(procedury[i]);
    EXPECT_EQ(VratUlozenouProceduru(static_cast<int>(i) + 1)->Text, SqlBody(procedury[i]));
  }
  const std::array<const char16_t*, 2> funkce{u"gef_NajdiIDZakazky", u"gef_PosunDatum"};
  for (std::size_t i = 0; i < funkce.size(); ++i) {
    EXPECT_FALSE(SqlBody(funkce[i]).empty()) << plat::ToUtf8(funkce[i]);
    EXPECT_EQ(VratUzivatelskouFunkci(static_cast<int>(i) + 1)->Text, SqlBody(funkce[i]));
  }
  const std::array<const char16_t*, 4> triggery{u"TabGprProjektyView_EXT", u"TabGprProjektyParametry", u"TabGprUlohy",
                                                u"TabGprUlohyPerZdroje"};
  for (std::size_t i = 0; i < triggery.size(); ++i) {
    const TplgExterniTrigger* t = VratExtTrigger(static_cast<int>(i) + 1);
    EXPECT_EQ(t->JmenoTabulky, triggery[i]);
    // A trigger's body is named "et_" + table + "_Uni"; the first is
    // et_TabGprProjektyView_EXT_Uni.
    const String jmeno = u"et_" + String(triggery[i]) + u"_Uni";
    EXPECT_FALSE(SqlBody(jmeno).empty()) << plat::ToUtf8(jmeno);
    EXPECT_EQ(t->TriggerSkript, SqlBody(jmeno));
  }
}

// The listed attributes are spot checks by index. The loop below then checks all 25 attributes for
// the flags that every one of them shares.
TEST_F(ProdukcniDeklarace, ExternalAttributesExtendSevenHostTables) {
  struct Ocekavany {
    int index;
    const char16_t* tabulka;
    const char16_t* jmeno;
    TplgTypAtributu typ;
    const char16_t* popis;
    const char16_t* zkratka;
  };
  const Ocekavany ocekavane[] = {
      {1, u"TabStrom", u"_oddeleniProVypocetKapacit", taSmallInt, u"Oddělení pro výpočet kapacit", u"Odd. výp. kap."},
      {2, u"TabStrom", u"_procentoProVypocetKapacit", taInt, u"Procento pro výpočet kapacit", u"Proc. výp. kap."},
      {4, u"TabZakazka", u"_zahrnoutDoKapOddeleni", taBoolean, u"Zahrnout do výpočtu kapacit oddělení", u""},
      {8, u"TabGprProjektyView", u"_PotrebCas", taNumeric_19_6, u"Potřebný čas", u""},
      {9, u"TabGprVzorProjektyEtapy", u"_AJNazev", taNVarChar, u"Anglický název", u""},
      {13, u"TabVyrPerZdroje", u"_VyrZPlanKapacitOdd", taBoolean, u"Vyřadit z plánování kapacit oddělení", u""},
      {16, u"TabVyrPerZdroje", u"_Efektivitapz", taInt, u"Efektivita zdroje %", u""},
      {19, u"TabGprProjektyView", u"_Preplanovano", taBoolean, u"Přeplánováno (nápočet)", u""},
      {23, u"TabGprProjektyView", u"_PlanHodin", taNumeric_19_6, u"Plánovano hodin", u""},
      {25, u"TabGprProjektyView", u"_SkutecneProcPlneni", taNumeric_19_6, u"Skutečné % plnění", u""},
  };
  for (const Ocekavany& o : ocekavane) {
    SCOPED_TRACE(o.index);
    const TplgExterniAtribut* a = VratExtAtribut(o.index);
    EXPECT_EQ(a->JmenoTabulky, o.tabulka);
    EXPECT_EQ(a->JmenoSys, o.jmeno);
    EXPECT_EQ(a->Typ, o.typ);
    EXPECT_EQ(a->JmenoVerejne, o.popis);
    EXPECT_EQ(a->JmenoVerejneZkr, o.zkratka);
  }

  std::vector<String> tabulky;
  for (int i = 1; const TplgExterniAtribut* a = VratExtAtribut(i); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(a->Verejny && a->Tisknout);
    EXPECT_EQ(a->TypExtAtr, eaNormal);
    EXPECT_FALSE(a->Sumovat || a->Kopirovat || a->ProcentniPruh || a->Barva || a->Obrazek || a->StavAtr ||
                 a->HromadneZmenyAtr || a->GenerujVazbu);
    EXPECT_TRUE(a->MaskaDisplay.empty() && a->Poznamka.empty() && a->Bublina.empty() && a->ExtEd_Atr.empty());
    EXPECT_EQ(a->SirkaSloupce, 0);
    // Only NVARCHAR attributes carry a length, and it is 255.
    EXPECT_EQ(a->Delka, a->Typ == taNVarChar ? 255 : 0);
    // Settings are edited by hand; what the plan generation and the recompute write is not.
    EXPECT_EQ(a->Editovatelny, i <= 14 || i == 16 ? vTrue : vFalse);
    // Attributes 20 and later sit on one editor tab, and the others on none.
    EXPECT_EQ(a->ExtEd_Zalozka, i >= 20 ? u"Plnění" : u"");
    // Only attribute 1 has a value list.
    EXPECT_EQ(a->Konverze.empty(), i != 1);
    // Host tables are counted ignoring case, so spellings that differ only in case count once.
    if (!ObsahujeBezOhleduNaVelikost(tabulky, a->JmenoTabulky)) tabulky.push_back(a->JmenoTabulky);
  }
  EXPECT_EQ(tabulky.size(), 7u);

  // This list ends every line with \r, the last one included, and maps NULL to an empty caption.
  const String& oddeleni = VratExtAtribut(1)->Konverze;
  EXPECT_EQ(oddeleni,
            u"NULL=\r1=Konstrukce mechaniky\r2=Konstrukce elektro HW\r3=Výroba\r4=Montáž mechaniky\r5=Montáž elektro\r"
            u"6=Konstrukce elektro SW\r7=TPV\r8=VP\r");
}

// An extension column that the shipped bodies read but that no external
// attribute declares is the host's to provide: the installer cannot create it,
// so the README must tell whoever installs the plug-in.
TEST_F(ProdukcniDeklarace, ExtensionColumnsThatTheHostMustProvideAreInTheReadme) {
  // The README is read from the source tree that TV_SOURCE_DIR names.
  std::ifstream soubor(std::string(TV_SOURCE_DIR) + "/README.md");
  const std::string readme((std::istreambuf_iterator<char>(soubor)), std::istreambuf_iterator<char>());
  const std::string nadpis = "## What the host's database must provide";
  const size_t zacatek = readme.find(nadpis);
  ASSERT_NE(zacatek, std::string::npos);
  // The section runs from its heading to the next "\n## ". When no further heading exists, find
  // returns npos and substr takes the rest of the file.
  const std::string oddil = readme.substr(zacatek, readme.find("\n## ", zacatek + 1) - zacatek);

  std::set<std::string> deklarovane;
  for (int i = 1; const TplgExterniAtribut* a = VratExtAtribut(i); ++i) deklarovane.insert(plat::ToUtf8(a->JmenoSys));
  // Matches table.column wherever the column starts with "_ext_"; group 1 is the column name.
  const std::regex sloupec(R"(\w+\.(_ext_\w+))");
  int nalezeno = 0;
  for (const std::u16string_view jmeno : SqlBodyNames()) {
    const std::string telo = plat::ToUtf8(String(SqlBody(jmeno)));
    for (std::sregex_iterator it(telo.begin(), telo.end(), sloupec), konec; it != konec; ++it) {
      const std::string nazev = (*it)[1].str();
      if (deklarovane.count(nazev)) continue;
      // Each undeclared occurrence is counted, not each distinct name, and the README must name it
      // followed by a backtick.
      ++nalezeno;
      EXPECT_NE(oddil.find("." + nazev + "`"), std::string::npos) << nazev << " read by " << plat::ToUtf8(String(jmeno));
    }
  }
  // At least one such column must be found, so a regex that matched nothing could not pass
  // unnoticed.
  EXPECT_GT(nalezeno, 0);
  EXPECT_NE(oddil.find("`dbo.gep_PrenosZPolKoopObj`"), std::string::npos);
}

}  // namespace
}  // namespace plg
