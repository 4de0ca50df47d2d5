/*
 * Implements the workbook model: a style table shared by all sheets of a workbook, sheets stored
 * as sparse row-to-column maps, and workbook operations on sheets. Cells store an index into the
 * style table, so a change of look goes through ChangeStyle, which interns the new style.
 * InsertSheet, Rename and RemoveSheet keep the sheet names distinct and the Active index valid.
 * Every structural change clears Saved, except Rename, which leaves that to its caller.
 */
#include "platform/automation/ExcelModel.h"

#include <algorithm>

#include "platform/automation/AutoObject.h"
#include "platform/core/SysUtils.h"

namespace plat::xl {

namespace {

constexpr size_t kMaxSheetName = 31;

bool IsAllowedSheetName(StringView name) {
  if (name.empty() || name.size() > kMaxSheetName) return false;
  return name.find_first_of(u":\\/?*[]") == StringView::npos;
}

}  // namespace

// Index 0 is always the default style, so a new cell's Style of 0 and a missing cell both mean the
// default look.
TStyles::TStyles() { Intern(TStyle()); }

uint32_t TStyles::Intern(const TStyle& style) {
  // try_emplace adds only a style not yet seen, giving it the next index; an equal style gets its
  // existing index back, and indices never change once given.
  const auto [found, added] = index_.try_emplace(style, static_cast<uint32_t>(styles_.size()));
  if (added) styles_.push_back(style);
  return found->second;
}

// Unlike At, Find never creates a row or a cell.
const TCell* TSheet::Find(int32_t row, int32_t col) const {
  const auto r = Rows.find(row);
  if (r == Rows.end()) return nullptr;
  const auto c = r->second.find(col);
  return c == r->second.end() ? nullptr : &c->second;
}

const TStyle& TSheet::StyleOf(int32_t row, int32_t col) const {
  const TCell* cell = Find(row, col);
  return styles_->At(cell ? cell->Style : 0);
}

// At creates every cell of the area, so afterwards each cell in it has an entry in Rows even if it
// was empty before.
void TSheet::ChangeStyle(const TArea& area, const std::function<void(TStyle&)>& change) {
  for (int32_t row = area.Row1; row <= area.Row2; ++row) {
    for (int32_t col = area.Col1; col <= area.Col2; ++col) {
      TCell& cell = At(row, col);
      TStyle style = styles_->At(cell.Style);
      change(style);
      cell.Style = styles_->Intern(style);
    }
  }
}

void TSheet::Merge(const TArea& area) {
  // Every earlier merge the new area touches is dropped; a one-cell area therefore only removes
  // merges.
  std::erase_if(Merges, [&](const TArea& merged) { return merged.Overlaps(area); });
  if (!area.IsOneCell()) Merges.push_back(area);
}

int32_t TSheet::LastRow() const {
  int32_t last = 1;
  for (const TArea& merged : Merges) last = std::max(last, merged.Row2);
  // Rows is ordered by row number, so its last key is the highest row that has an entry; merged
  // areas can reach further.
  return Rows.empty() ? last : std::max(last, Rows.rbegin()->first);
}

int32_t TSheet::LastCol() const {
  int32_t last = 1;
  for (const TArea& merged : Merges) last = std::max(last, merged.Col2);
  for (const auto& [row, cells] : Rows)
    if (!cells.empty()) last = std::max(last, cells.rbegin()->first);
  return last;
}

// InsertSheet clears Saved, so the new workbook is marked saved again after its first sheet
// exists.
TWorkbook::TWorkbook(String name) : Name(std::move(name)) {
  InsertSheet(0);
  Saved = true;
}

std::shared_ptr<TSheet> TWorkbook::InsertSheet(size_t at) {
  String name;
  // The counter only rises and skips names already taken, compared without case: with "Sheet1" and
  // a renamed "Sheet2" present and the counter at 2, the new sheet is "Sheet3".
  do {
    name = u"Sheet" + IntToStr(nextSheet_++);
  } while (std::any_of(Sheets.begin(), Sheets.end(), [&](const auto& s) { return SameText(s->Name, name); }));
  auto sheet = std::make_shared<TSheet>(name, styles_);
  // A position past the end appends, and the new sheet becomes the active one.
  at = std::min(at, Sheets.size());
  Sheets.insert(Sheets.begin() + static_cast<std::ptrdiff_t>(at), sheet);
  Active = at;
  Saved = false;
  return sheet;
}

void TWorkbook::Rename(TSheet& sheet, StringView name) const {
  if (!IsAllowedSheetName(name))
    RaiseAutoError(u"The sheet name \"" + String(name) + u"\" is not allowed.");
  // The sheet itself is skipped, so renaming it to its own name in another case passes.
  for (const auto& other : Sheets)
    if (other.get() != &sheet && AnsiSameText(other->Name, name))
      RaiseAutoError(u"That name is already taken. Try a different one.");
  sheet.Name = String(name);
}

void TWorkbook::RemoveSheet(size_t index) {
  if (Sheets.size() <= 1) RaiseAutoError(u"A workbook must contain at least one visible worksheet.");
  Sheets.erase(Sheets.begin() + static_cast<std::ptrdiff_t>(index));
  // Active moves down one when the removed sheet was before it or it now points past the end: with
  // Active 2, removing 0 gives 1; when the active sheet itself is removed, the sheet that followed
  // it takes its place.
  if (Active >= Sheets.size() || Active > index) Active = Active == 0 ? 0 : Active - 1;
  Saved = false;
}

}  // namespace plat::xl
