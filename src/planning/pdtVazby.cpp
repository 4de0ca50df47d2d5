// Relations from the capacity overviews to the host's cost centres, stages and
// orders, each in the left-to-right direction only.
#include "src/planning/pdtDeklarace.h"

namespace plg {

namespace {

TplgVztahDef Vazba(const char16_t* guid, const char16_t* tabL, const char16_t* nazev, const char16_t* nazevSys,
                   const char16_t* tabP, const char16_t* join) {
  return {.GUIDVazby = guid,
          .TabLStr = tabL,
          .NazevLP = nazev,
          .NazevLPSys = nazevSys,
          .TypLP = tv11,
          .TabPStr = tabP,
          .Join = join};
}

}  // namespace

std::vector<TplgVztahDef> DeklaraceVazeb() {
  return {
      Vazba(u"{9DFCC372-4908-4398-93DA-321960B84D54}", u"hvw_GTabPrehledKapacitOdddeleni", u"Oddělení", u"Oddeleni",
            u"TabStrom", u"hvw_GTabPrehledKapacitOdddeleni.cisloUtvaru=TabStrom.Cislo"),
      Vazba(u"{1CE94150-D312-4D1A-B3C6-3CAC445897D4}", u"hvw_GTabPrehledKapacitOdddeleniDet", u"Etapa", u"Etapa",
            u"TabGprProjektyView", u"hvw_GTabPrehledKapacitOdddeleniDet.CisloZakazky=TabGprProjektyView.CisloZakazky"),
      // The system name keeps its accented letter: hosts already know the relation by it.
      Vazba(u"{1D92CDA1-D93F-4C7B-BDDB-AE0C71567858}", u"hvw_GTabPrehledKapacitOdddeleniDet", u"Zakázka", u"Zakázka",
            u"TabZakazka", u"hvw_GTabPrehledKapacitOdddeleniDet.CisloZakazky=TabZakazka.CisloZakazky"),
  };
}

}  // namespace plg
