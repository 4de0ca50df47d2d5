// The stored procedures and functions that the installer deploys, in the
// order of their declaration arrays; their texts are the embedded bodies.
#include <initializer_list>

#include "src/planning/pdtDeklarace.h"
#include "src/planning/sql/SqlBodies.h"

namespace plg {

namespace {

template <typename Deklarace>
std::vector<Deklarace> ZTextu(std::initializer_list<const char16_t*> jmena) {
  std::vector<Deklarace> deklarace;
  for (const char16_t* jmeno : jmena) deklarace.push_back({.Text = plat::String(SqlBody(jmeno))});
  return deklarace;
}

}  // namespace

std::vector<TplgUlozenaProcedura> DeklaraceProcedur() {
  return ZTextu<TplgUlozenaProcedura>({
      u"GEP_NapoctiTydnyPlan",
      u"GEP_NapoctiProjektyExport",
      u"GEP_NapoctiProjektyExport_Ulohy",
      u"ep_GprPrevodVzoruDoZdroje",
      u"GEP_GenerujPlan",
      u"GEP_GenerujStromZak",
      u"GEP_PlanVratSelectemDatumy",
      u"GEP_NapoctiPlanSloupce",
  });
}

std::vector<TplgUzivatelskaFunkce> DeklaraceFunkci() {
  return ZTextu<TplgUzivatelskaFunkce>({u"gef_NajdiIDZakazky", u"gef_PosunDatum"});
}

}  // namespace plg
