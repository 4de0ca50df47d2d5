/*
 * Checks ID lists and temporary-table names before any SQL is built from them. PolozkySeznamuID
 * splits the list and rejects any item that is not a decimal int. NaplnTempTabulku checks the name
 * and the whole list before it creates or truncates the table, then sends batches of INSERTs.
 * ZrusTempTabulku drops the table only if it exists.
 */
#include "src/runtime/TempTabulky.h"

#include "host/Tarvos.h"
#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr int kRadkuDavky = 25;

bool JeCislice(char16_t c) { return c >= u'0' && c <= u'9'; }

// Decimal only: the platform's readers would also take hexadecimal forms that
// SQL reads differently or not at all.
bool JeCeleCislo(StringView text) {
  // At most one leading sign; "", "-" and "+" alone are rejected.
  const size_t zacatek = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  if (text.size() == zacatek) return false;
  for (size_t i = zacatek; i < text.size(); ++i) {
    if (!JeCislice(text[i])) return false;
  }
  int32_t hodnota = 0;
  // Digits alone can still overflow, so "2147483648" is rejected here.
  return plat::TryStrToInt(text, hodnota);
}

bool JeZnakJmena(char16_t c) {
  return JeCislice(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'#' ||
         c == u'@' || c == u'$';
}

// The name goes into SQL as an identifier and inside a literal, so only a
// plain temporary-table name is let through.
void OverJmenoTempTabulky(StringView jmeno) {
  // A '#' plus at least one more name character; "##x" passes too, since '#' is itself a name
  // character.
  bool platne = jmeno.size() > 1 && jmeno[0] == u'#';
  for (char16_t c : jmeno) platne = platne && JeZnakJmena(c);
  if (!platne) throw plat::EConvertError(u"'" + String(jmeno) + u"' není platný název dočasné tabulky");
}

}  // namespace

std::vector<String> PolozkySeznamuID(StringView seznamID) {
  plat::TStringList seznam;
  seznam.SetCommaText(seznamID);
  std::vector<String> polozky;
  polozky.reserve(static_cast<size_t>(seznam.Count()));
  for (int i = 0; i < seznam.Count(); ++i) {
    // The first bad item throws, so the caller gets either every item or none.
    if (!JeCeleCislo(seznam[i])) throw plat::EConvertError(u"'" + seznam[i] + u"' není platné ID záznamu");
    polozky.push_back(seznam[i]);
  }
  return polozky;
}

void NaplnTempTabulku(const Tarvos& tarvos, StringView seznamID, StringView tempTabulka) {
  OverJmenoTempTabulky(tempTabulka);
  const String t(tempTabulka);
  const std::vector<String> polozky = PolozkySeznamuID(seznamID);
  // Temporary tables live in tempdb, hence the lookup there; an existing table is emptied rather
  // than recreated.
  tarvos.ExecSql(u"IF OBJECT_ID('tempdb.." + t + u"')IS NULL CREATE TABLE " + t +
                 u"(ID INT NOT NULL) ELSE TRUNCATE TABLE " + t);
  String davka;
  for (size_t i = 0; i < polozky.size(); ++i) {
    // Each INSERT ends with CR. With 60 IDs the batches go out at i = 24 and i = 49 with 25 rows
    // each, and the last 10 rows go after the loop.
    davka += u"INSERT " + t + u"(ID) VALUES(" + polozky[i] + u")\r";
    if ((i + 1) % kRadkuDavky == 0) {
      tarvos.ExecSql(davka);
      davka.clear();
    }
  }
  // An empty list sends nothing beyond the create-or-truncate.
  if (!davka.empty()) tarvos.ExecSql(davka);
}

void ZrusTempTabulku(const Tarvos& tarvos, StringView tempTabulka) {
  OverJmenoTempTabulky(tempTabulka);
  // %0:s reuses the first argument, so one name fills both places.
  tarvos.ExecSql(plat::Format(u"IF OBJECT_ID('tempdb..%s') IS NOT NULL DROP TABLE %0:s", {tempTabulka}));
}

}  // namespace plg
