/*
 * Provides the range and worksheet objects and the part objects a range hands out (Font, Interior,
 * Borders, Border, Pictures). Each object holds a TPlace of shared pointers to its workbook and
 * sheet, plus an area in 1-based rows and columns. A worksheet turns Cells, Range and Columns
 * arguments into areas and wraps them in range objects. Range members read the top-left cell and
 * write every cell of the area, and the part objects change styles through TSheet::ChangeStyle
 * over the same area. Every member that changes the model clears the workbook's Saved flag, and
 * member tables are static maps keyed by upper-case names.
 */
#include <algorithm>
#include <filesystem>

#include "platform/automation/ExcelAddress.h"
#include "platform/automation/ExcelCellText.h"
#include "platform/automation/ExcelObjects.h"

namespace plat::xl {

namespace {

// The only cell type SpecialCells accepts.
constexpr int32_t xlCellTypeLastCell = 11;
// Added to the length of the longest text when AutoFit sets a column width.
constexpr double kAutoFitPadding = 1;

// A part of a range's cells: what Font, Interior, Borders and Border change.
template <class T>
class TPartObject : public TModelObject<T> {
public:
  TPartObject(TContextRef context, TPlace place, TArea area)
      : TModelObject<T>(std::move(context)), Place(std::move(place)), Area(area) {}

  // Shared pointers keep the book and sheet alive for as long as the object exists, even after the
  // sheet is removed from its workbook.
  TPlace Place;
  TArea Area;

  // The top-left cell's style, or the default style when that cell has no entry.
  const TStyle& First() const { return Place.Sheet->StyleOf(Area.Row1, Area.Col1); }
  // Interns a changed copy of each cell's style across the whole area, then marks the book
  // unsaved.
  void Change(const std::function<void(TStyle&)>& change) {
    Place.Sheet->ChangeStyle(Area, change);
    Place.Book->Saved = false;
  }
};

// A style property of a part: read from the first cell, written to all.
template <class T, class V>
typename TAutoClass<T>::TMember StyleProperty(V TStyle::*field) {
  // The getter returns the field of the top-left cell's style, wrapped as a Variant of the field's
  // own type.
  return {[field](T& part, TAutoArgs) { return AutoVariant(Variant(part.First().*field)); },
          [field](T& part, TAutoArgs, const AutoVariant& value) {
            // The incoming value is converted by the field's type: bool fields through AsBoolean,
            // double fields through AsDouble, and the int32_t fields through AsInteger.
            const Variant& v = value.Value();
            V converted{};
            if constexpr (std::is_same_v<V, bool>)
              converted = v.AsBoolean();
            else if constexpr (std::is_same_v<V, double>)
              converted = v.AsDouble();
            else
              converted = v.AsInteger();
            // The converted value is computed once and written into the style of every cell in the
            // area.
            part.Change([&](TStyle& style) { style.*field = converted; });
          }};
}

// Font properties map one-to-one onto TStyle fields; Color is the font colour, not the fill.
class TFontObject : public TPartObject<TFontObject> {
public:
  using TPartObject::TPartObject;
  static const TMembers& Members() {
    static const TMembers members{
        {u"BOLD", StyleProperty<TFontObject>(&TStyle::Bold)},
        {u"ITALIC", StyleProperty<TFontObject>(&TStyle::Italic)},
        {u"UNDERLINE", StyleProperty<TFontObject>(&TStyle::Underline)},
        {u"COLOR", StyleProperty<TFontObject>(&TStyle::FontColor)},
        {u"SIZE", StyleProperty<TFontObject>(&TStyle::FontSize)},
    };
    return members;
  }
};

// Interior exposes only Color, stored as the style's FillColor.
class TInteriorObject : public TPartObject<TInteriorObject> {
public:
  using TPartObject::TPartObject;
  static const TMembers& Members() {
    static const TMembers members{{u"COLOR", StyleProperty<TInteriorObject>(&TStyle::FillColor)}};
    return members;
  }
};

// The edges of the cells that one border constant names: an outer edge of
// the area, or the lines between its cells.
template <class T>
void SetEdges(TPartObject<T>& part, int32_t which, const std::function<void(TBorder&)>& change) {
  // Outer edges set one side of the cells along that edge. Inner lines set both facing sides: for
  // B2:D4, xlInsideVertical sets the right edge of columns B to C and the left edge of columns C
  // to D. A single-column area has no vertical inner line, so nothing is changed.
  const TArea a = part.Area;
  const auto edge = [&](const TArea& cells, TEdge e) {
    part.Place.Sheet->ChangeStyle(cells, [&](TStyle& style) { change(style.Borders[e]); });
  };
  switch (which) {
    case xlEdgeLeft: edge({a.Row1, a.Col1, a.Row2, a.Col1}, edLeft); break;
    case xlEdgeRight: edge({a.Row1, a.Col2, a.Row2, a.Col2}, edRight); break;
    case xlEdgeTop: edge({a.Row1, a.Col1, a.Row1, a.Col2}, edTop); break;
    case xlEdgeBottom: edge({a.Row2, a.Col1, a.Row2, a.Col2}, edBottom); break;
    case xlInsideVertical:
      if (a.Col1 < a.Col2) {
        edge({a.Row1, a.Col1, a.Row2, a.Col2 - 1}, edRight);
        edge({a.Row1, a.Col1 + 1, a.Row2, a.Col2}, edLeft);
      }
      break;
    case xlInsideHorizontal:
      if (a.Row1 < a.Row2) {
        edge({a.Row1, a.Col1, a.Row2 - 1, a.Col2}, edBottom);
        edge({a.Row1 + 1, a.Col1, a.Row2, a.Col2}, edTop);
      }
      break;
    // Any constant other than the six edge and inner-line constants raises.
    default: RaiseAutoError(u"Unable to get the Item property of the Borders class");
  }
  part.Place.Book->Saved = false;
}

// The six lines that the Borders collection's own LineStyle and Weight setters apply together.
constexpr int32_t kAllLines[] = {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal};

class TBorderObject : public TPartObject<TBorderObject> {
public:
  TBorderObject(TContextRef context, TPlace place, TArea area, int32_t which)
      : TPartObject(std::move(context), std::move(place), area), which_(which) {}

  static const TMembers& Members() {
    static const TMembers members{
        {u"LINESTYLE", {[](TBorderObject& b, TAutoArgs) { return b.Read(&TBorder::LineStyle); },
                        [](TBorderObject& b, TAutoArgs, const AutoVariant& v) { b.Write(&TBorder::LineStyle, v); }}},
        {u"WEIGHT", {[](TBorderObject& b, TAutoArgs) { return b.Read(&TBorder::Weight); },
                     [](TBorderObject& b, TAutoArgs, const AutoVariant& v) { b.Write(&TBorder::Weight, v); }}},
    };
    return members;
  }

private:
  AutoVariant Read(int32_t TBorder::*field) const {
    // The constants 7 to 10 minus xlEdgeLeft give 0 to 3, which is the TEdge order left, top,
    // bottom, right; the inner-line constants and any other value read the left edge.
    const int edge = which_ >= xlEdgeLeft && which_ <= xlEdgeRight ? which_ - xlEdgeLeft : edLeft;
    return AutoVariant(First().Borders[static_cast<size_t>(edge)].*field);
  }
  void Write(int32_t TBorder::*field, const AutoVariant& value) {
    // Writes go through SetEdges, so an inner-line border sets both facing sides, and an unknown
    // constant raises only here, not when the Border object is made.
    const int32_t v = value.Value().AsInteger();
    SetEdges(*this, which_, [&](TBorder& border) { border.*field = v; });
  }

  int32_t which_;
};

class TBordersObject : public TPartObject<TBordersObject> {
public:
  using TPartObject::TPartObject;

  static const TMembers& Members() {
    static const TMembers members{
        {u"ITEM", {[](TBordersObject& b, TAutoArgs args) {
           CheckArgCount(args, 1, 1);
           return AutoVariant(std::make_shared<TBorderObject>(b.Context, b.Place, b.Area, args[0].Value().AsInteger()));
         }}},
        {u"LINESTYLE", {[](TBordersObject& b, TAutoArgs) { return AutoVariant(b.First().Borders[edLeft].LineStyle); },
                        [](TBordersObject& b, TAutoArgs, const AutoVariant& v) { b.All(&TBorder::LineStyle, v); }}},
        {u"WEIGHT", {[](TBordersObject& b, TAutoArgs) { return AutoVariant(b.First().Borders[edLeft].Weight); },
                     [](TBordersObject& b, TAutoArgs, const AutoVariant& v) { b.All(&TBorder::Weight, v); }}},
    };
    return members;
  }

  // Applies the value to all six lines; for one cell the inner lines change nothing.
  void All(int32_t TBorder::*field, const AutoVariant& value) {
    const int32_t v = value.Value().AsInteger();
    for (const int32_t which : kAllLines) SetEdges(*this, which, [&](TBorder& border) { border.*field = v; });
  }
};

class TRangeObject : public TPartObject<TRangeObject> {
public:
  using TPartObject::TPartObject;

  TSheet& Sheet() { return *Place.Sheet; }
  // The value properties read the first cell and write every cell.
  void EachCell(const std::function<void(TCell&, const TStyle&)>& write) {
    for (int32_t row = Area.Row1; row <= Area.Row2; ++row)
      for (int32_t col = Area.Col1; col <= Area.Col2; ++col) {
        TCell& cell = Sheet().At(row, col);
        write(cell, Sheet().Styles().At(cell.Style));
      }
    Place.Book->Saved = false;
  }
  // Null when the top-left cell has no entry.
  const TCell* FirstCell() const { return Place.Sheet->Find(Area.Row1, Area.Col1); }

  template <class P>
  AutoVariant Part() {
    return AutoVariant(std::make_shared<P>(Context, Place, Area));
  }

  AutoVariant Value() const {
    const TCell* cell = FirstCell();
    // A top-left cell with no entry reads as Empty.
    return cell ? AutoVariant(cell->Value) : AutoVariant();
  }

  void Select() {
    // Selecting works only on the active sheet of the active workbook and moves the sheet's active
    // cell to the area's top-left corner.
    TWorkbook& book = Context->RequireActiveBook();
    if (&book != Place.Book.get() || book.Sheets[book.Active] != Place.Sheet) RaiseAutoError(u"Select method of Range class failed");
    Sheet().ActiveRow = Area.Row1;
    Sheet().ActiveCol = Area.Col1;
  }

  void Merge(bool across) {
    if (!across) {
      Sheet().Merge(Area);
    } else {
      // Merging across makes one merge per row, so A1:C2 becomes A1:C1 and A2:C2; a single-column
      // area gives one-cell rows, which only remove overlapping merges.
      for (int32_t row = Area.Row1; row <= Area.Row2; ++row) Sheet().Merge({row, Area.Col1, row, Area.Col2});
    }
    Place.Book->Saved = false;
  }

  // Outline levels: rows when the range spans whole rows or the argument asks for rows.
  void Group(const Variant& rows) {
    // An empty argument or 1 groups rows; any other value groups columns.
    const bool byRows = VarIsEmpty(rows) || rows.AsInteger() == 1;
    auto& levels = byRows ? Sheet().RowLevels : Sheet().ColumnLevels;
    const int32_t first = byRows ? Area.Row1 : Area.Col1;
    const int32_t last = byRows ? Area.Row2 : Area.Col2;
    // Each call adds one level, so grouping the same rows twice nests them at level 2.
    for (int32_t i = first; i <= last; ++i) ++levels[i];
    Place.Book->Saved = false;
  }

  // Each column is scanned over every row of the sheet, not only the range's rows, and its width
  // becomes the longest shown text plus one: a longest "Hello" gives 6.
  void AutoFit() {
    for (int32_t col = Area.Col1; col <= Area.Col2; ++col) {
      size_t longest = 0;
      for (const auto& [row, cells] : Sheet().Rows) {
        const auto cell = cells.find(col);
        if (cell != cells.end()) longest = std::max(longest, CellText(&cell->second, Sheet().Styles().At(cell->second.Style)).size());
      }
      Sheet().ColumnWidths[col] = longest == 0 ? kDefaultColumnWidth : static_cast<double>(longest) + kAutoFitPadding;
    }
    Place.Book->Saved = false;
  }

  AutoVariant LastCell(TAutoArgs args) {
    // Only xlCellTypeLastCell is supported; any other cell type raises.
    if (AutoArg(args, 0).AsInteger() != xlCellTypeLastCell) RaiseAutoError(u"No cells were found.");
    // The last row and the last column are found separately, so with entries in A5 and C2 the
    // result is C5.
    const int32_t row = Sheet().LastRow(), col = Sheet().LastCol();
    return NewRange(Context, Place, {row, col, row, col});
  }

  // Value and Formula setters assign the same argument to every cell; their getters and Text read
  // the top-left cell only.
  static const TMembers& Members() {
    static const TMembers members{
        {u"VALUE", {[](TRangeObject& r, TAutoArgs) { return r.Value(); },
                    [](TRangeObject& r, TAutoArgs, const AutoVariant& v) {
                      // Each cell is converted against its own number format.
                      r.EachCell([&](TCell& cell, const TStyle& style) { AssignValue(cell, style, v.Value()); });
                    }}},
        {u"FORMULA", {[](TRangeObject& r, TAutoArgs) { return AutoVariant(CellFormula(r.FirstCell())); },
                      [](TRangeObject& r, TAutoArgs, const AutoVariant& v) {
                        r.EachCell([&](TCell& cell, const TStyle& style) { AssignFormula(cell, style, v.Value()); });
                      }}},
        {u"TEXT", {[](TRangeObject& r, TAutoArgs) { return AutoVariant(CellText(r.FirstCell(), r.First())); }}},
        {u"NUMBERFORMAT", {[](TRangeObject& r, TAutoArgs) { return AutoVariant(r.First().NumberFormat); },
                           [](TRangeObject& r, TAutoArgs, const AutoVariant& v) {
                             // An empty format resets the cells to General.
                             const String format = v.Value().AsString();
                             r.Change([&](TStyle& style) { style.NumberFormat = format.empty() ? kGeneralFormat : format; });
                           }}},
        {u"HORIZONTALALIGNMENT", StyleProperty<TRangeObject>(&TStyle::HorizontalAlignment)},
        {u"ORIENTATION", StyleProperty<TRangeObject>(&TStyle::Orientation)},
        {u"FONT", {[](TRangeObject& r, TAutoArgs) { return r.Part<TFontObject>(); }}},
        {u"INTERIOR", {[](TRangeObject& r, TAutoArgs) { return r.Part<TInteriorObject>(); }}},
        {u"BORDERS", {[](TRangeObject& r, TAutoArgs args) {
           // Borders(i) is the same as Borders.Item(i) on a new Borders object over this range.
           const AutoVariant borders = r.Part<TBordersObject>();
           return args.empty() ? borders : borders.Get(u"Item", {args[0]});
         }}},
        {u"COLUMNWIDTH", {[](TRangeObject& r, TAutoArgs) {
                            // The width of the area's first column; a column never sized reads as
                            // the default width.
                            const auto found = r.Sheet().ColumnWidths.find(r.Area.Col1);
                            return AutoVariant(found == r.Sheet().ColumnWidths.end() ? kDefaultColumnWidth : found->second);
                          },
                          [](TRangeObject& r, TAutoArgs, const AutoVariant& v) {
                            const double width = v.Value().AsDouble();
                            // Every column of the area gets the same width.
                            for (int32_t col = r.Area.Col1; col <= r.Area.Col2; ++col) r.Sheet().ColumnWidths[col] = width;
                            r.Place.Book->Saved = false;
                          }}},
        {u"MERGE", {[](TRangeObject& r, TAutoArgs args) {
           // Only a present, true argument merges across; Merge() and Merge(False) merge the whole
           // area.
           r.Merge(!VarIsEmpty(AutoArg(args, 0)) && AutoArg(args, 0).AsBoolean());
           return AutoVariant();
         }}},
        {u"MERGECELLS", {[](TRangeObject& r, TAutoArgs) {
           const auto& merges = r.Sheet().Merges;
           // True when the top-left cell lies in any merged area, not only when the whole range is
           // merged.
           return AutoVariant(std::any_of(merges.begin(), merges.end(), [&](const TArea& m) { return m.Contains(r.Area.Row1, r.Area.Col1); }));
         }}},
        {u"SELECT", {[](TRangeObject& r, TAutoArgs) { r.Select(); return AutoVariant(true); }}},
        {u"ADDRESS", {[](TRangeObject& r, TAutoArgs) { return AutoVariant(AbsoluteAddress(r.Area)); }}},
        {u"ROW", {[](TRangeObject& r, TAutoArgs) { return AutoVariant(r.Area.Row1); }}},
        {u"COLUMN", {[](TRangeObject& r, TAutoArgs) { return AutoVariant(r.Area.Col1); }}},
        {u"GROUP", {[](TRangeObject& r, TAutoArgs args) { r.Group(AutoArg(args, 0)); return AutoVariant(true); }}},
        {u"AUTOFIT", {[](TRangeObject& r, TAutoArgs) { r.AutoFit(); return AutoVariant(true); }}},
        {u"SPECIALCELLS", {[](TRangeObject& r, TAutoArgs args) { return r.LastCell(args); }}},
    };
    return members;
  }
};

class TPicturesObject : public TPartObject<TPicturesObject> {
public:
  using TPartObject::TPartObject;

  static const TMembers& Members() {
    static const TMembers members{
        {u"INSERT", {[](TPicturesObject& p, TAutoArgs args) {
           // Takes one or two arguments; only the first, the file name, is used.
           CheckArgCount(args, 1, 2);
           const String path = HostPath(args[0].Value().AsString());
           // The name is converted to the host's spelling and must name an existing regular file.
           if (!std::filesystem::is_regular_file(ToUtf8(path))) RaiseAutoError(u"Unable to get the Insert property of the Pictures class");
           // The picture is anchored at the sheet's active cell, not at an area, which is why
           // Pictures is built with a default area.
           p.Place.Sheet->Pictures.push_back({p.Place.Sheet->ActiveRow, p.Place.Sheet->ActiveCol, path});
           p.Place.Book->Saved = false;
           return AutoVariant(true);
         }}},
    };
    return members;
  }
};

class TWorksheetObject : public TModelObject<TWorksheetObject> {
public:
  TWorksheetObject(TContextRef context, TPlace place) : TModelObject(std::move(context)), place_(std::move(place)) {}

  size_t Index() const {
    const auto& sheets = place_.Book->Sheets;
    // Found by shared-pointer identity, so a worksheet object whose sheet was deleted raises here
    // instead of pointing at another sheet.
    const auto found = std::find(sheets.begin(), sheets.end(), place_.Sheet);
    if (found == sheets.end()) RaiseAutoError(u"The sheet has been deleted.");
    return static_cast<size_t>(found - sheets.begin());
  }

  void Activate() {
    // Makes this the book's active sheet, then makes the book the application's active workbook.
    place_.Book->Active = Index();
    Context->Activate(*place_.Book);
  }

  AutoVariant Range(TAutoArgs args) const { return NewRange(Context, place_, RangeArea(args)); }

  static const TMembers& Members() {
    static const TMembers members{
        {u"NAME", {[](TWorksheetObject& w, TAutoArgs) { return AutoVariant(w.place_.Sheet->Name); },
                   [](TWorksheetObject& w, TAutoArgs, const AutoVariant& v) {
                     // Rename raises on a taken or disallowed name before Saved is touched.
                     w.place_.Book->Rename(*w.place_.Sheet, v.Value().AsString());
                     w.place_.Book->Saved = false;
                   }}},
        {u"INDEX", {[](TWorksheetObject& w, TAutoArgs) { return AutoVariant(static_cast<int32_t>(w.Index() + 1)); }}},
        {u"CELLS", {[](TWorksheetObject& w, TAutoArgs args) { return NewRange(w.Context, w.place_, CellsArea(args)); }}},
        {u"RANGE", {[](TWorksheetObject& w, TAutoArgs args) { return w.Range(args); }}},
        {u"COLUMNS", {[](TWorksheetObject& w, TAutoArgs args) {
           CheckArgCount(args, 1, 1);
           const int32_t col = args[0].Value().AsInteger();
           // One column spanning every row, 1 to kSheetRows.
           return NewRange(w.Context, w.place_, {1, col, kSheetRows, col});
         }}},
        {u"ACTIVATE", {[](TWorksheetObject& w, TAutoArgs) { w.Activate(); return AutoVariant(); }}},
        {u"SELECT", {[](TWorksheetObject& w, TAutoArgs) { w.Activate(); return AutoVariant(); }}},
        {u"DELETE", {[](TWorksheetObject& w, TAutoArgs) {
           // Removing the workbook's last sheet raises; after a successful delete, this object's
           // Index raises.
           w.place_.Book->RemoveSheet(w.Index());
           return AutoVariant(true);
         }}},
        {u"PROTECTCONTENTS", {[](TWorksheetObject&, TAutoArgs) { return AutoVariant(false); }}},
        {u"PRINTOUT", {[](TWorksheetObject&, TAutoArgs) -> AutoVariant { RaiseAutoError(u"No printers are installed."); }}},
        {u"PICTURES", {[](TWorksheetObject& w, TAutoArgs) {
           // Only the place is used by Insert; the area is left at its default.
           return AutoVariant(std::make_shared<TPicturesObject>(w.Context, w.place_, TArea{}));
         }}},
    };
    return members;
  }

private:
  TPlace place_;
};

// Cells() with no arguments covers the full sheet, 1048576 rows by 16384 columns.
TArea WholeSheet() { return {1, 1, kSheetRows, kSheetColumns}; }

}  // namespace

AutoVariant NewRange(const TContextRef& context, const TPlace& place, const TArea& area) {
  return AutoVariant(std::make_shared<TRangeObject>(context, place, area));
}

AutoVariant NewWorksheet(const TContextRef& context, const TPlace& place) {
  return AutoVariant(std::make_shared<TWorksheetObject>(context, place));
}

std::shared_ptr<TSheet> FindSheet(const TWorkbook& book, const Variant& key) {
  // A text key matches a sheet name without regard to case; any other key is read as a 1-based
  // index, so 2 gives Sheets[1].
  if (key.VarType() == varOleStr) {
    for (const auto& sheet : book.Sheets)
      if (AnsiSameText(sheet->Name, key.AsString())) return sheet;
  } else {
    const int32_t index = key.AsInteger();
    if (index >= 1 && index <= static_cast<int32_t>(book.Sheets.size())) return book.Sheets[static_cast<size_t>(index - 1)];
  }
  // Reached when no sheet matches; RaiseAutoError does not return here, as the function has no
  // return after it.
  RaiseAutoError(u"Subscript out of range");
}

TArea CellsArea(TAutoArgs args) {
  CheckArgCount(args, 0, 2);
  if (args.empty()) return WholeSheet();
  // The second check rejects a single argument, so Cells takes either none or a row and a column.
  CheckArgCount(args, 2, 2);
  const int32_t row = args[0].Value().AsInteger(), col = args[1].Value().AsInteger();
  // Row and column must lie within 1 to 1048576 and 1 to 16384.
  if (row < 1 || row > kSheetRows || col < 1 || col > kSheetColumns) RaiseAutoError(u"Application-defined or object-defined error");
  return {row, col, row, col};
}

TArea RangeArea(TAutoArgs args) {
  CheckArgCount(args, 1, 2);
  TArea area = ParseArea(args[0].Value().AsString());
  if (args.size() == 2) {
    const TArea last = ParseArea(args[1].Value().AsString());
    // Two corners give their bounding box in either order, so Range("C3", "A1") is A1:C3.
    area = {std::min(area.Row1, last.Row1), std::min(area.Col1, last.Col1), std::max(area.Row2, last.Row2),
            std::max(area.Col2, last.Col2)};
  }
  return area;
}

}  // namespace plat::xl
