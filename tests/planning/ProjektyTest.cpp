// The commands of the projects overview: what they register, the schedule
// export through the simulated host into an .xlsx file that an independent
// reader opens again, and the ways the export ends without a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/automation/AutoServers.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Panels.h"
#include "platform/win/FolderBrowser.h"
#include "platform/core/StringList.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/definitions/plgBrowseDefs.h"
#include "src/planning/pdmProjekty.h"
#include "src/planning/pdmTridy.h"
#include "src/planning/pfrExpHarm.h"
#include "src/ui/frAkceList.h"
#include "tests/planning/ZakazkaPodpora.h"
#include "tests/support/XlsxDump.h"

namespace plg::zakazky {
namespace {

using nlohmann::json;

// Tests of the projects overview's action registration and schedule export, run through
// TdmProjektyTrida on overview 11802. SetUp fixes the clock and the folder answer, gives "21,22"
// to the selection dialog and registers a database answer for every statement the export sends.
// Tests then choose the project row with Projekt and set vybratSlozku_, potvrdit_ and typ_ before
// Spust. Written files are read back with DumpXlsx as JSON of sheets, cells, merges and widths.
const String kGuidExport = u"{6E8012E2-4837-4463-A6F6-61F47461E8CE}";
const String kGuidEditacePlanu = u"{6E407127-7B9D-4064-8D8E-AD91C811FA8D}";

class ProjektyTest : public ZakazkyTest {
protected:
  void SetUp() override {
    ZakazkyTest::SetUp();
    // Reset both here and in TearDown so a test that unregisters a server cannot affect the next
    // one.
    plat::ResetAutoServers();
    // A fixed clock makes the name part 26_03_05 and the date in cell E1 the same on every run.
    plat::SetClock([] { return plat::EncodeDateTime(2026, 3, 5, 10, 30, 0, 0); });
    // The folder name carries the process ID, so concurrent test processes do not share files;
    // TearDown removes it.
    slozka_ = std::filesystem::temp_directory_path() / ("tv_projekty_" + std::to_string(::getpid()));
    std::filesystem::create_directories(slozka_);
    // Every request is recorded; returning nullopt while vybratSlozku_ is false plays a cancelled
    // folder choice.
    plat::SetFolderBrowserAnswerer([this](const plat::FolderBrowseRequest& r) -> std::optional<String> {
      dotazy_.push_back(r);
      if (!vybratSlozku_) return std::nullopt;
      return plat::FromUtf8(slozka_.string());
    });
    host_->State.BrowseId = 11802;
    host_->State.SelectedIds = u"5";
    host_->Dialogs.Select.push_back(plat::Variant(u"21,22"));
    // The options dialog gets typ_ as its radio index and OK only while potvrdit_ is true; other
    // forms are left as they come.
    Uzivatel([this](plat::TCustomForm& okno) {
      if (auto* moznosti = dynamic_cast<TfrmExpHarm*>(&okno); moznosti && potvrdit_) {
        moznosti->RadioGroup1->SetItemIndex(typ_);
        moznosti->btnOK->Click();
      }
    });
    auto& db = host_->Database;
    // The create form has no space before "IS NULL" and the drop form has one before "IS NOT
    // NULL", so these patterns tell the two apart.
    db.OnPattern("^IF OBJECT_ID\\('tempdb\\.\\.#OznProjektyAEtapy'\\)IS NULL", sim::SimResult{});
    db.OnPattern("^INSERT #OznProjektyAEtapy", sim::SimResult{});
    db.OnPattern("^IF OBJECT_ID\\('tempdb\\.\\.#\\w+'\\) IS NOT NULL DROP TABLE", sim::SimResult{});
    // The four columns fill the header: the order number goes to C1, the name to C2, the customer
    // to C3 and the responsible person to C4.
    db.OnPattern("^SELECT CisloZakazky, Nazev", sim::SimResult{{u"c", u"n", u"z", u"o"},
                                                              {{String(u"2024-017"), String(u"Linka"),
                                                                String(u"Nováková Jana"), String(u"Strojírny")}}});
    const auto datum = [](int r, int m, int d) { return plat::VarFromDateTime(plat::EncodeDate(r, m, d)); };
    // The class [01] lets one answer serve both export types. Weeks 52/2025 and 1/2025 make the
    // merge F9:G9, week 2/2026 stands alone, and the flag 1 on week 1 gives the yellow G10.
    db.OnPattern("EXEC dbo\\.GEP_NapoctiTydnyPlan 5, [01], 0\r",
                 sim::SimResult{{u"Wk", u"Rok", u"Akt"},
                                {{int32_t{52}, int32_t{2025}, int32_t{0}},
                                 {int32_t{1}, int32_t{2025}, int32_t{1}},
                                 {int32_t{2}, int32_t{2026}, int32_t{0}}}});
    const plat::Variant null = plat::Null();
    // One answer serves both procedures, with and without _Ulohy. The rows are a type H row with
    // no dates, a type M row with plan dates and a type Z row with actual dates and 45.5, which
    // appear in sheet rows 11, 12 and 13.
    db.OnPattern("EXEC dbo\\.GEP_NapoctiProjektyExport(_Ulohy)? N'2024-017', 0",
                 sim::SimResult{{u"Stroj", u"Operace", u"ProcKrok", u"ProcStep", u"RespPers", u"StartPlan", u"KonPlan",
                                 u"SkutZah", u"SkutKon", u"Typ", u"ProcReal", u"Skluz"},
                                {{String(u"Linka"), String(u"Svař"), String(u"Svař"), String(u"Weld"), null, null, null,
                                  null, null, String(u"H"), null, null},
                                 {String(u"Linka"), String(u"Svař"), String(u"Rám"), String(u"Frame"), String(u"Novák"),
                                  datum(2025, 12, 22), datum(2026, 1, 2), null, null, String(u"M"), null,
                                  datum(2026, 1, 9)},
                                 {String(u"Linka"), String(u"Svař"), String(u"Rám"), String(u"Frame"), String(u"Novák"),
                                  null, null, datum(2025, 12, 29), datum(2026, 1, 9), String(u"Z"), 45.5, null}}});
    // The flags for the plan range 22.12.2025–2.1.2026 are one row per week: {1,0,0} twice, then
    // {0,0,1}.
    db.OnPattern("^SELECT Rok, Wk, \r  CASE WHEN StartTydne <= N'20260102' AND KonTydne >= N'20251222'",
                 Tydny({{1, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
    db.OnPattern("^SELECT Rok, Wk, \r  CASE WHEN StartTydne <= N'19900101'", Tydny({{0, 0, 0}, {0, 1, 0}, {0, 1, 0}}));
  }
  void TearDown() override {
    plat::ResetFormatSettings();
    plat::ResetClock();
    plat::ResetAutoServers();
    std::filesystem::remove_all(slozka_);
    ZakazkyTest::TearDown();
  }

  // Year and week are fixed at 2025 and 1 on every row; only the three flag columns vary, one row
  // per week in order.
  static sim::SimResult Tydny(std::vector<std::array<int32_t, 3>> priznaky) {
    sim::SimResult r{{u"Rok", u"Wk", u"P", u"S", u"O"}, {}};
    for (const auto& p : priznaky) r.Rows.push_back({int32_t{2025}, int32_t{1}, p[0], p[1], p[2]});
    return r;
  }
  // Answers the project lookup with ID 5, order 2024-017 and bezTerminu as the third column; 1
  // takes the path of a project without plan dates.
  void Projekt(int32_t bezTerminu) {
    host_->Database.OnPattern("^SELECT ID, isnull\\(CisloZakazky,''\\)",
                              sim::SimResult{{u"ID", u"C", u"F"}, {{int32_t{5}, String(u"2024-017"), bezTerminu}}});
  }
  void Spust() {
    const TplgExtAkceDef definice{.BrowseID = 11802, .DMAkceClass = &TdmProjektyTrida};
    TdmProjektyTrida.CreateTab(tarvos_, definice)->SpustAkci(kGuidExport);
  }
  // Names only, so a test can compare the folder's content with the exact file names expected.
  std::vector<std::string> Soubory() const {
    std::vector<std::string> jmena;
    for (const auto& f : std::filesystem::directory_iterator(slozka_)) jmena.push_back(f.path().filename().string());
    return jmena;
  }

  std::filesystem::path slozka_;
  std::vector<plat::FolderBrowseRequest> dotazy_;
  // The defaults make an export by stages with the folder chosen and the options confirmed.
  bool vybratSlozku_ = true;
  bool potvrdit_ = true;
  int typ_ = 0;
};

TEST_F(ProjektyTest, RegistersTheExportAndThePlanEditor) {
  std::vector<std::vector<String>> registrovane;
  // Collects system name, caption, GUID and submenu of each registered action.
  NastavTvurceRegistraceAkci([&](const Tarvos&, const plat::TStringList& seznam, const String&) {
    for (int i = 0; i < seznam.Count(); ++i) {
      const auto& a = *static_cast<const TplgAkctionContainer*>(seznam.Objects(i));
      registrovane.push_back({a.NazevSys, a.Nazev, a.GUID, a.NazevPodmenu});
    }
    return String();
  });
  const TplgExtAkceDef definice{.BrowseID = 11802, .DMAkceClass = &TdmProjektyTrida};
  TdmProjektyTrida.CreateTab(tarvos_, definice)->SpustAkci(GUIDRegistraceAkci);
  // Removed right after the run so the collecting callback does not stay installed.
  ResetTvurceRegistraceAkci();
  EXPECT_EQ(registrovane, (std::vector<std::vector<String>>{
                              {u"ActionExpHarm", u"Export harmonogramu", kGuidExport, u""},
                              {u"ActionEditacePlanu", u"Editace plánu", kGuidEditacePlanu, u"Plán kapacit"},
                          }));
}

TEST_F(ProjektyTest, FileNames) {
  const plat::TDateTime den = plat::EncodeDate(2026, 3, 5);
  // The name is folder, order number, "_TP_" and the date as yy_mm_dd; type 1 adds "_úlohy" before
  // the extension.
  EXPECT_EQ(NazevSouboruHarmonogramu(u"D:\\Exp", u"2024-017", den, 1), u"D:\\Exp\\2024-017_TP_26_03_05_úlohy.xlsx");
  EXPECT_EQ(NazevSouboruHarmonogramu(u"D:\\Exp", u"2024-017", den, 0), u"D:\\Exp\\2024-017_TP_26_03_05.xlsx");
}

// The percentage is the number's ordinary text in the user's settings.
TEST_F(ProjektyTest, ThePercentageFollowsTheUsersDecimalSeparator) {
  // With '.' as separator the cell reads "45.5 %", where the default settings give "45,5 %";
  // TearDown resets the settings.
  plat::FormatSettings().DecimalSeparator = u'.';
  Projekt(0);
  Spust();
  const json b = tvtest::DumpXlsx((slozka_ / "2024-017_TP_26_03_05.xlsx").string())["sheets"][0]["cells"];
  EXPECT_EQ(b["H13"]["value"], "45.5 %");
}

TEST_F(ProjektyTest, ExportByStagesWritesTheSheetOfThePartsLayout) {
  Projekt(0);
  Spust();
  ASSERT_EQ(Soubory(), std::vector<std::string>{"2024-017_TP_26_03_05.xlsx"});
  ASSERT_EQ(dotazy_.size(), 1u);
  EXPECT_EQ(dotazy_[0].Title, u"Vyberte složku");
  EXPECT_EQ(Udalosti(sim::SimEventKind::SelectFromBrowse),
            std::vector<String>{u"Vyberte konkrétní podřízené projekty a etapy"});

  json dump = tvtest::DumpXlsx((slozka_ / "2024-017_TP_26_03_05.xlsx").string());
  ASSERT_TRUE(dump.is_object());
  ASSERT_EQ(dump["sheets"].size(), 1u);
  json list = dump["sheets"][0];
  json& b = list["cells"];
  EXPECT_EQ(list["name"], "harmonogram");
  EXPECT_EQ(list["merges"], json::array({"A1:B1", "A2:B2", "A3:B3", "A4:B4", "F9:G9"}))
      << "2025 over weeks 52 and 1; 2026 over one week is no merge";
  const std::pair<const char*, json> texty[] = {
      {"A1", "ZAKÁZKA ČÍSLO:"}, {"C1", "2024-017"}, {"D1", "Datum aktualizace"}, {"C2", "Linka"},
      {"C3", "Strojírny"}, {"C4", "Nováková Jana"}, {"A4", "Projektový vedoucí (Brindol):"},
      {"C6", "Plánovaný průběh zakázky"}, {"D7", "Performed in %"}, {"D8", "Actually week"}, {"E9", "Station"},
      {"A10", "Stroj"}, {"B10", "Operace"}, {"C10", "Procesní krok"}, {"D10", "Process Step"},
      {"E10", "Responsible person"}, {"F9", "2025"}, {"H9", "2026"}, {"F10", "52"}, {"G10", "1"}, {"H10", "2"},
      {"C11", "Svař"}, {"F11", "52"}, {"C12", "Rám - plán"}, {"D13", "Frame - progress"}, {"H13", "45,5 %"},
  };
  // C12 joins the plan row's step with a plan suffix and D13 joins the English step with a
  // progress suffix. H13 carries the percentage with the default separator.
  for (const auto& [bunka, text] : texty) EXPECT_EQ(b[bunka]["value"], text) << bunka;
  EXPECT_EQ(b["E1"]["value"]["date"], "2026-03-05T10:30:00");
  EXPECT_EQ(b["E1"]["format"], "dd.mm.yyyy;@");
  EXPECT_TRUE(b["A1"]["bold"].get<bool>());
  EXPECT_EQ(b["D10"]["align"], "left");
  EXPECT_EQ(b["D12"]["fontColor"], "0070C0");
  const std::pair<const char*, const char*> barvy[] = {
      {"E6", "0066FF"}, {"E7", "00B050"}, {"E8", "FFFF00"}, {"G10", "FFFF00"}, {"F10", nullptr},
      {"C11", "FFE699"}, {"F11", "8497B0"}, {"G11", "FFFF00"}, {"F12", "0066FF"}, {"G12", "0066FF"},
      {"H12", "00B0F0"}, {"F13", nullptr}, {"G13", "00B050"}, {"H13", "00B050"},
  };
  // A null expected colour means the cell has no fill at all.
  for (const auto& [bunka, barva] : barvy) EXPECT_EQ(b[bunka]["fill"], barva ? json(barva) : json()) << bunka;
  EXPECT_EQ(b["G13"]["value"], json()) << "only the last week of the run keeps the percentage";
  // The stored width is the set width plus 0.7109375: 30 for column C, 3 for week column F.
  EXPECT_EQ(list["widths"]["C"].get<double>(), 30 + 0.7109375);
  EXPECT_EQ(list["widths"]["F"].get<double>(), 3 + 0.7109375);
  for (const char* bunka : {"C6", "E9", "F9", "H10", "C13", "H13"}) EXPECT_EQ(b[bunka]["borders"].size(), 4u) << bunka;
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

// The filter of the selection dialog and the statements whose results the
// export reads, for project 5 with changes kept.
TEST_F(ProjektyTest, TheFilterAndTheStatementsAreTheSystemsOwn) {
  Projekt(0);
  Spust();
  ASSERT_EQ(host_->Selections.size(), 1u);
  const sim::SimSelection& vyber = host_->Selections[0];
  EXPECT_EQ(vyber.BrowseId, 11803);
  EXPECT_EQ(vyber.Column1, u"ID");
  EXPECT_EQ(vyber.Column2, u"Nazev");
  // The trailing condition begins with "0=0 OR", so with these values it excludes no project.
  EXPECT_EQ(vyber.Filter,
            u"TabGprProjektyView.NadrizenaZak IN (SELECT gpv2.CisloZakazky FROM TabGprProjektyView gpv2 WHERE "
            u"gpv2.ID IN (5))\rAND (0=0 OR (0=1 AND CHARINDEX(N'ZMĚNA',TabGprProjektyView.Nazev)=0))");
  EXPECT_TRUE(vyber.MultiSelect);
  EXPECT_FALSE(vyber.ReadOnly);
  EXPECT_EQ(vyber.Mode, 0);

  const std::vector<String> dotazy = Udalosti(sim::SimEventKind::OpenSql);
  const auto polozen = [&](const String& sql) { return std::find(dotazy.begin(), dotazy.end(), sql) != dotazy.end(); };
  // The project lookup turns a missing plan start or end into 1 in its third column.
  EXPECT_TRUE(polozen(u"SELECT ID, isnull(CisloZakazky,''), \r  CASE WHEN (DatumStartPlan IS NULL OR DatumKonecPlan IS "
                      u"NULL) THEN 1 ELSE 0 END \rFROM TabGprProjektyView \rWHERE ID IN (5)"));
  EXPECT_TRUE(polozen(u"SELECT CisloZakazky, Nazev \r  ,(SELECT TOP 1 rtrim(cz.PrijmeniJmenoTituly) FROM TabCisZam cz "
                      u"WHERE cz.Cislo=TabGprProjektyView.Zodpovida)\r  ,(SELECT TOP 1 co.Nazev FROM TabCisOrg co WHERE "
                      u"co.CisloOrg=TabGprProjektyView.Zadavatel)\rFROM TabGprProjektyView WHERE ID=5"));
  EXPECT_TRUE(polozen(
      u"IF OBJECT_ID('tempdb..#ProjektyExp') IS NULL \r  CREATE TABLE #ProjektyExp \r    ( \r\t ID INT IDENTITY(1,1), "
      u"\r\t Stroj nvarchar(100), \r\t Operace nvarchar(100), \r\t ProcKrok nvarchar(100), \r\t ProcStep "
      u"nvarchar(100), \r\t RespPers nvarchar(100), \r\t StartPlan date, \r\t KonPlan date, \r\t SkutZah date, \r\t "
      u"SkutKon date, \r\t Typ nvarchar(1), \r\t ProcReal numeric(5,2), \r  Skluz date\r\t ) \rTRUNCATE TABLE "
      u"#ProjektyExp \rEXEC dbo.GEP_NapoctiProjektyExport N'2024-017', 0  \rselect Stroj, Operace, ProcKrok, "
      u"ProcStep, RespPers, StartPlan, KonPlan, SkutZah, isnull(SkutKon,GetDate()), Typ, ProcReal, Skluz from "
      u"#ProjektyExp"));
}

TEST_F(ProjektyTest, ExportByTasksNamesItsFileAndHeadersSo) {
  Projekt(0);
  // Type 1 exports by tasks, which changes the file name, the headers and the boldness of the
  // first rows.
  typ_ = 1;
  Spust();
  const std::string jmeno = plat::ToUtf8(u"2024-017_TP_26_03_05_úlohy.xlsx");
  ASSERT_EQ(Soubory(), std::vector<std::string>{jmeno});
  json list = tvtest::DumpXlsx((slozka_ / jmeno).string())["sheets"][0];
  EXPECT_EQ(list["cells"]["A10"]["value"], "Operace");
  EXPECT_EQ(list["cells"]["C10"]["value"], "Úloha");
  EXPECT_EQ(list["cells"]["D10"]["align"], "center");
  EXPECT_FALSE(list["cells"]["A1"]["bold"].get<bool>());
  EXPECT_TRUE(list["cells"]["A2"]["bold"].get<bool>());
}

// The list's last entry as the user sees it when the export ends: its state
// and the text of its "Průběh" column; no entry when no list is shown.
TEST_F(ProjektyTest, ExportEndsWithoutAFileWhenCancelledOrNotPossible) {
  const String bezTerminu = u"Projekt nemá vyplněné plánované zahájení nebo ukončení - nelze generovat!";
  const String bezHarmonogramu = u"Projekt nemá harmonogram k exportu - nelze generovat!";
  const struct {
    const char* nazev;
    bool potvrdit, slozka;
    std::optional<int32_t> bezTerminu;  // nullopt: the project is not found
    bool hlavicka;                      // the header query answers a row
    int32_t stav;
    String prubeh;
  } pripady[] = {
      {"options cancelled", false, true, 0, true, TAkceList::FStNic, u""},
      {"folder cancelled", true, false, 0, true, TAkceList::FStNic, u""},
      {"no project row", true, true, std::nullopt, true, TAkceList::FStNic, u""},
      {"project without plan dates", true, true, 1, true, TAkceList::FStError, bezTerminu},
      // Last: the empty header answer stays for the cases after it.
      {"no header row", true, true, 0, false, TAkceList::FStError, bezHarmonogramu},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    potvrdit_ = p.potvrdit;
    vybratSlozku_ = p.slozka;
    host_->Dialogs.Select.push_back(plat::Variant(u"21"));
    // Without a project row the lookup answers an empty result with the same three columns.
    if (p.bezTerminu)
      Projekt(*p.bezTerminu);
    else
      host_->Database.OnPattern("^SELECT ID, isnull\\(CisloZakazky,''\\)", sim::SimResult{{u"ID", u"C", u"F"}, {}});
    if (!p.hlavicka)
      host_->Database.OnPattern("^SELECT CisloZakazky, Nazev", sim::SimResult{{u"c", u"n", u"z", u"o"}, {}});
    int32_t stav = TAkceList::FStNic;
    String prubeh;
    // Replaces the SetUp callback. The options are confirmed without setting a type, and the
    // action list's last row is read when that form appears; stav stays FStNic if no list is
    // shown.
    Uzivatel([&](plat::TCustomForm& okno) {
      if (auto* moznosti = dynamic_cast<TfrmExpHarm*>(&okno); moznosti && potvrdit_) moznosti->btnOK->Click();
      if (auto* seznam = dynamic_cast<TAkceList*>(&okno)) {
        stav = seznam->GetStavLastRadek();
        prubeh = seznam->GetDataLastRadek(1);
      }
    });
    Spust();
    EXPECT_TRUE(Soubory().empty());
    EXPECT_EQ(stav, p.stav);
    // Compared as UTF-8 so that a mismatch prints readable text.
    EXPECT_EQ(plat::ToUtf8(prubeh), plat::ToUtf8(p.prubeh));
  }
}

TEST_F(ProjektyTest, WithoutASpreadsheetApplicationTheFailureLeavesAfterCleaningUp) {
  // Without this server registered, creating the spreadsheet fails after the data has been
  // gathered.
  plat::UnregisterAutoServer(u"Excel.Application");
  Projekt(0);
  // The log is cleared so the last ExecSql below comes from this run only.
  host_->Log.Clear();
  try {
    Spust();
    FAIL() << "no application";
  } catch (const plat::Exception& e) {
    EXPECT_EQ(e.Message(), u"THojaCalc.create se nezdařilo. Je možné, že není nainstalován kancelářský program "
                           u"\"calc\" nebo \"excel\"?");
  }
  // The temp table is still dropped as the last statement, although the export failed.
  EXPECT_EQ(Udalosti(sim::SimEventKind::ExecSql).back(),
            u"IF OBJECT_ID('tempdb..#OznProjektyAEtapy') IS NOT NULL DROP TABLE #OznProjektyAEtapy");
  // okna_ holds window captions, so finding the action list's caption shows the list was shown and
  // not closed.
  EXPECT_NE(std::find(okna_.begin(), okna_.end(), "Export harmonogramu"), okna_.end()) << "the list stayed";
}

}  // namespace
}  // namespace plg::zakazky
