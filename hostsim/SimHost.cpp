/*
 * Implements the simulated host. Each ITarvos call runs inside SafeCall, takes its answer from
 * State, the scripted Dialogs queues or Database, and records what the module asked for in Log,
 * Selections or ImportKinds. SQL from ExecSql and OpenSql goes through RunSql, which numbers the
 * statements of the call started by StartCall and can fail a chosen one before the database
 * answers. Each dialog call takes at most one scripted answer from the front of its queue, and
 * falls back to the method's default when the queue is empty. Strings and variants handed out are
 * detached, so the caller owns them.
 */
#include "hostsim/SimHost.h"

#include "hostsim/SimQuery.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/com/VariantConv.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"

namespace sim {

using plat::SafeCall;

namespace {

// The length comes from SysStringLen rather than a terminator, so embedded null characters survive
// and a null BSTR gives an empty string.
String Text(BSTR text) { return String(text, SysStringLen(text)); }

// Detaches the new BSTR, so ownership passes to whoever receives the out-parameter.
BSTR NewText(const String& text) { return plat::WideString(text).Detach(); }

VARIANT_BOOL WordBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// Pops the next scripted answer. An empty queue yields nullopt, which each caller reads as
// "nothing scripted, use the default".
template <class T>
std::optional<T> Take(std::deque<T>& answers) {
  if (answers.empty()) return std::nullopt;
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

String InjectedErrorText(int statement) {
  return plat::Format(u"Simulated database error: statement %d of the call fails on purpose.", {statement});
}

void SimHost::StartCall(int failStatement) {
  // The counter restarts at 0, so the first statement of the new call is number 1.
  statementsSent_ = 0;
  failStatement_ = failStatement;
}

SimAnswer SimHost::RunSql(SimEventKind kind, BSTR sql) {
  const String text = Text(sql);
  // The statement is logged before it is counted or failed, so an injected failure still shows the
  // statement in the log, followed by its SqlError event.
  Log.Add(kind, text, Database.CurrentDatabase());
  ++statementsSent_;
  // With failStatement 2, the second statement sent after StartCall gets the injected error and
  // the database never sees it. Because counting starts at 1, a failStatement of 0 matches
  // nothing.
  SimAnswer answer =
      statementsSent_ == failStatement_ ? SimAnswer::Fail(InjectedErrorText(statementsSent_)) : Database.Answer(text);
  // An error in the database's own answer takes the same path as an injected one: it is logged as
  // SqlError, then thrown so the wrapping SafeCall sees the failure.
  if (answer.Error) {
    Log.Add(SimEventKind::SqlError, *answer.Error, Database.CurrentDatabase());
    throw plat::Exception(*answer.Error);
  }
  return answer;
}

HRESULT SimHost::GetCurrentId(VARIANT* id) {
  return SafeCall([&] { *id = plat::ToOleVariant(State.CurrentId).Detach(); });
}

HRESULT SimHost::GetSelectedIds(BSTR* ids) {
  return SafeCall([&] { *ids = NewText(State.SelectedIds); });
}

HRESULT SimHost::GetBrowseId(int32_t* browseId) {
  return SafeCall([&] { *browseId = State.BrowseId; });
}

HRESULT SimHost::GetPeriodId(int32_t* periodId) {
  return SafeCall([&] { *periodId = State.PeriodId; });
}

HRESULT SimHost::GetFontName(BSTR* name) {
  return SafeCall([&] { *name = NewText(State.FontName); });
}

HRESULT SimHost::GetFontHeight(int32_t* height) {
  return SafeCall([&] { *height = State.FontHeight; });
}

HRESULT SimHost::GetFontCharset(int32_t* charset) {
  return SafeCall([&] { *charset = State.FontCharset; });
}

HRESULT SimHost::ExecSql(BSTR sql) {
  return SafeCall([&] { RunSql(SimEventKind::ExecSql, sql); });
}

HRESULT SimHost::OpenSql(BSTR sql, ITvQuery** query) {
  return SafeCall([&] {
    // RunSql throws on an error, so no query object is made for a failed statement. The AddRef
    // gives the caller its own reference.
    SimAnswer answer = RunSql(SimEventKind::OpenSql, sql);
    *query = new SimQuery(std::move(answer.Result));
    (*query)->AddRef();
  });
}

HRESULT SimHost::RefreshBrowse(VARIANT_BOOL keepPosition) {
  return SafeCall([&] { Log.Add(SimEventKind::RefreshBrowse, keepPosition ? u"keep position" : u""); });
}

HRESULT SimHost::LocateRecord(BSTR column, const VARIANT* value, VARIANT_BOOL* found) {
  return SafeCall([&] {
    // Every lookup reports the record as found, whatever the column or value.
    Log.Add(SimEventKind::LocateRecord, Text(column) + u"=" + plat::FromOleVariant(plat::OleVariant(*value)).AsString());
    *found = VARIANT_TRUE;
  });
}

HRESULT SimHost::SelectFromBrowse(int32_t browseId, BSTR keyColumn, VARIANT* key, int32_t, BSTR caption, int32_t,
                                  VARIANT_BOOL* ok) {
  return SafeCall([&] {
    Log.Add(SimEventKind::SelectFromBrowse, Text(caption));
    // The outer optional says whether anything was scripted, and the inner one whether the user
    // confirmed. An empty queue and a scripted nullopt both count as cancel.
    const auto answer = Take(Dialogs.Select);
    *ok = WordBool(answer && *answer);
    if (answer && *answer) {
      // The old key is cleared before it is overwritten, so its contents are released. On cancel
      // the key is left as it was passed in.
      VariantClear(key);
      *key = plat::ToOleVariant(**answer).Detach();
    }
  });
}

HRESULT SimHost::GetMainWindowHandle(int32_t* handle) {
  return SafeCall([&] { *handle = State.MainWindowHandle; });
}

HRESULT SimHost::GetIconHandle(int32_t* handle) {
  return SafeCall([&] { *handle = State.IconHandle; });
}

HRESULT SimHost::ShowMessage(BSTR text) {
  return SafeCall([&] { Log.Add(SimEventKind::ShowMessage, Text(text)); });
}

HRESULT SimHost::ShowError(BSTR text) {
  return SafeCall([&] { Log.Add(SimEventKind::ShowError, Text(text)); });
}

HRESULT SimHost::AskYesNo(BSTR text, VARIANT_BOOL defaultYes, VARIANT_BOOL* yes) {
  return SafeCall([&] {
    // With no scripted answer, the reply is the caller's defaultYes.
    Log.Add(SimEventKind::AskYesNo, Text(text));
    *yes = WordBool(Take(Dialogs.YesNo).value_or(defaultYes != VARIANT_FALSE));
  });
}

HRESULT SimHost::OpenBrowse(int32_t browseId, BSTR filter) {
  return SafeCall([&] { Log.Add(SimEventKind::OpenBrowse, Text(filter)); });
}

HRESULT SimHost::EditRecord(int32_t browseId, BSTR filter) {
  return SafeCall([&] { Log.Add(SimEventKind::EditRecord, Text(filter)); });
}

HRESULT SimHost::GetEditorLockValue(int16_t* value) {
  return SafeCall([&] { *value = State.EditorLockValue; });
}

HRESULT SimHost::GetAttributeCaption(BSTR tableAttribute, BSTR* caption) {
  return SafeCall([&] {
    // The lookup uses the map's exact key comparison. An attribute that is not listed is answered
    // with its own name.
    const auto known = AttributeCaptions.find(Text(tableAttribute));
    *caption = NewText(known != AttributeCaptions.end() ? known->second : Text(tableAttribute));
  });
}

HRESULT SimHost::GetAttributeConversion(BSTR, BSTR* conversion) {
  // Always answers with an empty conversion.
  return SafeCall([&] { *conversion = NewText(String()); });
}

HRESULT SimHost::GetVersion(int64_t* version) {
  return SafeCall([&] { *version = State.Version; });
}

HRESULT SimHost::GetSqlServerVersion(int32_t* version) {
  return SafeCall([&] { *version = State.SqlServerVersion; });
}

HRESULT SimHost::GetCommandId(int32_t* commandId) {
  return SafeCall([&] { *commandId = State.CommandId; });
}

HRESULT SimHost::GetBrowseSysName(BSTR* sysName) {
  return SafeCall([&] { *sysName = NewText(State.BrowseSysName); });
}

HRESULT SimHost::GetOwner(ITarvos** owner) {
  // Without an Owner, this instance is handed out as its own owner. Either way the caller receives
  // an added reference.
  return SafeCall([&] {
    *owner = Owner ? Owner.Get() : this;
    (*owner)->AddRef();
  });
}

HRESULT SimHost::GetInstanceId(int32_t* instanceId) {
  return SafeCall([&] { *instanceId = State.InstanceId; });
}

HRESULT SimHost::SelectFromBrowseEx(int32_t browseId, BSTR column1, BSTR column2, VARIANT* value1, VARIANT* value2,
                                    BSTR filter, BSTR caption, int32_t, VARIANT_BOOL multiSelect,
                                    VARIANT_BOOL readOnly, int32_t mode, VARIANT_BOOL* ok) {
  return SafeCall([&] {
    Log.Add(SimEventKind::SelectFromBrowse, Text(caption));
    // The request is recorded before the dialog answer is taken, so cancelled selections also
    // appear in Selections.
    Selections.push_back(SimSelection{browseId, Text(column1), Text(column2), plat::FromOleVariant(plat::OleVariant(*value1)),
                                      plat::FromOleVariant(plat::OleVariant(*value2)), Text(filter), Text(caption),
                                      multiSelect != VARIANT_FALSE, readOnly != VARIANT_FALSE, mode});
    const auto answer = Take(Dialogs.Select);
    *ok = WordBool(answer && *answer);
    // On cancel, both values stay as passed and SelectSecond is not consumed.
    if (!answer || !*answer) return;
    VariantClear(value1);
    *value1 = plat::ToOleVariant(**answer).Detach();
    // A second value is taken only after a confirmed first one. Without one, value2 keeps its
    // input.
    if (const auto second = Take(Dialogs.SelectSecond)) {
      VariantClear(value2);
      *value2 = plat::ToOleVariant(*second).Detach();
    }
  });
}

HRESULT SimHost::ImportFile(int32_t kind, BSTR fileName, VARIANT_BOOL* ok) {
  return SafeCall([&] {
    Log.Add(SimEventKind::ImportFile, Text(fileName));
    // Kinds are kept in call order beside the log's file names. With no scripted answer, the
    // import succeeds.
    ImportKinds.push_back(kind);
    *ok = WordBool(Take(Dialogs.ImportFile).value_or(true));
  });
}

HRESULT SimHost::GetConfigDatabaseName(BSTR* name) {
  return SafeCall([&] { *name = NewText(State.ConfigDatabaseName); });
}

HRESULT SimHost::ConvertTablesToUnicode(BSTR tables) {
  return SafeCall([&] { Log.Add(SimEventKind::ConvertTablesToUnicode, Text(tables)); });
}

HRESULT SimHost::SetEditorController(IUnknown* controller) {
  return SafeCall([&] { Log.Add(SimEventKind::SetEditorController, controller ? u"set" : u"cleared"); });
}

HRESULT SimHost::GetEditorFormId(BSTR* formId) {
  return SafeCall([&] { *formId = NewText(State.EditorFormId); });
}

}  // namespace sim
