/*
 * Builds the installer's small scripts: USE and GRANT statements, the GUID that stands for a
 * message's caption, the installer's DEFAULT name and the CREATE TABLE of a declared table.
 * SkriptCreateTable writes the ordinary columns first, then the computed columns, then the PRIMARY
 * KEY, UNIQUE and CHECK constraints. Constraints of any other kind add nothing to it.
 */
#include "src/installer/SkriptyInstalace.h"

#include "host/Tarvos.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgFrameworkTables.h"
#include "src/runtime/plgHlasky.h"
#include "src/definitions/plgKontrolaKroky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

constexpr StringView OddelovacSloupcu = u",\r\n";
// A Delka of -1 stands for a MAX length.
constexpr int16_t DelkaMax = -1;

// One ordinary column: name, type, identity, precision or length,
// nullability and its named DEFAULT.
String SloupecCreateTable(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut) {
  const TplgDefTypu& typ = GplgDefTypu.at(atribut.Typ);
  String text = atribut.JmenoSys + u" " + typ.T;
  if (typ.X == ptaIdentity) text += u" IDENTITY";
  // A positive precision appends "(P,S)", so P 18 and S 2 give "T(18,2)".
  if (typ.P > 0) text = Format(u"%s(%d,%d)", {text, typ.P, typ.S});
  // The length applies only to types that take one. A Delka of 0, or a negative value other than
  // -1, adds nothing.
  if (JeTypSDelkou(atribut.Typ) && atribut.Delka > 0) text = Format(u"%s(%d)", {text, atribut.Delka});
  if (JeTypSDelkou(atribut.Typ) && atribut.Delka == DelkaMax) text = Format(u"%s(%s)", {text, u"MAX"});
  text += u" " + GplgTextNULL.at(atribut.NULL_);
  // A DEFAULT made only of blanks counts as none. A real one is named "DF__<table>__<column>", the
  // same name JmenoDefaultu builds.
  if (!plat::Trim(atribut.ServerDEFAULT).empty()) {
    text = Format(u"%s CONSTRAINT %s%s%s%s%s DEFAULT %s",
                  {text, u"DF", u"__", tabulka.JmenoSys, u"__", atribut.JmenoSys, atribut.ServerDEFAULT});
  }
  return text;
}

String ConstraintCreateTable(const TplgConstraintTabulky& constraint) {
  switch (constraint.Typ) {
    case coPrimaryKey:
      return u"PRIMARY KEY(" + constraint.Atributy + u")";
    case coUnique:
      return u"UNIQUE(" + constraint.Atributy + u")";
    case coCheck:
      return u"CHECK(" + constraint.Vyraz + u")";
    default:
      return String();
  }
}

}  // namespace

String SkriptUse(StringView databaze) {
  // An empty name gives an empty script, which ProvedUse then does not send.
  return databaze.empty() ? String() : Format(u"USE %s", {SqlIdentifikatorVZavorkach(databaze)});
}

void ProvedUse(const Tarvos& tarvos, StringView databaze) {
  const String skript = SkriptUse(databaze);
  if (!skript.empty()) tarvos.ExecSql(skript);
}

String SkriptGrant(int druh, StringView nazev) {
  // Only the kinds from grProcedura to grFunkce get a GRANT; any other value gives an empty
  // string.
  return druh >= grProcedura && druh <= grFunkce ? Format(u"GRANT ALL ON %s TO PUBLIC", {nazev}) : String();
}

String VratGUIDHlasky(TplgTxt hlaska, StringView text) {
  // An index beyond GplgHlasky, or a message without a GUID, falls back to text.
  if (hlaska >= GplgHlasky.size() || GplgHlasky[hlaska].GUID.empty()) return String(text);
  StringView guid = GplgHlasky[hlaska].GUID;
  // A brace is stripped from each end on its own, so a GUID with only one of them still loses it.
  if (guid.starts_with(u'{')) guid.remove_prefix(1);
  if (guid.ends_with(u'}')) guid.remove_suffix(1);
  return String(guid);
}

// An empty text stays empty instead of underflowing the length.
String BezPoslednihoZnaku(StringView text) { return String(text.substr(0, text.empty() ? 0 : text.size() - 1)); }

String JmenoDefaultu(StringView tabulka, StringView sloupec) {
  return Format(u"%s%s%s%s%s", {u"DF", u"__", tabulka, u"__", sloupec});
}

String SkriptCreateTable(int32_t index) {
  const TplgTabulkaDef* tabulka = VratTabulku(index);
  // A missing table gives a script made only of a comment, not an empty string.
  if (tabulka == nullptr) return Format(u"/* TABULKA č.%d NENI DEFINOVANA */", {index});
  String sloupce;
  String pocitane;
  for (const TplgAtributTabulky& atribut : tabulka->Atributy) {
    // Attributes of type taBlbe and those flagged dvaNeniSloupec get no column.
    if (atribut.Typ == taBlbe || (atribut.DalsiVlastnosti & dvaNeniSloupec) != 0) continue;
    if (!plat::Trim(atribut.Pocitany).empty()) {
      // Computed columns are collected apart and always begin with the separator, because they are
      // written after the ordinary columns.
      pocitane += String(OddelovacSloupcu) + atribut.JmenoSys + u" AS " + atribut.Pocitany;
      continue;
    }
    if (!sloupce.empty()) sloupce += OddelovacSloupcu;
    sloupce += SloupecCreateTable(*tabulka, atribut);
  }
  String omezeni;
  for (const TplgConstraintTabulky& constraint : tabulka->Constraints) {
    const String text = ConstraintCreateTable(constraint);
    // Constraints for which ConstraintCreateTable returns empty text are left out along with their
    // CONSTRAINT prefix.
    if (!text.empty()) omezeni += String(OddelovacSloupcu) + u"CONSTRAINT " + constraint.JmenoSys + u" " + text;
  }
  return u"CREATE TABLE dbo." + tabulka->JmenoSys + u"(\r\n" + sloupce + pocitane + omezeni + u")";
}

}  // namespace plg
