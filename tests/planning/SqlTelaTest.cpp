// What the syntax check cannot see in the shipped T-SQL: each body is the
// object its declaration promises (name, parameters, defaults), creates the
// temporary tables it owns and only expects those its callers create, and
// names only the host columns that the plug-in is known to rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/String.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/planning/pfrEditacePlanSql.h"
#include "src/planning/sql/SqlBodies.h"
#include "src/plugin/ResetProcesu.h"
#include "tests/planning/TSqlRozbor.h"

namespace plg {
namespace {

using sqltest::Hlavicka;
using sqltest::Parametr;
using sqltest::Token;
using sqltest::Velkymi;

std::vector<Token> TokenyTextu(plat::StringView text) { return sqltest::Tokeny(plat::ToUtf8(text)); }

std::vector<Token> TokenyTela(plat::StringView objekt) { return TokenyTextu(SqlBody(objekt)); }

class SqlTela : public ::testing::Test {
 protected:
  void SetUp() override { ResetStavuProcesu(); }
  void TearDown() override { ResetStavuProcesu(); }
};

// ---------------------------------------------------------------------------
// Names, parameters and defaults.

struct OcekavanaHlavicka {
  int index;
  const char* jmeno;
  std::vector<Parametr> parametry;
  const char* vraci = "";
};

const OcekavanaHlavicka kProcedury[] = {
    {1, "dbo.GEP_NapoctiTydnyPlan", {{"@IDProj", "int"}, {"@TypExport", "tinyint"}, {"@BezZmen", "bit"}}},
    {2, "dbo.GEP_NapoctiProjektyExport", {{"@CisProj", "nvarchar(15)"}, {"@BezZmen", "bit"}}},
    {3, "dbo.GEP_NapoctiProjektyExport_Ulohy", {{"@CisProj", "nvarchar(15)"}, {"@BezZmen", "bit"}}},
    {4, "dbo.ep_GprPrevodVzoruDoZdroje", {{"@IDVzor", "int"}, {"@IDZdroj", "int"}, {"@TypZdroje", "smallint"}}},
    {5, "dbo.GEP_GenerujPlan", {}},
    // Its callers name it without an owner too.
    {6, "GEP_GenerujStromZak", {{"@IDZak", "int"}, {"@JenPodrizeneEtapy", "bit", "0"}, {"@Can_raise", "bit", "1"}}},
    {7,
     "dbo.GEP_PlanVratSelectemDatumy",
     {{"@DatObj", "date"}, {"@DatTermDod", "date"}, {"@vratSelectem", "bit", "1"}}},
    {8, "dbo.GEP_NapoctiPlanSloupce", {{"@DatumOd", "datetime"}, {"@DatumDo", "datetime"}}},
};

const OcekavanaHlavicka kFunkce[] = {
    {1, "dbo.gef_NajdiIDZakazky", {{"@IDZak", "int"}, {"@PovoleneZanoreni", "int", "10"}}, "int"},
    {2, "dbo.gef_PosunDatum", {{"@datum", "datetime"}, {"@posun", "int"}}, "datetime"},
};

struct OcekavanyTrigger {
  int index;
  const char* jmeno;
  const char* tabulka;
  std::vector<std::string> udalosti;
};

const OcekavanyTrigger kTriggery[] = {
    {1, "et_TabGprProjektyView_EXT_Uni", "TabGprProjektyView_EXT", {"INSERT", "UPDATE"}},
    {2, "et_TabGprProjektyParametry_Uni", "TabGprProjektyParametry", {"INSERT"}},
    {3, "et_TabGprUlohy_Uni", "TabGprUlohy", {"INSERT"}},
    {4, "et_TabGprUlohyPerZdroje_Uni", "TabGprUlohyPerZdroje", {"INSERT", "UPDATE"}},
};

void OverHlavicku(const Hlavicka& h, const char* druh, const OcekavanaHlavicka& o) {
  EXPECT_EQ(h.druh, druh);
  EXPECT_EQ(h.jmeno, o.jmeno);
  EXPECT_EQ(h.parametry, o.parametry);
  EXPECT_EQ(h.vraci, o.vraci);
}

TEST_F(SqlTela, ProceduresAreTheObjectsTheirDeclarationsPromise) {
  for (const OcekavanaHlavicka& o : kProcedury) {
    SCOPED_TRACE(o.jmeno);
    const TplgUlozenaProcedura* p = VratUlozenouProceduru(o.index);
    ASSERT_NE(p, nullptr);
    OverHlavicku(sqltest::CtiHlavicku(TokenyTextu(p->Text)), "PROCEDURE", o);
  }
}

TEST_F(SqlTela, FunctionsAreTheObjectsTheirDeclarationsPromise) {
  for (const OcekavanaHlavicka& o : kFunkce) {
    SCOPED_TRACE(o.jmeno);
    const TplgUzivatelskaFunkce* f = VratUzivatelskouFunkci(o.index);
    ASSERT_NE(f, nullptr);
    OverHlavicku(sqltest::CtiHlavicku(TokenyTextu(f->Text)), "FUNCTION", o);
  }
}

TEST_F(SqlTela, TriggersSitOnTheirTablesForTheirStatements) {
  for (const OcekavanyTrigger& o : kTriggery) {
    SCOPED_TRACE(o.jmeno);
    const TplgExterniTrigger* d = VratExtTrigger(o.index);
    ASSERT_NE(d, nullptr);
    const Hlavicka h = sqltest::CtiHlavicku(TokenyTextu(d->TriggerSkript));
    EXPECT_EQ(h.druh, "TRIGGER");
    EXPECT_EQ(h.jmeno, o.jmeno);
    EXPECT_EQ(h.tabulka, o.tabulka);
    EXPECT_EQ(h.tabulka, plat::ToUtf8(d->JmenoTabulky));
    EXPECT_EQ(h.udalosti, o.udalosti);
  }
}

// A body that calls a function of the plug-in passes every parameter without
// a default and none beyond the declared ones.
TEST_F(SqlTela, CallsOfThePluginsFunctionsFitTheirParameters) {
  for (const OcekavanaHlavicka& f : kFunkce) {
    const int vsechny = static_cast<int>(f.parametry.size());
    int povinne = 0;
    for (const Parametr& p : f.parametry) povinne += p.vychozi.empty() ? 1 : 0;
    for (plat::StringView telo : SqlBodyNames()) {
      for (int pocet : sqltest::PoctyArgumentu(TokenyTela(telo), f.jmeno)) {
        EXPECT_TRUE(pocet >= povinne && pocet <= vsechny)
            << plat::ToUtf8(telo) << " calls " << f.jmeno << " with " << pocet << " arguments";
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Temporary tables.

enum class Vznik {
  Vytvari,           // dropped when it exists, then created
  VytvariKdyzChybi,  // created only when the caller has not
  OdVolajiciho,      // the caller creates and fills it
};

struct OcekavanaTemp {
  const char* jmeno;
  Vznik vznik;
  std::vector<const char*> sloupce;  // column definitions as the caller or the body creates them
};

struct TempTela {
  const char16_t* telo;
  std::vector<OcekavanaTemp> tabulky;
};

// The export bodies fill the caller's tables.
const OcekavanaTemp kOznaceneProjekty{"#OznProjektyAEtapy", Vznik::OdVolajiciho, {"ID int not null"}};
const OcekavanaTemp kRadkyExportu{
    "#ProjektyExp",
    Vznik::OdVolajiciho,
    {"ID int identity(1,1)", "Stroj nvarchar(100)", "Operace nvarchar(100)", "ProcKrok nvarchar(100)",
     "ProcStep nvarchar(100)", "RespPers nvarchar(100)", "StartPlan date", "KonPlan date", "SkutZah date",
     "SkutKon date", "Typ nvarchar(1)", "ProcReal numeric(5,2)", "Skluz date"}};

const TempTela kTempTabulky[] = {
    {u"GEP_GenerujPlan",
     {{"#GTabTerminyPlan",
       Vznik::Vytvari,
       {"ID int identity(1,1)", "Stredisko nvarchar(30) collate DATABASE_DEFAULT", "PlanZahajeni datetime",
        "PlanUkonceni datetime", "Zbyva numeric(19,6)", "IDPlanKalend int", "IDVyrPerZdr int",
        "procento numeric(19,6)", "idprojekt int"}},
      {"#GTabTerminyPlanDenni", Vznik::Vytvari, {"ID int identity(1,1)", "IDTermPlan int", "Datum datetime"}}}},
    {u"GEP_GenerujStromZak",
     {{"#tabStromZak_",
       Vznik::Vytvari,
       {"ID int identity(1,1) not null", "IDNadrizenaZakazka int null", "IDZakazka int not null",
        "uroven int not null"}}}},
    {u"GEP_PlanVratSelectemDatumy",
     {{"#GtabPlanData",
       Vznik::VytvariKdyzChybi,
       {"Stredisko int", "DatumZahajeni date", "DatumUkonceni date", "sloupec int"}}}},
    {u"GEP_NapoctiPlanSloupce", {{"#TabCEAOznacID", Vznik::OdVolajiciho, {"ID int not null"}}}},
    {u"GEP_NapoctiTydnyPlan",
     {{"#WeekNums",
       Vznik::OdVolajiciho,
       {"ID int identity(1,1)", "Wk int", "Rok int", "StartTydne date", "KonTydne date"}}}},
    {u"GEP_NapoctiProjektyExport", {kOznaceneProjekty, kRadkyExportu}},
    {u"GEP_NapoctiProjektyExport_Ulohy", {kOznaceneProjekty, kRadkyExportu}},
};

std::vector<OcekavanaTemp> TempTabulkyTela(plat::StringView telo) {
  for (const TempTela& t : kTempTabulky) {
    if (telo == t.telo) return t.tabulky;
  }
  return {};
}

std::string BezMezer(std::string text) {
  std::erase(text, ' ');
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::vector<std::string> Definice(const OcekavanaTemp& o) {
  std::vector<std::string> definice;
  for (const char* s : o.sloupce) definice.push_back(BezMezer(s));
  return definice;
}

TEST_F(SqlTela, TemporaryTablesAreCreatedOrExpectedAsTheirCallersAgree) {
  for (plat::StringView telo : SqlBodyNames()) {
    SCOPED_TRACE(plat::ToUtf8(telo));
    std::map<std::string, sqltest::TempTabulka> pouzite = sqltest::TempTabulky(TokenyTela(telo));
    for (const OcekavanaTemp& o : TempTabulkyTela(telo)) {
      SCOPED_TRACE(o.jmeno);
      const auto t = pouzite.find(Velkymi(o.jmeno));
      ASSERT_NE(t, pouzite.end()) << "not used";
      switch (o.vznik) {
        case Vznik::Vytvari:
          EXPECT_TRUE(t->second.vytvorena && t->second.smazanaPred) << "not dropped first and created";
          EXPECT_EQ(t->second.definice, Definice(o));
          break;
        case Vznik::VytvariKdyzChybi:
          EXPECT_TRUE(t->second.vytvorena && t->second.jenKdyzChybi) << "not created only when missing";
          EXPECT_EQ(t->second.definice, Definice(o));
          break;
        case Vznik::OdVolajiciho:
          EXPECT_FALSE(t->second.vytvorena) << "created by the body, hiding the caller's table";
          break;
      }
      pouzite.erase(t);
    }
    // Whatever else the body uses is its own working table.
    for (const auto& [jmeno, t] : pouzite) EXPECT_TRUE(t.vytvorena) << jmeno << " is neither created nor expected";
  }
}

// A text column of a temporary table takes the server's default collation
// unless told otherwise; compared with a host column of another collation it
// fails the statement. The editor's batches create temporary tables too.
TEST_F(SqlTela, TextColumnsOfCreatedTemporaryTablesTakeTheDatabasesCollation) {
  const std::set<std::string> textove = {"CHAR", "VARCHAR", "NCHAR", "NVARCHAR"};
  std::vector<std::pair<std::string, plat::String>> skripty;
  for (plat::StringView telo : SqlBodyNames()) skripty.emplace_back(plat::ToUtf8(telo), plat::String(SqlBody(telo)));
  skripty.emplace_back("proposal batch", DavkaNavrhuTerminu(1, 2));
  int textovych = 0;
  for (const auto& [jmeno, text] : skripty) {
    for (const auto& [tabulka, t] : sqltest::TempTabulky(TokenyTextu(text))) {
      for (size_t i = 0; i < t.typy.size(); ++i) {
        if (!textove.contains(t.typy[i])) continue;
        ++textovych;
        EXPECT_TRUE(t.definice[i].ends_with("collatedatabase_default")) << jmeno << " " << tabulka << ": "
                                                                        << t.definice[i];
      }
    }
  }
  EXPECT_GT(textovych, 0);
}

// ---------------------------------------------------------------------------
// Transactions.

std::vector<size_t> Vyskyty(const std::vector<Token>& t, const std::vector<const char*>& slova) {
  std::vector<size_t> vyskyty;
  for (size_t i = 0; i + slova.size() <= t.size(); ++i) {
    bool shoda = true;
    for (size_t k = 0; k < slova.size() && shoda; ++k) shoda = t[i + k].Je(slova[k]);
    if (shoda) vyskyty.push_back(i);
  }
  return vyskyty;
}

size_t Prvni(const std::vector<Token>& t, const std::vector<const char*>& slova) {
  const std::vector<size_t> v = Vyskyty(t, slova);
  return v.empty() ? t.size() : v.front();
}

bool AliasTempTabulky(const std::vector<Token>& t, const Token& alias) {
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].druh != Token::Temp) continue;
    if (t[i + 1].Je(alias.text) || (t[i + 1].Je("AS") && i + 2 < t.size() && t[i + 2].Je(alias.text))) return true;
  }
  return false;
}

// Statements that change a table other than a temporary one.
std::vector<size_t> Zapisy(const std::vector<Token>& t) {
  std::vector<size_t> zapisy;
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    const size_t cil = t[i].Je("INSERT") || (t[i].Je("DELETE") && t[i + 1].Je("FROM")) ? i + 2 : i + 1;
    if ((t[i].Je("INSERT") || t[i].Je("UPDATE") || t[i].Je("DELETE")) && t[cil].druh == Token::Slovo &&
        !AliasTempTabulky(t, t[cil]))
      zapisy.push_back(i);
  }
  return zapisy;
}

// What keeps a run from leaving half its writes behind: XACT_ABORT on, every
// write between BEGIN TRANSACTION and COMMIT inside TRY, and a CATCH that
// rolls back and hands the error on.
std::vector<std::string> ChybyTransakce(const std::vector<Token>& t) {
  std::vector<std::string> chyby;
  const size_t xactAbort = Prvni(t, {"SET", "XACT_ABORT", "ON"});
  const size_t zacatek = Prvni(t, {"BEGIN", "TRANSACTION"});
  const std::vector<size_t> commity = Vyskyty(t, {"COMMIT"});
  const size_t commit = commity.empty() ? 0 : commity.back();
  const size_t catchOd = Prvni(t, {"BEGIN", "CATCH"});
  const size_t catchDo = Prvni(t, {"END", "CATCH"});
  if (xactAbort > zacatek) chyby.push_back("no SET XACT_ABORT ON before the transaction");
  if (Prvni(t, {"BEGIN", "TRY"}) > zacatek || Prvni(t, {"END", "TRY"}) < commit || Prvni(t, {"END", "TRY"}) > catchOd)
    chyby.push_back("the transaction is not inside TRY");
  const std::vector<Token> vCatch(t.begin() + static_cast<std::ptrdiff_t>(std::min(catchOd, t.size())),
                                  t.begin() + static_cast<std::ptrdiff_t>(std::min(catchDo, t.size())));
  if (Vyskyty(vCatch, {"ROLLBACK"}).empty()) chyby.push_back("CATCH does not roll back");
  if (Vyskyty(vCatch, {"THROW"}).empty() && Vyskyty(vCatch, {"RAISERROR"}).empty())
    chyby.push_back("CATCH does not raise the error again");
  for (size_t z : Zapisy(t)) {
    if (z < zacatek || z > commit) chyby.push_back("write outside the transaction: " + t[z].text + " " + t[z + 1].text);
  }
  return chyby;
}

TEST_F(SqlTela, PlanWritesRunInOneTransactionThatAnyErrorRollsBack) {
  TUkladanyPlan plan;
  plan.IDZakazka = 42;
  plan.Operace.push_back({u"Svařování", {}});
  const std::pair<const char*, plat::String> skripty[] = {
      {"GEP_GenerujPlan", plat::String(SqlBody(u"GEP_GenerujPlan"))},
      {"plan editor's save batch", DavkaUlozeniPlanu(plan)},
  };
  for (const auto& [jmeno, text] : skripty) {
    const std::vector<Token> t = TokenyTextu(text);
    EXPECT_FALSE(Zapisy(t).empty()) << jmeno;
    EXPECT_EQ(ChybyTransakce(t), std::vector<std::string>()) << jmeno;
  }
}

// ---------------------------------------------------------------------------
// Reproducible order.

// Tokens as one text: words upper-cased, literals quoted, one blank between.
std::string Normalne(const std::vector<Token>& t) {
  std::string text;
  for (const Token& s : t) text += " " + (s.druh == Token::Text ? "'" + s.text + "'" : Velkymi(s.text));
  return text + " ";
}

// Where several rows could give a value or a place, an ORDER BY on a key
// picks it: the department shares (the highest ID of several cost centres),
// the siblings of the order tree, the rows of both export cursors, and the
// responsible persons, of whom only the first 100 characters are kept.
TEST_F(SqlTela, RowsThatCouldComeInAnyOrderAreOrderedByAKey) {
  const struct {
    const char16_t* telo;
    const char* usek;
  } pripady[] = {
      {u"GEP_PlanVratSelectemDatumy",
       "SELECT TOP (1) @SP1 = ISNULL(se._procentoProVypocetKapacit, 0) FROM TabStrom_EXT se "
       "WHERE se._oddeleniProVypocetKapacit = 1 ORDER BY se.ID DESC"},
      {u"GEP_PlanVratSelectemDatumy",
       "SELECT TOP (1) @SP4 = ISNULL(se._procentoProVypocetKapacit, 0) FROM TabStrom_EXT se "
       "WHERE se._oddeleniProVypocetKapacit = 4 ORDER BY se.ID DESC"},
      {u"GEP_PlanVratSelectemDatumy",
       "SELECT TOP (1) @SP5 = ISNULL(se._procentoProVypocetKapacit, 0) FROM TabStrom_EXT se "
       "WHERE se._oddeleniProVypocetKapacit = 5 ORDER BY se.ID DESC"},
      {u"GEP_PlanVratSelectemDatumy",
       "SELECT TOP (1) @SP6 = ISNULL(se._procentoProVypocetKapacit, 0) FROM TabStrom_EXT se "
       "WHERE se._oddeleniProVypocetKapacit = 6 ORDER BY se.ID DESC"},
      {u"GEP_GenerujStromZak", "ORDER BY sz.uroven ASC, z.CisloZakazky ASC RETURN 0"},
      {u"GEP_NapoctiProjektyExport", "ORDER BY S2.CisloZakazky, S3.CisloZakazky OPEN curEtapy"},
      {u"GEP_NapoctiProjektyExport", "ORDER BY S4.CisloZakazky OPEN curEtapyS4"},
      {u"GEP_NapoctiProjektyExport", "ORDER BY j.Jmeno FOR XML PATH('')"},
      {u"GEP_NapoctiProjektyExport_Ulohy",
       "ORDER BY S2.CisloZakazky, S3.CisloZakazky, S4.CisloZakazky OPEN curEtapy"},
      {u"GEP_NapoctiProjektyExport_Ulohy", "ORDER BY T.ID OPEN curUlohy"},
      {u"GEP_NapoctiProjektyExport_Ulohy", "ORDER BY j.Jmeno FOR XML PATH('')"},
  };
  for (const auto& p : pripady) {
    EXPECT_NE(Normalne(TokenyTela(p.telo)).find(Normalne(sqltest::Tokeny(p.usek))), std::string::npos)
        << plat::ToUtf8(p.telo) << " lacks: " << p.usek;
  }
}

// ---------------------------------------------------------------------------
// Lists joined as XML.

// A list joined with FOR XML PATH comes back as a value of the typed XML, so
// that every character of a name (a CR, "&", "<") comes back as stored; no
// body decodes entities by hand.
TEST_F(SqlTela, AListJoinedAsXmlIsReadBackAsItsValue) {
  const std::string cteni = Normalne(sqltest::Tokeny("FOR XML PATH(''), TYPE).value('.', 'nvarchar(max)')"));
  const std::string spojeni = Normalne(sqltest::Tokeny("FOR XML PATH"));
  size_t seznamu = 0;
  for (const std::u16string_view jmeno : SqlBodyNames()) {
    const std::string text = Normalne(TokenyTela(jmeno));
    for (size_t i = text.find(spojeni); i != std::string::npos; i = text.find(spojeni, i + 1), ++seznamu)
      EXPECT_EQ(text.compare(i, cteni.size(), cteni), 0) << plat::ToUtf8(jmeno);
    for (const char* entita : {"&lt;", "&gt;", "&amp;", "&#"})
      EXPECT_EQ(plat::ToUtf8(SqlBody(jmeno)).find(entita), std::string::npos) << plat::ToUtf8(jmeno) << " " << entita;
  }
  EXPECT_EQ(seznamu, 2u) << "the responsible persons of both export procedures";
}

// ---------------------------------------------------------------------------
// Leaving out changes.

// A name with "ZMĚN" marks a change; the test is CHARINDEX over the name
// itself, so under "without changes" a row without a name is left out too.
TEST_F(SqlTela, TheChangeTestLooksForZmenInTheNameItself) {
  const std::regex test("CHARINDEX\\('ZMĚN', [A-Za-z0-9]+\\.Nazev\\) = 0");
  for (const char16_t* telo :
       {u"GEP_NapoctiTydnyPlan", u"GEP_NapoctiProjektyExport", u"GEP_NapoctiProjektyExport_Ulohy"}) {
    const std::string text = plat::ToUtf8(SqlBody(telo));
    size_t zmen = 0;
    for (size_t i = text.find("ZMĚN"); i != std::string::npos; i = text.find("ZMĚN", i + 1)) ++zmen;
    const auto testy = std::distance(std::sregex_iterator(text.begin(), text.end(), test), std::sregex_iterator());
    EXPECT_GT(zmen, 0u) << plat::ToUtf8(telo);
    EXPECT_EQ(static_cast<size_t>(testy), zmen) << plat::ToUtf8(telo);
  }
}

// ---------------------------------------------------------------------------
// Columns of host tables.

using Sloupce = std::map<std::string, std::set<std::string>>;  // upper-case table -> upper-case columns

// The host's tables and views and the columns of each that the plug-in's
// planning content relies on; a column outside this list is one nobody has
// agreed the host provides.
const std::vector<std::pair<const char*, std::vector<const char*>>> kSloupceHostitele = {
    {"TabGprProjektyView",
     {"ID", "CisloZakazky", "Nazev", "NadrizenaZak", "DatumStartPlan", "DatumKonecPlan", "Stredisko", "Zodpovida",
      "Zadavatel", "Ukonceno"}},
    {"TabZakazka",
     {"ID", "CisloZakazky", "NavaznaZak", "Nazev", "NadrizenaZak", "DatumStartPlan", "DatumKonecPlan", "Ukonceno",
      "stav"}},
    {"TabGprProjektyParametry", {"ID", "IDRidiciZakazka", "Strom", "UrovenVnoreni"}},
    {"TabGprUlohy",
     {"ID", "IDZakazka", "Nazev", "PlanZahajeni", "PlanUkonceni", "SkutZahajeni", "SkutUkonceni", "ProcentoRealizace",
      "Uzavreno", "Zodpovida", "ProvadeciStredisko", "PlanZahajeni_X", "PlanUkonceni_X", "SkutProcRealizaceVyrZdr"}},
    {"TabGprUlohyPerZdroje", {"ID", "IDGprUlohy", "Mnozstvi", "ProcPlneni", "dokonceno", "SkutZbyva"}},
    {"TabGprUlohyNepZdroje", {"ID", "IDGprUlohy", "Mnozstvi", "dokonceno"}},
    {"TabGprUlohyMatZdroje", {"ID", "IDGprUlohy", "Mnozstvi", "PrepocetMnozstvi", "Uzavreno"}},
    {"TabGprVykazPracePerZdr",
     {"IDZakazka", "IDGprUlohy", "IDGprUlohyPerZdroje", "IDPerZdroje", "Mnozstvi", "DatumUkonceni_X"}},
    {"TabGprVykazNakladuNepZdr", {"IDGprUlohyNepZdroje", "Mnozstvi"}},
    {"TabGprVykazNakladuMatZdr", {"IDGprUlohyMatZdroje", "Mnozstvi", "PrepocetMnozstvi"}},
    {"TabVyrPerZdroje", {"ID", "IDZam", "Nazev", "Blokovano"}},
    {"TabCisZam", {"ID", "Cislo", "PrijmeniJmenoTituly", "Stredisko"}},
    {"TabStrom", {"ID", "Cislo"}},
    {"TabPlanKalendare", {"ID", "vychozi"}},
    // An item belongs to its calendar by the same column as in the view of the items.
    {"TabPlanKalendPol", {"IDPlanKalend", "datum", "MinOd", "MinDo"}},
    {"TabPolPlanKalendView", {"IDPlanKalend", "datum"}},
    {"TabPolPlanKalendVyrPerZdrojeView", {"IDVyrPerZdroje", "datum", "MinOd", "MinDo"}},
    // Not created by the plug-in; the host's database provides it.
    {"TabZakazka_EXT", {"_ext_ZakSance"}},
};

void Pridej(Sloupce& s, const std::string& tabulka, const plat::String& sloupec) {
  s[Velkymi(tabulka)].insert(Velkymi(plat::ToUtf8(sloupec)));
}

// Everything a body may name: the host's columns above, the extension columns
// and tables the plug-in declares, and the temporary tables of the bodies.
Sloupce ZnameSloupce() {
  Sloupce s;
  for (const auto& [tabulka, sloupce] : kSloupceHostitele) {
    for (const char* sloupec : sloupce) Pridej(s, tabulka, plat::FromUtf8(sloupec));
  }
  for (int i = 1; const TplgExterniAtribut* a = VratExtAtribut(i); ++i) {
    const std::string ext = plat::ToUtf8(a->JmenoTabulky) + "_EXT";
    Pridej(s, ext, u"ID");
    Pridej(s, ext, a->JmenoSys);
  }
  for (int i = 1; const TplgTabulkaDef* t = VratTabulku(i); ++i) {
    for (const TplgAtributTabulky& a : t->Atributy) {
      Pridej(s, plat::ToUtf8(t->JmenoSys),
             a.JmenoSys.empty() ? GplgUzivatelskeAtributy[a.UTyp].A.JmenoSys : a.JmenoSys);
    }
  }
  for (plat::StringView telo : SqlBodyNames()) {
    for (const OcekavanaTemp& o : TempTabulkyTela(telo)) {
      for (const char* definice : o.sloupce) {
        const std::string d = definice;
        Pridej(s, o.jmeno, plat::FromUtf8(d.substr(0, d.find(' '))));
      }
    }
  }
  return s;
}

std::set<std::string> Klice(const Sloupce& s) {
  std::set<std::string> klice;
  for (const auto& [tabulka, sloupce] : s) klice.insert(tabulka);
  return klice;
}

// The faults of one body: columns and tables outside `zname`, and qualifiers
// that stand for nothing.
std::vector<std::string> CiziSloupce(const std::vector<Token>& t, const Sloupce& zname) {
  const sqltest::OdkazyTela odkazy = sqltest::Odkazy(t, Klice(zname));
  std::vector<std::string> chyby;
  for (const sqltest::OdkazNaSloupec& o : odkazy.sloupce) {
    bool znamy = false;
    for (const std::string& z : o.zdroje) znamy = znamy || zname.at(z).contains(o.sloupec);
    if (!znamy) chyby.push_back(o.kde);
  }
  for (const std::string& tabulka : odkazy.tabulky) {
    if (!zname.contains(tabulka)) chyby.push_back("table " + tabulka);
  }
  for (const std::string& alias : odkazy.neznameAliasy) chyby.push_back("qualifier " + alias);
  return chyby;
}

// In a trigger, inserted and deleted have the columns of the trigger's table.
Sloupce SeZmenenymiRadky(Sloupce s, const std::vector<Token>& t) {
  const Hlavicka h = sqltest::CtiHlavicku(t);
  if (h.druh != "TRIGGER") return s;
  const std::set<std::string> sloupce = s[Velkymi(h.tabulka)];
  s["INSERTED"] = sloupce;
  s["DELETED"] = sloupce;
  return s;
}

TEST_F(SqlTela, BodiesNameOnlyTheColumnsTheyCanRelyOn) {
  const Sloupce zname = ZnameSloupce();
  for (plat::StringView telo : SqlBodyNames()) {
    const std::vector<Token> t = TokenyTela(telo);
    EXPECT_EQ(CiziSloupce(t, SeZmenenymiRadky(zname, t)), std::vector<std::string>()) << plat::ToUtf8(telo);
  }
}

// The checks above are only as good as the reader under them: a body with one
// fault of each kind must not pass.
TEST_F(SqlTela, TheReaderFindsEveryKindOfFault) {
  const std::vector<Token> t = sqltest::Tokeny(
      "CREATE PROCEDURE dbo.GEP_X @A int = 5 AS\n"
      "SELECT z.CisloZakazky, z.CisloZakazy, q.ID -- z.Komentar\n"
      "FROM TabZakazka AS z INNER JOIN TabNeznama n ON n.ID = z.ID\n"
      "INSERT INTO #WeekNums (Wk, Tyden) SELECT 1, 2\n"
      "UPDATE pve SET _Procento = 1, _Procenta = CASE WHEN 1 = 1 THEN 2 END FROM TabGprProjektyView_EXT pve\n"
      "SELECT * INTO #Pracovni FROM #Chybejici\n"
      "SELECT dbo.gef_PosunDatum(GETDATE())");
  const Hlavicka h = sqltest::CtiHlavicku(t);
  EXPECT_EQ(h.parametry, (std::vector<Parametr>{{"@A", "int", "5"}}));

  std::vector<std::string> chyby = CiziSloupce(t, ZnameSloupce());
  std::sort(chyby.begin(), chyby.end());
  EXPECT_EQ(chyby, (std::vector<std::string>{"INSERT INTO #WEEKNUMS (Tyden)", "UPDATE pve SET _Procenta", "qualifier q",
                                             "table TABNEZNAMA", "z.CisloZakazy"}));

  const auto temp = sqltest::TempTabulky(t);
  EXPECT_TRUE(temp.at("#PRACOVNI").vytvorena);
  EXPECT_FALSE(temp.at("#CHYBEJICI").vytvorena);
  EXPECT_EQ(sqltest::PoctyArgumentu(t, "dbo.gef_PosunDatum"), std::vector<int>{1});
}

}  // namespace
}  // namespace plg
