// The plug-in's four overviews. None offers the standard New, Edit and Delete
// actions, none sits in a folder, and each view is the embedded body named
// after it.
#include "src/planning/pdmTridy.h"
#include "src/planning/pdtDeklarace.h"
#include "src/planning/sql/SqlBodies.h"

namespace plg {

namespace {

// The default columns: "SELECT " on a line of its own, so that every column
// name below it is a line that the registration finds, or "*" for all.
constexpr char16_t SloupceKapacit[] =
    u"SELECT \rcisloUtvaru\rterminVypocet\rkapacita\rplanovano\rplanPotencialZak\rplanVcetnePotencialZak\rrozdil\r"
    u"rozdilPotencialZak\rrozdilVcetnePotencialZak\rAutor\rDatPorizeni";
constexpr char16_t SloupcePlanu[] = u"SELECT \rcisloUtvaru\rplanZahajeni\rplanUkonceni\roperace\rhodinyPlan";
constexpr char16_t VsechnySloupce[] = u"*";

TplgVychoziNastaveniBrowse Prehled(TplgBrowse ident, const char16_t* jmeno, TplgTabulka tabulka,
                                   const char16_t* jmenoView, const char16_t* sloupce,
                                   const TplgAkcePrehleduBaseClass& akce) {
  return {.SelfIdent = ident,
          .Jmeno = jmeno,
          .HlavniTabulka = tabulka,
          .JmenoView = jmenoView,
          .DefiniceView = plat::String(SqlBody(jmenoView)),
          .SELECT = sloupce,
          .DMAkceClass = &akce};
}

}  // namespace

std::vector<TplgVychoziNastaveniBrowse> DeklaracePrehledu() {
  return {
      Prehled(bGTabPrehledKapacitOdddeleni, u"Kapacity oddělení", tGTabPrehledKapacitOdddeleni,
              u"hvw_GTabPrehledKapacitOdddeleni", SloupceKapacit, TdmGTabPrehledKapacitOddeleniTrida),
      Prehled(bGTabPotZakTerminyHodiny, u"Plánované hodiny a termíny", tGTabPotZakTerminyHodiny,
              u"hvw_GTabPotZakTerminyHodiny", SloupcePlanu, TplgAkcePrehleduTrida),
      Prehled(bGTabPrehledKapacitOdddeleniDet, u"Kapacity oddělení detail", tGTabPrehledKapacitOdddeleniDet,
              u"hvw_GTabPrehledKapacitOdddeleniDet", VsechnySloupce, TplgAkcePrehleduTrida),
      Prehled(bGTabUlohyPerZdrLog, u"Log změny proc. plnění pers. zdrojů úloh", tGTabUlohyPerZdrLog,
              u"hvw_GTabUlohyPerZdrLog", VsechnySloupce, TplgAkcePrehleduTrida),
  };
}

}  // namespace plg
