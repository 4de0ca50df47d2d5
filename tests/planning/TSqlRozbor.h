// A small reader of the shipped T-SQL bodies for the checks that a parser
// cannot make: what a body is called and takes, which temporary tables it
// creates or expects, and which columns of which tables it names. It knows
// only the forms the bodies use; identifiers compare ignoring case.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plg::sqltest {

struct Token {
  enum Druh { Slovo, Promenna, Temp, Cislo, Text, Symbol };
  Druh druh;
  std::string text;  // a Text token holds the literal without its quotes

  bool Je(std::string_view slovo) const;  // a word or symbol, ignoring case
};

// The tokens of a text without its comments.
std::vector<Token> Tokeny(std::string_view sql);

std::string Velkymi(std::string_view text);

struct Parametr {
  std::string jmeno{};
  std::string typ{};      // lower case, without blanks: "nvarchar(15)"
  std::string vychozi{};  // empty = no default
  bool operator==(const Parametr&) const = default;
};

struct Hlavicka {
  std::string druh;   // PROCEDURE, FUNCTION or TRIGGER
  std::string jmeno;  // as written, with its owner when it has one
  std::vector<Parametr> parametry;
  std::string vraci;                  // the type a function returns
  std::string tabulka;                // the table of a trigger
  std::vector<std::string> udalosti;  // INSERT, UPDATE, DELETE of a trigger
};

Hlavicka CtiHlavicku(const std::vector<Token>& t);

// A temporary table as the body treats it.
struct TempTabulka {
  bool vytvorena = false;             // CREATE TABLE or SELECT ... INTO
  bool smazanaPred = false;           // DROP TABLE before its CREATE TABLE
  bool jenKdyzChybi = false;          // its CREATE TABLE runs under IF OBJECT_ID(...) IS NULL
  std::vector<std::string> definice;  // CREATE TABLE columns, lower case, without blanks
  std::vector<std::string> typy;      // the type word of each of those columns, upper case
};

std::map<std::string, TempTabulka> TempTabulky(const std::vector<Token>& t);  // by upper-case name

// A column the body names through a table: `zdroj` is what the qualifier or
// statement stands for, upper-cased (a table, a temporary table, "INSERTED").
struct OdkazNaSloupec {
  std::set<std::string> zdroje;
  std::string sloupec;
  std::string kde;  // the text of the reference, for the fault's message
};

struct OdkazyTela {
  std::vector<OdkazNaSloupec> sloupce;
  std::set<std::string> tabulky;        // the tables and views named as sources, upper-cased
  std::set<std::string> neznameAliasy;  // qualifiers that stand for nothing in the body
};

// Qualifiers bound to a derived table, a common table expression or a table
// not in `zname` are not followed. `zname` holds the upper-case names of the
// tables whose columns are to be checked.
OdkazyTela Odkazy(const std::vector<Token>& t, const std::set<std::string>& zname);

// Calls of `funkce` (owner and name, e.g. "dbo.gef_PosunDatum") with the
// number of arguments of each.
std::vector<int> PoctyArgumentu(const std::vector<Token>& t, std::string_view funkce);

}  // namespace plg::sqltest
