// The in-memory workbook behind the "Excel.Application" server: workbooks of
// sheets, cells with a value or formula and a style, merged areas, column
// widths and the active cell. The numbers that describe styles are the
// application's own constants, so the automation objects store what they get.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/Variant.h"

namespace plat::xl {

// The application's constants for the properties the model keeps.
constexpr int32_t xlAutomatic = -4105;
constexpr int32_t xlNone = -4142;
constexpr int32_t xlGeneral = 1;
constexpr int32_t xlLeft = -4131;
constexpr int32_t xlRight = -4152;
constexpr int32_t xlCenter = -4108;
constexpr int32_t xlContinuous = 1;
constexpr int32_t xlThin = 2;
constexpr int32_t xlEdgeLeft = 7;
constexpr int32_t xlEdgeTop = 8;
constexpr int32_t xlEdgeBottom = 9;
constexpr int32_t xlEdgeRight = 10;
constexpr int32_t xlInsideVertical = 11;
constexpr int32_t xlInsideHorizontal = 12;
constexpr int32_t kSheetRows = 1048576;
constexpr int32_t kSheetColumns = 16384;
constexpr double kDefaultColumnWidth = 8.43;
constexpr double kDefaultFontSize = 11;
inline const String kGeneralFormat = u"General";

struct TBorder {
  int32_t LineStyle = xlNone;
  int32_t Weight = xlThin;
  auto operator<=>(const TBorder&) const = default;
};

// The four edges of a cell, in the order of their constants xlEdgeLeft..xlEdgeRight.
enum TEdge { edLeft, edTop, edBottom, edRight, edCount };

struct TStyle {
  String NumberFormat = kGeneralFormat;
  bool Bold = false;
  bool Italic = false;
  int32_t Underline = xlNone;
  int32_t FontColor = xlAutomatic;  // a colour with red in the lowest byte
  double FontSize = kDefaultFontSize;
  int32_t FillColor = xlNone;
  int32_t HorizontalAlignment = xlGeneral;
  int32_t Orientation = 0;
  std::array<TBorder, edCount> Borders{};
  auto operator<=>(const TStyle&) const = default;
};

// The distinct styles of a workbook; cells keep an index into it, so a
// large sheet of few looks keeps few styles.
class TStyles {
public:
  TStyles();
  uint32_t Intern(const TStyle& style);
  const TStyle& At(uint32_t index) const { return styles_[index]; }
  size_t Count() const { return styles_.size(); }

private:
  std::vector<TStyle> styles_;
  std::map<TStyle, uint32_t> index_;
};

struct TCell {
  Variant Value;   // a text, a number (dates are numbers), a Boolean or Empty
  String Formula;  // "=..." when the cell holds a formula
  uint32_t Style = 0;
};

// Rows and columns counted from 1, as the automation model counts them.
struct TArea {
  int32_t Row1 = 1, Col1 = 1, Row2 = 1, Col2 = 1;
  bool Contains(int32_t row, int32_t col) const { return row >= Row1 && row <= Row2 && col >= Col1 && col <= Col2; }
  bool Overlaps(const TArea& other) const {
    return Row1 <= other.Row2 && other.Row1 <= Row2 && Col1 <= other.Col2 && other.Col1 <= Col2;
  }
  bool IsOneCell() const { return Row1 == Row2 && Col1 == Col2; }
  bool operator==(const TArea&) const = default;
};

struct TPicture {
  int32_t Row, Col;
  String Path;
};

class TSheet {
public:
  TSheet(String name, std::shared_ptr<TStyles> styles) : Name(std::move(name)), styles_(std::move(styles)) {}

  String Name;
  std::map<int32_t, std::map<int32_t, TCell>> Rows;
  std::map<int32_t, double> ColumnWidths;
  std::map<int32_t, int32_t> RowLevels, ColumnLevels;  // outline levels of grouped rows and columns
  std::vector<TArea> Merges;
  std::vector<TPicture> Pictures;
  int32_t ActiveRow = 1, ActiveCol = 1;
  bool Gridlines = true;
  int32_t SplitRow = 0;
  bool FreezePanes = false;

  const TCell* Find(int32_t row, int32_t col) const;
  TCell& At(int32_t row, int32_t col) { return Rows[row][col]; }
  const TStyle& StyleOf(int32_t row, int32_t col) const;
  // Changes the style of every cell of the area.
  void ChangeStyle(const TArea& area, const std::function<void(TStyle&)>& change);
  // A merge replaces the merged areas it overlaps; one cell is no merge.
  void Merge(const TArea& area);
  const TStyles& Styles() const { return *styles_; }
  // The last row and column that hold anything; 1 for an empty sheet.
  int32_t LastRow() const;
  int32_t LastCol() const;

private:
  std::shared_ptr<TStyles> styles_;
};

class TWorkbook {
public:
  explicit TWorkbook(String name);

  String Name;
  String Path;  // empty until saved
  bool Saved = true;
  std::vector<std::shared_ptr<TSheet>> Sheets;
  size_t Active = 0;

  TSheet& ActiveSheet() { return *Sheets[Active]; }
  // A new active sheet at the position (0 first), named by the application's rule.
  std::shared_ptr<TSheet> InsertSheet(size_t at);
  // Raises when another sheet has the name or the name is not allowed.
  void Rename(TSheet& sheet, StringView name) const;
  void RemoveSheet(size_t index);
  const std::shared_ptr<TStyles>& Styles() const { return styles_; }

private:
  std::shared_ptr<TStyles> styles_ = std::make_shared<TStyles>();
  int32_t nextSheet_ = 1;
};

}  // namespace plat::xl
