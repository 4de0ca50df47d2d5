// The comparison engine of one range of installer steps. The catalogue
// readers hand it what the database under test holds; it compares that with
// the declarations and collects the change scripts:
// - XSL, the scripts in the order they run, in four zones: head (newest
//   first), early (newest first), normal, tail; then the procedures and
//   functions. Drops land in the head and early zones, so they run before
//   the additions.
// - FSL_Tab, the table tree: table -> item (column, constraint, index, or
//   "$TRIGGER$" + trigger) -> description -> a one-line list holding the
//   script exactly as it stands in XSL.
// - FSL_UProc, the program-object tree: procedure or function ->
//   description ("$PRAVA$" + text for a GRANT) -> one-line list with the
//   script.
// The review window shows the trees and finds a leaf's script in XSL by its
// text. The engine itself never runs a script.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/Tarvos.h"
#include "platform/core/StringList.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// Where a script goes in XSL.
enum TUmisteni : int { umNormalni = 0, umBrzky = 1, umKonec = 2, umZacatek = 3 };

// Shows the trees and the scripts for review and runs those the user keeps;
// true when they ran. It may delete entries of the script list.
using TZobrazeniZmen =
    std::function<bool(plat::TStringList& FSL_Tab, plat::TStringList& FSL_UProc, plat::TStringList& XSL)>;

class Tx {
 public:
  explicit Tx(const Tarvos& tarvos);
  Tx(const Tx&) = delete;
  Tx& operator=(const Tx&) = delete;
  ~Tx();

  // Set by the installer window: the database the host is connected to, the
  // one under test, and whether scripts must switch to the latter.
  plat::String FAktDB;
  plat::String FTestDB;
  bool FPrepinat = false;

  void PridejDoSL_Tab(plat::StringView ATab, plat::StringView AAtr, plat::StringView AText, plat::StringView ASQL,
                      int Pridat);
  void PridejDoSL_UProc(plat::StringView AUProc, plat::StringView AText, plat::StringView ASQL);

  // The column check: SetTabulka for each table of the database under test,
  // Kontrola once per column of it (ordinary columns first), at the end
  // SetTabulka(tZadna), which adds the columns the last table lacks.
  void SetTabulka(int32_t ATabulka);
  void Kontrola(const plat::String& COLUMN_NAME, const plat::String& DATA_TYPE, bool AutoIncrement, bool IS_NULLABLE,
                const plat::String& CHARACTER_OCTET_LENGTH, const plat::String& NUMERIC_PRECISION,
                const plat::String& NUMERIC_SCALE, const plat::String& COMPUTED);

  // The checks of keys, DEFAULT and CHECK constraints, foreign keys, indexes,
  // triggers and program objects. Each takes the catalogue list its reader
  // built (CteniKatalogu.h) and leaves it to the reader to free; the index
  // check deletes the entries it pairs.
  void KontrolujOmezeni_PK_UQ(plat::TStringList& SLdatabaze);
  void KontrolujDefaultyChecky(plat::TStringList& SLdatabaze);
  void KontrolujOmezeni_FK(plat::TStringList& SLdatabaze);
  void KontrolujIndex(plat::TStringList& SLdatabaze);
  void KontrolujTriggers(plat::TStringList& SLdatabaze);
  void KontrolujUlozeneProcedury(plat::TStringList& SLdatabaze, plat::TStringList& SLZdrojak);
  void KontrolujUzivatelskeFunkce(plat::TStringList& SLdatabaze, plat::TStringList& SLZdrojak);

  // True at once when nothing was collected; otherwise what the review
  // answers. ABylAltB is always false.
  bool Konec(bool& ABylAltB, const TZobrazeniZmen& zobraz);

  // The scripts in run order. The list is rebuilt when a script is added, so
  // entries a reviewer deletes stay deleted only until then.
  plat::TStringList& XSL();
  plat::TStringList& FSL_Tab() { return FSL_Tab_; }
  plat::TStringList& FSL_UProc() { return FSL_UProc_; }
  // The DEFAULTs created by the ADD COLUMN scripts of this engine.
  const plat::TStringList& PridavaneDefaultySL() const { return PridavaneDefaultySL_; }
  int IndexZacatek() const { return static_cast<int>(zacatek_.size()); }
  int IndexKonec() const { return static_cast<int>(konec_.size()); }
  bool JePrazdny() const;

  // Whether a table definition takes part in the checks of this database.
  bool PlatiTabulkaTestu(const TplgTabulkaDef* tabulka) const;
  // Whether a catalogue expression says what the declaration says.
  bool ShodneVyrazy(plat::StringView databaze, plat::StringView definice);
  // The server version as the host reports it, asked once.
  int32_t VerzeSqlServeru();
  const Tarvos& FTarvos() const { return FTarvos_; }

 private:
  plat::String Obal(plat::StringView skript) const;
  void Umisti(const plat::String& skript, int Pridat);
  plat::TStringList& PolozkaTabulky(plat::StringView ATab, plat::StringView AAtr);
  plat::TStringList& ObjektUProc(plat::StringView AUProc);

  void PridejChybejiciSloupce(const TplgTabulkaDef& tabulka);
  void PridejSloupec(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut, TplgTxt popis, int umisteni);
  void PridejPocitany(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut, TplgTxt popis);
  void NahradSloupec(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut, const plat::String& sloupec,
                     const plat::String& computed);
  plat::String SkriptPridejSloupec(const TplgTabulkaDef& tabulka, const TplgAtributTabulky& atribut);

  // Shared by the constraint checks: a surplus constraint dropped (only
  // reported when its table is unknown), a disabled one switched back on.
  void ZrusOmezeni(const plat::String& nazev, const plat::String& tabulka);
  void ZapniOmezeni(const plat::String& nazev, TplgTxt popis);
  // The DEFAULT and CHECK checks: whether definition i and catalogue entry j
  // pair, and the scripts that replace a changed one.
  bool ShodaDefaultuCheck(const plat::TStringList& definice, int i, const plat::TStringList& katalog, int j);
  void ZmenDefaultCheck(const plat::String& nazev, const plat::String& nazevDB, const plat::String& vyraz,
                        const plat::String& vyrazDB);
  // The program-object checks differ only in their texts.
  struct TDruhProgramu;
  void KontrolujProgramy(plat::TStringList& SLdatabaze, plat::TStringList& SLZdrojak, const TDruhProgramu& druh);

  Tarvos FTarvos_;
  int32_t FTabulka = tZadna;
  std::vector<bool> FPole;
  std::unordered_map<plat::String, int> sloupceTabulky_;  // upper-cased name -> attribute
  plat::TStringList FSL_Tab_{true};
  plat::TStringList FSL_UProc_{true};
  plat::TStringList PridavaneDefaultySL_;
  std::unordered_map<plat::String, plat::TStringList*> tabulky_;   // upper-cased table -> items
  std::unordered_map<plat::String, plat::TStringList*> polozky_;   // table \0 item -> descriptions
  std::unordered_map<plat::String, plat::TStringList*> procedury_;  // upper-cased name -> descriptions

  // The zones of XSL.
  std::deque<plat::String> zacatek_;
  std::deque<plat::String> brzke_;
  std::vector<plat::String> normalni_;
  std::vector<plat::String> konec_;
  std::vector<plat::String> programy_;
  plat::TStringList XSL_;
  bool XSLPlatny_ = true;
  std::optional<int32_t> verzeSqlServeru_;
};

}  // namespace plg
