/*
 * Holds the server's reserved keywords in a constant array sorted by code unit. JeVyhrazeneSlovo
 * answers by upper-casing the name and running a binary search over it. The sort order is checked
 * at compile time, because the binary search silently misses words when the order is broken. The
 * comparison is exact after upper-casing, so surrounding blanks are not trimmed and " SELECT" is
 * not found, while "select" is.
 */
#include "src/runtime/VyhrazenaSlova.h"

#include <algorithm>
#include <array>

#include "platform/core/SysUtils.h"

namespace plg {

namespace {

using plat::StringView;

// The documented reserved keywords, sorted by code unit so that a binary
// search finds them. "WITHIN GROUP" is left out: a name with a blank is
// bracketed anyway.
constexpr std::array VyhrazenaSlova = std::to_array<StringView>({
    u"ADD", u"ALL", u"ALTER", u"AND", u"ANY", u"AS", u"ASC", u"AUTHORIZATION",
    u"BACKUP", u"BEGIN", u"BETWEEN", u"BREAK", u"BROWSE", u"BULK", u"BY",
    u"CASCADE", u"CASE", u"CHECK", u"CHECKPOINT", u"CLOSE", u"CLUSTERED", u"COALESCE", u"COLLATE", u"COLUMN",
    u"COMMIT", u"COMPUTE", u"CONSTRAINT", u"CONTAINS", u"CONTAINSTABLE", u"CONTINUE", u"CONVERT", u"CREATE",
    u"CROSS", u"CURRENT", u"CURRENT_DATE", u"CURRENT_TIME", u"CURRENT_TIMESTAMP", u"CURRENT_USER", u"CURSOR",
    u"DATABASE", u"DBCC", u"DEALLOCATE", u"DECLARE", u"DEFAULT", u"DELETE", u"DENY", u"DESC", u"DISK",
    u"DISTINCT", u"DISTRIBUTED", u"DOUBLE", u"DROP", u"DUMP",
    u"ELSE", u"END", u"ERRLVL", u"ESCAPE", u"EXCEPT", u"EXEC", u"EXECUTE", u"EXISTS", u"EXIT", u"EXTERNAL",
    u"FETCH", u"FILE", u"FILLFACTOR", u"FOR", u"FOREIGN", u"FREETEXT", u"FREETEXTTABLE", u"FROM", u"FULL",
    u"FUNCTION",
    u"GOTO", u"GRANT", u"GROUP",
    u"HAVING", u"HOLDLOCK",
    u"IDENTITY", u"IDENTITYCOL", u"IDENTITY_INSERT", u"IF", u"IN", u"INDEX", u"INNER", u"INSERT", u"INTERSECT",
    u"INTO", u"IS",
    u"JOIN",
    u"KEY", u"KILL",
    u"LEFT", u"LIKE", u"LINENO", u"LOAD",
    u"MERGE",
    u"NATIONAL", u"NOCHECK", u"NONCLUSTERED", u"NOT", u"NULL", u"NULLIF",
    u"OF", u"OFF", u"OFFSETS", u"ON", u"OPEN", u"OPENDATASOURCE", u"OPENQUERY", u"OPENROWSET", u"OPENXML",
    u"OPTION", u"OR", u"ORDER", u"OUTER", u"OVER",
    u"PERCENT", u"PIVOT", u"PLAN", u"PRECISION", u"PRIMARY", u"PRINT", u"PROC", u"PROCEDURE", u"PUBLIC",
    u"RAISERROR", u"READ", u"READTEXT", u"RECONFIGURE", u"REFERENCES", u"REPLICATION", u"RESTORE", u"RESTRICT",
    u"RETURN", u"REVERT", u"REVOKE", u"RIGHT", u"ROLLBACK", u"ROWCOUNT", u"ROWGUIDCOL", u"RULE",
    u"SAVE", u"SCHEMA", u"SECURITYAUDIT", u"SELECT", u"SEMANTICKEYPHRASETABLE", u"SEMANTICSIMILARITYDETAILSTABLE",
    u"SEMANTICSIMILARITYTABLE", u"SESSION_USER", u"SET", u"SETUSER", u"SHUTDOWN", u"SOME", u"STATISTICS",
    u"SYSTEM_USER",
    u"TABLE", u"TABLESAMPLE", u"TEXTSIZE", u"THEN", u"TO", u"TOP", u"TRAN", u"TRANSACTION", u"TRIGGER",
    u"TRUNCATE", u"TRY_CONVERT", u"TSEQUAL",
    u"UNION", u"UNIQUE", u"UNPIVOT", u"UPDATE", u"UPDATETEXT", u"USE", u"USER",
    u"VALUES", u"VARYING", u"VIEW",
    u"WAITFOR", u"WHEN", u"WHERE", u"WHILE", u"WITH", u"WRITETEXT",
});
// Adding a keyword out of place fails the build instead of breaking lookups. Code-unit order puts
// '_' (0x5F) after the capital letters: a prefix comes first (CURRENT before CURRENT_DATE), and
// IDENTITYCOL precedes IDENTITY_INSERT because 'C' sorts before '_'.
static_assert(std::ranges::is_sorted(VyhrazenaSlova));

}  // namespace

// The keywords are ASCII, so the ASCII case rule of identifiers suffices.
bool JeVyhrazeneSlovo(StringView jmeno) {
  // The upper-cased temporary lives until the end of the full expression, so the view into it
  // stays valid throughout the search.
  return std::ranges::binary_search(VyhrazenaSlova, StringView(plat::UpperCase(jmeno)));
}

}  // namespace plg
