/*
 * Reads the host overview's current and marked rows, and tests whether any row matches a
 * condition, each with one call on the host. VratOznaceneID falls back on VratAktualniID, so an
 * empty mark gives the current ID, or "0" when there is none.
 */
#include "src/runtime/AktualniZaznamy.h"

#include "host/Tarvos.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Variant.h"
#include "src/runtime/TempTabulky.h"

namespace plg {

using plat::String;

bool NeexistujeZaznam(const Tarvos& tarvos, plat::StringView tabulka, plat::StringView podminka) {
  String sql = u"IF EXISTS(SELECT * FROM " + String(tabulka);
  if (!plat::Trim(podminka).empty()) sql += u" WHERE " + String(podminka);
  sql += u") SELECT 1 ELSE SELECT 0";
  // The query returns a single value, 1 or 0, and only 0 means no row matched.
  return tarvos.OpenSql(sql).GetValue(0) == plat::Variant(0);
}

int32_t VratAktualniID(const Tarvos& tarvos) {
  const plat::Variant id = tarvos.GetCurrentId();
  return plat::VarIsNull(id) || plat::VarIsEmpty(id) ? 0 : id.AsInteger();
}

String VratOznaceneID(const Tarvos& tarvos) {
  const String oznacene = tarvos.GetSelectedIds();
  if (plat::Trim(oznacene).empty()) return plat::IntToStr(VratAktualniID(tarvos));
  PolozkySeznamuID(oznacene);  // only checked: the callers put the list into SQL
  return oznacene;
}

}  // namespace plg
