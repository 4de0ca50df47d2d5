/*
 * Converts the in-memory workbook model into an .xlsx file through libxlsxwriter. SaveWorkbookXlsx
 * checks that the target folder exists and gives ReplaceFileWhole a callback that runs Write on a
 * temporary path. Write creates the workbook and one TFormats cache shared by all sheets, then
 * calls WriteSheet for each sheet. WriteSheet writes merges, cells through WriteCell, outline
 * levels, view settings, pictures and the selection. BorderStyle, Alignment, NewFormat, FileColor
 * and FileNumberFormat translate the model's style values into library values, and every library
 * error passes through Check, which raises the application's error.
 */
#include "platform/automation/ExcelXlsx.h"

#include <xlsxwriter.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/automation/AutoObject.h"
#include "platform/core/FileReplace.h"

namespace plat::xl {

namespace {

constexpr int32_t xlHairline = 1;
constexpr int32_t xlMedium = -4138;
constexpr int32_t xlThick = 4;
constexpr int32_t xlDash = -4115;
constexpr int32_t xlDot = -4118;
constexpr int32_t xlDouble = -4119;
constexpr int32_t xlDashDot = 4;
constexpr int32_t xlDashDotDot = 5;
constexpr int32_t xlSlantDashDot = 13;
constexpr int32_t xlUnderlineStyleSingle = 2;
constexpr int32_t xlUnderlineStyleDouble = -4119;

// The weight matters only for continuous lines and for the three dash-dot families, where xlMedium
// picks the medium variant. Any other continuous weight gives a thin border, and an unknown line
// style gives no border at all.
uint8_t BorderStyle(const TBorder& border) {
  switch (border.LineStyle) {
    case xlContinuous:
      switch (border.Weight) {
        case xlHairline: return LXW_BORDER_HAIR;
        case xlMedium: return LXW_BORDER_MEDIUM;
        case xlThick: return LXW_BORDER_THICK;
        default: return LXW_BORDER_THIN;
      }
    case xlDash: return border.Weight == xlMedium ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case xlDot: return LXW_BORDER_DOTTED;
    case xlDouble: return LXW_BORDER_DOUBLE;
    case xlDashDot: return border.Weight == xlMedium ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case xlDashDotDot: return border.Weight == xlMedium ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case xlSlantDashDot: return LXW_BORDER_SLANT_DASH_DOT;
    default: return LXW_BORDER_NONE;
  }
}

// Only left, right and center map to a library value. Any other value gives LXW_ALIGN_NONE, which
// NewFormat skips, so the cell keeps the default alignment.
uint8_t Alignment(int32_t alignment) {
  switch (alignment) {
    case xlLeft: return LXW_ALIGN_LEFT;
    case xlRight: return LXW_ALIGN_RIGHT;
    case xlCenter: return LXW_ALIGN_CENTER;
    default: return LXW_ALIGN_NONE;
  }
}

// Each attribute is set only when it differs from the model's default, but all four borders are
// always set; an edge with no line gets LXW_BORDER_NONE. The format belongs to the workbook, and
// libxlsxwriter frees it when the workbook is closed.
lxw_format* NewFormat(lxw_workbook* workbook, const TStyle& style) {
  lxw_format* format = workbook_add_format(workbook);
  if (style.NumberFormat != kGeneralFormat) format_set_num_format(format, ToUtf8(FileNumberFormat(style.NumberFormat)).c_str());
  if (style.Bold) format_set_bold(format);
  if (style.Italic) format_set_italic(format);
  if (style.Underline == xlUnderlineStyleSingle) format_set_underline(format, LXW_UNDERLINE_SINGLE);
  if (style.Underline == xlUnderlineStyleDouble) format_set_underline(format, LXW_UNDERLINE_DOUBLE);
  if (style.FontColor != xlAutomatic) format_set_font_color(format, FileColor(style.FontColor));
  if (style.FontSize != kDefaultFontSize) format_set_font_size(format, style.FontSize);
  // A fill only shows with a pattern, so a solid pattern is set and the colour goes into its
  // foreground.
  if (style.FillColor != xlNone) {
    format_set_pattern(format, LXW_PATTERN_SOLID);
    format_set_fg_color(format, FileColor(style.FillColor));
  }
  if (const uint8_t align = Alignment(style.HorizontalAlignment); align != LXW_ALIGN_NONE) format_set_align(format, align);
  if (style.Orientation != 0) format_set_rotation(format, static_cast<int16_t>(style.Orientation));
  format_set_left(format, BorderStyle(style.Borders[edLeft]));
  format_set_top(format, BorderStyle(style.Borders[edTop]));
  format_set_bottom(format, BorderStyle(style.Borders[edBottom]));
  format_set_right(format, BorderStyle(style.Borders[edRight]));
  return format;
}

// One lxw format per style the cells use, made when first needed.
class TFormats {
public:
  // formats_ starts with one null slot per style, so the style index passed to Of must be below
  // styles.Count().
  TFormats(lxw_workbook* workbook, const TStyles& styles) : workbook_(workbook), styles_(styles), formats_(styles.Count()) {}
  lxw_format* Of(uint32_t style) {
    // Style 0 gets no format, so the library applies its default and WriteCell skips writing an
    // empty cell.
    if (style == 0) return nullptr;
    // Cells that share a style index share one lxw_format, created on first use.
    if (formats_[style] == nullptr) formats_[style] = NewFormat(workbook_, styles_.At(style));
    return formats_[style];
  }

private:
  lxw_workbook* workbook_;
  const TStyles& styles_;
  std::vector<lxw_format*> formats_;
};

// Any non-zero library code turns into the application's error, with the library's text appended.
void Check(lxw_error error) {
  if (error != LXW_NO_ERROR) RaiseAutoError(u"The workbook cannot be written: " + FromUtf8(lxw_strerror(error)));
}

// The model counts rows and columns from 1 and the library from 0, so row 1, column 1 becomes (0,
// 0). A formula comes first, then a string, a boolean and any other non-empty value as a number.
// An empty cell is written only when it has a format, so a styled blank keeps its borders and
// fill.
void WriteCell(lxw_worksheet* sheet, int32_t row, int32_t col, const TCell& cell, lxw_format* format) {
  const lxw_row_t r = static_cast<lxw_row_t>(row - 1);
  const lxw_col_t c = static_cast<lxw_col_t>(col - 1);
  if (!cell.Formula.empty())
    Check(worksheet_write_formula(sheet, r, c, ToUtf8(cell.Formula).c_str(), format));
  else if (cell.Value.VarType() == varOleStr)
    Check(worksheet_write_string(sheet, r, c, ToUtf8(cell.Value.AsString()).c_str(), format));
  else if (cell.Value.VarType() == varBoolean)
    Check(worksheet_write_boolean(sheet, r, c, cell.Value.AsBoolean(), format));
  else if (!VarIsEmpty(cell.Value))
    Check(worksheet_write_number(sheet, r, c, cell.Value.AsDouble(), format));
  else if (format != nullptr)
    Check(worksheet_write_blank(sheet, r, c, format));
}

void WriteSheet(lxw_worksheet* out, const TSheet& sheet, TFormats& formats) {
  // Merging first: the library blanks the merged cells, and the cells then
  // get their own content and format back.
  for (const TArea& m : sheet.Merges)
    Check(worksheet_merge_range(out, static_cast<lxw_row_t>(m.Row1 - 1), static_cast<lxw_col_t>(m.Col1 - 1),
                                static_cast<lxw_row_t>(m.Row2 - 1), static_cast<lxw_col_t>(m.Col2 - 1), "", nullptr));
  for (const auto& [row, cells] : sheet.Rows)
    for (const auto& [col, cell] : cells) WriteCell(out, row, col, cell, formats.Of(cell.Style));
  // A column with a width also gets its outline level here, or level 0 when it has none.
  for (const auto& [col, width] : sheet.ColumnWidths) {
    const auto level = sheet.ColumnLevels.find(col);
    lxw_row_col_options options{};
    options.level = level == sheet.ColumnLevels.end() ? 0 : static_cast<uint8_t>(level->second);
    Check(worksheet_set_column_opt(out, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), width, nullptr, &options));
  }
  // Columns that have a level but no width get the default width, so the outline level is still
  // written.
  for (const auto& [col, level] : sheet.ColumnLevels) {
    if (sheet.ColumnWidths.contains(col)) continue;
    lxw_row_col_options options{};
    options.level = static_cast<uint8_t>(level);
    Check(worksheet_set_column_opt(out, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), LXW_DEF_COL_WIDTH, nullptr, &options));
  }
  for (const auto& [row, level] : sheet.RowLevels) {
    lxw_row_col_options options{};
    options.level = static_cast<uint8_t>(level);
    Check(worksheet_set_row_opt(out, static_cast<lxw_row_t>(row - 1), LXW_DEF_ROW_HEIGHT, nullptr, &options));
  }
  if (!sheet.Gridlines) worksheet_gridlines(out, LXW_HIDE_ALL_GRIDLINES);
  // The split index doubles as the 0-based row below the split, so SplitRow 2 freezes rows 1 and
  // 2. No columns are frozen.
  if (sheet.FreezePanes && sheet.SplitRow > 0) worksheet_freeze_panes(out, static_cast<lxw_row_t>(sheet.SplitRow), 0);
  for (const TPicture& picture : sheet.Pictures)
    Check(worksheet_insert_image(out, static_cast<lxw_row_t>(picture.Row - 1), static_cast<lxw_col_t>(picture.Col - 1),
                                 ToUtf8(picture.Path).c_str()));
  // The selection covers the single active cell, converted to 0-based like the cell coordinates.
  const lxw_row_t activeRow = static_cast<lxw_row_t>(sheet.ActiveRow - 1);
  const lxw_col_t activeCol = static_cast<lxw_col_t>(sheet.ActiveCol - 1);
  worksheet_set_selection(out, activeRow, activeCol, activeRow, activeCol);
}

// The deleter closes the workbook when an error is raised before the end of Write.
struct TWorkbookCloser {
  void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

void Write(const TWorkbook& book, const std::string& path) {
  std::unique_ptr<lxw_workbook, TWorkbookCloser> workbook(workbook_new(path.c_str()));
  if (!workbook) RaiseAutoError(u"The workbook cannot be written: " + FromUtf8(path));
  TFormats formats(workbook.get(), *book.Styles());
  // The sheet whose index equals book.Active is the one activated.
  for (size_t i = 0; i < book.Sheets.size(); ++i) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), ToUtf8(book.Sheets[i]->Name).c_str());
    if (sheet == nullptr) RaiseAutoError(u"The sheet \"" + book.Sheets[i]->Name + u"\" cannot be written.");
    WriteSheet(sheet, *book.Sheets[i], formats);
    if (i == book.Active) worksheet_activate(sheet);
  }
  // release() hands the workbook to the explicit close, so it is not closed a second time and the
  // error from the close is checked.
  Check(workbook_close(workbook.release()));
}

}  // namespace

// Inside quotes, brackets are not tracked, and inside brackets, quotes do not toggle. A quote or
// bracket character itself is never rewritten. For example, "d.m.rrrr" becomes "d.m.yyyy", while
// in "[r]" and "\"r\"" the r stays.
String FileNumberFormat(StringView format) {
  String out(format);
  bool quoted = false, bracketed = false;
  for (char16_t& ch : out) {
    if (ch == u'"' && !bracketed) quoted = !quoted;
    if (!quoted && ch == u'[') bracketed = true;
    if (!quoted && ch == u']') bracketed = false;
    if (!quoted && !bracketed && (ch == u'r' || ch == u'R')) ch = u'y';
  }
  return out;
}

// Swaps the lowest and third bytes and drops the top byte; for example, 0x00332211 becomes
// 0x112233.
uint32_t FileColor(int32_t color) {
  const auto c = static_cast<uint32_t>(color);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

void SaveWorkbookXlsx(const TWorkbook& book, StringView path) {
  const std::filesystem::path target(ToUtf8(path));
  // A bare file name has an empty parent, which is checked as the current directory.
  if (!std::filesystem::is_directory(target.parent_path().empty() ? "." : target.parent_path()))
    RaiseAutoError(u"'" + String(path) + u"' cannot be accessed: the folder does not exist.");
  const std::error_code error =
      ReplaceFileWhole(target, [&](const std::filesystem::path& temporary) { Write(book, temporary.string()); });
  if (error) RaiseAutoError(u"The workbook cannot be saved as '" + String(path) + u"': " + FromUtf8(error.message()));
}

}  // namespace plat::xl
