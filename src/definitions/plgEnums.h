// The enumerations and small value types of the declarations. Every enumeration
// is one byte and counts from 0; the value 0 means "none" wherever a declaration
// may leave the field out.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

// TplgTxt, the index of a message in the catalogue.
#include "src/runtime/Hlasky.h"

namespace plg {

// One value per table of the plug-in.
enum TplgTabulka : uint8_t {
  tZadna,
  tGTabPrehledKapacitOdddeleni,
  tGTabPotZakTerminyHodiny,
  tGTabPrehledKapacitOdddeleniDet,
  tGTabUlohyPerZdrLog,
};

// One value per overview of the plug-in.
enum TplgBrowse : uint8_t {
  bZadny,
  bGTabPrehledKapacitOdddeleni,
  bGTabPotZakTerminyHodiny,
  bGTabPrehledKapacitOdddeleniDet,
  bGTabUlohyPerZdrLog,
};

// Overview folders; the plug-in's overviews sit in none.
enum TplgSoudek : uint8_t {
  sdNeniVidet,
};

enum TplgTypAtributu : uint8_t {
  taBlbe,
  taInt,
  taIdentity,
  taInt64,
  taIdentity64,
  taSmallInt,
  taByte,
  taBoolean,
  taVarChar,
  taChar,
  taText,
  taNVarChar,
  taNChar,
  taNText,
  taBinary,
  taVarBinary,
  taImage,
  taDateTime,
  taTime,
  taNumeric_4_2,
  taNumeric_5_2,
  taNumeric_7_2,
  taNumeric_9_2,
  taNumeric_15_0,
  taNumeric_19_2,
  taNumeric_19_6,
  taNumeric_20_6,
  taNumeric_28_0,
  taFloat,
};
inline constexpr std::size_t PocetTypuAtributu = taFloat + 1;

enum TplgPodtypAtributu : uint8_t {
  ptaZadny,
  ptaIdentity,
};
inline constexpr std::size_t PocetPodtypuAtributu = ptaIdentity + 1;

enum TplgNULL : uint8_t {
  nNic,
  nNOTNULL,
  nNULL,
};
inline constexpr std::size_t PocetNULL = nNULL + 1;

// A three-state flag: vDefault leaves the decision to the template or the host.
enum TplgBool : uint8_t {
  vDefault,
  vFalse,
  vTrue,
};

enum TplgPK_UQ : uint8_t {
  puNic,
  puPrimaryKey,
  puUnique,
};

enum TplgConstraint : uint8_t {
  coChyba,
  coPrimaryKey,
  coUnique,
  coCheck,
  coForeignKey,
  coDefault,
  coIndex,
  coIndexClustered,
  coIndexUnique,
};
inline constexpr std::size_t PocetConstraintu = coIndexUnique + 1;

// Column templates that fill the fields a column leaves empty.
enum TplgUzivatelskyTypAtributu : uint8_t {
  plg_utaZadny,
  plg_utaSystemoveCislo,
  plg_utaSystemoveCislo64,
  plg_utaAutor,
  plg_utaDatPorizeni,
  plg_utaZmenil,
  plg_utaDatZmeny,
  plg_utaBlokovaniEditoru,
  plg_utaGUID,
  plg_utaSazbaDPH,
  plg_utaCena,
  plg_utaMena,
  plg_utaTextChyby,
  plg_utaImpSoubor,
  plg_utaSkupZbo,
  plg_utaRegCis,
};
inline constexpr std::size_t PocetUzivatelskychTypu = plg_utaRegCis + 1;

// Cardinality of one direction of a relation.
enum TplgTypVztahu : uint8_t {
  tvZadny,
  tv11,
  tv1N,
};

// Editor kind of an external attribute.
enum TplgTypExtAtr : uint8_t {
  eaChyba,
  eaUserDef,
  eaNormal,
  eaMemo,
  eaComboBox,
  eaBrowse,
  eaDateTime,
  eaTime,
  eaFile,
  eaDirectory,
  eaCalcEdit,
};

// The legislations under which a declaration applies; empty = all of them.
using TplgMnozinaLegislativa = std::bitset<256>;

}  // namespace plg
