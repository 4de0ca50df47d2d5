// The readers of tables, columns, keys, constraints and indexes.
#include "src/installer/CteniKatalogu.h"

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/installer/KatalogoveObjekty.h"
#include "src/installer/Platnost.h"
#include "src/installer/RadkyDotazu.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/Tx.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/plgKonfig.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::TStringList;

namespace {

// The sysreferences query reads rkey1 to rkey16. Their names start at column 3, after the disabled
// flag, the constraint name and the referenced table.
constexpr int PocetSloupcuCiziho = 16;
constexpr int PrvniSloupecCiziho = 3;
// The index query reads INDEX_COL positions 1 to 8 from column 5, after name, table, clustered,
// unique and filter. That puts object_id at 5+8 = 13 and index_id at 14.
constexpr int PocetSloupcuIndexu = 8;
constexpr int PrvniSloupecIndexu = 5;
constexpr int SloupecIdObjektuIndexu = 13;
constexpr int SloupecIdIndexu = 14;
// The computed query adds the two text halves after its eight leading columns, at 8 and 9.
constexpr int SloupecPocitanehoTextu = 8;

// Both variants are ordered by table name, which lets CtiSloupce merge their rows table by table.
// Each text half gets a '|' appended, which RadekSloupce removes. The %s is filled later with
// FTabWhere.
String DotazSloupcu(bool pocitane) {
  const String zacatek = Radky({u"SELECT sysobjects.name,", u"syscolumns.name,", u"systypes.name,",
                                u"COLUMNPROPERTY(sysobjects.id,syscolumns.name,'IsIdentity'),",
                                u"syscolumns.isnullable,", u"syscolumns.prec,", u"syscolumns.xprec,"});
  if (!pocitane) {
    return Radky({zacatek, u"syscolumns.scale", u"FROM sysobjects", u"JOIN syscolumns ON sysobjects.id=syscolumns.id",
                  u"JOIN systypes ON syscolumns.xusertype=systypes.xusertype",
                  u"WHERE syscolumns.iscomputed=0 and sysobjects.xtype='U' AND sysobjects.name IN(%s)",
                  u"ORDER BY sysobjects.name"});
  }
  return Radky({zacatek, u"syscolumns.scale,", u"substring(text,    1,2000) + '|',", u"substring(text, 2001,2000) + '|'",
                u"FROM sysobjects", u"JOIN syscolumns ON sysobjects.id=syscolumns.id",
                u"JOIN systypes ON syscolumns.xusertype=systypes.xusertype",
                u"JOIN syscomments ON syscolumns.id=syscomments.id AND syscolumns.colid=syscomments.number",
                u"WHERE syscolumns.iscomputed=1 and sysobjects.xtype='U' AND sysobjects.name IN(%s)",
                u"ORDER BY sysobjects.name"});
}

// One column row: the table, then what Tx::Kontrola takes, in its order.
enum : size_t { rsTabulka, rsSloupec, rsTyp, rsIdentita, rsNull, rsPrec, rsXPrec, rsScale, rsComputed, rsPocet };

std::vector<String> RadekSloupce(const TvQuery& q, bool pocitany) {
  std::vector<String> radek(rsPocet);
  // Columns 0 to 7 are copied as text. Identity and null are then rewritten as "1" or "0", and
  // rsComputed stays empty for a column that is not computed.
  for (size_t i = rsTabulka; i < rsComputed; ++i) radek[i] = TextHodnoty(q, static_cast<int>(i));
  radek[rsIdentita] = JeJedna(q, rsIdentita) ? u"1" : u"0";
  radek[rsNull] = JeJedna(q, rsNull) ? u"1" : u"0";
  if (pocitany) {
    // The halves "(a+b)|" and "|" give "(a+b)".
    radek[rsComputed] = BezPoslednihoZnaku(TextHodnoty(q, SloupecPocitanehoTextu)) +
                        BezPoslednihoZnaku(TextHodnoty(q, SloupecPocitanehoTextu + 1));
  }
  return radek;
}

String Spoj(const TStringList& seznam) {
  String text;
  // Items are joined by bare commas, so ["A","B"] gives "A,B", and an empty list gives an empty
  // string.
  for (int i = 0; i < seznam.Count(); ++i) text += (i == 0 ? u"" : u",") + seznam[i];
  return text;
}

void Kontroluj(Tx& tx, const std::vector<String>& r) {
  tx.Kontrola(r[rsSloupec], r[rsTyp], r[rsIdentita] == u"1", r[rsNull] == u"1", r[rsPrec], r[rsXPrec], r[rsScale],
              r[rsComputed]);
}

}  // namespace

// Every call first clears the three members. When PrvniIndexTabulky fails, they stay empty, and
// the readers then return early.
void TCteniKatalogu::TabulkyTestovaneDB() {
  FTabWhere.clear();
  FSLTabs.Clear();
  indexyTabulek_.clear();
  const auto& tabulky = Declarations().GplgTabulky;
  uint8_t prvni = 0;
  if (!PrvniIndexTabulky(prvni)) return;
  for (size_t i = prvni; i < tabulky.size(); ++i) {
    const TplgTabulkaDef* tabulka = tabulky[i].get();
    if (!PlatiTabulka(tabulka, u"", u"", false)) continue;
    // An empty Databaze means the table belongs to the current database, FAktDB.
    const String& cil = tabulka->Databaze.empty() ? FAktDB : tabulka->Databaze;
    if (!plat::SameText(cil, FTestDB)) continue;
    FSLTabs.AddObject(tabulka->JmenoSys, new TCeleCislo(static_cast<int32_t>(i)));
    // try_emplace keeps the first index when two names differ only in case.
    indexyTabulek_.try_emplace(plat::UpperCase(tabulka->JmenoSys), static_cast<int32_t>(i));
    FTabWhere += u"," + QuotedStrN(tabulka->JmenoSys);
  }
  // Each literal was added with a leading comma, so only the first comma is dropped, giving a list
  // such as "'A','B'" in the form QuotedStrN gives.
  if (!FTabWhere.empty()) FTabWhere.erase(0, 1);
}

TCteniKatalogu::TChybejiciTabulky TCteniKatalogu::ChybejiciTabulky() {
  TabulkyTestovaneDB();
  TChybejiciTabulky vysledek;
  if (FTabWhere.empty()) return vysledek;
  // Each table that the catalogue has is deleted from FSLTabs, leaving only the missing ones.
  // SLTabs() then shows only those until the next TabulkyTestovaneDB.
  ProRadky(FTarvos, Format(u"SELECT name FROM sysobjects WHERE name IN(%s) AND xtype='U'", {FTabWhere}),
           [&](const TvQuery& q) {
             const int at = FSLTabs.IndexOf(TextHodnoty(q, 0));
             if (at >= 0) FSLTabs.Delete(at);
           });
  if (FSLTabs.Count() == 0) return vysledek;
  vysledek.Tabulky = std::make_unique<TStringList>();
  std::vector<int32_t> indexy;
  for (int i = 0; i < FSLTabs.Count(); ++i) {
    // The index is read from the TCeleCislo that TabulkyTestovaneDB attached to the name.
    indexy.push_back(static_cast<const TCeleCislo*>(FSLTabs.Objects(i))->Hodnota);
    vysledek.Tabulky->Add(FSLTabs[i]);
    vysledek.Skripty.push_back(SkriptCreateTable(indexy.back()));
  }
  // The after-create texts follow every CREATE TABLE script, so each one runs once all the missing
  // tables exist.
  for (const int32_t index : indexy) {
    const String& poVytvoreni = VratTabulku(index)->AfterCreateTable;
    if (!poVytvoreni.empty()) vysledek.Skripty.push_back(poVytvoreni);
  }
  return vysledek;
}

void TCteniKatalogu::PredejSloupce(Tx& tx, const std::vector<std::vector<String>>& pocitane, size_t& b,
                                   const String& tabulka) const {
  // The table names are compared exactly. The loop stops at the first computed row of another
  // table, relying on both queries being ordered by table name.
  for (; b < pocitane.size() && pocitane[b][rsTabulka] == tabulka; ++b) Kontroluj(tx, pocitane[b]);
}

void TCteniKatalogu::CtiSloupce(Tx& tx) {
  TabulkyTestovaneDB();
  if (FTabWhere.empty()) return;
  std::vector<std::vector<String>> pocitane;
  // The computed columns are read into memory first, then slipped in when the non-computed rows
  // move on to another table.
  ProRadky(FTarvos, Format(DotazSloupcu(true), {FTabWhere}),
           [&](const TvQuery& q) { pocitane.push_back(RadekSloupce(q, true)); });
  size_t b = 0;
  String aktualni;
  ProRadky(FTarvos, Format(DotazSloupcu(false), {FTabWhere}), [&](const TvQuery& q) {
    const std::vector<String> radek = RadekSloupce(q, false);
    // On the first row, aktualni is empty and PredejSloupce passes nothing. After that, each
    // change of table flushes the previous table's computed rows before the engine is switched.
    if (!plat::SameText(radek[rsTabulka], aktualni)) {
      PredejSloupce(tx, pocitane, b, aktualni);
      const auto index = indexyTabulek_.find(plat::UpperCase(radek[rsTabulka]));
      // A name not found among the tested tables makes the engine check against tZadna.
      tx.SetTabulka(index == indexyTabulek_.end() ? tZadna : index->second);
      aktualni = radek[rsTabulka];
    }
    Kontroluj(tx, radek);
  });
  // The computed rows still left, belonging to the last table, are handed over before the engine
  // is reset to tZadna.
  for (; b < pocitane.size(); ++b) Kontroluj(tx, pocitane[b]);
  tx.SetTabulka(tZadna);
}

std::unique_ptr<TStringList> TCteniKatalogu::CtiKlice() {
  TabulkyTestovaneDB();
  if (FTabWhere.empty()) return nullptr;
  auto seznam = std::make_unique<TStringList>(true);
  ProRadky(FTarvos,
           Format(u"SELECT sysobjects.name, o2.name FROM sysobjects, sysobjects o2 WHERE sysobjects.xtype "
                  u"IN('UQ','PK') AND o2.id = sysobjects.parent_obj AND o2.name IN(%s)",
                  {FTabWhere}),
           [&](const TvQuery& q) {
             // A key has no text or disabled flag here, only the name of the table that owns it.
             seznam->AddObject(TextHodnoty(q, 0), new TPomConstraintObject(String(), 0, TextHodnoty(q, 1)));
           });
  return seznam;
}

std::unique_ptr<TStringList> TCteniKatalogu::CtiOmezeni() {
  TabulkyTestovaneDB();
  if (FTabWhere.empty()) return nullptr;
  auto seznam = std::make_unique<TStringList>(true);
  const String dotaz = Radky({u"SELECT sysobjects.name,", u"syscomments.text,",
                              u"OBJECTPROPERTY(sysobjects.id,'CnstIsDisabled'),", u"o2.name",
                              u"FROM sysobjects,syscomments,sysobjects o2", u"WHERE sysobjects.id=syscomments.id",
                              u"AND sysobjects.xtype IN('D','C')", u"AND o2.id=sysobjects.parent_obj",
                              u"AND o2.name IN(%s)"});
  // A row is added for each default ('D') or check ('C') constraint. Each row holds its text, the
  // CnstIsDisabled value and the owning table.
  ProRadky(FTarvos, Format(dotaz, {FTabWhere}), [&](const TvQuery& q) {
    seznam->AddObject(TextHodnoty(q, 0),
                      new TPomConstraintObject(TextHodnoty(q, 1), CisloHodnoty(q, 2), TextHodnoty(q, 3)));
  });
  return seznam;
}

std::unique_ptr<TStringList> TCteniKatalogu::CtiCiziKlice() {
  TabulkyTestovaneDB();
  if (FTabWhere.empty()) return nullptr;
  String dotaz = Radky({u"SELECT OBJECTPROPERTY(constid,'CnstIsDisabled'),", u"OBJECT_NAME(constid),",
                        u"OBJECT_NAME(rkeyid),"});
  // This appends rkey1 to rkey16, one per line, each with a trailing comma that the last column,
  // OBJECT_NAME(fkeyid), closes.
  for (int i = 1; i <= PocetSloupcuCiziho; ++i) dotaz += Format(u"\rCOL_NAME(rkeyid,rkey%d),", {i});
  dotaz += u"\r" + Radky({u"OBJECT_NAME(fkeyid)", u"FROM sysreferences", u"JOIN sysobjects ON fkeyid=id WHERE name IN(%s)"});
  auto seznam = std::make_unique<TStringList>(true);
  ProRadky(FTarvos, Format(dotaz, {FTabWhere}), [&](const TvQuery& q) {
    String sloupce;
    for (int i = 0; i < PocetSloupcuCiziho; ++i) {
      // All 16 slots are joined with single spaces whether used or not, so the text always holds
      // 15 separators.
      sloupce += (i == 0 ? u"" : u" ") + TextHodnoty(q, PrvniSloupecCiziho + i);
    }
    seznam->AddObject(TextHodnoty(q, 1),
                      new TPomConstraintFKObject(TextHodnoty(q, 2), sloupce, CisloHodnoty(q, 0),
                                                 TextHodnoty(q, PrvniSloupecCiziho + PocetSloupcuCiziho)));
  });
  return seznam;
}

std::unique_ptr<TStringList> TCteniKatalogu::CtiIndexy() {
  TabulkyTestovaneDB();
  if (FTabWhere.empty()) return nullptr;
  String dotaz = Radky({u"SELECT name", u",OBJECT_NAME(object_id)", u",INDEXPROPERTY(object_id,name,'IsClustered')",
                        u",INDEXPROPERTY(object_id,name,'IsUnique')", u",ISNULL(filter_definition,'')"});
  for (int i = 1; i <= PocetSloupcuIndexu; ++i) dotaz += Format(u"\r,INDEX_COL(OBJECT_NAME(object_id),index_id,%d)", {i});
  dotaz += u"\r" + Radky({u",object_id", u",index_id", u"FROM sys.indexes", u"WHERE", u"index_id > 0",
                          u"AND INDEXPROPERTY(object_id,name,'IsStatistics') = 0", u"AND name LIKE N'I%%'",
                          u"AND OBJECT_NAME(object_id) LIKE %s"});
  // Indexes are found by the plug-in's table prefix, not by FTabWhere, which only decides whether
  // to read at all.
  const String vzor = QuotedStrN(PluginKonfig().PluginPrefixTabulek() + u"%");
  auto seznam = std::make_unique<TStringList>(true);
  ProRadky(FTarvos, Format(dotaz, {vzor}), [&](const TvQuery& q) {
    plat::TStringList klic;
    for (int i = 0; i < PocetSloupcuIndexu; ++i) {
      // INDEX_COL positions that the index does not use are NULL and are skipped, so klic holds
      // just the key columns in order.
      if (!plat::VarIsNull(q.GetValue(PrvniSloupecIndexu + i))) klic.Add(TextHodnoty(q, PrvniSloupecIndexu + i));
    }
    plat::TStringList zahrnute;
    const String dotazZahrnutych =
        Format(Radky({u"SELECT COL_NAME(object_id, column_id)", u"FROM sys.index_columns", u"WHERE object_id = %s",
                      u"AND index_id = %s", u"AND is_included_column = 1", u"ORDER BY index_column_id"}),
               {CeleCisloZDatabaze(q, SloupecIdObjektuIndexu), CeleCisloZDatabaze(q, SloupecIdIndexu)});
    // A second query runs for each index, reading its included columns in index_column_id order.
    ProRadky(FTarvos, dotazZahrnutych, [&](const TvQuery& z) { zahrnute.Add(TextHodnoty(z, 0)); });
    // The key is the table name, so a table with several indexes has several entries.
    seznam->AddObject(TextHodnoty(q, 1), new TIndexKontrola(TextHodnoty(q, 0), Spoj(klic), Spoj(zahrnute),
                                                            TextHodnoty(q, 4), JeJedna(q, 2), JeJedna(q, 3)));
  });
  return seznam;
}

}  // namespace plg
