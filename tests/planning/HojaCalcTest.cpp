// The spreadsheet class: starting an application in its order, the Excel
// branch on this platform's spreadsheet server, the Calc branch against a
// recording server, and its name, colour and URL routines.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/automation/AutoServers.h"
#include "platform/automation/ExcelApplication.h"
#include "platform/core/DateTime.h"
#include "platform/ui/WindowSystem.h"
#include "src/planning/pcuExcelCalcReader.h"
#include "tests/planning/HojaCalcPodpora.h"
#include "tests/support/XlsxDump.h"

namespace plg::hojacalc {
namespace {

// The ProgID under which the tests register the Calc service manager.
const String kCalc = u"com.sun.star.ServiceManager";
const String kExcel = u"Excel.Application";
// The message the constructor raises when neither application can be started.
const String kChybaSpusteni =
    u"THojaCalc.create se nezdařilo. Je možné, že není nainstalován kancelářský program \"calc\" nebo \"excel\"?";

// Each test gets a clean server registry and window system and a temporary folder for saved files.
class HojaCalcTest : public ::testing::Test {
protected:
  void SetUp() override {
    plat::ResetAutoServers();
    plat::ResetWindowSystem();
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing one folder.
    slozka_ = std::filesystem::temp_directory_path() / ("tv_hojacalc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(slozka_);
  }
  void TearDown() override {
    plat::ResetAutoServers();
    // Removes the folder with everything the test saved into it.
    std::filesystem::remove_all(slozka_);
  }

  // Calc as a recording server: one sheet, named "List1".
  std::shared_ptr<TZaznam> ZaznamovyCalc() {
    auto zaznam = std::make_shared<TZaznam>();
    // getCount answers 1, so the document has one sheet, and getName answers List1; every other
    // member returns a new recorded object named after that member.
    zaznam->Odpovedi = {{u"getCount", AutoVariant(1)}, {u"getName", AutoVariant(u"List1")}};
    // Each start gets a fresh ServiceManager object, but all of them write into the same record,
    // which the test reads afterwards.
    plat::RegisterAutoServer(kCalc, [zaznam] { return std::make_shared<TZaznamovyObjekt>(u"ServiceManager", zaznam); });
    return zaznam;
  }
  // Which application each start created, in order.
  void SledujStarty(std::vector<String>& starty) {
    for (const String& progId : {kCalc, kExcel}) {
      // Logs the ProgID at each start; Excel is this platform's spreadsheet server, while Calc is
      // a recorder with its own throwaway record.
      plat::RegisterAutoServer(progId, [&starty, progId] {
        starty.push_back(progId);
        // The Excel branch is real, so a start through it can load a document and answer its
        // calls.
        return progId == kExcel ? plat::CreateExcelApplication()
                                : std::make_shared<TZaznamovyObjekt>(u"ServiceManager", std::make_shared<TZaznam>());
      });
    }
  }
  std::string Soubor(const char* jmeno) { return (slozka_ / jmeno).string(); }

  std::filesystem::path slozka_;
};

// Each case gives the requested type and the servers registered, the starts that may happen, and
// the type that results.
TEST_F(HojaCalcTest, StartsTheApplicationsInTheirOrderOrRaisesWhenNoneStarts) {
  const struct {
    TTipoHojaCalc pozadovany;
    bool excel, calc;
    std::vector<String> starty;
    TTipoHojaCalc vysledek;
  } pripady[] = {
      {thcExcel, true, true, {kExcel}, thcExcel},
      {thcExcel, false, true, {kCalc}, thcOpenOffice},
      {thcOpenOffice, true, true, {kCalc}, thcOpenOffice},
      {thcOpenOffice, true, false, {kExcel}, thcExcel},
      {thcNone, true, false, {kExcel}, thcExcel},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(static_cast<int>(p.pozadovany));
    std::vector<String> starty;
    SledujStarty(starty);
    // An application without a registered server cannot start, and the constructor has to try the
    // other one.
    if (!p.excel) plat::UnregisterAutoServer(kExcel);
    if (!p.calc) plat::UnregisterAutoServer(kCalc);
    // This replaces the Calc factory registered just above, so Calc starts are not logged; that is
    // why the start order is checked only when Excel is the result.
    if (p.calc) ZaznamovyCalc();  // answers the sheet count
    THojaCalc hoja(p.pozadovany, false);
    EXPECT_EQ(hoja.GetTipo(), p.vysledek);
    // Whichever application starts, a document is loaded by the end of the constructor.
    EXPECT_TRUE(hoja.DocLoaded());
    if (p.vysledek == thcExcel) {
      EXPECT_EQ(starty, p.starty);
    }
  }
  plat::UnregisterAutoServer(kExcel);
  plat::UnregisterAutoServer(kCalc);
  // With both servers gone every start fails, and the constructor raises kChybaSpusteni instead of
  // returning a half-built object.
  try {
    THojaCalc hoja(thcExcel, false);
    FAIL() << "no application";
  } catch (const plat::Exception& e) {
    EXPECT_EQ(e.Message(), kChybaSpusteni);
  }
}

TEST_F(HojaCalcTest, ExcelCellsTextsDatesNumbersFormulasAndAddresses) {
  THojaCalc hoja(thcExcel, false);
  EXPECT_EQ(hoja.VerzeExcel(), u"Excel Version 16.0: ");
  // The cell is formatted as text before the value goes in, so the leading zeros of 0012 survive.
  hoja.SetCellText(1, 1, u"0012");
  EXPECT_EQ(hoja.GetCellText(1, 1), u"0012") << "formatted as text first";
  // The value carries a time of day, so reading it back shows whether the time is lost along with
  // the displayed format.
  const plat::TDateTime chvile = plat::EncodeDateTime(2026, 3, 5, 14, 7, 9, 0);
  const struct {
    int32_t format;
    String kod;
  } datumy[] = {{0, u"dd.mm.rrrr;@"}, {1, u"d.m.rrrr;@"}, {2, u"[$-F800]dddd, mmmm dd, rrrr"}, {3, u"General"}};
  for (const auto& d : datumy) {
    // Each format code goes into its own column of row 2, A to D, and this later sets the used
    // columns to 4.
    hoja.SetCellDate(2, d.format + 1, d.format, chvile);
    EXPECT_EQ(hoja.GetCellFormat(2, d.format + 1), d.kod);
  }
  // Format 0 shows only the date, though the cell holds the time as well.
  EXPECT_EQ(hoja.GetCellText(2, 1), u"05.03.2026");
  plat::TDateTime precteno = 0;
  EXPECT_TRUE(hoja.NactiDatumZBunky(2, 1, precteno));
  // Reading gives the full stored value with its time, not the date that is displayed.
  EXPECT_DOUBLE_EQ(precteno, chvile);
  EXPECT_EQ(hoja.GetCellFormat(2, 1), u"dd.mm.rrrr;@") << "the format is restored";
  // A cell that holds text gives false and leaves the date unread.
  EXPECT_FALSE(hoja.NactiDatumZBunky(1, 1, precteno)) << "a text is no date";

  // Two decimals produce the format 0,00, so 2.5 is shown as 2,50 with the decimal comma.
  hoja.SetCellNumber(3, 1, 2, 2.5);
  EXPECT_EQ(hoja.GetCellFormat(3, 1), u"0,00");
  EXPECT_EQ(hoja.GetCellText(3, 1), u"2,50");
  hoja.SetCellFormula(3, 2, u"=A3*2");
  EXPECT_EQ(hoja.GetCellFormula(3, 2), u"=A3*2");
  hoja.SetCellvariant(4, 1, plat::Variant(7));
  EXPECT_EQ(hoja.GetCellVariant(4, 1).AsString(), u"7");
  // B4 names row 4, column 2, the same cell numbering that the row/column calls use.
  hoja.SetCellTextByName(u"B4", u"jméno");
  EXPECT_EQ(hoja.GetCellTextByName(u"B4"), u"jméno");
  // The format applies to a value already stored: 7 is then shown as 7,0.
  hoja.SetCellFormat(4, 1, u"0,0");
  EXPECT_EQ(hoja.GetCellText(4, 1), u"7,0");
  // Row comes first and column second: row 9, column 6 is the absolute address $F$9.
  EXPECT_EQ(hoja.GetCellAdress(9, 6), u"$F$9");
  // Used rows are 1 to 4; the address call selects F9 without putting anything in it, so neither
  // row 9 nor column 6 counts.
  EXPECT_EQ(hoja.LastRow(), 4) << "selecting a cell does not use it";
  EXPECT_EQ(hoja.LastCol(), 4);
}

TEST_F(HojaCalcTest, ExcelSheetsAreAddedActivatedNamedAndRemoved) {
  THojaCalc hoja(thcExcel, false);
  // After this call the workbook has three sheets and the third one is active.
  EXPECT_TRUE(hoja.ActivateSheetByIndex(3));
  EXPECT_EQ(hoja.CountSheets(), 3);
  EXPECT_EQ(hoja.ActiveSheetName(), u"Záložka 3");
  // Sheet names are matched without regard to case.
  EXPECT_TRUE(hoja.ActivateSheetByName(u"ZÁLOŽKA 2", false));
  EXPECT_EQ(hoja.ActiveSheetName(), u"Záložka 2");

  // Given and stored names: / and : become _, 40 characters are cut to 31, a blank name gives
  // Plan3, and each of the seven bracket, quote and wildcard characters becomes _.
  const struct {
    String zadany, nastaveny;
  } nazvy[] = {
      {u"a/b:c", u"a_b_c"},
      {String(40, u'x'), String(31, u'x')},
      {u"  ", u"Plan3"},
      {u"[q?*\"\\]", u"_q_____"},
  };
  for (const auto& n : nazvy) {
    hoja.SetActiveSheetName(n.zadany);
    EXPECT_EQ(hoja.ActiveSheetName(), n.nastaveny);
  }
  hoja.SetActiveSheetName(u"Záložka 2");
  // A name that is not found gives false, and the sheet that was active stays active.
  EXPECT_FALSE(hoja.ActivateSheetByName(u"chybí", false));
  EXPECT_EQ(hoja.ActiveSheetName(), u"Záložka 2") << "the previous sheet stays addressed";
  try {
    // Sheets are numbered from 1, so index 0 raises the class's own message.
    hoja.ActivateSheetByIndex(0);
    FAIL();
  } catch (const plat::Exception& e) {
    EXPECT_EQ(e.Message(), u"Nemohu aktivovat list #0");
  }
  try {
    hoja.RemoveSheetByIndex(0);
    FAIL();
  } catch (const plat::Exception& e) {
    EXPECT_EQ(e.Message(), u"Can not remove sheet #0");
  }
  // The new sheet makes four, and the two removals below take the count back to two.
  hoja.AddNewSheet(u"nový");
  EXPECT_EQ(hoja.CountSheets(), 4);
  hoja.RemoveSheetByName(u"nový");
  hoja.RemoveSheetByIndex(1);
  EXPECT_EQ(hoja.CountSheets(), 2);
  // The name kept is matched without regard to case, and the sheet left over becomes the active
  // one.
  hoja.RemoveAllSheetsExcept(u"záložka 3", false);
  EXPECT_EQ(hoja.CountSheets(), 1);
  EXPECT_EQ(hoja.ActiveSheetName(), u"Záložka 3");
  EXPECT_FALSE(hoja.IsActiveSheetProtected());
  // The print error comes straight from the application as an EOleException.
  EXPECT_THROW(hoja.PrintActiveSheet(), plat::EOleException) << "the application's own error";
}

// What the formatting members leave in the saved file.
TEST_F(HojaCalcTest, ExcelFormattingIsSaved) {
  const std::string soubor = Soubor("format.xlsx");
  {
    THojaCalc hoja(thcExcel, false);
    hoja.SetActiveSheetName(u"harmonogram");
    hoja.SetCellText(1, 1, u"A");
    hoja.Bold(1, 1);
    hoja.Italic(1, 1);
    hoja.HorizontalAlignment(1, 1, plat::taCenter);
    hoja.HorizontalAlignment(1, 2, plat::taLeftJustify);
    hoja.HorizontalAlignment(1, 3, plat::taRightJustify);
    hoja.BackgroundColor(1, 1, HexToTColor(u"#0066FF"));
    hoja.FontColor(1, 1, HexToTColor(u"#0070C0"));
    // 4500 is 15 characters and 900 is 3; the file stores the widths as 15.71 and 3.71.
    hoja.ColumnWidth(1, 4500);
    hoja.ColumnWidth(2, 900);
    hoja.MergeCells(u"A2", u"B2", true, plat::taCenter);
    // A box around C6:E9: D7, a cell inside it, has all four borders.
    hoja.Ohraniceni(u"C6", u"E9");
    hoja.OhraniceniOkraje(u"A12", u"A12", 9, 1, 2);
    // The fill covers the whole used row; the borders up to E9 make the used columns reach E, so
    // E11 is filled.
    hoja.BackgroundColorCelyRadek(11, HexToTColor(u"#FFFF00"));
    EXPECT_TRUE(hoja.SaveDocAs(plat::FromUtf8(soubor), false));
    EXPECT_EQ(hoja.GetFileName(), plat::FromUtf8(soubor));
  }
  // The saved workbook as JSON: per sheet its name, cells with their formats, column widths and
  // merges.
  nlohmann::json listy = tvtest::DumpXlsx(soubor)["sheets"];
  ASSERT_EQ(listy.size(), 1u);
  nlohmann::json& list = listy[0];
  EXPECT_EQ(list["name"], "harmonogram");
  EXPECT_EQ(list["cells"]["A1"]["fill"], "0066FF");
  EXPECT_EQ(list["cells"]["A1"]["fontColor"], "0070C0");
  EXPECT_TRUE(list["cells"]["A1"]["bold"].get<bool>());
  EXPECT_EQ(list["cells"]["A1"]["align"], "center");
  EXPECT_EQ(list["cells"]["B1"]["align"], "left");
  EXPECT_EQ(list["cells"]["C1"]["align"], "right");
  EXPECT_NEAR(list["widths"]["A"].get<double>(), 15.71, 0.01) << "4500 is 15 characters";
  EXPECT_NEAR(list["widths"]["B"].get<double>(), 3.71, 0.01);
  EXPECT_EQ(list["merges"], nlohmann::json::array({"A2:B2"}));
  EXPECT_EQ(list["cells"]["D7"]["borders"].size(), 4u);
  EXPECT_EQ(list["cells"]["A12"]["borders"], (nlohmann::json{{"bottom", "thin"}}));
  EXPECT_EQ(list["cells"]["E11"]["fill"], "FFFF00") << "the whole used row, A to E";
}

TEST_F(HojaCalcTest, CalcBranchIssuesCalcsCallsAndSkipsWhatCalcLacks) {
  // Without an Excel server a request for Excel falls back to Calc, which here is the recorder.
  plat::UnregisterAutoServer(kExcel);
  const auto zaznam = ZaznamovyCalc();
  {
    THojaCalc hoja(thcExcel, false);
    EXPECT_EQ(hoja.GetTipo(), thcOpenOffice);
    // Each entry is named after the member that produced its object: a hidden new calc document is
    // loaded through the desktop with a Hidden property value, then the sheet count is read and
    // the first sheet is taken.
    EXPECT_EQ(zaznam->Volani, (std::vector<String>{
                                  u"ServiceManager.createInstance(com.sun.star.frame.Desktop)",
                                  u"ServiceManager.createInstance(com.sun.star.reflection.CoreReflection)",
                                  u"createInstance.forName(com.sun.star.beans.PropertyValue)",
                                  u"forName.createObject()",
                                  u"createObject.Name := Hidden",
                                  u"createObject.Value := True",
                                  u"createInstance.loadComponentFromURL(private:factory/scalc, _blank, 0, [createObject])",
                                  u"loadComponentFromURL.getSheets()",
                                  u"getSheets.getCount()",
                                  u"loadComponentFromURL.getSheets()",
                                  u"getSheets.getByIndex(0)",
                              }));
    // Clears the log so the next check sees only the calls the edits below make.
    zaznam->Volani.clear();
    hoja.SetActiveSheetName(u"harmonogram");
    hoja.SetCellText(2, 3, u"0012");
    hoja.Bold(2, 3);
    hoja.HorizontalAlignment(2, 3, plat::taLeftJustify);
    hoja.HorizontalAlignment(2, 3, plat::taRightJustify);
    hoja.HorizontalAlignment(2, 3, plat::taCenter);
    hoja.BackgroundColor(2, 3, HexToTColor(u"#0066FF"));
    hoja.FontColor(2, 3, HexToTColor(u"#0070C0"));
    hoja.ColumnWidth(6, 900);
    hoja.MergeCells(u"A1", u"B1", true, plat::taCenter);
    hoja.Ohraniceni(u"C6", u"E9");
    hoja.SetCellDate(1, 5, 0, plat::EncodeDate(2026, 3, 5));
    EXPECT_EQ(hoja.GetCellAdress(9, 6), u"");
    // Calc numbers cells from 0, column first: row 2, column 3 is getCellByPosition(2, 1). Left,
    // right and centre go out as HoriJustify 1, 3 and 2, and the colours go back to RGB order.
    EXPECT_EQ(zaznam->Volani, (std::vector<String>{
                                  u"getByIndex.setName(harmonogram)",
                                  u"getByIndex.getCellByPosition(2, 1)",
                                  u"getCellByPosition.setFormula(0012)",
                                  u"getByIndex.getCellByPosition(2, 1)",
                                  u"getCellByPosition.getText()",
                                  u"getText.createTextCursor()",
                                  u"createTextCursor.CharWeight := 150",
                                  u"getByIndex.getCellByPosition(2, 1)",
                                  u"getCellByPosition.HoriJustify := 1",
                                  u"getByIndex.getCellByPosition(2, 1)",
                                  u"getCellByPosition.HoriJustify := 3",
                                  u"getByIndex.getCellByPosition(2, 1)",
                                  u"getCellByPosition.HoriJustify := 2",
                                  u"getByIndex.getCellByPosition(2, 1)",
                                  u"getCellByPosition.CellBackColor := " + plat::IntToStr(0x0066FF),
                                  u"getByIndex.getCellByPosition(2, 1)",
                                  u"getCellByPosition.CharColor := " + plat::IntToStr(0x0070C0),
                                  u"getByIndex.getCellByPosition(5, 0)",
                                  u"getCellByPosition.getColumns()",
                                  u"getColumns.getByIndex(0)",
                                  u"getByIndex.Width := 900",
                              })) << "no merges, borders, dates or addresses";
    zaznam->Volani.clear();
    // The Windows path turns into a file URL, and the Hidden property value is set to False before
    // the document is stored.
    hoja.SaveDocAs(u"C:\\Exp\\a.xlsx", false);
    EXPECT_EQ(zaznam->Volani.back(), u"loadComponentFromURL.storeAsURL(file:///C:/Exp/a.xlsx, [createObject])");
    EXPECT_EQ(zaznam->Volani[zaznam->Volani.size() - 2], u"createObject.Value := False");
    zaznam->Volani.clear();
  }
  // Closing the spreadsheet object on Calc disposes the document and makes no other call.
  EXPECT_EQ(zaznam->Volani, (std::vector<String>{u"loadComponentFromURL.dispose()"})) << "Calc is only released";
}

// On Excel the Calc-only members raise their own messages instead of doing anything.
TEST_F(HojaCalcTest, CalcOnlyMembersRaiseTheirTextsElsewhere) {
  THojaCalc hoja(thcExcel, false);
  const struct {
    const char* nazev;
    std::function<void()> volani;
    String text;
  } pripady[] = {
      {"property value", [&] { hoja.VytvorVlastnost(u"Hidden", true); },
       u"ooValue nebylo možné vytvořit, prvně nahrávám OpenOffice !"},
      {"dispatch", [&] { hoja.ProvedPrikaz(u".uno:PrintPreview", AutoVariant()); },
       u"Odeslání nemožné, prvně nahrávám dokument OpenOffice !"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    try {
      p.volani();
      FAIL();
    } catch (const plat::Exception& e) {
      EXPECT_EQ(e.Message(), p.text);
    }
  }
}

TEST(HojaCalcRutinyTest, ColoursAndUrls) {
  // The hex text is in RGB order, the colour value in BGR order: #0066FF becomes 0xFF6600, and the
  // # is optional.
  EXPECT_EQ(HexToTColor(u"#0066FF"), 0xFF6600);
  EXPECT_EQ(HexToTColor(u"FFFF00"), 0x00FFFF);
  EXPECT_EQ(SwapColor(0xFF6600), 0x0066FF);
  // SwapColor exchanges the outer bytes, so applying it twice gives the original value back.
  EXPECT_EQ(SwapColor(SwapColor(0x123456)), 0x123456);
  EXPECT_EQ(NazevSouboruNaUrl(u"D:\\Exp\\a.xlsx"), u"file:///D:/Exp/a.xlsx");
  EXPECT_EQ(NazevSouboruNaUrl(u"FILE:///D:/a.ods"), u"FILE:///D:/a.ods");
}

}  // namespace
}  // namespace plg::hojacalc
