// Declarations of the plug-in's own tables: columns, constraints and the table
// record that owns them, and the column templates.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "src/definitions/plgEnums.h"

namespace plg {

// Bits of TplgAtributTabulky::DalsiVlastnosti: a column that the table does
// not have, and how the overview shows the column.
inline constexpr uint8_t dvaNeniSloupec = 1;
inline constexpr uint8_t dvaObrazek = 2;
inline constexpr uint8_t dvaProcentniPruh = 4;
inline constexpr uint8_t dvaBarva = 8;
inline constexpr uint8_t dvaStav = 16;

struct TplgAtributTabulky {
  plat::String JmenoSys{};
  plat::String JmenoVerejne{};
  TplgTxt JmenoVerejneTxt = 0;
  plat::String JmenoVerejneZkr{};
  TplgTxt JmenoVerejneZkrTxt = 0;
  TplgTypAtributu Typ = taBlbe;
  TplgUzivatelskyTypAtributu UTyp = plg_utaZadny;
  int16_t Delka = 0;  // -1 = MAX
  plat::String Pocitany{};
  TplgNULL NULL_ = nNic;  // NULL itself is a reserved macro name
  TplgPK_UQ PK_UQ = puNic;
  plat::String ForeignKey{};
  plat::String ServerDEFAULT{};
  plat::String CHECK{};
  TplgBool Vyzadovany = vDefault;
  TplgBool Verejny = vDefault;
  plat::String Konverze{};
  TplgTxt KonverzeTxt = 0;
  uint8_t SirkaSloupce = 0;
  plat::String MaskaDisplay{};
  bool Sumovat = false;
  plat::String SkupinaNastav{};
  TplgTxt SkupinaNastavTxt = 0;
  plat::String Hint{};
  TplgTxt HintTxt = 0;
  uint8_t DalsiVlastnosti = 0;
  plat::String TarvosAttr{};
};
using PplgAtributTabulky = TplgAtributTabulky*;

struct TplgConstraintTabulky {
  plat::String JmenoSys{};  // empty = named by the installer
  TplgConstraint Typ = coChyba;
  plat::String Atributy{};
  plat::String Vyraz{};
  plat::String VlastniAtributy{};
  plat::String CiziTabulka{};
  plat::String CiziAtributy{};
  plat::String Included{};
  plat::String Where{};
};
using PplgConstraintTabulky = TplgConstraintTabulky*;

// Bits of TplgTabulkaDef::DalsiVlastnosti.
inline constexpr uint8_t dvtBezID = 1;              // the table needs no ID column
inline constexpr uint8_t dvtMimoInstalaci = 2;      // not installed, no standard actions
inline constexpr uint8_t dvtMimoTestuTabulek = 4;   // skipped by the flagged table test
inline constexpr uint8_t dvtDedeneKlice = 8;        // inherited columns keep key, FK and CHECK
inline constexpr uint8_t dvtNovyBezBlokovani = 16;  // a new row is not written ahead and locked

struct TplgTabulkaDef {
  TplgTabulka SelfIdent = tZadna;
  plat::String JmenoSys{};
  plat::String Jmeno{};
  TplgTxt JmenoTxt = 0;
  TplgMnozinaLegislativa Legislativa{};
  plat::String Databaze{};
  TplgTabulka Predek = tZadna;
  plat::String VyjmuteAttrPredka{};
  std::vector<TplgAtributTabulky> Atributy{};
  std::vector<TplgConstraintTabulky> Constraints{};
  uint8_t DalsiVlastnosti = 0;
  plat::String PrimarniKlic{};
  plat::String TriggerBeforeDelete{};
  plat::String AfterCreateTable{};
  plat::String DefiniceTriggeru{};
  bool BylInitConstraints = false;  // set once the installer has derived the column constraints

  // The counts follow the lists, so they can never disagree with them.
  int32_t PocetAtributu() const { return static_cast<int32_t>(Atributy.size()); }
  int32_t PocetConstraints() const { return static_cast<int32_t>(Constraints.size()); }
};

struct TplgUzivatelskeAtributyDef {
  TplgUzivatelskyTypAtributu SelfIdent = plg_utaZadny;
  TplgAtributTabulky A{};
};

}  // namespace plg
