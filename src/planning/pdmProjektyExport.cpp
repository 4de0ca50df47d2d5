// Writing the sheet "harmonogram" of one project: the header block, the
// legend, one column per week of the project's span and, for each schedule
// row that the database computes, its texts and its coloured weeks.
#include <array>
#include <exception>
#include <optional>

#include "host/TvQuery.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/planning/pcuExcelCalcReader.h"
#include "src/planning/pdmProjekty.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/TempTabulky.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// Week columns start at F; columns A to E hold the row texts.
constexpr int32_t kPrvniTyden = 6;  // column F
// Row 9 holds the years and row 10 the week numbers and the A to D headings; schedule rows start
// at row 11.
constexpr int32_t kRadekRoku = 9;
constexpr int32_t kRadekTydnu = 10;
constexpr int32_t kSirkaTydne = 900;
// Section header rows are coloured from column C up to the last week column.
constexpr int32_t kPrvniSloupecBarvy = 3;
constexpr std::array<int32_t, 5> kSirkyHlavicky{4500, 4500, 9000, 9000, 4500};

// These names match the tables created in the SQL text, so the drops in Zapis remove them.
const String kTydny = u"#WeekNums";
const String kRadky = u"#ProjektyExp";
const String kAktualniTyden = u"#FFFF00";

// What the two forms of the schedule do differently.
struct TVarianta {
  int32_t TypTydnu;
  const char16_t* Procedura;
  std::array<const char16_t*, 4> Hlavicky;  // A10 to D10
  plat::TAlignment ZarovnaniD10;
  bool TucnaCelaHlavicka;                   // else only C1, D1, E1, A2 and C2 are bold
};

const TVarianta kDleEtap{0, u"GEP_NapoctiProjektyExport", {u"Stroj", u"Operace", u"Procesní krok", u"Process Step"},
                         plat::taLeftJustify, true};
const TVarianta kDleUloh{1, u"GEP_NapoctiProjektyExport_Ulohy", {u"Operace", u"Procesní krok", u"Úloha", u"Task"},
                         plat::taCenter, false};

// The cells of the header block in the order they are written.
enum TObsah { okText, okCislo, okNazev, okZakaznik, okVedouci, okDatum };
// A cell with Pozadi gets only its colour and no text. Tucne makes a cell bold in both forms;
// TucneJenEtapy does so only when the form's TucnaCelaHlavicka is set.
struct TBunka {
  int32_t Radek, Sloupec;
  TObsah Obsah;
  const char16_t* Text;
  bool Tucne;            // with either form
  bool TucneJenEtapy;    // only by stages
  std::optional<plat::TAlignment> Zarovnani;
  const char16_t* Pozadi;
  const char16_t* SloucitDo;  // the merge's other end
};

// The entry for row 9, column 5 also triggers the A10 to D10 headings, so these are written before
// E10.
const TBunka kHlavicka[] = {
    {1, 1, okText, u"ZAKÁZKA ČÍSLO:", false, true, {}, nullptr, u"B1"},
    {1, 3, okCislo, nullptr, true, false, {}, nullptr, nullptr},
    {1, 4, okText, u"Datum aktualizace", true, false, plat::taCenter, nullptr, nullptr},
    {1, 5, okDatum, nullptr, true, false, plat::taCenter, nullptr, nullptr},
    {2, 1, okText, u"Název:", true, false, {}, nullptr, u"B2"},
    {2, 3, okNazev, nullptr, true, false, {}, nullptr, nullptr},
    {3, 1, okText, u"Zákazník:", false, true, {}, nullptr, u"B3"},
    {3, 3, okZakaznik, nullptr, false, true, {}, nullptr, nullptr},
    {4, 1, okText, u"Projektový vedoucí (Brindol):", false, true, {}, nullptr, u"B4"},
    {4, 3, okVedouci, nullptr, false, true, {}, nullptr, nullptr},
    {6, 3, okText, u"Plánovaný průběh zakázky", false, false, {}, nullptr, nullptr},
    {6, 4, okText, u"Plan", false, false, plat::taCenter, nullptr, nullptr},
    {6, 5, okText, u"", false, false, {}, u"#0066FF", nullptr},
    {7, 3, okText, u"Plnění plánu v %", false, false, {}, nullptr, nullptr},
    {7, 4, okText, u"Performed in %", false, false, plat::taCenter, nullptr, nullptr},
    {7, 5, okText, u"", false, false, {}, u"#00B050", nullptr},
    {8, 3, okText, u"Aktuální týden", false, false, {}, nullptr, nullptr},
    {8, 4, okText, u"Actually week", false, false, plat::taCenter, nullptr, nullptr},
    {8, 5, okText, u"", false, false, {}, u"#FFFF00", nullptr},
    {9, 5, okText, u"Station", true, false, plat::taCenter, nullptr, nullptr},
    {10, 5, okText, u"Responsible person", true, false, plat::taCenter, nullptr, nullptr},
};

// A missing date becomes 1 January 1990. ZapisTydnyRadku compares the actual start against the
// same value to tell that it is missing.
plat::TDateTime DatumNeboVychozi(const plat::Variant& hodnota) {
  return plat::VarIsNull(hodnota) || plat::VarIsEmpty(hodnota) ? plat::EncodeDate(1990, 1, 1) : hodnota.AsDateTime();
}

String DatumProSql(plat::TDateTime datum) { return SqlUnicodeLiteral(SqlDateLiteral(datum)); }

class TZapisHarmonogramu {
public:
  TZapisHarmonogramu(const Tarvos& tarvos, int32_t IDProj, bool BezZmen, const TVarianta& varianta)
      : tarvos_(tarvos), idProj_(IDProj), bezZmen_(BezZmen ? 1 : 0), varianta_(varianta), list_(thcExcel, false) {}

  // Returns false without writing a file when the project is not found. Weeks come before rows
  // because ZapisRadky needs the week columns and the #WeekNums table that ZapisTydny leaves
  // behind. Both temporary tables are dropped even after a failure, and the first error is
  // rethrown. The file is saved only when nothing failed.
  bool Zapis(StringView FileName) {
    if (!NactiHlavicku()) return false;
    list_.SetActiveSheetName(u"harmonogram");
    ZapisHlavicku();
    std::exception_ptr chyba;
    try {
      ZapisTydny();
      ZapisRadky();
    } catch (...) {
      chyba = std::current_exception();
    }
    for (const String& tabulka : {kTydny, kRadky}) {
      try {
        ZrusTempTabulku(tarvos_, tabulka);
      } catch (...) {
        if (!chyba) chyba = std::current_exception();
      }
    }
    if (chyba) std::rethrow_exception(chyba);
    list_.SaveDocAs(FileName, false);
    return true;
  }

private:
  bool NactiHlavicku() {
    const TvQuery q = tarvos_.OpenSql(plat::Format(
        u"SELECT CisloZakazky, Nazev \r  ,(SELECT TOP 1 rtrim(cz.PrijmeniJmenoTituly) FROM TabCisZam cz WHERE "
        u"cz.Cislo=TabGprProjektyView.Zodpovida)\r  ,(SELECT TOP 1 co.Nazev FROM TabCisOrg co WHERE "
        u"co.CisloOrg=TabGprProjektyView.Zadavatel)\rFROM TabGprProjektyView WHERE ID=%0:d",
        {idProj_}));
    if (q.Eof()) return false;
    // The four values are, in order: the number, the name, the responsible employee and the
    // customer. TextBunky maps indexes 2 and 3 to okVedouci and okZakaznik.
    for (int i = 0; i < 4; ++i) hlavicka_[static_cast<size_t>(i)] = plat::VarToStr(q.GetValue(i));
    return true;
  }

  String TextBunky(const TBunka& b) const {
    switch (b.Obsah) {
      case okCislo: return hlavicka_[0];
      case okNazev: return hlavicka_[1];
      case okVedouci: return hlavicka_[2];
      case okZakaznik: return hlavicka_[3];
      default: return b.Text;
    }
  }

  void ZapisHlavicku() {
    for (const TBunka& b : kHlavicka) {
      if (b.Obsah == okDatum)
        list_.SetCellDate(b.Radek, b.Sloupec, 0, plat::Now());
      else if (!b.Pozadi)
        list_.SetCellText(b.Radek, b.Sloupec, TextBunky(b));
      // For example, A1's label is bold by stages but not by tasks, while C1 is bold in both
      // forms.
      if (b.Tucne || (b.TucneJenEtapy && varianta_.TucnaCelaHlavicka)) list_.Bold(b.Radek, b.Sloupec);
      if (b.Zarovnani) list_.HorizontalAlignment(b.Radek, b.Sloupec, *b.Zarovnani);
      if (b.Pozadi) list_.BackgroundColor(b.Radek, b.Sloupec, HexToTColor(b.Pozadi));
      // Labels in column A are merged with column B of their row, for example A1 with B1.
      if (b.SloucitDo) list_.MergeCells(list_.GetCellAdress(b.Radek, b.Sloupec), b.SloucitDo, true, plat::taCenter);
      if (b.Radek == kRadekRoku && b.Sloupec == 5) ZapisZahlaviSloupcu();
    }
    list_.Ohraniceni(u"C6", u"E9");
    for (size_t i = 0; i < kSirkyHlavicky.size(); ++i) list_.ColumnWidth(static_cast<int32_t>(i) + 1, kSirkyHlavicky[i]);
  }

  void ZapisZahlaviSloupcu() {
    // A10 and B10 are centred; D10 follows the form, left-justified by stages and centred by
    // tasks.
    for (int32_t col = 1; col <= 4; ++col) {
      list_.SetCellText(kRadekTydnu, col, varianta_.Hlavicky[static_cast<size_t>(col - 1)]);
      if (col <= 2) list_.HorizontalAlignment(kRadekTydnu, col, plat::taCenter);
      list_.Bold(kRadekTydnu, col);
      if (col == 4) list_.HorizontalAlignment(kRadekTydnu, col, varianta_.ZarovnaniD10);
    }
  }

  // Merges row 9 from the year's first column to col - 1, its last column.
  void SloucitRoky(int32_t od, int32_t col) {
    list_.MergeCells(list_.GetCellAdress(kRadekRoku, od), list_.GetCellAdress(kRadekRoku, col - 1), true, plat::taCenter);
  }

  // The current week is the listed week that holds today: the same ISO week
  // number within six days, so week 1 is found around New Year too.
  void ZapisTydny() {
    // Creates #WeekNums when it is missing, empties it and lets the procedure fill it for the
    // project, the form and bezZmen. The rows come back ordered by week start, the same order
    // ZapisTydnyRadku uses, so the columns line up.
    const TvQuery q = tarvos_.OpenSql(plat::Format(
        u"IF OBJECT_ID('tempdb..#WeekNums') IS NULL CREATE TABLE #WeekNums (ID int IDENTITY(1,1), Wk int, Rok int, "
        u"StartTydne date, KonTydne DATE)\rTRUNCATE TABLE #WeekNums\rEXEC dbo.GEP_NapoctiTydnyPlan %d, %d, %d\r"
        u"select Wk,isnull(Rok,0), CASE WHEN Wk=DATEPART(ISO_WEEK,GETDATE()) AND "
        u"ABS(DATEDIFF(day,StartTydne,CAST(GETDATE() AS date)))<=6 THEN 1 ELSE 0 END from #WeekNums ORDER BY StartTydne ",
        {idProj_, varianta_.TypTydnu, bezZmen_}));
    int32_t col = kPrvniTyden, zacatekRoku = kPrvniTyden, posledniRok = 0;
    for (; !q.Eof(); q.Next()) {
      const int32_t rok = q.GetValue(1).AsInteger();
      // A new year closes the previous one. With weeks 51 and 52 of 2024 in F and G and week 1 of
      // 2025 in H, reaching H merges F9:G9 and writes 2025 into H9.
      if (rok != posledniRok) {
        if (col != kPrvniTyden) SloucitRoky(zacatekRoku, col);
        zacatekRoku = col;
        list_.SetCellText(kRadekRoku, col, plat::IntToStr(rok));
        posledniRok = rok;
      }
      list_.SetCellText(kRadekTydnu, col, plat::IntToStr(q.GetValue(0).AsInteger()));
      list_.HorizontalAlignment(kRadekTydnu, col, plat::taCenter);
      list_.Bold(kRadekTydnu, col);
      // The column is kept so that section header rows colour the same week.
      if (q.GetValue(2).AsInteger() == 1) {
        list_.BackgroundColor(kRadekTydnu, col, HexToTColor(kAktualniTyden));
        aktualniTyden_ = col;
      }
      list_.ColumnWidth(col, kSirkaTydne);
      ++col;
    }
    // The last year is merged after the loop. With no weeks at all, col stays at F and nothing is
    // merged.
    if (col != kPrvniTyden) SloucitRoky(zacatekRoku, col);
    list_.Ohraniceni(u"F9", list_.GetCellAdress(kRadekTydnu, col - 1));
    // posledniTyden_ is the last week column, the right end for section headers and for the final
    // border.
    posledniTyden_ = col - 1;
  }

  void ZapisRadky() {
    // The procedure gets the project number, not its ID, plus bezZmen. A missing actual end reads
    // as today.
    const TvQuery q = tarvos_.OpenSql(plat::Format(
        u"IF OBJECT_ID('tempdb..#ProjektyExp') IS NULL \r  CREATE TABLE #ProjektyExp \r    ( \r\t ID INT "
        u"IDENTITY(1,1), \r\t Stroj nvarchar(100), \r\t Operace nvarchar(100), \r\t ProcKrok nvarchar(100), \r\t "
        u"ProcStep nvarchar(100), \r\t RespPers nvarchar(100), \r\t StartPlan date, \r\t KonPlan date, \r\t SkutZah "
        u"date, \r\t SkutKon date, \r\t Typ nvarchar(1), \r\t ProcReal numeric(5,2), \r  Skluz date\r\t ) \rTRUNCATE "
        u"TABLE #ProjektyExp \rEXEC dbo.%2:s %0:s, %1:d  \rselect Stroj, Operace, ProcKrok, ProcStep, RespPers, "
        u"StartPlan, KonPlan, SkutZah, isnull(SkutKon,GetDate()), Typ, ProcReal, Skluz from #ProjektyExp",
        {SqlUnicodeLiteral(hlavicka_[0]), bezZmen_, String(varianta_.Procedura)}));
    // Schedule rows follow the week row directly.
    int32_t radek = kRadekTydnu + 1;
    for (; !q.Eof(); q.Next(), ++radek) ZapisRadek(q, radek);
    list_.Ohraniceni(u"C10", list_.GetCellAdress(radek - 1, posledniTyden_));
  }

  void ZapisRadek(const TvQuery& q, int32_t radek) {
    // Type M is a plan row, Z a fulfilment row and H a section header. For M and Z, column C gets
    // a Czech suffix and column D an English one.
    const String typ = plat::VarToStr(q.GetValue(9));
    const bool plan = typ == u"M", plneni = typ == u"Z";
    list_.SetCellText(radek, 1, plat::VarToStr(q.GetValue(0)));
    list_.SetCellText(radek, 2, plat::VarToStr(q.GetValue(1)));
    list_.SetCellText(radek, 3, plat::VarToStr(q.GetValue(2)) + (plan ? u" - plán" : plneni ? u" - plnění" : u""));
    list_.SetCellText(radek, 4, plat::VarToStr(q.GetValue(3)) + (plan ? u" - plan" : plneni ? u" - progress" : u""));
    list_.HorizontalAlignment(radek, 4, plat::taLeftJustify);
    list_.FontColor(radek, 4, HexToTColor(u"#0070C0"));
    list_.SetCellText(radek, 5, plat::VarToStr(q.GetValue(4)));
    if (typ == u"H") ZapisHlavickuCasti(radek);
    if (plan || plneni) {
      // data holds the planned start and end, the actual start and end, and then the date from
      // Skluz (column 11). A null percentage prints as 0.
      std::array<plat::TDateTime, 5> data{};
      for (size_t i = 0; i < 4; ++i) data[i] = DatumNeboVychozi(q.GetValue(static_cast<int>(i) + 5));
      data[4] = DatumNeboVychozi(q.GetValue(11));
      const plat::Variant procento = q.GetValue(10);
      ZapisTydnyRadku(radek, data, plat::VarIsNull(procento) ? String(u"0") : plat::FloatToStr(procento.AsDouble()));
    }
  }

  // Columns C to E get a light fill. Each week column copies its number from row 10 and is
  // grey-blue, or yellow for the current week.
  void ZapisHlavickuCasti(int32_t radek) {
    for (int32_t col = kPrvniSloupecBarvy; col <= posledniTyden_; ++col) {
      if (col < kPrvniTyden) {
        list_.BackgroundColor(radek, col, HexToTColor(u"#FFE699"));
        continue;
      }
      list_.SetCellText(radek, col, list_.GetCellText(kRadekTydnu, col));
      list_.BackgroundColor(radek, col, HexToTColor(col == aktualniTyden_ ? kAktualniTyden : u"#8497B0"));
    }
  }

  // A week is marked when the range and the week share a day.
  void ZapisTydnyRadku(int32_t radek, const std::array<plat::TDateTime, 5>& data, const String& procento) {
    const TvQuery q = tarvos_.OpenSql(plat::Format(
        u"SELECT Rok, Wk, \r  CASE WHEN StartTydne <= %1:s AND KonTydne >= %0:s THEN 1 ELSE 0 END, \r  CASE WHEN "
        u"StartTydne <= %3:s AND KonTydne >= %2:s THEN 1 ELSE 0 END, \r  CASE WHEN (StartTydne <= %4:s AND "
        u"KonTydne >= %1:s) AND NOT (StartTydne <= %1:s AND KonTydne >= %0:s) THEN 1 ELSE 0 END \rFROM #WeekNums "
        u"ORDER BY StartTydne",
        {DatumProSql(data[0]), DatumProSql(data[1]), DatumProSql(data[2]), DatumProSql(data[3]), DatumProSql(data[4])}));
    const bool skutecnyZacatek = data[2] != plat::EncodeDate(1990, 1, 1);
    for (int32_t col = kPrvniTyden; !q.Eof(); q.Next(), ++col) {
      if (q.GetValue(2).AsInteger() == 1) list_.BackgroundColor(radek, col, HexToTColor(u"#0066FF"));
      if (q.GetValue(4).AsInteger() == 1) list_.BackgroundColor(radek, col, HexToTColor(u"#00B0F0"));
      if (q.GetValue(3).AsInteger() == 1 && skutecnyZacatek) {
        list_.BackgroundColor(radek, col, HexToTColor(u"#00B050"));
        list_.SetCellText(radek, col, procento + u" %");
        if (col > kPrvniTyden) list_.SetCellText(radek, col - 1, u"");
      }
    }
  }

  const Tarvos& tarvos_;
  int32_t idProj_;
  int32_t bezZmen_;
  const TVarianta& varianta_;
  THojaCalc list_;
  std::array<String, 4> hlavicka_;
  // 0 means no current week was found. posledniTyden_ starts at E, which means no week columns.
  int32_t aktualniTyden_ = 0;
  int32_t posledniTyden_ = kPrvniTyden - 1;
};

}  // namespace

// Each call builds a fresh writer, so nothing carries over between exports.
bool TdmProjekty::ExportDleEtap(StringView FileName, int32_t IDProj, bool BezZmen) {
  return TZapisHarmonogramu(Tarvos(), IDProj, BezZmen, kDleEtap).Zapis(FileName);
}

bool TdmProjekty::ExportDleUloh(StringView FileName, int32_t IDProj, bool BezZmen) {
  return TZapisHarmonogramu(Tarvos(), IDProj, BezZmen, kDleUloh).Zapis(FileName);
}

}  // namespace plg
