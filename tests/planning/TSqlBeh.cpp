/*
 * Runs a range of tokens as T-SQL statements by recursive descent. Proved sets the token window,
 * Prikaz picks a handler from the statement's first keyword, and the handlers read values through
 * Vyraz, Jednoduchy and Funkce. A branch or loop body that is not taken is read by the same
 * handlers with provadet_ false, so its tokens are consumed fully and i_ stays in step, while its
 * writes are dropped. A value is an optional int64 with nullopt as NULL, and a date is its day
 * count on sys_days. Anything outside the grammar throws std::runtime_error.
 */
#include "tests/planning/TSqlBeh.h"

#include <stdexcept>

namespace plg::sqltest {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// A loop that runs longer than any span of days a test gives does not end.
constexpr long kNejvicKroku = 100000;
// iso_encoding numbers Monday as 1 through Sunday as 7, so Thursday is 4.
constexpr int kCtvrtekIso = 4;
constexpr int kDnuTydne = 7;

// Day 0 is 1970-01-01, the sys_days epoch.
sys_days JakoDatum(int64_t den) { return sys_days{days{den}}; }

// The ISO week of a day: the week of its Thursday, counted in the Thursday's year.
int64_t IsoTyden(int64_t den) {
  const sys_days datum = JakoDatum(den);
  const int denTydne = static_cast<int>(std::chrono::weekday{datum}.iso_encoding());
  // Example: 2021-01-01 is a Friday (5), so its Thursday is 2020-12-31. That is 365 days after
  // 2020-01-01, and 365 / 7 + 1 gives week 53.
  const sys_days ctvrtek = datum + days{kCtvrtekIso - denTydne};
  const sys_days zacatekRoku{year_month_day{ctvrtek}.year() / std::chrono::January / 1};
  return (ctvrtek - zacatekRoku).count() / kDnuTydne + 1;
}

// This is the calendar year, not the ISO year: for 2021-01-01 Rok gives 2021 while IsoTyden gives
// 53.
int64_t Rok(int64_t den) { return static_cast<int>(year_month_day{JakoDatum(den)}.year()); }

// NULL and 0 are false, and any other number is true.
bool Pravda(const Hodnota& h) { return h && *h != 0; }

Hodnota Porovnej(const std::string& op, const Hodnota& a, const Hodnota& b) {
  // Any NULL operand makes the result NULL, even for <>, so WHERE and IF treat the comparison as
  // false.
  if (!a || !b) return std::nullopt;  // a comparison with NULL is not true
  if (op == "=") return *a == *b;
  if (op == "<>" || op == "!=") return *a != *b;
  if (op == "<") return *a < *b;
  if (op == "<=") return *a <= *b;
  if (op == ">") return *a > *b;
  if (op == ">=") return *a >= *b;
  throw std::runtime_error("unknown comparison " + op);
}

}  // namespace

// Turns a calendar date into the interpreter's day number; for example, 1970-01-02 gives 1.
Hodnota Den(year_month_day datum) { return sys_days{datum}.time_since_epoch().count(); }

void TSqlBeh::Proved(const std::vector<Token>& t, std::size_t od, std::size_t po) {
  // promenne, tabulky, identita_ and kroku_ are not reset here, so their state carries over
  // between calls.
  t_ = &t;
  i_ = od;
  po_ = po;
  while (i_ < po_) Prikaz();
}

const Token& TSqlBeh::Aktualni() const {
  // A statement that reads past po stops here with an error instead of reading the tokens beyond
  // the range.
  if (i_ >= po_) throw std::runtime_error("the statements end too early");
  return (*t_)[i_];
}

const Token& TSqlBeh::Dalsi() {
  const Token& token = Aktualni();
  ++i_;
  return token;
}

bool TSqlBeh::Je(const char* slovo) const { return i_ < po_ && (*t_)[i_].Je(slovo); }

bool TSqlBeh::Vezmi(const char* slovo) {
  if (!Je(slovo)) return false;
  ++i_;
  return true;
}

void TSqlBeh::Ocekavej(const char* slovo) {
  if (!Vezmi(slovo)) Neznamy();
}

std::string TSqlBeh::Jmeno(Token::Druh druh) {
  // The token must be of the requested kind; its text is returned in upper case, so names match
  // regardless of how they are written.
  if (Aktualni().druh != druh) Neznamy();
  return Velkymi(Dalsi().text);
}

void TSqlBeh::Neznamy() const {
  throw std::runtime_error("the interpreter does not know \"" + (i_ < po_ ? (*t_)[i_].text : "the end") + "\"");
}

void TSqlBeh::Prikaz() {
  // A lone semicolon is an empty statement. This is also why no semicolon is needed after END.
  if (Vezmi(";")) return;
  const Token& slovo = Dalsi();
  if (slovo.Je("BEGIN")) return Blok();
  if (slovo.Je("WHILE")) return Cyklus();
  if (slovo.Je("IF")) return Podminka();
  if (slovo.Je("SET")) return Nastav();
  if (slovo.Je("INSERT")) return Vloz();
  if (slovo.Je("UPDATE")) return Uprav();
  // Steps back so that the error names the unknown keyword itself.
  --i_;
  Neznamy();
}

void TSqlBeh::Blok() {
  while (!Je("END")) Prikaz();
  // Consumes the END. If END never comes, Prikaz reaches po and Aktualni throws.
  ++i_;
}

void TSqlBeh::Cyklus() {
  // The position of the condition is kept so that each pass evaluates it again from the same
  // tokens.
  const std::size_t podminka = i_;
  for (;;) {
    i_ = podminka;
    // While skipping, the condition and the body are each read only once, with no effect, which
    // leaves i_ just past the body.
    if (!Pravda(Vyraz()) || !provadet_) {
      Preskoc();
      return;
    }
    Prikaz();
    // kroku_ counts every pass of every loop in this object, across calls, against the limit of
    // 100000.
    if (++kroku_ > kNejvicKroku) throw std::runtime_error("the loop does not end");
  }
}

void TSqlBeh::Podminka() {
  // Only IF without ELSE is read; an ELSE that follows reaches Neznamy as an unknown statement.
  if (Pravda(Vyraz()))
    Prikaz();
  else
    Preskoc();
}

// Reads a statement without acting on it.
void TSqlBeh::Preskoc() {
  const bool provadet = provadet_;
  provadet_ = false;
  Prikaz();
  // The earlier flag is restored rather than set to true, so a skip nested inside another skip
  // stays without effect.
  provadet_ = provadet;
}

void TSqlBeh::Nastav() {
  const std::string jmeno = Jmeno(Token::Promenna);
  Ocekavej("=");
  // The expression is read even while skipping, so i_ moves past it.
  const Hodnota hodnota = Vyraz();
  if (!provadet_) return;
  // Only variables already present in promenne may be set; the caller has to fill in the declared
  // names first.
  if (!promenne.contains(jmeno)) throw std::runtime_error("undeclared " + jmeno);
  promenne[jmeno] = hodnota;
}

void TSqlBeh::Vloz() {
  Ocekavej("INTO");
  const std::string tabulka = Jmeno(Token::Temp);
  std::vector<std::string> sloupce;
  Ocekavej("(");
  do sloupce.push_back(Jmeno(Token::Slovo));
  while (Vezmi(","));
  Ocekavej(")");
  Ocekavej("VALUES");
  Ocekavej("(");
  std::map<std::string, Hodnota> radek;
  for (const std::string& sloupec : sloupce) {
    if (sloupec != sloupce.front()) Ocekavej(",");
    radek[sloupec] = Vyraz();
  }
  Ocekavej(")");
  if (!provadet_) return;
  // The first insert into a table creates it, through map operator[].
  Radky& radky = tabulky[tabulka];
  // ID is the row count plus 1, so the third row gets 3, and it replaces any ID the statement
  // gave. It also becomes the value of SCOPE_IDENTITY().
  radek["ID"] = static_cast<int64_t>(radky.size()) + 1;
  identita_ = radek["ID"];
  radky.push_back(std::move(radek));
}

void TSqlBeh::Uprav() {
  const std::string tabulka = Jmeno(Token::Temp);
  Ocekavej("SET");
  std::map<std::string, Hodnota> zmeny;
  do {
    const std::string sloupec = Jmeno(Token::Slovo);
    Ocekavej("=");
    zmeny[sloupec] = Vyraz();
  } while (Vezmi(","));
  Ocekavej("WHERE");
  const std::string klic = Jmeno(Token::Slovo);
  Ocekavej("=");
  const Hodnota hodnota = Vyraz();
  if (!provadet_) return;
  // A row whose key column is missing or NULL never matches, because the comparison with NULL is
  // NULL.
  for (auto& radek : tabulky[tabulka])
    if (Pravda(Porovnej("=", radek[klic], hodnota)))
      for (const auto& [sloupec, nova] : zmeny) radek[sloupec] = nova;
}

Hodnota TSqlBeh::Vyraz() {
  const Hodnota vlevo = Jednoduchy();
  std::string op;
  // Each symbol token is one character, so consecutive symbols build the operator: "<" followed by
  // ">" gives "<>". An expression holds at most one comparison and no AND or OR.
  while (i_ < po_ && (*t_)[i_].druh == Token::Symbol && std::string("<>=!").find((*t_)[i_].text) != std::string::npos)
    op += Dalsi().text;
  // A comparison gives true or false, stored as 1 or 0.
  return op.empty() ? vlevo : Porovnej(op, vlevo, Jednoduchy());
}

Hodnota TSqlBeh::Jednoduchy() {
  const Token& token = Dalsi();
  if (token.druh == Token::Promenna) {
    const auto promenna = promenne.find(Velkymi(token.text));
    if (promenna == promenne.end()) throw std::runtime_error("undeclared " + token.text);
    return promenna->second;
  }
  if (token.druh == Token::Cislo) return std::stoll(token.text);
  if (token.Je("-")) {
    const Hodnota h = Jednoduchy();
    // Unary minus keeps NULL as NULL.
    return h ? Hodnota(-*h) : h;
  }
  if (token.Je("NULL")) return std::nullopt;
  if (token.Je("(")) {
    const Hodnota h = Vyraz();
    Ocekavej(")");
    return h;
  }
  // A word is read as a function call only when "(" follows it.
  if (token.druh == Token::Slovo && Je("(")) return Funkce(Velkymi(token.text));
  --i_;
  Neznamy();
}

Hodnota TSqlBeh::Funkce(const std::string& jmeno) {
  Ocekavej("(");
  Hodnota h;
  if (jmeno == "DATEADD") {
    Ocekavej("DAY");
    Ocekavej(",");
    const Hodnota pocet = Vyraz();
    Ocekavej(",");
    const Hodnota den = Vyraz();
    // Only the DAY unit is read. The result is the day number plus the count, and it is NULL if
    // either of them is NULL.
    if (pocet && den) h = *den + *pocet;
  } else if (jmeno == "DATEPART") {
    const bool tyden = Je("ISO_WEEK");
    Ocekavej(tyden ? "ISO_WEEK" : "YEAR");
    Ocekavej(",");
    const Hodnota den = Vyraz();
    // For Den(2021-01-01), ISO_WEEK gives 53 and YEAR gives 2021.
    if (den) h = tyden ? IsoTyden(*den) : Rok(*den);
  } else if (jmeno == "SCOPE_IDENTITY") {
    // The ID of the last row inserted in this object, or NULL if no row has been inserted yet.
    h = identita_;
  } else {
    // Steps back over "(" to the name, so that the error reports the unknown function.
    i_ -= 2;
    Neznamy();
  }
  Ocekavej(")");
  return h;
}

}  // namespace plg::sqltest
