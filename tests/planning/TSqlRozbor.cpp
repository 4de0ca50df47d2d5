/*
 * Splits T-SQL text into tokens with Tokeny and reads facts from that token list: the header of a
 * CREATE statement, the temporary tables a body creates or drops, the tables and columns a body
 * refers to, and the argument counts of a function's calls. Zavorky pairs the brackets once, up
 * front, for the readers that need to jump over a parenthesised part. CteniOdkazu works in two
 * passes. The first binds every name and alias after FROM, JOIN, APPLY or INTO to a table known to
 * the caller, or to the Neovereny marker. The second reads qualified columns, INSERT column lists
 * and UPDATE targets, and keeps only the columns whose sources are all known.
 */
#include "tests/planning/TSqlRozbor.h"

#include <algorithm>
#include <cctype>

namespace plg::sqltest {

namespace {

// Bytes from 0x80 upward count as letters, so UTF-8 letters stay inside a word.
bool ZacatekSlova(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
// A word may contain $ but cannot start with it.
bool ZnakSlova(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

std::size_t KonecSlova(std::string_view sql, std::size_t i) {
  while (i < sql.size() && ZnakSlova(static_cast<unsigned char>(sql[i]))) ++i;
  return i;
}

// A quoted literal from its opening quote; '' stands for one quote.
std::size_t CtiText(std::string_view sql, std::size_t i, std::string& text) {
  // Starts after the opening quote. For example, 'it''s' reads as it's, and the index returned is
  // just past the closing quote; without a closing quote, the literal runs to the end of the text.
  for (++i; i < sql.size(); ++i) {
    if (sql[i] != '\'') {
      text += sql[i];
    } else if (i + 1 < sql.size() && sql[i + 1] == '\'') {
      text += '\'';
      ++i;
    } else {
      return i + 1;
    }
  }
  return i;
}

std::size_t PreskocKomentar(std::string_view sql, std::size_t i) {
  if (sql.substr(i, 2) == "--") {
    // A line comment ends before its newline, which is then skipped as white space. Block comments
    // do not nest.
    const std::size_t konec = sql.find('\n', i);
    return konec == std::string_view::npos ? sql.size() : konec;
  }
  if (sql.substr(i, 2) == "/*") {
    const std::size_t konec = sql.find("*/", i + 2);
    return konec == std::string_view::npos ? sql.size() : konec + 2;
  }
  return i;
}

// Words that can never be an alias, and at which an UPDATE's SET list stops.
const std::set<std::string> kRezervovana = {
    "WHERE", "ON",         "INNER", "LEFT",     "RIGHT",  "FULL",     "OUTER",  "CROSS",   "JOIN", "GROUP",
    "ORDER", "HAVING",     "WITH",  "UNION",    "SET",    "VALUES",   "SELECT", "AS",      "AND",  "OR",
    "IF",    "ELSE",       "BEGIN", "END",      "INSERT", "UPDATE",   "DELETE", "DECLARE", "OPEN", "FETCH",
    "CLOSE", "DEALLOCATE", "WHILE", "RETURN",   "EXEC",   "TRUNCATE", "DROP",   "CREATE",  "FOR",  "OPTION",
    "PRINT", "RAISERROR",  "BREAK", "CONTINUE", "OUTPUT", "WHEN",     "THEN"};

bool JeAlias(const std::vector<Token>& t, std::size_t i) {
  return i < t.size() && t[i].druh == Token::Slovo && !kRezervovana.contains(Velkymi(t[i].text));
}

// For each "(" the index of its ")" (and the other way round).
std::vector<std::size_t> Zavorky(const std::vector<Token>& t) {
  // An unmatched bracket maps to t.size(). For "( a ( b ) )", par[0] is 5 and par[2] is 4.
  std::vector<std::size_t> par(t.size(), t.size());
  std::vector<std::size_t> otevrene;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].Je("(")) otevrene.push_back(i);
    if (t[i].Je(")") && !otevrene.empty()) {
      par[i] = otevrene.back();
      par[otevrene.back()] = i;
      otevrene.pop_back();
    }
  }
  return par;
}

std::string Spoj(const std::vector<Token>& t, std::size_t od, std::size_t po, bool malymi) {
  std::string text;
  // The token texts are joined without spaces, so decimal(10, 2) becomes "decimal(10,2)".
  for (std::size_t i = od; i < po; ++i) text += t[i].text;
  if (malymi) std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The items of a parenthesised list from `od` (its "(") split at its own commas.
std::vector<std::pair<std::size_t, std::size_t>> Polozky(const std::vector<Token>& t, std::size_t od, std::size_t po) {
  std::vector<std::pair<std::size_t, std::size_t>> polozky;
  int hloubka = 0;
  std::size_t zacatek = od;
  // Every caller passes as od the first token after "(", so commas split the list at its top
  // level; for a int, b decimal(10,2), the items are "a int" and "b decimal(10,2)".
  for (std::size_t i = od; i < po; ++i) {
    if (t[i].Je("(")) ++hloubka;
    if (t[i].Je(")")) --hloubka;
    if (hloubka == 0 && t[i].Je(",")) {
      polozky.emplace_back(zacatek, i);
      zacatek = i + 1;
    }
  }
  // A trailing comma does not add an empty item.
  if (zacatek < po) polozky.emplace_back(zacatek, po);
  return polozky;
}

Parametr CtiParametr(const std::vector<Token>& t, std::size_t od, std::size_t po) {
  Parametr p;
  // The first token is the name, the tokens up to "=" are the type (joined and in lower case), and
  // the rest is the default as written; for example, @n int = 5 gives "@n", "int" and "5".
  p.jmeno = t[od].text;
  std::size_t rovnitko = od + 1;
  while (rovnitko < po && !t[rovnitko].Je("=")) ++rovnitko;
  p.typ = Spoj(t, od + 1, rovnitko, true);
  if (rovnitko < po) p.vychozi = Spoj(t, rovnitko + 1, po, false);
  return p;
}

// The name at `i`, with its owner when one is written; `i` moves past it.
std::string CtiJmeno(const std::vector<Token>& t, std::size_t& i) {
  // Joins dotted parts, so dbo . Tab becomes "dbo.Tab". i has to point at a token.
  std::string jmeno = t[i++].text;
  while (i + 1 < t.size() && t[i].Je(".")) {
    jmeno += "." + t[i + 1].text;
    i += 2;
  }
  return jmeno;
}

std::string BezVlastnika(const std::string& jmeno) {
  const std::size_t tecka = jmeno.rfind('.');
  return tecka == std::string::npos ? jmeno : jmeno.substr(tecka + 1);
}

bool PodIfObjectIdIsNull(const std::vector<Token>& t, std::size_t create, const std::string& jmeno) {
  if (create < 7) return false;
  // Reads back from CREATE over exactly IF OBJECT_ID ( 'text' ) IS NULL. The quoted name, in upper
  // case, only has to end with the table's name, so 'tempdb..#t' matches #T.
  const Token& text = t[create - 4];
  return t[create - 7].Je("IF") && t[create - 6].Je("OBJECT_ID") && t[create - 5].Je("(") && text.druh == Token::Text &&
         Velkymi(text.text).ends_with(jmeno) && t[create - 3].Je(")") && t[create - 2].Je("IS") &&
         t[create - 1].Je("NULL");
}

// Names declared by WITH name AS (...).
std::set<std::string> JmenaCte(const std::vector<Token>& t) {
  std::set<std::string> cte;
  // Starts at 1 so that t[i - 1] exists. A name counts only when AS ( follows it and WITH or a
  // comma comes before it.
  for (std::size_t i = 1; i + 2 < t.size(); ++i) {
    if (t[i].druh == Token::Slovo && t[i + 1].Je("AS") && t[i + 2].Je("(") && (t[i - 1].Je("WITH") || t[i - 1].Je(",")))
      cte.insert(Velkymi(t[i].text));
  }
  return cte;
}

class CteniOdkazu {
 public:
  CteniOdkazu(const std::vector<Token>& t, const std::set<std::string>& zname)
      : t_(t), zname_(zname), par_(Zavorky(t)), cte_(JmenaCte(t)) {}

  // All sources are bound before any column is read, so an alias bound in a later FROM, as in
  // UPDATE alias SET ... FROM, is already known. The bindings cover the whole body, so an alias
  // used in several statements collects all of their sources.
  OdkazyTela Cti() {
    for (std::size_t i = 0; i < t_.size(); ++i) Zdroj(i);
    for (std::size_t i = 0; i < t_.size(); ++i) {
      KvalifikovanySloupec(i);
      SloupceInsertu(i);
      SloupceUpdatu(i);
    }
    return std::move(vysledek_);
  }

 private:
  // Marks a source that is not a table known to the caller. Zapis drops any column that has this
  // marker among its sources.
  static constexpr const char* Neovereny = "";

  // An alias can collect more than one source.
  void Svaz(const std::string& alias, const std::string& zdroj) { vazby_[Velkymi(alias)].insert(zdroj); }

  // A source after FROM, JOIN, APPLY or INTO, with its alias.
  void Zdroj(std::size_t i) {
    const bool uvod = t_[i].Je("FROM") || t_[i].Je("JOIN") || t_[i].Je("APPLY") || t_[i].Je("INTO");
    if (!uvod || i + 1 >= t_.size()) return;
    // FETCH NEXT FROM and FETCH PRIOR FROM name a cursor, not a table.
    if (t_[i].Je("FROM") && i > 0 && (t_[i - 1].Je("NEXT") || t_[i - 1].Je("PRIOR"))) return;  // a cursor
    std::size_t j = i + 1;
    std::string zdroj = Neovereny;
    if (t_[j].Je("(")) {
      // A derived table is jumped over to just past its ")". Its alias then binds to the marker.
      j = par_[j] + 1;
    } else if (t_[j].druh == Token::Slovo || t_[j].druh == Token::Temp) {
      const std::string jmeno = Velkymi(BezVlastnika(CtiJmeno(t_, j)));
      // Only plain names go into tabulky, not temporary tables or CTE names, but a temporary table
      // known to the caller still binds.
      if (t_[i + 1].druh == Token::Slovo && !cte_.contains(jmeno)) vysledek_.tabulky.insert(jmeno);
      if (zname_.contains(jmeno)) zdroj = jmeno;
      Svaz(jmeno, zdroj);
    } else if (t_[j].druh == Token::Promenna) {
      // An alias after a table variable binds to the marker.
      ++j;  // a table variable, or FETCH ... INTO variables
    } else {
      return;
    }
    if (j < t_.size() && t_[j].Je("AS")) ++j;
    // For FROM dbo.Tab t WHERE, t binds to TAB. In FROM Tab WHERE, WHERE is reserved, so only TAB
    // itself is bound.
    if (JeAlias(t_, j)) Svaz(t_[j].text, zdroj);
  }

  void Zapis(const std::set<std::string>& zdroje, const Token& sloupec, std::string kde) {
    if (zdroje.contains(Neovereny)) return;
    vysledek_.sloupce.push_back({zdroje, Velkymi(sloupec.text), std::move(kde)});
  }

  void KvalifikovanySloupec(std::size_t i) {
    // Reads only name.column. It skips dbo, the middle of a longer chain such as a.b.c, and calls
    // such as x.f(.
    if (i + 2 >= t_.size() || !t_[i + 1].Je(".") || t_[i + 2].druh != Token::Slovo) return;
    if (t_[i].druh != Token::Slovo && t_[i].druh != Token::Temp) return;
    if (t_[i].Je("DBO") || (i > 0 && t_[i - 1].Je(".")) ||
        (i + 3 < t_.size() && (t_[i + 3].Je(".") || t_[i + 3].Je("("))))
      return;
    const auto vazba = vazby_.find(Velkymi(t_[i].text));
    if (vazba == vazby_.end()) {
      // A qualifier that no source binds is reported rather than guessed.
      vysledek_.neznameAliasy.insert(t_[i].text);
      return;
    }
    Zapis(vazba->second, t_[i + 2], t_[i].text + "." + t_[i + 2].text);
  }

  // INSERT INTO table (columns)
  void SloupceInsertu(std::size_t i) {
    if (!t_[i].Je("INSERT") || i + 3 >= t_.size() || !t_[i + 1].Je("INTO")) return;
    std::size_t j = i + 2;
    const std::string jmeno = Velkymi(BezVlastnika(CtiJmeno(t_, j)));
    // Only tables known to the caller that have an explicit column list are read.
    if (j >= t_.size() || !t_[j].Je("(") || !zname_.contains(jmeno)) return;
    for (std::size_t k = j + 1; k < par_[j]; ++k) {
      if (t_[k].druh == Token::Slovo) Zapis({jmeno}, t_[k], "INSERT INTO " + jmeno + " (" + t_[k].text + ")");
    }
  }

  // UPDATE target SET column = ..., column = ...
  void SloupceUpdatu(std::size_t i) {
    // The target must be a single token followed directly by SET, so UPDATE dbo.Tab SET is not
    // read here.
    if (!t_[i].Je("UPDATE") || i + 2 >= t_.size() || !t_[i + 2].Je("SET")) return;
    const std::string cil = Velkymi(t_[i + 1].text);
    const auto vazba = vazby_.find(cil);
    // A target that no FROM binds is a table named by itself.
    const std::set<std::string> zdroje =
        vazba != vazby_.end() ? vazba->second : std::set<std::string>{zname_.contains(cil) ? cil : Neovereny};
    if (vazba == vazby_.end() && t_[i + 1].druh == Token::Slovo) vysledek_.tabulky.insert(cil);
    int hloubka = 0;
    int pripady = 0;
    bool ocekavamCil = true;
    for (std::size_t k = i + 3; k < t_.size(); ++k) {
      const Token& s = t_[k];
      if (s.Je("(")) ++hloubka;
      if (s.Je(")")) --hloubka;
      if (s.Je("CASE")) ++pripady;
      // An END that closes a CASE is skipped, so that only a top-level END can stop the list.
      if (s.Je("END") && pripady > 0) {
        --pripady;
        continue;
      }
      // Commas and words inside brackets belong to a value, not to the list.
      if (hloubka > 0) continue;
      if (ocekavamCil) {
        // A word followed by "=" at the start of an item is the column being set; after that,
        // nothing is read until the next top-level comma.
        if (s.druh == Token::Slovo && k + 1 < t_.size() && t_[k + 1].Je("="))
          Zapis(zdroje, s, "UPDATE " + t_[i + 1].text + " SET " + s.text);
        ocekavamCil = false;
        continue;
      }
      if (s.Je(",")) ocekavamCil = true;
      // The list ends at the first top-level reserved word, such as WHERE, other than AND, OR and
      // SELECT, which can appear inside a value.
      if (s.druh == Token::Slovo && pripady == 0 && kRezervovana.contains(Velkymi(s.text)) && !s.Je("AND") &&
          !s.Je("OR") && !s.Je("SELECT"))
        return;
    }
  }

  const std::vector<Token>& t_;
  const std::set<std::string>& zname_;
  const std::vector<std::size_t> par_;
  const std::set<std::string> cte_;
  std::map<std::string, std::set<std::string>> vazby_;
  OdkazyTela vysledek_;
};

}  // namespace

bool Token::Je(std::string_view slovo) const {
  // Only words and symbols can match, compared without regard to case; text, variables, temporary
  // names and numbers never match. A bracketed [END] is a word, so it still matches END.
  if ((druh != Slovo && druh != Symbol) || text.size() != slovo.size()) return false;
  return std::equal(text.begin(), text.end(), slovo.begin(),
                    [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

std::string Velkymi(std::string_view text) {
  std::string velke(text);
  std::transform(velke.begin(), velke.end(), velke.begin(), [](unsigned char c) { return std::toupper(c); });
  return velke;
}

std::vector<Token> Tokeny(std::string_view sql) {
  std::vector<Token> t;
  std::size_t i = 0;
  while (i < sql.size()) {
    const unsigned char c = static_cast<unsigned char>(sql[i]);
    // Comments are tested first, so "--" never becomes two minus symbols.
    if (const std::size_t za = PreskocKomentar(sql, i); za != i) {
      i = za;
    } else if (std::isspace(c)) {
      ++i;
    } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < sql.size() && sql[i + 1] == '\'')) {
      std::string text;
      i = CtiText(sql, c == '\'' ? i : i + 1, text);
      t.push_back({Token::Text, std::move(text)});
    } else if (c == '[') {
      const std::size_t konec = sql.find(']', i);
      // A bracketed identifier becomes a word without its brackets.
      t.push_back({Token::Slovo, std::string(sql.substr(i + 1, konec - i - 1))});
      i = konec + 1;
    } else if (c == '@' || c == '#') {
      std::size_t konec = i;
      while (konec < sql.size() && sql[konec] == static_cast<char>(c)) ++konec;
      konec = KonecSlova(sql, konec);
      t.push_back({c == '@' ? Token::Promenna : Token::Temp, std::string(sql.substr(i, konec - i))});
      i = konec;
    } else if (ZacatekSlova(c)) {
      const std::size_t konec = KonecSlova(sql, i);
      t.push_back({Token::Slovo, std::string(sql.substr(i, konec - i))});
      i = konec;
    } else if (std::isdigit(c)) {
      std::size_t konec = i;
      while (konec < sql.size() && (std::isdigit(static_cast<unsigned char>(sql[konec])) || sql[konec] == '.')) ++konec;
      t.push_back({Token::Cislo, std::string(sql.substr(i, konec - i))});
      i = konec;
    } else {
      // Every other character is a symbol of its own, so "<=" is two tokens.
      t.push_back({Token::Symbol, std::string(1, sql[i])});
      ++i;
    }
  }
  return t;
}

Hlavicka CtiHlavicku(const std::vector<Token>& t) {
  Hlavicka h;
  if (t.size() < 4 || !t[0].Je("CREATE")) return h;
  // PROC is read as PROCEDURE; any other kind is taken as written, in upper case.
  h.druh = t[1].Je("PROC") ? "PROCEDURE" : Velkymi(t[1].text);
  std::size_t i = 2;
  h.jmeno = CtiJmeno(t, i);
  if (h.druh == "TRIGGER") {
    if (!t[i].Je("ON")) return h;
    ++i;
    h.tabulka = CtiJmeno(t, i);
    // The loop first skips the word after the table, such as FOR or AFTER, and leaves out the
    // commas; ON Tab AFTER INSERT, UPDATE AS gives INSERT and UPDATE.
    for (++i; i < t.size() && !t[i].Je("AS"); ++i) {
      if (!t[i].Je(",")) h.udalosti.push_back(Velkymi(t[i].text));
    }
    return h;
  }
  std::size_t konec = i;
  if (h.druh == "FUNCTION") {
    const std::vector<std::size_t> par = Zavorky(t);
    // A function's parameters lie inside the brackets that follow its name; a procedure's
    // parameters run up to AS.
    konec = par[i];
    ++i;
  } else {
    while (konec < t.size() && !t[konec].Je("AS")) ++konec;
  }
  for (const auto& [od, po] : Polozky(t, i, konec)) h.parametry.push_back(CtiParametr(t, od, po));
  if (h.druh == "FUNCTION" && konec + 1 < t.size() && t[konec + 1].Je("RETURNS")) {
    std::size_t po = konec + 2;
    while (po < t.size() && !t[po].Je("AS") && !t[po].Je("BEGIN")) ++po;
    // The return type is read up to AS or BEGIN; RETURNS int AS gives "int".
    h.vraci = Spoj(t, konec + 2, po, true);
  }
  return h;
}

std::map<std::string, TempTabulka> TempTabulky(const std::vector<Token>& t) {
  std::map<std::string, TempTabulka> tabulky;
  const std::vector<std::size_t> par = Zavorky(t);
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].druh != Token::Temp) continue;
    const std::string jmeno = Velkymi(t[i].text);
    // Every temporary name that appears gets an entry, even one that is never created.
    TempTabulka& tab = tabulky[jmeno];
    const bool vTable = i >= 2 && t[i - 1].Je("TABLE");
    // A DROP counts only when it comes before any CREATE of that table.
    if (vTable && t[i - 2].Je("DROP") && !tab.vytvorena) tab.smazanaPred = true;
    if (vTable && t[i - 2].Je("CREATE") && i + 1 < t.size() && t[i + 1].Je("(")) {
      tab.vytvorena = true;
      tab.jenKdyzChybi = PodIfObjectIdIsNull(t, i - 2, jmeno);
      for (const auto& [od, po] : Polozky(t, i + 2, par[i + 1])) {
        tab.definice.push_back(Spoj(t, od, po, true));
        // The type is the item's second token, in upper case; ID int IDENTITY gives INT.
        tab.typy.push_back(od + 1 < po ? Velkymi(t[od + 1].text) : std::string());
      }
    }
    // SELECT ... INTO #t creates the table, but INSERT INTO #t does not.
    if (i >= 2 && t[i - 1].Je("INTO") && !t[i - 2].Je("INSERT")) tab.vytvorena = true;
  }
  return tabulky;
}

OdkazyTela Odkazy(const std::vector<Token>& t, const std::set<std::string>& zname) {
  return CteniOdkazu(t, zname).Cti();
}

std::vector<int> PoctyArgumentu(const std::vector<Token>& t, std::string_view funkce) {
  const std::size_t tecka = funkce.find('.');
  const std::string_view vlastnik = funkce.substr(0, tecka);
  const std::string_view jmeno = funkce.substr(tecka + 1);
  const std::vector<std::size_t> par = Zavorky(t);
  std::vector<int> pocty;
  for (std::size_t i = 0; i + 3 < t.size(); ++i) {
    if (!t[i].Je(vlastnik) || !t[i + 1].Je(".") || !t[i + 2].Je(jmeno) || !t[i + 3].Je("(")) continue;
    const std::size_t konec = par[i + 3];
    // Each call is counted in order of appearance. Empty brackets give 0, and the commas of nested
    // calls do not count.
    pocty.push_back(konec == i + 4 ? 0 : static_cast<int>(Polozky(t, i + 4, konec).size()));
  }
  return pocty;
}

}  // namespace plg::sqltest
