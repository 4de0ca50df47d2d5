/*
 * Implements the host-side objects handed to the module: GUID parsing and comparison, BSTR
 * conversion, the error object that Fail leaves for the thread, and the query result. Each object
 * starts with one reference, held by its creator, and Counted frees it with the last. A
 * ForeignQuery owns its Table and a row cursor; GetValue and GetValueByName read the cursor's row,
 * Next and First move it, and a file-wide counter tracks live queries.
 */
#include "ForeignObjects.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace foreign {

bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

namespace {

// The registry form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, nothing more or less.
constexpr const char* kGuidShape = "{........-....-....-....-............}";

// Reads `digits` hex characters starting at `from`, in either case and most significant first, so
// "4455" gives 0x4455; any other character throws.
uint64_t HexField(const std::string& text, size_t from, size_t digits) {
  uint64_t value = 0;
  for (size_t i = from; i < from + digits; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
    if (digit < 0) throw std::invalid_argument("not a GUID: " + text);
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return value;
}

}  // namespace

GUID ParseGuid(const char* text) {
  const std::string guid(text);
  const std::string shape(kGuidShape);
  if (guid.size() != shape.size()) throw std::invalid_argument("not a GUID: " + guid);
  // Dots are left for HexField to check; every other position must match exactly, which enforces
  // the braces and dashes.
  for (size_t i = 0; i < shape.size(); ++i) {
    if (shape[i] != '.' && guid[i] != shape[i]) throw std::invalid_argument("not a GUID: " + guid);
  }
  GUID result{};
  result.Data1 = static_cast<uint32_t>(HexField(guid, 1, 8));
  result.Data2 = static_cast<uint16_t>(HexField(guid, 10, 4));
  result.Data3 = static_cast<uint16_t>(HexField(guid, 15, 4));
  // Start of each byte pair, skipping the dash at 24: 20 and 22 are the fourth group, and 25
  // through 35 are the fifth.
  const size_t bytePositions[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (size_t i = 0; i < 8; ++i) result.Data4[i] = static_cast<uint8_t>(HexField(guid, bytePositions[i], 2));
  return result;
}

std::u16string FromBstr(BSTR text) {
  // A null BSTR reads as empty; otherwise the length comes from SysStringLen, so the copy keeps
  // any embedded zeros.
  return text == nullptr ? std::u16string() : std::u16string(text, SysStringLen(text));
}

BSTR ToBstr(const std::u16string& text) { return SysAllocString(text.c_str()); }

namespace {

class ErrorText final : public Counted<IErrorInfo> {
public:
  explicit ErrorText(std::u16string text) : Counted(IID_IErrorInfo), text_(std::move(text)) {}

  HRESULT GetGUID(GUID* guid) override {
    *guid = GUID{};
    return S_OK;
  }
  HRESULT GetSource(BSTR* source) override { return Write(u"foreign host", source); }
  HRESULT GetDescription(BSTR* description) override { return Write(text_, description); }
  HRESULT GetHelpFile(BSTR* file) override { return Write(u"", file); }
  HRESULT GetHelpContext(uint32_t* context) override {
    *context = 0;
    return S_OK;
  }

private:
  // A null out pointer gives E_POINTER; otherwise the caller receives a new BSTR.
  static HRESULT Write(const std::u16string& text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = ToBstr(text);
    return S_OK;
  }

  std::u16string text_;
};

// What FindField hands out for a column that exists.
class Field final : public Counted<IUnknown> {
public:
  Field() : Counted(IID_IUnknown) {}
};

// Raised by ForeignQuery's constructor, lowered by its destructor, and read by Alive.
int gAliveQueries = 0;

}  // namespace

HRESULT Fail(const std::u16string& text) {
  // Starts with the creator's one reference, which is dropped once SetErrorInfo has the object.
  auto* info = new ErrorText(text);
  SetErrorInfo(0, info);
  info->Release();
  return E_FAIL;
}

ForeignQuery::ForeignQuery(Table table) : Counted(IID_ITvQuery), table_(std::move(table)) { ++gAliveQueries; }

ForeignQuery::~ForeignQuery() { --gAliveQueries; }

int ForeignQuery::Alive() { return gAliveQueries; }

int ForeignQuery::Column(const std::u16string& name) const {
  // Only ASCII A to Z are folded, so column names match regardless of ASCII case.
  const auto lower = [](std::u16string text) {
    for (auto& c : text) c = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
    return text;
  };
  for (size_t i = 0; i < table_.columns.size(); ++i) {
    if (lower(table_.columns[i]) == lower(name)) return static_cast<int>(i);
  }
  return -1;
}

HRESULT ForeignQuery::Write(int column, VARIANT* value) const {
  // Also reached on an empty table, or after Next has run past the last row.
  if (row_ >= table_.rows.size()) return Fail(u"The result has no current row.");
  const auto& row = table_.rows[row_];
  // Checked against the current row's length; Column's -1 for an unknown name fails here.
  if (column < 0 || static_cast<size_t>(column) >= row.size()) return Fail(u"The result has no such column.");
  VariantInit(value);
  const Cell& cell = row[static_cast<size_t>(column)];
  // A NULL cell becomes VT_NULL, a number becomes VT_I4, and text becomes a new BSTR inside the
  // caller's VARIANT.
  if (std::holds_alternative<std::monostate>(cell)) {
    value->vt = VT_NULL;
  } else if (const auto* number = std::get_if<int32_t>(&cell)) {
    value->vt = VT_I4;
    value->lVal = *number;
  } else {
    value->vt = VT_BSTR;
    value->bstrVal = ToBstr(std::get<std::u16string>(cell));
  }
  return S_OK;
}

HRESULT ForeignQuery::GetValue(int32_t index, VARIANT* value) { return Write(index, value); }

HRESULT ForeignQuery::GetValueByName(BSTR name, VARIANT* value) { return Write(Column(FromBstr(name)), value); }

HRESULT ForeignQuery::GetEof(VARIANT_BOOL* eof) {
  *eof = row_ >= table_.rows.size() ? kTrue : kFalse;
  return S_OK;
}

HRESULT ForeignQuery::Next() {
  // Stops at rows.size(), so GetEof stays true and further calls change nothing; First rewinds.
  if (row_ < table_.rows.size()) ++row_;
  return S_OK;
}

HRESULT ForeignQuery::First() {
  row_ = 0;
  return S_OK;
}

HRESULT ForeignQuery::GetRecordCount(int32_t* count) {
  *count = static_cast<int32_t>(table_.rows.size());
  return S_OK;
}

HRESULT ForeignQuery::FindField(BSTR name, IUnknown** field) {
  *field = Column(FromBstr(name)) >= 0 ? new Field() : nullptr;
  return S_OK;
}

}  // namespace foreign
