// A tiny interpreter of the few T-SQL statements that a shipped body's loop
// over days uses, so that a test runs the body's own text: SET, WHILE, IF,
// BEGIN ... END, INSERT INTO #table (...) VALUES (...), UPDATE #table SET ...
// WHERE column = value, and in expressions variables, whole numbers, NULL,
// comparisons, DATEADD(DAY, ...), DATEPART(ISO_WEEK | YEAR, ...) and
// SCOPE_IDENTITY(). A date is its day number. Anything else raises
// std::runtime_error naming the token, so a body that outgrows the
// interpreter fails its test instead of running differently.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/planning/TSqlRozbor.h"

namespace plg::sqltest {

using Hodnota = std::optional<int64_t>;  // nullopt is NULL

Hodnota Den(std::chrono::year_month_day datum);

// A temporary table: its rows by column name (upper case), each with the
// identity column ID numbered from 1.
using Radky = std::vector<std::map<std::string, Hodnota>>;

class TSqlBeh {
public:
  // Variables by upper-case name, as the body declared them.
  std::map<std::string, Hodnota> promenne;
  std::map<std::string, Radky> tabulky;  // by upper-case name

  // Runs the statements t[od, po).
  void Proved(const std::vector<Token>& t, std::size_t od, std::size_t po);

private:
  void Prikaz();
  void Blok();
  void Cyklus();
  void Podminka();
  void Preskoc();
  void Nastav();
  void Vloz();
  void Uprav();
  Hodnota Vyraz();
  Hodnota Jednoduchy();
  Hodnota Funkce(const std::string& jmeno);

  const Token& Dalsi();
  const Token& Aktualni() const;
  bool Je(const char* slovo) const;
  bool Vezmi(const char* slovo);  // true, past it, when the token is there
  void Ocekavej(const char* slovo);
  std::string Jmeno(Token::Druh druh);
  [[noreturn]] void Neznamy() const;

  const std::vector<Token>* t_ = nullptr;
  std::size_t i_ = 0, po_ = 0;
  Hodnota identita_;
  bool provadet_ = true;  // false while a statement is only read past
  long kroku_ = 0;
};

}  // namespace plg::sqltest
