/*
 * Answers catalog queries for a simulated database by recognising fragments of their SQL text.
 * Rows are built from per-database tables, columns, constraints, keys, triggers, indexes and
 * modules. Pripoj hooks Odpovez into the database's compute callback. Odpovez first applies any
 * scripted consequence whose pattern matches, then picks a builder by fixed text checks in a fixed
 * order. Database names and names read from IN lists are compared in upper case. Tables get ids
 * from their position, which the index and included-column answers use to refer back to them.
 */
#include "hostsim/SimKatalog.h"

#include <algorithm>
#include <set>

#include "platform/core/SysUtils.h"

namespace sim {

namespace {

// A table at position i answers with id 1000 + i in IdTabulky and Indexy, and ZahrnuteSloupce
// subtracts it again.
constexpr int PrvniIdTabulky = 1000;
// Every foreign-key row carries this many column slots, Null-filled past the key's own columns.
// Columns beyond this count are dropped.
constexpr size_t SlotuCizihoKlice = 16;
constexpr size_t SlotuIndexu = 8;

// A case-sensitive substring test, so every dispatch below matches exact text.
bool Obsahuje(const String& text, std::u16string_view cast) { return text.find(cast) != String::npos; }

// The N'..' or '..' literals of the first "IN(" after the anchor.
std::set<String> SeznamIN(const String& sql, std::u16string_view kotva) {
  std::set<String> jmena;
  size_t at = sql.find(kotva);
  if (at == String::npos) return jmena;
  at = sql.find(u"IN(", at);
  if (at == String::npos) return jmena;
  // The scan stops at the first ')' outside a literal, and an N prefix is skipped like any other
  // non-quote character. For example, IN(N'Ab',N'c''d') gives {"AB", "C'D"}.
  for (size_t i = at + 3; i < sql.size() && sql[i] != u')';) {
    if (sql[i] != u'\'') {
      ++i;
      continue;
    }
    String jmeno;
    for (++i; i < sql.size(); ++i) {
      // A doubled quote inside a literal stands for one quote.
      if (sql[i] == u'\'' && i + 1 < sql.size() && sql[i + 1] == u'\'') {
        jmeno += u'\'';
        ++i;
      } else if (sql[i] == u'\'') {
        break;
      } else {
        jmeno += sql[i];
      }
    }
    // Steps past the closing quote before scanning on.
    ++i;
    // Names are stored upper-cased so JeVSeznamu can match them without regard to case.
    jmena.insert(plat::UpperCase(jmeno));
  }
  return jmena;
}

// The text of the first literal after the anchor.
String LiteralZa(const String& sql, std::u16string_view kotva) {
  const size_t at = sql.find(kotva);
  if (at == String::npos) return String();
  const size_t od = sql.find(u'\'', at);
  // Returns the text between the first two quotes after the anchor, without unescaping doubled
  // quotes.
  const size_t konec = sql.find(u'\'', od + 1);
  return od == String::npos || konec == String::npos ? String() : sql.substr(od + 1, konec - od - 1);
}

bool JeVSeznamu(const std::set<String>& seznam, const String& jmeno) {
  return seznam.count(plat::UpperCase(jmeno)) > 0;
}

Variant Text(const String& text) { return Variant(text); }
Variant Cislo(int cislo) { return Variant(static_cast<int32_t>(cislo)); }
Variant Priznak(bool ano) { return Cislo(ano ? 1 : 0); }

// The tables of the list in the order of their names.
std::vector<const SimTabulka*> TabulkySeznamu(const SimKatalogDB& db, const std::set<String>& seznam) {
  std::vector<const SimTabulka*> tabulky;
  for (const SimTabulka& t : db.Tabulky) {
    if (JeVSeznamu(seznam, t.Jmeno)) tabulky.push_back(&t);
  }
  // Sorted case-insensitively by name, whatever order the tables were added in.
  std::sort(tabulky.begin(), tabulky.end(),
            [](const SimTabulka* a, const SimTabulka* b) { return plat::CompareText(a->Jmeno, b->Jmeno) < 0; });
  return tabulky;
}

SimResult Sloupce(const SimKatalogDB& db, const String& sql) {
  // One builder serves both column queries: with iscomputed=1 only computed columns are listed,
  // otherwise only plain ones.
  const bool pocitane = Obsahuje(sql, u"iscomputed=1");
  SimResult vysledek;
  for (const SimTabulka* t : TabulkySeznamu(db, SeznamIN(sql, u"sysobjects.name IN"))) {
    for (const SimSloupec& s : t->Sloupce) {
      if (s.Computed.empty() == pocitane) continue;
      std::vector<Variant> radek = {Text(t->Jmeno), Text(s.Jmeno), Text(s.Typ), Priznak(s.Identity),
                                    Priznak(s.Nullable), Cislo(s.Prec), Cislo(s.XPrec), Cislo(s.Scale)};
      if (pocitane) {
        // Computed definitions go out in two 2000-character pieces, each ending in '|'. A
        // 2500-character definition gives its first 2000 characters, then the last 500; anything
        // past 4000 is dropped.
        radek.push_back(Text(s.Computed.substr(0, 2000) + u"|"));
        radek.push_back(Text((s.Computed.size() > 2000 ? s.Computed.substr(2000, 2000) : String()) + u"|"));
      }
      vysledek.Rows.push_back(std::move(radek));
    }
  }
  return vysledek;
}

SimResult Omezeni(const SimKatalogDB& db, const String& sql, bool klice) {
  SimResult vysledek;
  for (const SimTabulka* t : TabulkySeznamu(db, SeznamIN(sql, u"o2.name IN"))) {
    for (const SimOmezeni& o : t->Omezeni) {
      // PK and UQ constraints answer the key query with name and table. Every other kind answers
      // the other query with name, text, disabled flag and table.
      const bool jeKlic = o.Druh == u"PK" || o.Druh == u"UQ";
      if (jeKlic != klice) continue;
      if (klice)
        vysledek.Rows.push_back({Text(o.Jmeno), Text(t->Jmeno)});
      else
        vysledek.Rows.push_back({Text(o.Jmeno), Text(o.Text), Priznak(o.Vypnuto), Text(t->Jmeno)});
    }
  }
  return vysledek;
}

SimResult CiziKlice(const SimKatalogDB& db, const String& sql) {
  SimResult vysledek;
  for (const SimTabulka* t : TabulkySeznamu(db, SeznamIN(sql, u"WHERE name IN"))) {
    for (const SimCiziKlic& k : t->CiziKlice) {
      std::vector<Variant> radek = {Priznak(k.Vypnuto), Text(k.Jmeno), Text(k.CiziTabulka)};
      for (size_t i = 0; i < SlotuCizihoKlice; ++i)
        radek.push_back(i < k.CiziSloupce.size() ? Text(k.CiziSloupce[i]) : plat::Null());
      radek.push_back(Text(t->Jmeno));
      vysledek.Rows.push_back(std::move(radek));
    }
  }
  return vysledek;
}

SimResult Triggery(const SimKatalogDB& db, const String& sql) {
  // A query without NOT LIKE asks for the triggers whose names begin with et_<table> or
  // et_ntf_<table>, compared in upper case. A query with NOT LIKE asks for all the others.
  const bool externi = !Obsahuje(sql, u"NOT LIKE");
  SimResult vysledek;
  for (const SimTabulka* t : TabulkySeznamu(db, SeznamIN(sql, u"o2.name IN"))) {
    const String et = plat::UpperCase(u"et_" + t->Jmeno);
    const String etNtf = plat::UpperCase(u"et_ntf_" + t->Jmeno);
    for (const SimTrigger& tr : t->Triggery) {
      const String jmeno = plat::UpperCase(tr.Jmeno);
      const bool jeExterni = jmeno.starts_with(et) || jmeno.starts_with(etNtf);
      if (jeExterni != externi) continue;
      // The first column joins the table name and the trigger name.
      vysledek.Rows.push_back({Text(t->Jmeno + tr.Jmeno), Text(tr.Definice), Priznak(tr.Vypnuto), Text(tr.Jmeno)});
    }
  }
  return vysledek;
}

SimResult Indexy(const SimKatalogDB& db, const String& sql) {
  String prefix = LiteralZa(sql, u"OBJECT_NAME(object_id) LIKE");
  // The LIKE pattern's trailing % is removed and the rest is used as a case-insensitive name
  // prefix. An empty prefix matches every table.
  if (prefix.ends_with(u'%')) prefix.pop_back();
  SimResult vysledek;
  // Walks the tables in stored order rather than sorted, because the position gives the table id.
  for (size_t ti = 0; ti < db.Tabulky.size(); ++ti) {
    const SimTabulka& t = db.Tabulky[ti];
    if (!plat::UpperCase(t.Jmeno).starts_with(plat::UpperCase(prefix))) continue;
    for (size_t ii = 0; ii < t.Indexy.size(); ++ii) {
      const SimIndex& x = t.Indexy[ii];
      // Only indexes whose names start with I, in any case, are listed.
      if (!plat::UpperCase(x.Jmeno).starts_with(u"I")) continue;
      std::vector<Variant> radek = {Text(x.Jmeno), Text(t.Jmeno), Priznak(x.Clustered), Priznak(x.Unique),
                                    Text(x.Filtr)};
      for (size_t i = 0; i < SlotuIndexu; ++i)
        radek.push_back(i < x.Sloupce.size() ? Text(x.Sloupce[i]) : plat::Null());
      radek.push_back(Cislo(PrvniIdTabulky + static_cast<int>(ti)));
      // Index ids are 1-based positions within the table, matching the "- 1" in ZahrnuteSloupce.
      radek.push_back(Cislo(static_cast<int>(ii) + 1));
      vysledek.Rows.push_back(std::move(radek));
    }
  }
  return vysledek;
}

int CisloZa(const String& sql, std::u16string_view kotva) {
  const size_t at = sql.find(kotva);
  int32_t cislo = -1;
  // Gives -1 when the anchor is absent.
  if (at == String::npos) return cislo;
  const size_t od = at + kotva.size();
  // The number runs to the end of the line, or of the text, and is trimmed.
  const size_t konec = sql.find_first_of(u"\r\n", od);
  plat::TryStrToInt(plat::Trim(sql.substr(od, konec == String::npos ? String::npos : konec - od)), cislo);
  return cislo;
}

SimResult ZahrnuteSloupce(const SimKatalogDB& db, const String& sql) {
  // For example, object_id = 1002 with index_id = 3 selects the third table's third index. A
  // missing number gives a negative position, and an out-of-range one gives an empty result.
  const int tabulka = CisloZa(sql, u"WHERE object_id =") - PrvniIdTabulky;
  const int index = CisloZa(sql, u"AND index_id =") - 1;
  SimResult vysledek;
  if (tabulka < 0 || static_cast<size_t>(tabulka) >= db.Tabulky.size()) return vysledek;
  const auto& indexy = db.Tabulky[static_cast<size_t>(tabulka)].Indexy;
  if (index < 0 || static_cast<size_t>(index) >= indexy.size()) return vysledek;
  for (const String& s : indexy[static_cast<size_t>(index)].Zahrnute) vysledek.Rows.push_back({Text(s)});
  return vysledek;
}

SimResult Moduly(const SimKatalogDB& db, const String& sql) {
  // Procedures are asked for with type = 'P'. Without it, only modules whose type is not P are
  // listed, in stored order.
  const bool procedury = Obsahuje(sql, u"type = 'P'");
  const std::set<String> jmena = SeznamIN(sql, u"sys.objects.name IN");
  SimResult vysledek;
  for (const SimModul& m : db.Moduly) {
    if ((m.Typ == u"P") != procedury || !JeVSeznamu(jmena, m.Jmeno)) continue;
    vysledek.Rows.push_back({Text(m.Jmeno), Text(m.Definice)});
  }
  return vysledek;
}

SimResult ExistujiciTabulky(const SimKatalogDB& db, const String& sql) {
  SimResult vysledek;
  for (const SimTabulka* t : TabulkySeznamu(db, SeznamIN(sql, u"WHERE name IN"))) {
    vysledek.Rows.push_back({Text(t->Jmeno)});
  }
  return vysledek;
}

SimResult IdTabulky(const SimKatalogDB& db, const String& sql) {
  String jmeno = LiteralZa(sql, u"OBJECT_ID(");
  // A dbo. prefix, in any case, is removed before the case-insensitive name match.
  if (plat::UpperCase(jmeno).starts_with(u"DBO.")) jmeno.erase(0, 4);
  for (size_t i = 0; i < db.Tabulky.size(); ++i) {
    if (plat::SameText(db.Tabulky[i].Jmeno, jmeno)) return SimResult::Value(Cislo(PrvniIdTabulky + static_cast<int>(i)));
  }
  // An unknown table is answered with a single Null value rather than no rows.
  return SimResult::Value(plat::Null());
}

}  // namespace

void SimKatalog::Pripoj(SimDatabase& database) {
  // The callback holds this catalog and the database by reference, so both must stay alive while
  // the database can call it. Each query is answered against whichever database is current at that
  // moment.
  database.OnCompute([this, &database](const String& sql) { return Odpovez(sql, database.CurrentDatabase()); });
}

// A database is created empty on first mention, keyed by its upper-cased name.
SimKatalogDB& SimKatalog::Databaze(const String& jmeno) { return databaze_[plat::UpperCase(jmeno)]; }

SimTabulka& SimKatalog::Tabulka(const String& databaze, const String& tabulka) {
  // Returns the existing table when the name matches in any case; otherwise appends an empty one.
  if (SimTabulka* nalez = NajdiTabulku(databaze, tabulka)) return *nalez;
  SimKatalogDB& db = Databaze(databaze);
  db.Tabulky.push_back(SimTabulka{tabulka, {}, {}, {}, {}, {}});
  return db.Tabulky.back();
}

SimTabulka* SimKatalog::NajdiTabulku(const String& databaze, const String& tabulka) {
  // Searching also creates an empty database entry for an unknown database name.
  for (SimTabulka& t : Databaze(databaze).Tabulky) {
    if (plat::SameText(t.Jmeno, tabulka)) return &t;
  }
  return nullptr;
}

void SimKatalog::PoSkriptu(const std::string& vzor, Zmena zmena) {
  // Consequences are kept in registration order, and each pattern is compiled once, here.
  dusledky_.push_back(Dusledek{std::regex(vzor), std::move(zmena)});
}

std::optional<SimAnswer> SimKatalog::Odpovez(const String& sql, const String& aktualni) {
  SimKatalogDB& db = Databaze(aktualni);
  const std::string utf8 = plat::ToUtf8(sql);
  for (const Dusledek& d : dusledky_) {
    // Patterns are searched in the UTF-8 text. The first match applies its change to the current
    // database and answers with no rows, and no later pattern or builder is tried.
    if (std::regex_search(utf8, d.Vzor)) {
      d.Proved(db);
      return SimAnswer::Rows(SimResult{});
    }
  }
  if (sql == u"SELECT DB_NAME()") return SimAnswer::Rows(SimResult::Value(Text(aktualni)));
  if (sql.starts_with(u"SELECT OBJECT_ID(")) return SimAnswer::Rows(IdTabulky(db, sql));
  if (sql.starts_with(u"SELECT name FROM sysobjects WHERE name IN(") && Obsahuje(sql, u"AND xtype='U'"))
    return SimAnswer::Rows(ExistujiciTabulky(db, sql));
  if (Obsahuje(sql, u"WHERE syscolumns.iscomputed=")) return SimAnswer::Rows(Sloupce(db, sql));
  if (Obsahuje(sql, u"sysobjects.xtype IN('UQ','PK')")) return SimAnswer::Rows(Omezeni(db, sql, true));
  if (Obsahuje(sql, u"AND sysobjects.xtype IN('D','C')")) return SimAnswer::Rows(Omezeni(db, sql, false));
  if (Obsahuje(sql, u"FROM sysreferences")) return SimAnswer::Rows(CiziKlice(db, sql));
  if (Obsahuje(sql, u"AND sys.objects.type='TR'")) return SimAnswer::Rows(Triggery(db, sql));
  // This check comes before the sys.indexes one, so a query containing both texts is answered as
  // an included-column query.
  if (Obsahuje(sql, u"FROM sys.index_columns")) return SimAnswer::Rows(ZahrnuteSloupce(db, sql));
  if (Obsahuje(sql, u"FROM sys.indexes")) return SimAnswer::Rows(Indexy(db, sql));
  if (Obsahuje(sql, u"JOIN sys.sql_modules") && Obsahuje(sql, u"AND sys.objects.name IN("))
    return SimAnswer::Rows(Moduly(db, sql));
  // nullopt means the catalog gives no answer for this text.
  return std::nullopt;
}

}  // namespace sim
