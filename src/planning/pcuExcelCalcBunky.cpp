// The cell, range and window operations of THojaCalc.
#include <functional>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/planning/pcuExcelCalcReader.h"

namespace plg {

using plat::AutoVariant;
using plat::String;
using plat::StringView;

namespace {

// Excel's width is this value divided into the given width: 600 becomes 2.0.
constexpr int32_t kSirkaNaZnaky = 100 * 3;  // 1/100 mm per character of Excel's column width
constexpr int32_t kTucnePismo = 150;
constexpr int32_t kKurziva = 2;
constexpr int32_t kPosledniBunka = 11;
constexpr int32_t kStupenCalc = 100;
constexpr int32_t kSouvislaCara = 1;
constexpr int32_t kSeskupitRadky = 1;
constexpr int32_t kSeskupitSloupce = 2;

int32_t ZarovnaniExcel(plat::TAlignment ha) {
  switch (ha) {
    case plat::taLeftJustify: return -4131;
    case plat::taRightJustify: return -4152;
    // Every alignment other than left and right, centred included, gets this value.
    default: return -4108;
  }
}

int32_t ZarovnaniCalc(plat::TAlignment ha) {
  switch (ha) {
    case plat::taLeftJustify: return 1;
    case plat::taRightJustify: return 3;
    // Calc's values differ from Excel's: left 1, right 3, and every other alignment 2.
    default: return 2;
  }
}

int32_t PodtrzeniExcel(TOoUnderlineStyle style) {
  switch (style) {
    case ulNone: return -4142;
    case ulDouble: return -4119;
    // Every underline style other than none and double maps to 2 in Excel.
    default: return 2;
  }
}

String FormatDatumu(int32_t dateFormat) {
  switch (dateFormat) {
    case 0: return u"dd.mm.rrrr;@";
    case 1: return u"d.m.rrrr;@";
    case 2: return u"[$-F800]dddd, mmmm dd, rrrr";
    // Any index outside 0..2 gives an empty format, which SetCellDate still writes as
    // NumberFormat.
    default: return String();
  }
}

// Cuts the fixed layouts read by NactiDatumZBunky: positions 0-3, 4-5 and 6-7 of the date text,
// and 0-1, 3-4 and 6-7 of "hh:mm:ss".
int32_t Cislo(const String& text, size_t from, size_t count) { return plat::StrToInt(text.substr(from, count)); }

}  // namespace

AutoVariant THojaCalc::AppRange(StringView Zac, StringView Kon) const {
  // The range spans the two corner addresses on AppSheet; MergeCells, Ohraniceni, OhraniceniOkraje
  // and GroupRows build on it.
  return AppSheet().Get(u"Range", {String(Zac), String(Kon)});
}

// Excel: the cell of the sheet selected, as the application's active cell.
AutoVariant THojaCalc::VybranaBunka(int32_t row, int32_t col) const {
  // The cell is selected first so that ActiveCell refers to it; each caller therefore also moves
  // the sheet's selection.
  SheetCell(row, col).Call(u"Select");
  return Programa.Get(u"ActiveCell");
}

AutoVariant THojaCalc::CalcCell(int32_t row, int32_t col) const {
  // Calc counts from 0 and takes the column first, so row 3, column 2 becomes getCellByPosition(1,
  // 2).
  return ActiveSheet.Call(u"getCellByPosition", {col - 1, row - 1});
}

AutoVariant THojaCalc::CalcTextCursor(int32_t row, int32_t col) const {
  // Character properties (weight, height, posture, underline) are set in Calc through a cursor
  // over the cell's text.
  return CalcCell(row, col).Call(u"getText").Call(u"createTextCursor");
}

void THojaCalc::SetCellText(int32_t row, int32_t col, StringView Txt) {
  // Every operation returns at once when no document is loaded; those that work only in Excel also
  // return for Calc.
  if (!DocLoaded()) return;
  if (IsExcel()) {
    const AutoVariant bunka = AppCell(row, col);
    // The text format is set before the value, so Excel stores the text as typed instead of
    // converting it to a number or date.
    bunka.Put(u"NumberFormat", u"@");
    bunka.Put(u"Value", String(Txt));
  } else {
    // Calc receives the text through setFormula, as do the other Calc setters.
    CalcCell(row, col).Call(u"setFormula", {String(Txt)});
  }
}

String THojaCalc::GetCellText(int32_t row, int32_t col) const {
  if (!DocLoaded()) return String();
  // Excel gives the displayed text, Calc the cell's formula.
  if (IsExcel()) return SheetCell(row, col).Get(u"Text").Value().AsString();
  return CalcCell(row, col).Call(u"getFormula").Value().AsString();
}

void THojaCalc::SetCellDate(int32_t row, int32_t col, int32_t dateFormat, plat::TDateTime datum) {
  // Calc is left unchanged.
  if (!DocLoaded() || !IsExcel()) return;
  const AutoVariant bunka = VybranaBunka(row, col);
  bunka.Put(u"Formula", plat::VarFromDateTime(datum));
  // The format is set after the value; dateFormat picks the pattern through FormatDatumu.
  bunka.Put(u"NumberFormat", FormatDatumu(dateFormat));
}

void THojaCalc::Bold(int32_t row, int32_t col) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, col).Get(u"Font").Put(u"Bold", true);
  else
    CalcTextCursor(row, col).Put(u"CharWeight", kTucnePismo);
}

void THojaCalc::HorizontalAlignment(int32_t row, int32_t col, plat::TAlignment ha) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, col).Put(u"HorizontalAlignment", ZarovnaniExcel(ha));
  else
    CalcCell(row, col).Put(u"HoriJustify", ZarovnaniCalc(ha));
}

void THojaCalc::BackgroundColor(int32_t row, int32_t col, plat::TColor color) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, col).Get(u"Interior").Put(u"Color", color);
  else
    CalcCell(row, col).Put(u"CellBackColor", SwapColor(color));
}

void THojaCalc::FontColor(int32_t row, int32_t col, plat::TColor color) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, col).Get(u"Font").Put(u"Color", color);
  else
    CalcCell(row, col).Put(u"CharColor", SwapColor(color));
}

void THojaCalc::ColumnWidth(int32_t col, int32_t width) {
  if (!DocLoaded()) return;
  // Excel's width goes through row 1's cell, Calc's through the column holding that cell, in the
  // same unit as the argument.
  if (IsExcel())
    AppCell(1, col).Put(u"ColumnWidth", static_cast<double>(width) / kSirkaNaZnaky);
  else
    CalcCell(1, col).Call(u"getColumns").Call(u"getByIndex", {0}).Put(u"Width", width);
}

void THojaCalc::MergeCells(StringView Zac, StringView Kon, bool RadkySamostatne, plat::TAlignment ha) {
  if (!DocLoaded() || !IsExcel()) return;
  const AutoVariant oblast = AppRange(Zac, Kon);
  // RadkySamostatne goes to Merge as its only argument; the alignment then applies to the whole
  // merged range.
  oblast.Call(u"Merge", {RadkySamostatne});
  oblast.Put(u"HorizontalAlignment", ZarovnaniExcel(ha));
}

void THojaCalc::Ohraniceni(StringView Zac, StringView Kon) {
  if (!DocLoaded() || !IsExcel()) return;
  // One line style is set on all borders of the range; OhraniceniOkraje sets a single edge.
  AppRange(Zac, Kon).Get(u"Borders").Put(u"LineStyle", kSouvislaCara);
}

String THojaCalc::GetCellAdress(int32_t row, int32_t col) {
  if (!DocLoaded() || !IsExcel()) return String();
  // The address is read through the selected cell, so the selection moves to it.
  return VybranaBunka(row, col).Get(u"Address").Value().AsString();
}

plat::Variant THojaCalc::GetCellVariant(int32_t row, int32_t col) const {
  if (!DocLoaded()) return plat::Variant();
  // Excel gives the displayed text as the variant, not the stored value.
  if (IsExcel()) return SheetCell(row, col).Get(u"Text").Value();
  return CalcCell(row, col).Call(u"getFormula").Value();
}

void THojaCalc::SetCellvariant(int32_t row, int32_t col, const plat::Variant& Txt) {
  if (!DocLoaded()) return;
  if (IsExcel())
    VybranaBunka(row, col).Put(u"Value", Txt);
  else
    CalcCell(row, col).Call(u"setFormula", {Txt});
}

String THojaCalc::GetCellFormula(int32_t row, int32_t col) const {
  if (!DocLoaded()) return String();
  if (IsExcel()) return SheetCell(row, col).Get(u"Formula").Value().AsString();
  return CalcCell(row, col).Call(u"getFormula").Value().AsString();
}

void THojaCalc::SetCellFormula(int32_t row, int32_t col, StringView strTxt) {
  if (!DocLoaded()) return;
  if (IsExcel()) {
    // The sheet cell's address is resolved again through the application's Range, and the formula
    // is written there.
    const String adresa = SheetCell(row, col).Get(u"Address").Value().AsString();
    Programa.Get(u"Range", {adresa}).Put(u"Formula", String(strTxt));
  } else {
    CalcCell(row, col).Call(u"setFormula", {String(strTxt)});
  }
}

// Calc: "List!B2" names a cell of another sheet; the addressed sheet stays.
AutoVariant THojaCalc::CalcBunkaDleJmena(StringView Range, const std::function<AutoVariant(const AutoVariant&)>& akce) {
  // TObnova puts ActiveSheet back to its earlier value on every exit, including the throw for an
  // unknown sheet, because ActivateSheetByName changes it.
  const AutoVariant puvodni = ActiveSheet;
  const struct TObnova {
    AutoVariant& list;
    const AutoVariant& puvodni;
    ~TObnova() { list = puvodni; }
  } obnova{ActiveSheet, puvodni};
  StringView bunka = Range;
  // The text is split at the first '!': "List!B2" makes "List" the active sheet and "B2" the cell;
  // without '!' the cell comes from the current sheet.
  if (const size_t vykricnik = Range.find(u'!'); vykricnik != StringView::npos) {
    const String list(Range.substr(0, vykricnik));
    if (!ActivateSheetByName(list, false))
      throw plat::Exception(u"Záložka \"" + list + u"\" nebyla v dokumentu nalezena.");
    bunka = Range.substr(vykricnik + 1);
  }
  // Only the top-left cell of the named range is handed to akce, so "A1:C3" acts on A1 alone.
  return akce(ActiveSheet.Call(u"getCellRangeByName", {String(bunka)}).Call(u"getCellByPosition", {0, 0}));
}

String THojaCalc::GetCellTextByName(StringView Range) {
  if (!DocLoaded()) return String();
  if (IsExcel()) return Programa.Get(u"Range", {String(Range)}).Get(u"Text").Value().AsString();
  // Calc again yields the formula, while Excel yields the displayed text.
  return CalcBunkaDleJmena(Range, [](const AutoVariant& b) { return b.Call(u"getFormula"); }).Value().AsString();
}

void THojaCalc::SetCellTextByName(StringView Range, StringView Txt) {
  if (!DocLoaded()) return;
  if (IsExcel())
    Programa.Get(u"Range", {String(Range)}).Put(u"Formula", String(Txt));
  else
    CalcBunkaDleJmena(Range, [&](const AutoVariant& b) { return b.Call(u"setFormula", {String(Txt)}); });
}

String THojaCalc::GetCellFormat(int32_t row, int32_t col) const {
  if (!DocLoaded() || !IsExcel()) return String();
  // Excel only; reading the format through VybranaBunka also selects the cell.
  return VybranaBunka(row, col).Get(u"NumberFormat").Value().AsString();
}

void THojaCalc::SetCellFormat(int32_t row, int32_t col, StringView Txt) {
  if (!DocLoaded() || !IsExcel()) return;
  const AutoVariant bunka = VybranaBunka(row, col);
  bunka.Put(u"NumberFormat", String(Txt));
  // The value is written back so that the existing content is entered again under the new format.
  bunka.Put(u"Value", bunka.Get(u"Value"));
}

void THojaCalc::SetCellNumber(int32_t row, int32_t col, int32_t pocMist, double num) {
  if (!DocLoaded() || !IsExcel()) return;
  const AutoVariant bunka = VybranaBunka(row, col);
  bunka.Put(u"Formula", num);
  // pocMist 2 gives "0,00"; zero or a negative count gives "0".
  bunka.Put(u"NumberFormat", pocMist > 0 ? u"0," + String(static_cast<size_t>(pocMist), u'0') : String(u"0"));
}

// The cell shows its date and its time in fixed layouts, read back as text.
bool THojaCalc::NactiDatumZBunky(int32_t row, int32_t col, plat::TDateTime& datum) {
  if (!DocLoaded() || !IsExcel()) return false;
  const AutoVariant bunka = VybranaBunka(row, col);
  // The original format is kept so that it can be restored on both paths, since the cell is read
  // by switching it through two display formats.
  const AutoVariant puvodni = bunka.Get(u"NumberFormat");
  try {
    bunka.Put(u"NumberFormat", u"rrrrmmdd;@");
    const String den = bunka.Get(u"Text").Value().AsString();
    bunka.Put(u"NumberFormat", u"hh:mm:ss;@");
    const String cas = bunka.Get(u"Text").Value().AsString();
    // The fields come from fixed offsets in the text that Excel shows, so a cell showing something
    // else fails here and lands in the catch.
    datum = plat::EncodeDateTime(Cislo(den, 0, 4), Cislo(den, 4, 2), Cislo(den, 6, 2), Cislo(cas, 0, 2),
                                 Cislo(cas, 3, 2), Cislo(cas, 6, 2), 0);
    bunka.Put(u"NumberFormat", puvodni);
    return true;
  } catch (const std::exception&) {
    try {
      // A failing restore is ignored, so the caller only ever sees false.
      bunka.Put(u"NumberFormat", puvodni);
    } catch (const std::exception&) {
    }
    return false;
  }
}

void THojaCalc::FontSize(int32_t row, int32_t col, int32_t size) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, col).Get(u"Font").Put(u"Size", size);
  else
    CalcTextCursor(row, col).Put(u"CharHeight", size);
}

void THojaCalc::Italic(int32_t row, int32_t col) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, col).Get(u"Font").Put(u"Italic", true);
  else
    CalcTextCursor(row, col).Put(u"CharPosture", kKurziva);
}

void THojaCalc::Underline(int32_t row, int32_t col, TOoUnderlineStyle style) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, col).Get(u"Font").Put(u"Underline", PodtrzeniExcel(style));
  else
    CalcTextCursor(row, col).Put(u"CharUnderline", static_cast<int32_t>(style));
}

void THojaCalc::Orientation(int32_t row, int32_t Col, int32_t Angle) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppCell(row, Col).Put(u"Orientation", Angle);
  else
    CalcCell(row, Col).Put(u"RotateAngle", Angle * kStupenCalc);
}

void THojaCalc::NumberFormat(int32_t col, int32_t, StringView strNumberFormat) {
  if (!DocLoaded() || !IsExcel()) return;
  // The second argument is ignored; in Excel the format is set through AppCell(1, col), and Calc
  // is left unchanged.
  AppCell(1, col).Put(u"NumberFormat", String(strNumberFormat));
}

void THojaCalc::OhraniceniOkraje(StringView Zac, StringView Kon, int32_t Okraj, int32_t Styl, int32_t tloustka) {
  if (!DocLoaded() || !IsExcel()) return;
  // Okraj picks one edge from Borders.Item, and both its line style and its weight are set.
  const AutoVariant okraj = AppRange(Zac, Kon).Get(u"Borders").Call(u"Item", {Okraj});
  okraj.Put(u"LineStyle", Styl);
  okraj.Put(u"Weight", tloustka);
}

void THojaCalc::BackgroundColorCelyRadek(int32_t row, plat::TColor color) {
  if (!DocLoaded()) return;
  const int32_t posledni = LastCol();
  // Columns 1 to LastCol are coloured one by one; an empty sheet gives 0 and nothing changes.
  for (int32_t col = 1; col <= posledni; ++col) BackgroundColor(row, col, color);
}

void THojaCalc::AutoFit(int32_t col) {
  if (!DocLoaded()) return;
  if (IsExcel())
    AppSheet().Get(u"Columns", {col}).Call(u"AutoFit");
  else
    ActiveSheet.Call(u"getColumns").Call(u"getByIndex", {col - 1}).Put(u"OptimalWidth", true);
}

void THojaCalc::AutoFitCeleho() {
  if (!DocLoaded()) return;
  const int32_t posledni = LastCol();
  for (int32_t col = 1; col <= posledni; ++col) AutoFit(col);
}

int32_t THojaCalc::LastRow() const {
  if (!DocLoaded()) return 0;
  if (IsExcel()) return AppSheet().Get(u"Cells").Call(u"SpecialCells", {kPosledniBunka}).Get(u"Row").Value().AsInteger();
  const AutoVariant kurzor = ActiveSheet.Call(u"createCursor");
  kurzor.Call(u"gotoEndOfUsedArea", {false});
  // Calc's EndRow counts from 0, and 1 is added so that both applications return the last row
  // counted from 1.
  return kurzor.Get(u"RangeAddress").Get(u"EndRow").Value().AsInteger() + 1;
}

int32_t THojaCalc::LastCol() const {
  if (!DocLoaded()) return 0;
  if (IsExcel()) return AppSheet().Get(u"Cells").Call(u"SpecialCells", {kPosledniBunka}).Get(u"Column").Value().AsInteger();
  const AutoVariant kurzor = ActiveSheet.Call(u"createCursor");
  kurzor.Call(u"gotoEndOfUsedArea", {false});
  // As in LastRow, the 0-based EndColumn is shifted to count from 1.
  return kurzor.Get(u"RangeAddress").Get(u"EndColumn").Value().AsInteger() + 1;
}

String THojaCalc::VerzeExcel() const {
  if (!DocLoaded()) return String();
  // Calc gets "NOT EXCEL"; Excel gets the version inside text that ends with ": ".
  if (!IsExcel()) return u"NOT EXCEL";
  return plat::Format(u"Excel Version %s: ", {Programa.Get(u"Version").Value().AsString()});
}

void THojaCalc::ZobrazMrizku(bool v) {
  if (!DocLoaded() || !IsExcel()) return;
  Programa.Get(u"ActiveWindow").Put(u"DisplayGridlines", v);
}

void THojaCalc::FreezeRadek(int32_t row) {
  if (!DocLoaded() || !IsExcel()) return;
  const AutoVariant okno = Programa.Get(u"ActiveWindow");
  // The split row is set before FreezePanes so that the panes freeze at that row.
  okno.Put(u"SplitRow", row);
  okno.Put(u"FreezePanes", true);
}

void THojaCalc::VychoziPozice(int32_t row, int32_t col) {
  if (!DocLoaded() || !IsExcel()) return;
  SheetCell(row, col).Call(u"Select");
}

void THojaCalc::InsertPic(int32_t row, int32_t col, StringView ImgFilePath) {
  if (!DocLoaded() || !IsExcel()) return;
  // The cell is selected before Pictures.Insert is called, so the insert happens with that cell
  // selected.
  SheetCell(row, col).Call(u"Select");
  AppSheet().Get(u"Pictures").Call(u"Insert", {String(ImgFilePath)});
}

void THojaCalc::GroupRows(StringView Zac, StringView Kon, bool ZaRadky) {
  if (!DocLoaded() || !IsExcel()) return;
  // ZaRadky chooses grouping by rows; otherwise the range is grouped by columns.
  AppRange(Zac, Kon).Call(u"Group", {ZaRadky ? kSeskupitRadky : kSeskupitSloupce});
}

}  // namespace plg
