/*
 * Decides whether a catalogue CHECK differs from its declaration, returning true for changed. A
 * match by ShodneVyrazy ends it at once. Otherwise a declaration with IN or BETWEEN is compared in
 * the catalogue's rewritten form, and any other declaration as text without blanks and brackets.
 * All three inputs are upper-cased first, so the comparisons ignore case.
 */
#include "src/installer/ShodaCheck.h"

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/installer/ShodneVyrazy.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// From this version on the catalogue writes "[A]=x" without blanks.
constexpr int32_t Verze2005 = 0x09000000;
constexpr size_t DelkaIN = 3;       // "IN" and the character after it
constexpr size_t DelkaBETWEEN = 8;  // "BETWEEN "
constexpr StringView Nebo = u" OR ";
constexpr StringView A = u" AND ";

// Copies text with every character that occurs in znaky removed.
String Bez(StringView text, StringView znaky) {
  String vysledek;
  vysledek.reserve(text.size());
  for (const char16_t znak : text) {
    if (znaky.find(znak) == StringView::npos) vysledek += znak;
  }
  return vysledek;
}

// Removes only the first occurrence, and an empty cast leaves the text as it is.
void OdeberPrvni(String& text, StringView cast) {
  const size_t at = text.find(cast);
  if (at != String::npos && !cast.empty()) text.erase(at, cast.size());
}

// "A IN (x,y)" against "[A]=x OR [A]=y": every value of the catalogue must be
// one of the declaration, and none of the declaration may be left over.
bool ZmenenyIN(String db, String def, size_t mezera, const String& sloupce, int32_t verze) {
  // Erases "IN" and the character after it, starting just past the blank. For example, "A IN
  // (X,Y)" with mezera 1 becomes "A (X,Y)". Removing the column and the parentheses then leaves
  // the comma list of values.
  def.erase(mezera + 1, DelkaIN);
  OdeberPrvni(def, sloupce);
  plat::TStringList hodnoty;
  hodnoty.SetCommaText(Bez(def, u"()"));
  db = Bez(db, u"()");
  const String vzor = u"[" + sloupce + (verze >= Verze2005 ? u"]=" : u"] = ");
  // Each pass drops the pattern's length from the front of db and reads the value up to the next "
  // OR ", with blanks removed. A value missing from the list means changed. A matched value is
  // deleted, so a repeated catalogue value needs a repeated declared one.
  while (db.find(vzor) != String::npos) {
    db.erase(0, vzor.size());
    const size_t nebo = db.find(Nebo);
    const String hodnota = Bez(nebo == String::npos ? StringView(db) : StringView(db).substr(0, nebo), u" ");
    db.erase(0, nebo == String::npos ? String::npos : nebo + Nebo.size());
    const int at = hodnoty.IndexOf(hodnota);
    if (at < 0) return true;
    hodnoty.Delete(at);
  }
  // Declared values that no catalogue term used up also mean changed.
  return hodnoty.Count() > 0;
}

bool ZmenenyBETWEEN(const String& db, String def, size_t mezera, const String& sloupce, int32_t verze) {
  // Erases "BETWEEN " and the column, then splits at " AND " into the lower and upper bounds.
  // Without " AND " the whole rest becomes the lower bound and the upper one is empty.
  def.erase(mezera + 1, DelkaBETWEEN);
  OdeberPrvni(def, sloupce);
  const size_t a = def.find(A);
  const String dolni = Bez(StringView(def).substr(0, a), u" ");
  const String horni = a == String::npos ? String() : Bez(StringView(def).substr(a + A.size()), u" ");
  // Rebuilds the catalogue's ">= AND <=" form. ShodneVyrazy ignores the extra brackets and
  // parentheses the catalogue adds around the bounds.
  const String rozepsany =
      u"([" + sloupce + u"] >= " + dolni + u" AND [" + sloupce + u"] <= " + horni + u")";
  return !ShodneVyrazy(db, rozepsany, verze);
}

bool ZmenenyText(const String& db, const String& def, const String& sloupce) {
  const String definice = Bez(def, u" []");
  String databaze = Bez(db, u" []()");
  if (databaze == definice) return false;
  // As a second try, every occurrence of the column names is taken out of the catalogue text
  // before comparing again.
  if (!sloupce.empty()) databaze = plat::StringReplace(databaze, sloupce, u"", plat::rfReplaceAll);
  return databaze != definice;
}

}  // namespace

bool ZmenenyCheck(StringView databaze, StringView definice, StringView sloupce, int32_t verze) {
  // Equal expressions end the check as unchanged before any form-specific parsing.
  if (ShodneVyrazy(databaze, definice, verze)) return false;
  const String db = plat::UpperCase(databaze);
  const String def = plat::UpperCase(definice);
  const String a = plat::UpperCase(sloupce);
  // " IN(" catches a declaration with no blank before its list.
  size_t at = def.find(u" IN ");
  if (at == String::npos) at = def.find(u" IN(");
  if (at != String::npos) return ZmenenyIN(db, def, at, a, verze);
  at = def.find(u" BETWEEN ");
  if (at != String::npos) return ZmenenyBETWEEN(db, def, at, a, verze);
  return ZmenenyText(db, def, a);
}

}  // namespace plg
