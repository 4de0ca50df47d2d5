// The simulated host: ITarvos over a scripted database, with scripted answers
// to its dialogs, recording everything the module does.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "host/TarvosIntf.h"
#include "hostsim/SimDatabase.h"
#include "hostsim/SimIcons.h"
#include "hostsim/SimLog.h"
#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"

namespace sim {

// Versions in the host's layout: major and minor bytes above a 32-bit build.
constexpr int64_t HostVersion(uint8_t major, uint8_t minor, uint32_t build) {
  return static_cast<int64_t>((static_cast<uint64_t>(major) << 40) | (static_cast<uint64_t>(minor) << 32) | build);
}

struct SimHostState {
  Variant CurrentId = plat::Null();
  String SelectedIds;
  int32_t BrowseId = 59;
  String BrowseSysName;
  int32_t CommandId = 0;
  int32_t PeriodId = 1;
  int64_t Version = HostVersion(3, 0, 0x20251101);
  int32_t SqlServerVersion = 0x0D000FA0;
  String FontName = u"Tahoma";
  int32_t FontHeight = -11;
  int32_t FontCharset = 238;
  int32_t MainWindowHandle = 0x10010;
  int32_t IconHandle = 0x20020;
  int32_t InstanceId = 1;
  int16_t EditorLockValue = 7;
  String ConfigDatabaseName = u"TarvosConfig";
  String EditorFormId;
};

// Answers for the dialogs, taken in order; a dialog without a scripted answer
// takes its default (no for questions without a default yes, cancel for choices).
struct SimDialogScript {
  std::deque<bool> YesNo;
  std::deque<std::optional<Variant>> Select;  // nullopt: the user cancels
  // The second value that a confirmed SelectFromBrowseEx hands back, in order;
  // without one it keeps what the module passed in.
  std::deque<Variant> SelectSecond;
  std::deque<bool> ImportFile;
};

// The text of the database error that a statement failed on purpose carries.
String InjectedErrorText(int statement);

// One SelectFromBrowseEx as the module asked for it.
struct SimSelection {
  int32_t BrowseId = 0;
  String Column1;
  String Column2;
  Variant Value1;
  Variant Value2;
  String Filter;
  String Caption;
  bool MultiSelect = false;
  bool ReadOnly = false;
  int32_t Mode = 0;
};

class SimHost : public plat::ComObject<ITarvos> {
public:
  // The host's program carries its icons, as a real host's does.
  SimHost() { EnsureHostIcons(); }

  // Starts counting the SQL statements of a call from 1. The statement
  // numbered `failStatement` fails as a host SQL error does, with
  // InjectedErrorText, before the database sees it; 0 fails none.
  void StartCall(int failStatement = 0);
  int StatementsSent() const { return statementsSent_; }

  SimHostState State;
  SimDialogScript Dialogs;
  SimDatabase Database;
  SimLog Log;
  std::vector<SimSelection> Selections;
  // The kind of each ImportFile, in order; the log holds the file names.
  std::vector<int32_t> ImportKinds;
  // The host's captions of attributes ("Table.Column"); an attribute not
  // listed answers with its own name.
  std::map<String, String> AttributeCaptions;
  // The host instance that owns this one; none means this one is its own owner.
  plat::ComPtr<ITarvos> Owner;

  HRESULT GetCurrentId(VARIANT* id) override;
  HRESULT GetSelectedIds(BSTR* ids) override;
  HRESULT GetBrowseId(int32_t* browseId) override;
  HRESULT GetPeriodId(int32_t* periodId) override;
  HRESULT GetFontName(BSTR* name) override;
  HRESULT GetFontHeight(int32_t* height) override;
  HRESULT GetFontCharset(int32_t* charset) override;
  HRESULT ExecSql(BSTR sql) override;
  HRESULT OpenSql(BSTR sql, ITvQuery** query) override;
  HRESULT RefreshBrowse(VARIANT_BOOL keepPosition) override;
  HRESULT LocateRecord(BSTR column, const VARIANT* value, VARIANT_BOOL* found) override;
  HRESULT SelectFromBrowse(int32_t browseId, BSTR keyColumn, VARIANT* key, int32_t reserved1, BSTR caption,
                           int32_t reserved2, VARIANT_BOOL* ok) override;
  HRESULT GetMainWindowHandle(int32_t* handle) override;
  HRESULT GetIconHandle(int32_t* handle) override;
  HRESULT ShowMessage(BSTR text) override;
  HRESULT ShowError(BSTR text) override;
  HRESULT AskYesNo(BSTR text, VARIANT_BOOL defaultYes, VARIANT_BOOL* yes) override;
  HRESULT OpenBrowse(int32_t browseId, BSTR filter) override;
  HRESULT EditRecord(int32_t browseId, BSTR filter) override;
  HRESULT GetEditorLockValue(int16_t* value) override;
  HRESULT GetAttributeCaption(BSTR tableAttribute, BSTR* caption) override;
  HRESULT GetAttributeConversion(BSTR tableAttribute, BSTR* conversion) override;
  HRESULT GetVersion(int64_t* version) override;
  HRESULT GetSqlServerVersion(int32_t* version) override;
  HRESULT GetCommandId(int32_t* commandId) override;
  HRESULT GetBrowseSysName(BSTR* sysName) override;
  HRESULT GetOwner(ITarvos** owner) override;
  HRESULT GetInstanceId(int32_t* instanceId) override;
  HRESULT SelectFromBrowseEx(int32_t browseId, BSTR column1, BSTR column2, VARIANT* value1, VARIANT* value2,
                             BSTR filter, BSTR caption, int32_t reserved, VARIANT_BOOL multiSelect,
                             VARIANT_BOOL readOnly, int32_t mode, VARIANT_BOOL* ok) override;
  HRESULT ImportFile(int32_t kind, BSTR fileName, VARIANT_BOOL* ok) override;
  HRESULT GetConfigDatabaseName(BSTR* name) override;
  HRESULT ConvertTablesToUnicode(BSTR tables) override;
  HRESULT SetEditorController(IUnknown* controller) override;
  HRESULT GetEditorFormId(BSTR* formId) override;

#define TV_SIM_RESERVED(n) \
  HRESULT Reserved##n() override { return E_NOTIMPL; }
  TV_SIM_RESERVED(06) TV_SIM_RESERVED(07) TV_SIM_RESERVED(08) TV_SIM_RESERVED(09)
  TV_SIM_RESERVED(11) TV_SIM_RESERVED(12) TV_SIM_RESERVED(13) TV_SIM_RESERVED(14)
  TV_SIM_RESERVED(30) TV_SIM_RESERVED(31) TV_SIM_RESERVED(32) TV_SIM_RESERVED(36)
  TV_SIM_RESERVED(40) TV_SIM_RESERVED(41) TV_SIM_RESERVED(43) TV_SIM_RESERVED(44)
  TV_SIM_RESERVED(49) TV_SIM_RESERVED(50) TV_SIM_RESERVED(51) TV_SIM_RESERVED(52)
  TV_SIM_RESERVED(53) TV_SIM_RESERVED(54) TV_SIM_RESERVED(55) TV_SIM_RESERVED(57)
  TV_SIM_RESERVED(58) TV_SIM_RESERVED(59) TV_SIM_RESERVED(60) TV_SIM_RESERVED(61)
  TV_SIM_RESERVED(62) TV_SIM_RESERVED(63) TV_SIM_RESERVED(64) TV_SIM_RESERVED(65)
  TV_SIM_RESERVED(66) TV_SIM_RESERVED(67) TV_SIM_RESERVED(68) TV_SIM_RESERVED(69)
  TV_SIM_RESERVED(70) TV_SIM_RESERVED(71) TV_SIM_RESERVED(72) TV_SIM_RESERVED(73)
  TV_SIM_RESERVED(75) TV_SIM_RESERVED(76) TV_SIM_RESERVED(77) TV_SIM_RESERVED(78)
  TV_SIM_RESERVED(79) TV_SIM_RESERVED(80) TV_SIM_RESERVED(81) TV_SIM_RESERVED(82)
#undef TV_SIM_RESERVED

private:
  SimAnswer RunSql(SimEventKind kind, BSTR sql);

  int statementsSent_ = 0;
  int failStatement_ = 0;
};

}  // namespace sim
