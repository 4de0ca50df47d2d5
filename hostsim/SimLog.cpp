/*
 * Gives each kind of host event a short printable name, and collects the texts of the logged
 * events of one kind, oldest first, in the order Add stored them.
 */
#include "hostsim/SimLog.h"

namespace sim {

const char* EventKindName(SimEventKind kind) {
  switch (kind) {
    case SimEventKind::ExecSql: return "exec";
    case SimEventKind::OpenSql: return "open";
    case SimEventKind::SqlError: return "sql-error";
    case SimEventKind::ShowMessage: return "message";
    case SimEventKind::ShowError: return "error";
    case SimEventKind::AskYesNo: return "question";
    case SimEventKind::RefreshBrowse: return "refresh";
    case SimEventKind::LocateRecord: return "locate";
    case SimEventKind::SelectFromBrowse: return "select";
    case SimEventKind::OpenBrowse: return "open-browse";
    case SimEventKind::EditRecord: return "edit-record";
    case SimEventKind::ImportFile: return "import";
    case SimEventKind::ConvertTablesToUnicode: return "unicode";
    case SimEventKind::SetEditorController: return "controller";
  }
  // Reached only for a value outside the listed kinds, because every enumerator returns from the
  // switch above.
  return "?";
}

std::vector<String> SimLog::Texts(SimEventKind kind) const {
  std::vector<String> texts;
  for (const auto& event : events_) {
    if (event.Kind == kind) texts.push_back(event.Text);
  }
  return texts;
}

}  // namespace sim
