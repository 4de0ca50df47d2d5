// The column check of the comparison engine: surplus columns are dropped,
// missing ones added, changed ones altered or replaced.
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgKontrolaInstalace.h"
#include "src/definitions/plgTypeGroups.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/TextTypu.h"
#include "src/installer/TextySkriptu.h"
#include "src/installer/Tx.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

constexpr TplgTxt HlPocitanyChybi = 141;
constexpr TplgTxt HlAtributChybi = 142;
constexpr TplgTxt HlZmenaSmazani = 143;
constexpr TplgTxt HlZmenaPridani = 144;
constexpr TplgTxt HlZmenaKodVDB = 145;
constexpr TplgTxt HlAtributPrebyva = 146;

constexpr int SkupinaCelaCisla = 1;
constexpr int SkupinaCisla = 2;
constexpr int SkupinaZnaky = 3;

// An attribute counts as a column unless its dvaNeniSloupec flag is set; non-columns never enter
// the name lookup and get no scripts.
bool JeSloupec(const TplgAtributTabulky& atribut) { return (atribut.DalsiVlastnosti & dvaNeniSloupec) == 0; }
// A computed column is one whose expression has any non-blank text; an empty or whitespace-only
// expression leaves it an ordinary column.
bool JePocitany(const TplgAtributTabulky& atribut) { return !plat::Trim(atribut.Pocitany).empty(); }

// The message text receives the column name as both of its format arguments.
String Popis(TplgTxt hlaska, StringView sloupec) { return Format(VratHlasku(hlaska), {sloupec, sloupec}); }

}  // namespace

// Switching tables first adds every column of the previous table that Kontrola never matched, then
// rebuilds the lookup for the new table. Calling it again with the same table changes nothing, so
// the marks gathered so far are kept. An unknown table leaves FPole and the lookup empty, so later
// Kontrola calls return at once.
void Tx::SetTabulka(int32_t ATabulka) {
  if (ATabulka == FTabulka) return;
  if (const TplgTabulkaDef* tabulka = VratTabulku(FTabulka)) PridejChybejiciSloupce(*tabulka);
  FTabulka = ATabulka;
  sloupceTabulky_.clear();
  const TplgTabulkaDef* nova = VratTabulku(ATabulka);
  // One mark per attribute, all false at first; a set mark means the column was found in the
  // database or was already handled.
  FPole.assign(nova ? nova->Atributy.size() : 0, false);
  if (nova == nullptr) return;
  for (size_t i = 0; i < nova->Atributy.size(); ++i) {
    // Names are keyed in upper case so the database's spelling matches whatever its case. For two
    // names that are equal in upper case, try_emplace keeps the first index.
    if (JeSloupec(nova->Atributy[i])) sloupceTabulky_.try_emplace(plat::UpperCase(nova->Atributy[i].JmenoSys), static_cast<int>(i));
  }
}

// Each unmarked attribute is marked before anything else, so a second call adds nothing twice. A
// computed column is added with its expression, any other column with its type.
void Tx::PridejChybejiciSloupce(const TplgTabulkaDef& tabulka) {
  for (size_t i = 0; i < FPole.size(); ++i) {
    if (FPole[i]) continue;
    FPole[i] = true;
    const TplgAtributTabulky& atribut = tabulka.Atributy[i];
    if (!JeSloupec(atribut)) continue;
    if (JePocitany(atribut))
      PridejPocitany(tabulka, atribut, HlPocitanyChybi);
    else
      PridejSloupec(tabulka, atribut, HlAtributChybi, umNormalni);
  }
}

// Called for each column the database reports for the current table. A name absent from the
// definition gets a drop script. An expression that ShodneVyrazy finds different gets the column
// replaced. Otherwise, if the type texts differ and the definition is not computed, the column is
// altered in place. Every found column is marked, even when nothing changed.
void Tx::Kontrola(const String& COLUMN_NAME, const String& DATA_TYPE, bool AutoIncrement, bool IS_NULLABLE,
                  const String& CHARACTER_OCTET_LENGTH, const String& NUMERIC_PRECISION, const String& NUMERIC_SCALE,
                  const String& COMPUTED) {
  const TplgTabulkaDef* tabulka = VratTabulku(FTabulka);
  if (tabulka == nullptr) return;
  const auto nalez = sloupceTabulky_.find(plat::UpperCase(COLUMN_NAME));
  if (nalez == sloupceTabulky_.end()) {
    // A dropped column with a computed expression is queued at umZacatek, an ordinary one at
    // umBrzky.
    PridejDoSL_Tab(tabulka->JmenoSys, COLUMN_NAME, VratHlasku(HlAtributPrebyva),
                   Format(u"ALTER TABLE %s DROP COLUMN %s", {tabulka->JmenoSys, SqlIdentifikator(COLUMN_NAME)}),
                   COMPUTED.empty() ? umBrzky : umZacatek);
    return;
  }
  const TplgAtributTabulky& atribut = tabulka->Atributy[static_cast<size_t>(nalez->second)];
  const String typDB = TextTypu(DATA_TYPE, AutoIncrement ? TextIdentity : StringView(), CHARACTER_OCTET_LENGTH,
                                NUMERIC_PRECISION, NUMERIC_SCALE, IS_NULLABLE);
  const String typDefinice = TextTypuAtributu(atribut);
  if (!ShodneVyrazy(COMPUTED, atribut.Pocitany)) {
    NahradSloupec(*tabulka, atribut, SqlIdentifikator(COLUMN_NAME), COMPUTED);
  } else if (typDB != typDefinice && !JePocitany(atribut)) {
    PridejDoSL_Tab(tabulka->JmenoSys, COLUMN_NAME, Format(u"%s -> %s", {typDB, typDefinice}),
                   Format(u"ALTER TABLE %s ALTER COLUMN %s %s",
                          {tabulka->JmenoSys, SqlIdentifikator(COLUMN_NAME), typDefinice}),
                   umNormalni);
  }
  // The mark keeps PridejChybejiciSloupce from adding this column again when the table switches.
  FPole[static_cast<size_t>(nalez->second)] = true;
}

// The drop uses the database's name, quoted by SqlIdentifikator, and is queued at umZacatek; the
// add is queued at umKonec.
void Tx::NahradSloupec(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut, const String& sloupec,
                       const String& computed) {
  PridejDoSL_Tab(tabulka.JmenoSys, atribut.JmenoSys, Popis(HlZmenaSmazani, atribut.JmenoSys),
                 Format(u"ALTER TABLE %s DROP COLUMN %s", {tabulka.JmenoSys, sloupec}), umZacatek);
  if (!JePocitany(atribut)) {
    PridejSloupec(tabulka, atribut, HlZmenaPridani, umKonec);
    return;
  }
  PridejPocitany(tabulka, atribut, HlZmenaPridani);
  // When ZobrazovatKodZDB holds, the database's old expression is shown after DoKomentare inside a
  // block comment, so the reviewer sees it but the statement runs nothing.
  if (ZobrazovatKodZDB()) {
    PridejDoSL_Tab(tabulka.JmenoSys, atribut.JmenoSys, Popis(HlZmenaKodVDB, atribut.JmenoSys),
                   Format(u"/* ALTER TABLE %s ADD %s AS %s */", {tabulka.JmenoSys, sloupec, DoKomentare(computed)}),
                   umKonec);
  }
}

void Tx::PridejPocitany(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut, TplgTxt popis) {
  PridejDoSL_Tab(tabulka.JmenoSys, atribut.JmenoSys, Popis(popis, atribut.JmenoSys),
                 Format(u"ALTER TABLE %s ADD %s AS %s", {tabulka.JmenoSys, atribut.JmenoSys, atribut.Pocitany}),
                 umKonec);
}

void Tx::PridejSloupec(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut, TplgTxt popis,
                       int umisteni) {
  PridejDoSL_Tab(tabulka.JmenoSys, atribut.JmenoSys, Popis(popis, atribut.JmenoSys),
                 SkriptPridejSloupec(tabulka, atribut), umisteni);
}

// Builds the add statement. With a server default, the constraint is named by JmenoDefaultu, and
// that name is recorded in PridavaneDefaultySL_. Without a server default, a NOT NULL column that
// is not identity gets a temporary default, which a second statement after \r drops again, so rows
// already in the table receive 0 or ''.
String Tx::SkriptPridejSloupec(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut) {
  const String& jmenoTabulky = tabulka.JmenoSys;
  String skript = Format(u"ALTER TABLE %s ADD %s %s", {jmenoTabulky, atribut.JmenoSys, TextTypuAtributu(atribut)});
  if (!atribut.ServerDEFAULT.empty()) {
    const String nazev = JmenoDefaultu(jmenoTabulky, atribut.JmenoSys);
    PridavaneDefaultySL_.Add(nazev);
    return Format(u"%s CONSTRAINT %s DEFAULT %s", {skript, nazev, atribut.ServerDEFAULT});
  }
  if (atribut.NULL_ != nNOTNULL || atribut.Typ == taIdentity || atribut.Typ == taIdentity64) return skript;
  const String docasny = Format(u"%s%s%s%s%s%s", {u"DF", u"__", jmenoTabulky, u"__", u"__", u"TarvosPom"});
  switch (SkupinaTypuAtributu(atribut.Typ)) {
    case SkupinaCelaCisla:
    case SkupinaCisla:
      // %1:s reuses the argument at index 1, the temporary constraint name, in the drop statement.
      return Format(u"%s CONSTRAINT %s DEFAULT 0\rALTER TABLE %s DROP CONSTRAINT %1:s",
                    {skript, docasny, jmenoTabulky});
    case SkupinaZnaky:
      return Format(u"%s CONSTRAINT %s DEFAULT ''\rALTER TABLE %s DROP CONSTRAINT %1:s",
                    {skript, docasny, jmenoTabulky});
    // Types in any other group get no temporary default and are added as they are.
    default:
      return skript;
  }
}

}  // namespace plg
