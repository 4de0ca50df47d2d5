// Declarations of what the installer creates in the host's database besides the
// plug-in's tables: extension columns and triggers on host tables, procedures,
// functions, change scripts and relations.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "src/definitions/plgEnums.h"

namespace plg {

// A column added to a host table's extension table.
struct TplgExterniAtribut {
  plat::String JmenoTabulky{};
  plat::String JmenoSys{};  // starts with exactly one "_"
  plat::String JmenoVerejne{};
  TplgTxt JmenoVerejneTxt = 0;
  plat::String JmenoVerejneZkr{};
  TplgTxt JmenoVerejneZkrTxt = 0;
  TplgTypAtributu Typ = taBlbe;
  int32_t Delka = 0;
  bool Verejny = false;
  TplgBool Editovatelny = vDefault;
  uint8_t SirkaSloupce = 0;
  plat::String MaskaDisplay{};
  bool Sumovat = false;
  bool ProcentniPruh = false;
  bool Barva = false;
  bool Obrazek = false;
  bool Tisknout = false;
  bool StavAtr = false;
  bool Kopirovat = false;
  bool HromadneZmenyAtr = false;
  plat::String Konverze{};
  TplgTxt KonverzeTxt = 0;
  bool JeKonverzeSQLSkript = false;
  plat::String Poznamka{};
  TplgTxt PoznamkaTxt = 0;
  plat::String Bublina{};
  TplgTxt BublinaTxt = 0;
  TplgTypExtAtr TypExtAtr = eaChyba;
  int32_t ExtEd_BrowseID = 0;
  plat::String ExtEd_BrowseDPSN{};
  plat::String ExtEd_Atr{};
  bool ExtEd_PrimaEditace = false;
  plat::String ExtEd_Podminka{};
  plat::String ExtEd_Zalozka{};
  TplgTxt ExtEd_ZalozkaTxt = 0;
  int32_t ExtEd_Poradi = 0;
  bool GenerujVazbu = false;
  TplgTypVztahu VazbaTypMoje = tvZadny;
  plat::String VazbaNazevMoje{};
  plat::String VazbaNazevMojeSys{};
  TplgTypVztahu VazbaTypCizi = tvZadny;
  plat::String VazbaNazevCizi{};
  plat::String VazbaNazevCiziSys{};
  TplgMnozinaLegislativa Legislativa{};
};

struct TplgExterniTrigger {
  plat::String JmenoTabulky{};
  TplgMnozinaLegislativa Legislativa{};
  plat::String TriggerSkript{};
};

struct TplgUlozenaProcedura {
  TplgMnozinaLegislativa Legislativa{};
  plat::String Databaze{};  // empty = the current database
  plat::String Text{};
};

struct TplgUzivatelskaFunkce {
  TplgMnozinaLegislativa Legislativa{};
  plat::String Databaze{};  // empty = the current database
  plat::String Text{};
};

struct TplgZmenovySkript {
  int64_t PlatiOd = 0;  // plug-in version from which the script applies
  plat::String Skript{};
};

// A relation between two overviews or tables, with a caption per direction.
struct TplgVztahDef {
  plat::String GUIDVazby{};
  TplgMnozinaLegislativa Legislativa{};
  plat::String TabLStr{};
  plat::String NazevLP{};
  TplgTxt NazevLPTxt = 0;
  plat::String NazevLPSys{};
  TplgTypVztahu TypLP = tvZadny;
  plat::String TabPStr{};
  plat::String NazevPL{};
  TplgTxt NazevPLTxt = 0;
  plat::String NazevPLSys{};
  TplgTypVztahu TypPL = tvZadny;
  plat::String Join{};  // "<HT>" stands for the main table of a relation to itself
};

}  // namespace plg
