// The catalogue readers of the structure steps: each asks the database under
// test (the connection is already switched to it) for one kind of object and
// builds the list that the matching check of Tx compares with the
// declarations. A list owns its objects (KatalogoveObjekty.h); its strings
// are the keys the checks pair by.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/Tarvos.h"
#include "platform/core/StringList.h"

namespace plg {

class Tx;

class TCteniKatalogu {
 public:
  explicit TCteniKatalogu(const Tarvos& tarvos) : FTarvos(tarvos) {}

  // Set by the installer window before each step.
  plat::String FAktDB;
  plat::String FTestDB;

  // The valid plug-in tables whose target is the database under test: names
  // with their index (TCeleCislo), and the same names as literals for IN().
  void TabulkyTestovaneDB();
  const plat::TStringList& SLTabs() const { return FSLTabs; }
  const plat::String& TabWhere() const { return FTabWhere; }

  // The tables the database lacks, with their CREATE TABLE scripts followed
  // by their after-create texts, for the review of missing tables. Empty
  // when none is missing.
  struct TChybejiciTabulky {
    std::unique_ptr<plat::TStringList> Tabulky;  // names only
    std::vector<plat::String> Skripty;
  };
  TChybejiciTabulky ChybejiciTabulky();

  // The columns of every table, handed to the engine table by table.
  void CtiSloupce(Tx& tx);

  // Catalogue lists for the checks; nullptr when the database under test
  // holds no table of the plug-in, and then there is nothing to compare.
  std::unique_ptr<plat::TStringList> CtiKlice();          // name -> TPomConstraintObject
  std::unique_ptr<plat::TStringList> CtiOmezeni();        // name -> TPomConstraintObject
  std::unique_ptr<plat::TStringList> CtiCiziKlice();      // name -> TPomConstraintFKObject
  std::unique_ptr<plat::TStringList> CtiIndexy();         // table -> TIndexKontrola
  // Always a list: table + trigger -> the lines of its text from CREATE, the
  // first line carrying the disabled flag (TCeleCislo).
  std::unique_ptr<plat::TStringList> CtiTriggery();

  // The definitions for the database under test (name -> lines, "dbo." put
  // into a text that names no owner) and the catalogue's objects of those
  // names; both nullptr when no definition is for this database.
  struct TProgramy {
    std::unique_ptr<plat::TStringList> Databaze;
    std::unique_ptr<plat::TStringList> Zdrojak;
  };
  TProgramy CtiUlozeneProcedury();
  TProgramy CtiUzivatelskeFunkce();

 private:
  struct TDruhProgramu;
  TProgramy CtiProgramy(const TDruhProgramu& druh);
  void PredejSloupce(Tx& tx, const std::vector<std::vector<plat::String>>& pocitane, size_t& b,
                     const plat::String& tabulka) const;

  Tarvos FTarvos;
  plat::TStringList FSLTabs{true};
  plat::String FTabWhere;
  std::unordered_map<plat::String, int32_t> indexyTabulek_;  // upper-cased name -> index
};

}  // namespace plg
