// The host's code lists that the standard binding serves: for each its table,
// key column, the columns of its combos with the normalisation of typed text,
// the column its read-only edit or label shows, and its series.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/String.h"
#include "src/runtime/Zarovnani.h"

namespace plg {

enum class TCiselnik {
  BarCodeZbo, CisKOs, CisMzSl, CisNC, CisObr, CisOPN, CisOrg, CisStroju, CisZam, CKalkVzor, CKoop, COdchylek,
  CPraco, CSmeny, CVariant, CVzorcuSpotMat, CZavad_ID, CZavad_Kod, CZmeny, DICOrg, DokZbo_ParZnak, DruhDZ,
  FormaDopravy, FormaUhrady, FormDef, KatVyrDokum, KmenZbozi, KoopObj, MaKar, Meny, MJ, NOkruh, PlanKalend,
  PlanPrikaz, PolKoopObj, Postup_text, Prikaz, RadyCKoop, RadyKoopObj, RadyOdchylek, RadyPlanu, RadyPrikazu,
  RadyVariant, RadyZakazModif, RadyZmen, SchvalRole, SkPlanu, SkupZbo, Strom, TarH, TypPostup, UKod, Umisteni,
  VyrCisPrikaz_ID, VyrCisPrikaz_VyrCislo, VyrCisPrKV, VyrCS, VyrProfese, Zakazka, ZakazModif,
};
// The two operation-text lists (DB and Fr) share one code list.
inline constexpr int kPocetCiselniku = static_cast<int>(TCiselnik::ZakazModif) + 1;

// Every member has its default, so a table row names only what it has.
struct TSloupecComba {
  plat::StringView Sloupec{};
  TZarovnani Zarovnani = zrNic;
};

enum class TZobrazeni { Zadne, Edit, Label };

struct TDefiniceCiselniku {
  plat::StringView Tabulka{};
  plat::StringView Klic{};
  std::array<TSloupecComba, 3> Comba{};
  TZobrazeni Zobrazeni = TZobrazeni::Zadne;
  plat::StringView SloupecZobrazeni{};
  // A series: its table, the overview of its selection and its column (empty:
  // the column of combo 1). An overview of 0: no series.
  plat::StringView RadaTabulka{};
  int32_t RadaBrowse = 0;
  plat::StringView RadaSloupec{};
};

const TDefiniceCiselniku& DefiniceCiselniku(TCiselnik ciselnik);

}  // namespace plg
