/*
 * Reads a JSON scenario and turns its sections into simulator setup. ParseScenario only copies
 * each section as raw JSON, with defaults for absent keys; the functions below interpret the
 * sections later. They put host settings on a SimHostState, responders and call setup on a
 * SimDatabase, and dialog answers on a SimDialogScript. Every malformed value ends in
 * FailScenario, and ReadEntry puts the key in front of JSON type errors, so each message names its
 * place.
 */
#include "hostsim/Scenario.h"

#include <cstdio>
#include <fstream>

#include "hostsim/ScenarioFault.h"
#include "platform/core/DateTime.h"
#include "platform/core/SysUtils.h"

namespace sim {

using nlohmann::json;

namespace {

String Text(const json& value) { return plat::FromUtf8(value.get<std::string>()); }

// A whole number from a text in any base std::stoull reads ("0x0C000000").
uint64_t NumberText(const std::string& text, int base) {
  size_t read = 0;
  uint64_t number = 0;
  try {
    // Both exceptions stoull throws, invalid_argument and out_of_range, derive from logic_error
    // and turn into read = 0. A partial read fails too: "12x" stops after 2 of 3 chars. With base
    // 0, a "0x" prefix selects hexadecimal.
    number = std::stoull(text, &read, base);
  } catch (const std::logic_error&) {
    read = 0;
  }
  if (read == 0 || read != text.size()) FailScenario("\"" + text + "\" is not a number");
  return number;
}

// Numbers may be written in hexadecimal as text ("0x0C000000").
int64_t Number(const json& value) {
  // Integers pass through unchanged and texts go through NumberText, so "12" and "0x0C000000" both
  // work. A JSON float such as 1.5 is neither, so it fails.
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_string()) return static_cast<int64_t>(NumberText(value.get<std::string>(), 0));
  FailScenario("a number was expected, found " + value.dump());
}

// A host version as a number or as {"major", "minor", "build"} with the build in hexadecimal text.
int64_t VersionNumber(const json& value) {
  // The build is read in base 16, so "1A" gives 26. Because stoull accepts an optional 0x prefix
  // in base 16, "0x1A" gives 26 as well.
  if (!value.is_object()) return Number(value);
  if (!value.contains("major") || !value.contains("minor") || !value.contains("build") || !value["build"].is_string())
    FailScenario("a version needs \"major\", \"minor\" and a \"build\" in hexadecimal text: " + value.dump());
  return HostVersion(static_cast<uint8_t>(Number(value["major"])), static_cast<uint8_t>(Number(value["minor"])),
                     static_cast<uint32_t>(NumberText(value["build"].get<std::string>(), 16)));
}

// Reads one entry of a scenario; a value of the wrong kind names its key.
template <class Read>
void ReadEntry(const std::string& key, Read&& read) {
  // Only JSON errors are caught here. A FailScenario raised inside already carries its own text
  // and passes through unchanged.
  try {
    read();
  } catch (const json::exception& e) {
    FailScenario("\"" + key + "\": " + e.what());
  }
}

SimResult ResultFromJson(const json& responder) {
  SimResult result;
  for (const auto& row : responder.value("rows", json::array())) {
    std::vector<Variant> values;
    for (const auto& value : row) values.push_back(VariantFromJson(value));
    result.Rows.push_back(std::move(values));
  }
  // Explicit "columns" win. Otherwise the column list that SimResult::Row builds for the first row
  // is used. With no rows and no columns, the result stays empty.
  if (responder.contains("columns")) {
    for (const auto& column : responder.at("columns")) result.Columns.push_back(Text(column));
  } else if (!result.Rows.empty()) {
    result.Columns = SimResult::Row(result.Rows.front()).Columns;
  }
  return result;
}

SimAnswer AnswerFromJson(const json& responder) {
  // "error" takes precedence: a responder that gives both an error and rows answers with a
  // failure.
  if (responder.contains("error")) return SimAnswer::Fail(Text(responder.at("error")));
  return SimAnswer::Rows(ResultFromJson(responder));
}

// SQL in a scenario is written with \n between lines; the module joins its
// lines with a carriage return.
String SqlText(const json& value) {
  // For example, "SELECT 1\nFROM T" becomes "SELECT 1\rFROM T". Only exact responders go through
  // this; pattern texts are used as written.
  String text = Text(value);
  for (auto& c : text) {
    if (c == u'\n') c = u'\r';
  }
  return text;
}

// A date as the host's database gives it: {"date": "yyyy-mm-dd"}.
Variant DateFromJson(const json& value) {
  // The object must hold exactly one key, "date", with a text value. Any other shape leaves the
  // text empty, which sscanf cannot read, so it fails.
  const std::string text = value.size() == 1 && value.contains("date") && value["date"].is_string()
                               ? value["date"].get<std::string>()
                               : std::string();
  int year = 0, month = 0, day = 0;
  char rest = 0;
  plat::TDateTime date = 0;
  // sscanf must convert exactly three fields. A trailing char as in "yyyy-mm-ddX" fills rest and
  // returns 4, so it fails. TryEncodeDate rejects impossible values such as month 13.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3 ||
      !plat::TryEncodeDate(year, month, day, date))
    FailScenario("a date is {\"date\": \"yyyy-mm-dd\"}: " + value.dump());
  return plat::VarFromDateTime(date);
}

}  // namespace

Variant VariantFromJson(const json& value) {
  if (value.is_null()) return plat::Null();
  if (value.is_boolean()) return Variant(value.get<bool>());
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    // Integers in the int32 range become 32-bit variants. 3000000000 exceeds INT32_MAX, so it
    // stays 64-bit. Non-integral numbers become double.
    if (number >= INT32_MIN && number <= INT32_MAX) return Variant(static_cast<int32_t>(number));
    return Variant(number);
  }
  if (value.is_number()) return Variant(value.get<double>());
  if (value.is_string()) return Variant(Text(value));
  // Objects are read only as dates. Arrays fall through to the failure below.
  if (value.is_object()) return DateFromJson(value);
  FailScenario("a value must be null, a boolean, a number, a text or a date: " + value.dump());
}

void ApplyHostState(const json& state, SimHostState& host) {
  // The key and value are bound explicitly in the capture list because C++17 cannot capture
  // structured bindings. Keys that are absent leave their field unchanged, so a call's "host" can
  // overlay only what differs. An unknown key fails rather than being skipped.
  for (const auto& [key, value] : state.items()) ReadEntry(key, [&, &key = key, &value = value] {
    if (key == "currentId") host.CurrentId = VariantFromJson(value);
    else if (key == "selectedIds") host.SelectedIds = Text(value);
    else if (key == "browseId") host.BrowseId = static_cast<int32_t>(Number(value));
    else if (key == "browseSysName") host.BrowseSysName = Text(value);
    else if (key == "commandId") host.CommandId = static_cast<int32_t>(Number(value));
    else if (key == "periodId") host.PeriodId = static_cast<int32_t>(Number(value));
    else if (key == "version") host.Version = VersionNumber(value);
    else if (key == "sqlServerVersion") host.SqlServerVersion = static_cast<int32_t>(Number(value));
    else if (key == "fontName") host.FontName = Text(value);
    else if (key == "fontHeight") host.FontHeight = static_cast<int32_t>(Number(value));
    else if (key == "fontCharset") host.FontCharset = static_cast<int32_t>(Number(value));
    else if (key == "mainWindowHandle") host.MainWindowHandle = static_cast<int32_t>(Number(value));
    else if (key == "iconHandle") host.IconHandle = static_cast<int32_t>(Number(value));
    else if (key == "instanceId") host.InstanceId = static_cast<int32_t>(Number(value));
    else if (key == "editorLockValue") host.EditorLockValue = static_cast<int16_t>(Number(value));
    else if (key == "configDatabaseName") host.ConfigDatabaseName = Text(value);
    else if (key == "editorFormId") host.EditorFormId = Text(value);
    else FailScenario("unknown host setting \"" + key + "\"");
  });
}

void AddResponders(const json& responders, SimDatabase& database) {
  for (const auto& responder : responders) {
    // When a responder has both keys, "exact" is used. "pattern" is consulted only when "exact" is
    // absent.
    if (responder.contains("exact"))
      database.OnExact(SqlText(responder.at("exact")), AnswerFromJson(responder));
    else if (responder.contains("pattern"))
      database.OnPattern(responder.at("pattern").get<std::string>(), AnswerFromJson(responder));
    else
      FailScenario("a responder needs \"exact\" or \"pattern\": " + responder.dump());
  }
}

void AddCallSetup(const json& setup, SimDatabase& database) {
  // A null section, which is the default when "callSetup" is absent, registers nothing. Otherwise
  // the CallSetup defaults apply, overridden only by the keys given.
  if (setup.is_null()) return;
  CallSetup answers;
  for (const auto& [key, value] : setup.items()) ReadEntry(key, [&, &key = key, &value = value] {
    // A null version gives the empty text, which AnswerCallSetup answers as having no
    // TabPluginInfo row.
    if (key == "installedVersion") answers.InstalledVersion = value.is_null() ? String() : Text(value);
    else if (key == "changesOK") answers.ChangesOK = value.get<bool>();
    else if (key == "language") answers.Language = VariantFromJson(value);
    else if (key == "language2") answers.Language2 = VariantFromJson(value);
    else if (key == "iconSet") answers.IconSet = static_cast<int32_t>(Number(value));
    else if (key == "legislation") answers.Legislation = static_cast<int32_t>(Number(value));
    else FailScenario("unknown call setup \"" + key + "\"");
  });
  AnswerCallSetup(database, answers);
}

// Each list is optional, and its answers are appended in order. In "select", null becomes an empty
// optional.
void AddDialogAnswers(const json& dialogs, SimDialogScript& script) {
  ReadEntry("yesNo", [&] {
    for (const auto& answer : dialogs.value("yesNo", json::array())) script.YesNo.push_back(answer.get<bool>());
  });
  ReadEntry("select", [&] {
    for (const auto& answer : dialogs.value("select", json::array()))
      script.Select.push_back(answer.is_null() ? std::nullopt : std::optional(VariantFromJson(answer)));
  });
  ReadEntry("importFile", [&] {
    for (const auto& answer : dialogs.value("importFile", json::array()))
      script.ImportFile.push_back(answer.get<bool>());
  });
}

Scenario ParseScenario(const json& document) {
  Scenario scenario;
  scenario.Title = document.value("title", std::string());
  scenario.Host = document.value("host", json::object());
  scenario.CallSetup = document.value("callSetup", json());
  scenario.Responders = document.value("responders", json::array());
  scenario.Dialogs = document.value("dialogs", json::object());
  scenario.Catalogue = document.value("catalogue", json());
  scenario.CommandLine = document.value("commandLine", std::vector<std::string>{});
  // When "calls" is absent, the scenario has exactly one call, with no host overrides, no
  // expectation and no user turns.
  for (const auto& call : document.value("calls", json::array({json::object()}))) {
    scenario.Calls.push_back(ScenarioCall{call.value("host", json::object()), call.value("expect", std::string()),
                                          ParseWindowTurns(call.value("user", json::array()))});
  }
  return scenario;
}

Scenario LoadScenario(const std::string& path) {
  std::ifstream file(path);
  if (!file) FailScenario("cannot open " + path);
  try {
    // Syntax errors and JSON type errors met while parsing get the file path in front of them.
    return ParseScenario(json::parse(file));
  } catch (const json::exception& e) {
    FailScenario(path + ": " + e.what());
  }
}

}  // namespace sim
