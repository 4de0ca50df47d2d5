// A fault that tarvos-sim puts into one call of a scenario: the Nth SQL
// statement that the call sends (every text given to ExecSql or OpenSql,
// counted from 1 across the whole call, windows included) fails as a host SQL
// error does. After the call, its verdict says whether the call failed and
// whether the database's text reached the user, as a line of JSON that a sweep
// over every statement reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/SimHost.h"

namespace sim {

struct StatementFault {
  int Call = 0;       // from 1; 0: no fault
  int Statement = 0;  // from 1, within the call

  // "N" (a statement of the first call) or "CALL:N"; a malformed text raises
  // plat::Exception.
  static StatementFault Parse(const std::string& text);
  // The statement to fail in the call of this number; 0: none.
  int InCall(int call) const { return call == Call ? Statement : 0; }
};

struct FaultVerdict {
  bool Reached = false;  // the call sent the statement
  bool Failed = false;
  bool TextShown = false;  // in the call's error, a message, an error or a message box
  String Sql;              // the statement that failed
  // The command the call ran: the host's overview and command ID, which the
  // sweep's list of sound recoveries names.
  int32_t Overview = 0;
  int32_t Command = 0;

  // From what the call did: its events from `firstEvent` on, the texts of the
  // message boxes it showed, and its error text when it failed.
  static FaultVerdict Of(const StatementFault& fault, const SimLog& log, size_t firstEvent,
                         const std::vector<String>& messageBoxes, bool failed, const String& error);
  // {"call":C,"statement":N,"overview":O,"command":K,"reached":B,"result":"fail"|"ok","textShown":B,
  //  "expect":E,"sql":S}
  std::string Json(const StatementFault& fault, const std::string& expect) const;
};

}  // namespace sim
