// The catalogue of the simulated host's databases, described as data: tables
// with their columns, keys, DEFAULT and CHECK constraints, foreign keys,
// indexes and triggers, and the procedures and functions. It answers the
// installer's catalogue queries for the current database (following
// USE [db]) and lets a test say what a script that runs changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <vector>

#include "hostsim/SimDatabase.h"

namespace sim {

struct SimSloupec {
  String Jmeno;
  String Typ;  // as the catalogue names it: int, nvarchar, numeric ...
  int Prec = 0;  // length of a character or binary type, -1 for MAX; precision otherwise
  int XPrec = 0;
  int Scale = 0;
  bool Identity = false;
  bool Nullable = true;
  String Computed{};  // the stored formula of a computed column
};

// A key (PK, UQ), DEFAULT (D) or CHECK (C) with its stored text.
struct SimOmezeni {
  String Jmeno;
  String Druh;
  String Text;
  bool Vypnuto = false;
};

struct SimCiziKlic {
  String Jmeno;
  String CiziTabulka;
  std::vector<String> CiziSloupce;
  bool Vypnuto = false;
};

struct SimIndex {
  String Jmeno;
  std::vector<String> Sloupce;
  std::vector<String> Zahrnute;
  String Filtr;
  bool Clustered = false;
  bool Unique = false;
};

struct SimTrigger {
  String Jmeno;
  String Definice;
  bool Vypnuto = false;
};

struct SimTabulka {
  String Jmeno;
  std::vector<SimSloupec> Sloupce;
  std::vector<SimOmezeni> Omezeni;
  std::vector<SimCiziKlic> CiziKlice;
  std::vector<SimIndex> Indexy;
  std::vector<SimTrigger> Triggery;
};

// A stored procedure (P) or function (FN, IF, TF).
struct SimModul {
  String Jmeno;
  String Typ;
  String Definice;
};

struct SimKatalogDB {
  std::vector<SimTabulka> Tabulky;
  std::vector<SimModul> Moduly;
};

class SimKatalog {
public:
  // The catalogue answers for the database's current database from now on;
  // it must outlive the database's use.
  void Pripoj(SimDatabase& database);

  // The named database, created empty when absent (names ignore case).
  SimKatalogDB& Databaze(const String& jmeno);
  SimTabulka& Tabulka(const String& databaze, const String& tabulka);
  SimTabulka* NajdiTabulku(const String& databaze, const String& tabulka);

  // What a statement does to the catalogue when it runs: it matches the
  // pattern (ECMAScript, searched in the text), the change is made in the
  // current database, and the statement succeeds with no rows.
  using Zmena = std::function<void(SimKatalogDB& databaze)>;
  void PoSkriptu(const std::string& vzor, Zmena zmena);

  std::optional<SimAnswer> Odpovez(const String& sql, const String& aktualni);

private:
  struct Dusledek {
    std::regex Vzor;
    Zmena Proved;
  };

  std::map<String, SimKatalogDB> databaze_;  // upper-cased name
  std::vector<Dusledek> dusledky_;
};

}  // namespace sim
