// The host interface as a host of the tests' own implements it: a small table
// of SQL answers, a fixed state, and a record of what the module asked for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ForeignObjects.h"

namespace foreign {

struct HostState {
  int32_t browseId = 59;
  int32_t commandId = 0;
  std::u16string browseSysName;
  int64_t version = (int64_t{3} << 40) | 0x20251101;  // 3.0, build 2025-11-01
  int32_t sqlServerVersion = 0x0D000FA0;                 // 13.0.4000
  std::u16string configDatabase = u"Tarvos Config";
  std::u16string editorFormId = u"frmZakazka";
  int32_t instanceId = 1;
};

class ForeignTarvos final : public Counted<ITarvos> {
public:
  ForeignTarvos() : Counted(IID_ITarvos) {}

  HostState state;
  // Statement text -> its result; a statement not listed fails like a host SQL error.
  std::map<std::u16string, Table> answers;
  // Statement text -> the host's error text for it.
  std::map<std::u16string, std::u16string> errors;

  std::vector<std::u16string> sql;          // every statement, in order
  std::vector<std::u16string> unanswered;
  std::vector<std::u16string> messages;     // ShowMessage
  std::vector<std::u16string> shownErrors;  // ShowError
  std::vector<int> unusedSlots;             // slots the descriptions leave unused that were called anyway

  HRESULT GetCurrentId(VARIANT* id) override;
  HRESULT GetSelectedIds(BSTR* ids) override;
  HRESULT GetBrowseId(int32_t* overview) override;
  HRESULT GetPeriodId(int32_t* period) override;
  HRESULT GetFontName(BSTR* name) override;
  HRESULT GetFontHeight(int32_t* height) override;
  HRESULT GetFontCharset(int32_t* charset) override;
  HRESULT ExecSql(BSTR text) override;
  HRESULT OpenSql(BSTR text, ITvQuery** query) override;
  HRESULT RefreshBrowse(VARIANT_BOOL flag) override;
  HRESULT LocateRecord(BSTR column, const VARIANT* value, VARIANT_BOOL* found) override;
  HRESULT SelectFromBrowse(int32_t overview, BSTR keyColumn, VARIANT* key, int32_t zero1, BSTR caption,
                           int32_t zero2, VARIANT_BOOL* ok) override;
  HRESULT GetMainWindowHandle(int32_t* handle) override;
  HRESULT GetIconHandle(int32_t* handle) override;
  HRESULT ShowMessage(BSTR text) override;
  HRESULT ShowError(BSTR text) override;
  HRESULT AskYesNo(BSTR text, VARIANT_BOOL flag, VARIANT_BOOL* yes) override;
  HRESULT OpenBrowse(int32_t overview, BSTR filter) override;
  HRESULT EditRecord(int32_t overview, BSTR filter) override;
  HRESULT GetEditorLockValue(int16_t* value) override;
  HRESULT GetAttributeCaption(BSTR attribute, BSTR* caption) override;
  HRESULT GetAttributeConversion(BSTR attribute, BSTR* conversion) override;
  HRESULT GetVersion(int64_t* version) override;
  HRESULT GetSqlServerVersion(int32_t* version) override;
  HRESULT GetCommandId(int32_t* command) override;
  HRESULT GetBrowseSysName(BSTR* name) override;
  HRESULT GetOwner(ITarvos** owner) override;
  HRESULT GetInstanceId(int32_t* id) override;
  HRESULT SelectFromBrowseEx(int32_t overview, BSTR column1, BSTR column2, VARIANT* value1, VARIANT* value2,
                             BSTR filter, BSTR caption, int32_t zero, VARIANT_BOOL multi, VARIANT_BOOL readOnly,
                             int32_t mode, VARIANT_BOOL* ok) override;
  HRESULT ImportFile(int32_t kind, BSTR file, VARIANT_BOOL* ok) override;
  HRESULT GetConfigDatabaseName(BSTR* name) override;
  HRESULT ConvertTablesToUnicode(BSTR tables) override;
  HRESULT SetEditorController(IUnknown* controller) override;
  HRESULT GetEditorFormId(BSTR* formId) override;

#define FOREIGN_UNUSED(n) \
  HRESULT Slot##n() override { return Unused(1##n - 100); }
  FOREIGN_UNUSED(06) FOREIGN_UNUSED(07) FOREIGN_UNUSED(08) FOREIGN_UNUSED(09) FOREIGN_UNUSED(11)
  FOREIGN_UNUSED(12) FOREIGN_UNUSED(13) FOREIGN_UNUSED(14) FOREIGN_UNUSED(30) FOREIGN_UNUSED(31)
  FOREIGN_UNUSED(32) FOREIGN_UNUSED(36) FOREIGN_UNUSED(40) FOREIGN_UNUSED(41) FOREIGN_UNUSED(43)
  FOREIGN_UNUSED(44) FOREIGN_UNUSED(49) FOREIGN_UNUSED(50) FOREIGN_UNUSED(51) FOREIGN_UNUSED(52)
  FOREIGN_UNUSED(53) FOREIGN_UNUSED(54) FOREIGN_UNUSED(55) FOREIGN_UNUSED(57) FOREIGN_UNUSED(58)
  FOREIGN_UNUSED(59) FOREIGN_UNUSED(60) FOREIGN_UNUSED(61) FOREIGN_UNUSED(62) FOREIGN_UNUSED(63)
  FOREIGN_UNUSED(64) FOREIGN_UNUSED(65) FOREIGN_UNUSED(66) FOREIGN_UNUSED(67) FOREIGN_UNUSED(68)
  FOREIGN_UNUSED(69) FOREIGN_UNUSED(70) FOREIGN_UNUSED(71) FOREIGN_UNUSED(72) FOREIGN_UNUSED(73)
  FOREIGN_UNUSED(75) FOREIGN_UNUSED(76) FOREIGN_UNUSED(77) FOREIGN_UNUSED(78) FOREIGN_UNUSED(79)
  FOREIGN_UNUSED(80) FOREIGN_UNUSED(81) FOREIGN_UNUSED(82)
#undef FOREIGN_UNUSED

private:
  HRESULT Unused(int slot);
  // The answer to a statement, recorded; null with the error left when the host fails it.
  const Table* Answer(BSTR text, std::u16string& error);
};

}  // namespace foreign
