// Everything the module does to the simulated host, in order.
#pragma once

#include <vector>

#include "platform/core/String.h"

namespace sim {

using plat::String;

// A new kind needs a matching case in EventKindName, or it prints as "?".
enum class SimEventKind {
  ExecSql,
  OpenSql,
  SqlError,
  ShowMessage,
  ShowError,
  AskYesNo,
  RefreshBrowse,
  LocateRecord,
  SelectFromBrowse,
  OpenBrowse,
  EditRecord,
  ImportFile,
  ConvertTablesToUnicode,
  SetEditorController,
};

struct SimEvent {
  SimEventKind Kind;
  String Text;
  // Left empty when Add is called without a database.
  String Database;  // the current database, for SQL
};

const char* EventKindName(SimEventKind kind);

class SimLog {
public:
  // Appends in call order, so an index into Events marks a point in the run that every later event
  // follows.
  void Add(SimEventKind kind, String text, String database = String()) {
    events_.push_back(SimEvent{kind, std::move(text), std::move(database)});
  }
  const std::vector<SimEvent>& Events() const { return events_; }
  std::vector<String> Texts(SimEventKind kind) const;
  void Clear() { events_.clear(); }

private:
  std::vector<SimEvent> events_;
};

}  // namespace sim
