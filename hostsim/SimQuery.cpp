/*
 * Serves a fixed SimResult through the host's query interface. A row cursor starts on the first
 * row; Next moves it one row on and stops at the end, and First rewinds it. Values are read from
 * the current row, either by position or by a column name matched without regard to case. Each
 * interface method runs its body through plat::SafeCall and returns the HRESULT that call gives.
 */
#include "hostsim/SimQuery.h"

#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/com/VariantConv.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"

namespace sim {

namespace {

// What a field object would be: the host hands one out for a column it has.
class SimField : public plat::ComObject<IUnknown> {};

}  // namespace

// Linear search that ignores case. When two columns share a name, the first one wins; -1 means
// there is no such column.
int SimQuery::ColumnIndex(const String& name) const {
  for (size_t i = 0; i < result_.Columns.size(); ++i) {
    if (plat::SameText(result_.Columns[i], name)) return static_cast<int>(i);
  }
  return -1;
}

const Variant& SimQuery::ValueAt(int index) const {
  // Past the last row, after Next at the end or in an empty result, there is nothing to read;
  // GetEof reports this same state as true.
  if (row_ >= result_.Rows.size()) throw plat::Exception(u"Simulated host: the query has no current row");
  const auto& row = result_.Rows[row_];
  if (index < 0 || index >= static_cast<int>(row.size()))
    throw plat::Exception(plat::Format(u"Simulated host: the query has no column %d", {index}));
  return row[static_cast<size_t>(index)];
}

HRESULT SimQuery::GetValue(int32_t index, VARIANT* value) {
  return plat::SafeCall([&] { *value = plat::ToOleVariant(ValueAt(index)).Detach(); });
}

HRESULT SimQuery::GetValueByName(BSTR name, VARIANT* value) {
  return plat::SafeCall([&] {
    plat::WideString column;
    // SysAllocString copies the caller's string, so the caller keeps ownership of name.
    column.Attach(SysAllocString(name));
    const int index = ColumnIndex(column.ToString());
    if (index < 0) throw plat::Exception(u"Simulated host: the query has no column " + column.ToString());
    *value = plat::ToOleVariant(ValueAt(index)).Detach();
  });
}

HRESULT SimQuery::GetEof(VARIANT_BOOL* eof) {
  return plat::SafeCall([&] { *eof = row_ >= result_.Rows.size() ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT SimQuery::Next() {
  return plat::SafeCall([&] {
    // Stops one past the last row, so further Next calls keep Eof true instead of moving on.
    if (row_ < result_.Rows.size()) ++row_;
  });
}

HRESULT SimQuery::First() {
  return plat::SafeCall([&] { row_ = 0; });
}

HRESULT SimQuery::GetRecordCount(int32_t* count) {
  return plat::SafeCall([&] { *count = static_cast<int32_t>(result_.Rows.size()); });
}

HRESULT SimQuery::FindField(BSTR name, IUnknown** field) {
  return plat::SafeCall([&] {
    plat::WideString column;
    column.Attach(SysAllocString(name));
    *field = nullptr;
    if (ColumnIndex(column.ToString()) >= 0) {
      *field = new SimField();
      (*field)->AddRef();
    }
  });
}

}  // namespace sim
