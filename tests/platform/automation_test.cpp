// Late-bound automation: servers created by programmatic identifier, members
// called by name, and the spreadsheet server's workbook model as its object
// model shows it and as the saved .xlsx file holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/automation/AutoObject.h"
#include "platform/automation/AutoServers.h"
#include "platform/automation/ExcelXlsx.h"
#include "platform/core/DateTime.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/MessageBox.h"
#include "tests/support/XlsxDump.h"

namespace plat {
namespace {

// Each test starts and ends with the registered servers and the window system reset, and saves
// into a folder named after the process id; TearDown removes that folder with every file in it.
class AutomationTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetAutoServers();
    ResetWindowSystem();
    folder_ = std::filesystem::temp_directory_path() / ("tv_automation_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    ResetAutoServers();
    ResetWindowSystem();
    std::filesystem::remove_all(folder_);
  }

  // A running application with one new workbook.
  AutoVariant NewBook() {
    // The application is kept in app_ so that Cell and later checks reach it; the workbook Add
    // creates is returned as ActiveWorkbook.
    app_ = CreateOleObject(u"Excel.Application");
    app_.Get(u"Workbooks").Call(u"Add");
    return app_.Get(u"ActiveWorkbook");
  }
  // Always the active sheet, so after a sheet is added it reads the new one; row 9, column 6 is
  // F9.
  AutoVariant Cell(int row, int col) { return app_.Get(u"ActiveSheet").Get(u"Cells", {row, col}); }
  String Path(const char* name) { return FromUtf8((folder_ / name).string()); }

  std::filesystem::path folder_;
  AutoVariant app_;
};

// Gives the code of an EOleException thrown by call, or 0 when call returns; any other exception
// reaches the test.
int32_t ErrorCodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const EOleException& e) {
    return e.ErrorCode();
  }
  return 0;
}

TEST_F(AutomationTest, ServersAreCreatedByTheirIdentifierOnly) {
  EXPECT_TRUE(CreateOleObject(u"excel.application").IsObject()) << "identifiers ignore case";
  EXPECT_EQ(ErrorCodeOf([] { CreateOleObject(u"com.sun.star.ServiceManager"); }), CO_E_CLASSSTRING);

  // TEcho answers any member name with that name and its first argument, so the call shows the
  // name reaching the object unchanged.
  class TEcho : public TAutoObject {
  public:
    AutoVariant Invoke(StringView name, TAutoInvoke, TAutoArgs args, const AutoVariant&) override {
      return AutoVariant(String(name) + u":" + AutoArg(args, 0).AsString());
    }
  };
  // Registering a factory makes the identifier creatable; after unregistering, creation fails with
  // the same code as an identifier never known.
  RegisterAutoServer(u"Test.Echo", [] { return std::make_shared<TEcho>(); });
  EXPECT_EQ(CreateOleObject(u"Test.Echo").Call(u"Say", {u"hi"}).Value().AsString(), u"Say:hi");
  UnregisterAutoServer(u"Test.Echo");
  EXPECT_EQ(ErrorCodeOf([] { CreateOleObject(u"Test.Echo"); }), CO_E_CLASSSTRING);
}

TEST_F(AutomationTest, UnknownMembersWrongArgumentsAndAQuitApplicationFail) {
  NewBook();
  EXPECT_EQ(ErrorCodeOf([&] { app_.Call(u"NoSuchMember"); }), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ErrorCodeOf([&] { app_.Put(u"Version", u"1"); }), DISP_E_UNKNOWNNAME) << "a read-only property";
  EXPECT_EQ(ErrorCodeOf([&] { app_.Get(u"ActiveSheet").Get(u"Cells", {1}); }), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(ErrorCodeOf([&] { Cell(1, 1).Put(u"ColumnWidth", u"wide"); }), DISP_E_TYPEMISMATCH);
  // A non-object throws EVariantError, which ErrorCodeOf would not catch, hence EXPECT_THROW.
  EXPECT_THROW(AutoVariant(42).Call(u"Anything"), EVariantError) << "not an object";
  // Alerts go off first so that Quit with the unsaved workbook asks nothing; afterwards the old
  // reference is disconnected.
  app_.Put(u"DisplayAlerts", false);
  app_.Call(u"Quit");
  EXPECT_EQ(ErrorCodeOf([&] { app_.Get(u"Workbooks"); }), RPC_E_DISCONNECTED);
}

TEST_F(AutomationTest, CellsKeepValuesFormatsAndTheirShownText) {
  NewBook();
  // The text format set before the value keeps "0012" as text in A1; B1 gets the same string
  // without it and holds 12.
  Cell(1, 1).Put(u"NumberFormat", u"@");
  Cell(1, 1).Put(u"Value", u"0012");
  Cell(1, 2).Put(u"Value", u"0012");
  // The format put after the value decides what Text shows, so the same cell reads as a date and
  // later as a time.
  Cell(2, 1).Put(u"Formula", VarFromDateTime(EncodeDateTime(2026, 3, 5, 14, 7, 9, 0)));
  Cell(2, 1).Put(u"NumberFormat", u"dd.mm.rrrr;@");
  Cell(3, 1).Put(u"Formula", 2.5);
  // The comma is the decimal sign here: 2.5 shows as "2,50".
  Cell(3, 1).Put(u"NumberFormat", u"0,00");
  Cell(4, 1).Put(u"Formula", u"=A3*2");

  EXPECT_EQ(Cell(1, 1).Get(u"Text").Value().AsString(), u"0012") << "a text cell keeps its zeros";
  EXPECT_EQ(Cell(1, 2).Get(u"Value").Value().AsDouble(), 12) << "elsewhere the text becomes a number";
  EXPECT_EQ(Cell(2, 1).Get(u"Text").Value().AsString(), u"05.03.2026");
  Cell(2, 1).Put(u"NumberFormat", u"hh:mm:ss;@");
  EXPECT_EQ(Cell(2, 1).Get(u"Text").Value().AsString(), u"14:07:09");
  EXPECT_EQ(Cell(3, 1).Get(u"Text").Value().AsString(), u"2,50");
  EXPECT_EQ(Cell(4, 1).Get(u"Formula").Value().AsString(), u"=A3*2");
  EXPECT_EQ(Cell(3, 1).Get(u"NumberFormat").Value().AsString(), u"0,00");
}

TEST_F(AutomationTest, SelectionActiveCellAddressesAndTheLastCell) {
  const AutoVariant book = NewBook();
  const AutoVariant sheet = book.Get(u"ActiveSheet");
  sheet.Get(u"Cells", {9, 6}).Call(u"Select");
  EXPECT_EQ(app_.Get(u"ActiveCell").Get(u"Address").Value().AsString(), u"$F$9");
  EXPECT_EQ(sheet.Get(u"Range", {u"F9", u"$AB$10"}).Get(u"Address").Value().AsString(), u"$F$9:$AB$10");
  sheet.Get(u"Cells", {12, 30}).Put(u"Value", 1);
  // SpecialCells with 11 over all cells returns row 12, column 30, the cell given a value just
  // before.
  const AutoVariant last = sheet.Get(u"Cells").Call(u"SpecialCells", {11});
  EXPECT_EQ(last.Get(u"Row").Value().AsInteger(), 12);
  EXPECT_EQ(last.Get(u"Column").Value().AsInteger(), 30);

  // Arguments are before (Null), after (sheet) and count 1: one sheet is inserted after the first
  // and becomes active, so the first can no longer select.
  const AutoVariant other = book.Get(u"Worksheets").Call(u"Add", {Null(), sheet, 1});
  EXPECT_EQ(book.Get(u"Sheets").Get(u"Count").Value().AsInteger(), 2);
  EXPECT_EQ(book.Get(u"ActiveSheet").Get(u"Name").Value().AsString(), other.Get(u"Name").Value().AsString());
  EXPECT_THROW(sheet.Get(u"Cells", {1, 1}).Call(u"Select"), EOleException) << "only the active sheet selects";
  EXPECT_THROW(other.Put(u"Name", sheet.Get(u"Name")), EOleException) << "names are unique";
  EXPECT_THROW(other.Put(u"Name", u"a/b"), EOleException);
  // Deleting the first sheet leaves only the added one, which cannot be deleted.
  book.Get(u"Sheets", {1}).Call(u"Delete");
  EXPECT_THROW(book.Get(u"Sheets", {1}).Call(u"Delete"), EOleException) << "the last sheet stays";
}

// The layout the model keeps is what an independent reader finds in the file.
TEST_F(AutomationTest, SaveAsWritesTheLayoutCombinedPerCell) {
  const AutoVariant book = NewBook();
  const AutoVariant sheet = app_.Get(u"ActiveSheet");
  sheet.Put(u"Name", u"harmonogram");
  Cell(1, 1).Put(u"Value", u"Title");
  Cell(1, 1).Get(u"Font").Put(u"Bold", true);
  // The file stores the bytes reversed, so 0xC07000 appears as "0070C0".
  Cell(1, 1).Get(u"Font").Put(u"Color", 0xC07000);  // red in the lowest byte
  Cell(1, 1).Get(u"Interior").Put(u"Color", 0xFF6600);
  // The dump expects "center" for this value.
  Cell(1, 1).Put(u"HorizontalAlignment", -4108);
  sheet.Get(u"Range", {u"A1", u"B1"}).Call(u"Merge", {true});
  // A merge of one cell leaves no merge in the file, so only A1:B1 is listed.
  sheet.Get(u"Range", {u"C1", u"C1"}).Call(u"Merge", {true});
  // Setting borders on A3:B4 gives each of its four cells all four edges in the file.
  sheet.Get(u"Range", {u"A3", u"B4"}).Get(u"Borders").Put(u"LineStyle", 1);
  // Width 15 set through a cell of column C reads back from the file as 15.7109375.
  Cell(1, 3).Put(u"ColumnWidth", 15.0);
  Cell(2, 1).Put(u"Formula", VarFromDateTime(EncodeDate(2026, 3, 5)));
  Cell(2, 1).Put(u"NumberFormat", u"dd.mm.rrrr;@");
  const String path = Path("book.xlsx");
  book.Call(u"SaveAs", {path});

  // DumpXlsx reads the saved file without the model; a result that is not an object means it
  // failed to open.
  const nlohmann::json dump = tvtest::DumpXlsx(ToUtf8(path));
  ASSERT_TRUE(dump.is_object()) << "the file opens";
  const nlohmann::json& s = dump["sheets"][0];
  EXPECT_EQ(s["name"], "harmonogram");
  EXPECT_EQ(s["merges"], nlohmann::json::array({"A1:B1"})) << "a one-cell merge is a plain cell";
  EXPECT_EQ(s["widths"]["C"].get<double>(), 15.0 + 0.7109375) << "the file adds the cell padding";
  const nlohmann::json& a1 = s["cells"]["A1"];
  EXPECT_EQ(a1["value"], "Title");
  EXPECT_TRUE(a1["bold"].get<bool>());
  EXPECT_EQ(a1["fontColor"], "0070C0");
  EXPECT_EQ(a1["fill"], "0066FF");
  EXPECT_EQ(a1["align"], "center");
  EXPECT_EQ(s["cells"]["A2"]["format"], "dd.mm.yyyy;@");
  EXPECT_EQ(s["cells"]["A2"]["value"]["date"], "2026-03-05T00:00:00");
  for (const char* c : {"A3", "B3", "A4", "B4"})
    EXPECT_EQ(s["cells"][c]["borders"].size(), 4u) << c << ": every edge and inner line";
}

TEST_F(AutomationTest, AlertsAskBeforeReplacingAndClosingUnlessSwitchedOff) {
  std::vector<int> answers;
  std::vector<String> asked;
  // Each question is recorded and takes the first answer still queued, in the order the test
  // queues them.
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    asked.push_back(r.Text);
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  });
  const String path = Path("old.xlsx");
  {
    std::ofstream old(ToUtf8(path));
    old << "old";
  }
  const AutoVariant book = NewBook();
  Cell(1, 1).Put(u"Value", u"new");
  // Answering IDNO to the replace question makes SaveAs throw, and the file keeps its three bytes.
  answers = {IDNO};
  EXPECT_THROW(book.Call(u"SaveAs", {path}), EOleException);
  EXPECT_EQ(std::filesystem::file_size(ToUtf8(path)), 3u) << "declined: the old file stays";

  // Saving into a folder that does not exist fails, and the test folder still holds only old.xlsx.
  EXPECT_THROW(book.Call(u"SaveAs", {Path("missing/x.xlsx")}), EOleException);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "no temporary file is left";

  // Cancelling the close question is the second question asked, which the count of 2 below
  // expects.
  answers = {IDCANCEL};
  EXPECT_THROW(book.Call(u"Close"), EOleException) << "a cancelled question keeps the workbook";
  // With alerts off, SaveAs replaces the file without asking, and the later Quit drops "changed"
  // without a question.
  app_.Put(u"DisplayAlerts", false);
  book.Call(u"SaveAs", {path});
  EXPECT_EQ(tvtest::DumpXlsx(ToUtf8(path))["sheets"][0]["cells"]["A1"]["value"], "new") << "replaced without asking";
  Cell(1, 1).Put(u"Value", u"changed");
  app_.Call(u"Quit");
  EXPECT_EQ(asked.size(), 2u) << "no question once alerts are off";
  EXPECT_EQ(tvtest::DumpXlsx(ToUtf8(path))["sheets"][0]["cells"]["A1"]["value"], "new") << "quit discards changes";
}

TEST(AutomationFileTest, NumberFormatsAndColoursAsTheFileStoresThem) {
  // Year letters rrrr or RRRR become yyyy, but the quoted "rr" stays as written.
  EXPECT_EQ(xl::FileNumberFormat(u"dd.mm.rrrr;@"), u"dd.mm.yyyy;@");
  EXPECT_EQ(xl::FileNumberFormat(u"[$-F800]dddd, mmmm dd, RRRR \"rr\""), u"[$-F800]dddd, mmmm dd, yyyy \"rr\"");
  // The same byte reversal as the font colour: 0xFF6600 becomes 0x0066FF.
  EXPECT_EQ(xl::FileColor(0xFF6600), 0x0066FFu);
}

}  // namespace
}  // namespace plat
