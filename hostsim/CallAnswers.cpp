/*
 * Registers on a simulated database the answers a plug-in call asks for before its command runs,
 * taking each value from a CallSetup. The version query's text comes from one function so that the
 * responder matches the statement exactly.
 */
#include "hostsim/CallAnswers.h"

namespace sim {

String InstalledVersionQuery() {
  return u"IF EXISTS(SELECT*FROM TabPluginInfo WHERE NazevSys=N'PlugLumbra121Tirmalunex')\r"
         u"SELECT VerzePluginu, CAST(ZmenyOK AS INT) FROM TabPluginInfo WHERE NazevSys=N'PlugLumbra121Tirmalunex'\r"
         u"ELSE\r"
         u"SELECT N'000000000000', CAST(0 AS INT)";
}

void AnswerCallSetup(SimDatabase& database, const CallSetup& setup) {
  database.OnExact(u"SELECT Jazyk, Jazyk2 FROM TabUziv WHERE LoginName = SUSER_SNAME()",
                   SimResult::Row({setup.Language, setup.Language2}));
  // The database name before ".." can vary, so this statement is matched by a pattern rather than
  // by its exact text.
  database.OnPattern(R"(^SELECT SadaIkonek FROM .*\.\.TabUserCfg WHERE LoginName = SUSER_SNAME\(\)$)",
                     SimResult::Value(setup.IconSet));
  database.OnExact(u"SELECT Legislativa FROM TabHGlob", SimResult::Value(setup.Legislation));
  // An empty InstalledVersion is answered as the query's ELSE branch would answer it: the same
  // fallback text and 0, whatever ChangesOK says.
  const bool installed = !setup.InstalledVersion.empty();
  database.OnExact(InstalledVersionQuery(),
                   SimResult::Row({Variant(installed ? setup.InstalledVersion : String(u"000000000000")),
                                   Variant(int32_t{installed && setup.ChangesOK ? 1 : 0})}));
}

}  // namespace sim
