// Triggers on host tables; each text is the embedded body named after the
// trigger.
#include "src/planning/pdtDeklarace.h"
#include "src/planning/sql/SqlBodies.h"

namespace plg {

namespace {

TplgExterniTrigger Trigger(const char16_t* tabulka, const char16_t* jmeno) {
  return {.JmenoTabulky = tabulka, .TriggerSkript = plat::String(SqlBody(jmeno))};
}

}  // namespace

std::vector<TplgExterniTrigger> DeklaraceExtTriggeru() {
  return {
      Trigger(u"TabGprProjektyView_EXT", u"et_TabGprProjektyView_EXT_Uni"),
      Trigger(u"TabGprProjektyParametry", u"et_TabGprProjektyParametry_Uni"),
      Trigger(u"TabGprUlohy", u"et_TabGprUlohy_Uni"),
      Trigger(u"TabGprUlohyPerZdroje", u"et_TabGprUlohyPerZdroje_Uni"),
  };
}

}  // namespace plg
