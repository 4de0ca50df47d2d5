/*
 * Implements the host interface for the tests. SQL statements are looked up in the answers and
 * errors maps, getters return fixed values or fields of state, and dialogs answer no. Each call
 * worth inspecting is appended to a public vector. Calls to slots the descriptions leave unused
 * are recorded and refused with E_NOTIMPL.
 */
#include "ForeignTarvos.h"

namespace foreign {

namespace {

HRESULT Put(int32_t value, int32_t* out) {
  *out = value;
  return S_OK;
}

HRESULT Put(const std::u16string& text, BSTR* out) {
  *out = ToBstr(text);
  return S_OK;
}

// Dialogs of this host are answered by a user who always cancels.
HRESULT Decline(VARIANT_BOOL* answer) {
  *answer = kFalse;
  return S_OK;
}

}  // namespace

// Slot numbers come from FOREIGN_UNUSED, which pastes a 1 before the two digits and subtracts 100,
// so 06 becomes 106 − 100 = 6. This avoids a literal like 09, which a leading zero would make
// octal.
HRESULT ForeignTarvos::Unused(int slot) {
  unusedSlots.push_back(slot);
  return E_NOTIMPL;
}

const Table* ForeignTarvos::Answer(BSTR text, std::u16string& error) {
  const std::u16string statement = FromBstr(text);
  // Recorded before the lookup, so failing and unanswered statements also appear in sql.
  sql.push_back(statement);
  // errors is checked first, so a statement listed in both maps fails.
  if (auto failing = errors.find(statement); failing != errors.end()) {
    error = failing->second;
    return nullptr;
  }
  auto found = answers.find(statement);
  if (found != answers.end()) return &found->second;
  // Only statements found in neither map land in unanswered.
  unanswered.push_back(statement);
  error = u"The host's database has no answer for: " + statement;
  return nullptr;
}

HRESULT ForeignTarvos::ExecSql(BSTR text) {
  std::u16string error;
  return Answer(text, error) ? S_OK : Fail(error);
}

HRESULT ForeignTarvos::OpenSql(BSTR text, ITvQuery** query) {
  std::u16string error;
  const Table* table = Answer(text, error);
  if (table == nullptr) return Fail(error);
  *query = new ForeignQuery(*table);
  return S_OK;
}

HRESULT ForeignTarvos::GetCurrentId(VARIANT* id) {
  // The VARIANT is initialised first, then set to VT_NULL, so the host reports no current record.
  VariantInit(id);
  id->vt = VT_NULL;
  return S_OK;
}

HRESULT ForeignTarvos::GetSelectedIds(BSTR* ids) { return Put(u"", ids); }
HRESULT ForeignTarvos::GetBrowseId(int32_t* overview) { return Put(state.browseId, overview); }
HRESULT ForeignTarvos::GetPeriodId(int32_t* period) { return Put(1, period); }
HRESULT ForeignTarvos::GetFontName(BSTR* name) { return Put(u"Tahoma", name); }
HRESULT ForeignTarvos::GetFontHeight(int32_t* height) { return Put(-11, height); }
HRESULT ForeignTarvos::GetFontCharset(int32_t* charset) { return Put(0x1EE, charset); }  // only the low byte counts
HRESULT ForeignTarvos::RefreshBrowse(VARIANT_BOOL) { return S_OK; }

HRESULT ForeignTarvos::LocateRecord(BSTR, const VARIANT*, VARIANT_BOOL* found) { return Decline(found); }

HRESULT ForeignTarvos::SelectFromBrowse(int32_t, BSTR, VARIANT*, int32_t, BSTR, int32_t, VARIANT_BOOL* ok) {
  return Decline(ok);
}

HRESULT ForeignTarvos::GetMainWindowHandle(int32_t* handle) { return Put(0x00030F2A, handle); }
HRESULT ForeignTarvos::GetIconHandle(int32_t* handle) { return Put(0x000801B4, handle); }

HRESULT ForeignTarvos::ShowMessage(BSTR text) {
  // Kept in call order for the tests to check.
  messages.push_back(FromBstr(text));
  return S_OK;
}

HRESULT ForeignTarvos::ShowError(BSTR text) {
  shownErrors.push_back(FromBstr(text));
  return S_OK;
}

HRESULT ForeignTarvos::AskYesNo(BSTR, VARIANT_BOOL, VARIANT_BOOL* yes) { return Decline(yes); }
HRESULT ForeignTarvos::OpenBrowse(int32_t, BSTR) { return S_OK; }
HRESULT ForeignTarvos::EditRecord(int32_t, BSTR) { return S_OK; }

HRESULT ForeignTarvos::GetEditorLockValue(int16_t* value) {
  *value = 0;
  return S_OK;
}

// Echoes the attribute name back as its caption.
HRESULT ForeignTarvos::GetAttributeCaption(BSTR attribute, BSTR* caption) { return Put(FromBstr(attribute), caption); }
HRESULT ForeignTarvos::GetAttributeConversion(BSTR, BSTR* conversion) { return Put(u"", conversion); }

HRESULT ForeignTarvos::GetVersion(int64_t* version) {
  *version = state.version;
  return S_OK;
}

HRESULT ForeignTarvos::GetSqlServerVersion(int32_t* version) { return Put(state.sqlServerVersion, version); }
HRESULT ForeignTarvos::GetCommandId(int32_t* command) { return Put(state.commandId, command); }
HRESULT ForeignTarvos::GetBrowseSysName(BSTR* name) { return Put(state.browseSysName, name); }

HRESULT ForeignTarvos::GetOwner(ITarvos** owner) {
  // The returned pointer carries its own reference, as an interface getter must.
  AddRef();
  *owner = this;
  return S_OK;
}

HRESULT ForeignTarvos::GetInstanceId(int32_t* id) { return Put(state.instanceId, id); }

HRESULT ForeignTarvos::SelectFromBrowseEx(int32_t, BSTR, BSTR, VARIANT*, VARIANT*, BSTR, BSTR, int32_t, VARIANT_BOOL,
                                          VARIANT_BOOL, int32_t, VARIANT_BOOL* ok) {
  return Decline(ok);
}

HRESULT ForeignTarvos::ImportFile(int32_t, BSTR, VARIANT_BOOL* ok) { return Decline(ok); }
HRESULT ForeignTarvos::GetConfigDatabaseName(BSTR* name) { return Put(state.configDatabase, name); }
HRESULT ForeignTarvos::ConvertTablesToUnicode(BSTR) { return S_OK; }
HRESULT ForeignTarvos::SetEditorController(IUnknown*) { return S_OK; }
HRESULT ForeignTarvos::GetEditorFormId(BSTR* formId) { return Put(state.editorFormId, formId); }

}  // namespace foreign
