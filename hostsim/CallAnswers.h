// The answers every plug-in call needs from the database before its command
// runs: the user's languages, the icon set, the legislation and the installed
// plug-in version. Tests and scenarios add the answers of their command.
#pragma once

#include "hostsim/SimDatabase.h"

namespace sim {

struct CallSetup {
  String InstalledVersion = u"020020251106";  // as TabPluginInfo records it; empty: no row
  bool ChangesOK = true;
  Variant Language = int32_t{1};
  Variant Language2 = int32_t{-1};
  int32_t IconSet = 0;
  int32_t Legislation = 0;
};

// The text of the query for the installed version of the plug-in.
String InstalledVersionQuery();

void AnswerCallSetup(SimDatabase& database, const CallSetup& setup = CallSetup());

}  // namespace sim
