// The T-SQL bodies that the installer deploys, embedded at build time from the
// .sql files beside this header.
//
// A body is named after its file without ".sql", which is the object's own
// name: "GEP_GenerujPlan", "gef_PosunDatum", "et_TabGprUlohy_Uni",
// "hvw_GTabPotZakTerminyHodiny". Its lines are joined by CR LF, the way the
// installer joins the lines it compares with the server's stored text, and no
// line break follows the last line. A procedure, function or trigger body is
// its complete CREATE statement; a view body is its SELECT text only, which the
// installer wraps into CREATE VIEW itself.
//
// The bodies are constant data: both functions may be called while static
// objects of other units are being initialised.
#pragma once

#include <span>
#include <string_view>

namespace plg {

// The body named objectName (exact, case-sensitive name). An unknown name gives
// an empty text rather than an exception, so that a declaration naming a body
// that does not exist is reported by the definition self-checks as an object
// without text, like any other empty declaration.
std::u16string_view SqlBody(std::u16string_view objectName);

// The names of all embedded bodies, in ascending order of their code units.
std::span<const std::u16string_view> SqlBodyNames();

}  // namespace plg
