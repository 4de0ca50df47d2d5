#include "src/planning/plgProductionDeclarations.h"

#include <iterator>
#include <utility>

#include "src/planning/pdtDeklarace.h"

namespace plg {

namespace {

// The version from which change scripts count; no script is declared after it.
constexpr int64_t ZakladniVerze = 0x010020050210;

// Entry 0, the empty "none" entry, followed by the declarations.
template <typename T>
std::vector<T> SPrazdnymZacatkem(T prazdny, std::vector<T> deklarace) {
  std::vector<T> pole;
  pole.reserve(deklarace.size() + 1);
  pole.push_back(std::move(prazdny));
  std::move(deklarace.begin(), deklarace.end(), std::back_inserter(pole));
  return pole;
}

}  // namespace

DeclarationStore ProductionDeclarations() {
  DeclarationStore store;
  store.GplgTabulky = SPrazdnymZacatkem<std::unique_ptr<TplgTabulkaDef>>(nullptr, DeklaraceTabulek());
  store.GplgBrowse = SPrazdnymZacatkem<TplgVychoziNastaveniBrowse>({}, DeklaracePrehledu());
  store.GplgSoudky.push_back({});
  store.GplgExtAkce = SPrazdnymZacatkem<TplgExtAkceDef>({}, DeklaraceExtAkci());
  store.GplgExterniAtributy = SPrazdnymZacatkem<TplgExterniAtribut>({}, DeklaraceExtAtributu());
  store.GplgExterniTriggery = SPrazdnymZacatkem<TplgExterniTrigger>({}, DeklaraceExtTriggeru());
  store.GplgUlozeneProcedury = SPrazdnymZacatkem<TplgUlozenaProcedura>({}, DeklaraceProcedur());
  store.GplgUzivatelskeFunkce = SPrazdnymZacatkem<TplgUzivatelskaFunkce>({}, DeklaraceFunkci());
  // Change scripts follow entry 0, in ascending order of version (the
  // self-check refuses any other order). The installer runs each inside one
  // transaction with XACT_ABORT ON, so that a failing script leaves nothing
  // half done and no transaction holding the lock on TabPluginInfo: the first
  // error dooms the transaction and the whole script rolls back, even where
  // the script catches that error in a TRY/CATCH of its own or rolls back to a
  // savepoint. So a script tests for what it changes (IF OBJECT_ID(...) IS
  // NOT NULL, IF COL_LENGTH(...) IS NULL) and never relies on catching an
  // expected error. A script may end early with RETURN (IF COL_LENGTH(...)
  // IS NOT NULL RETURN): it runs in a scope of its own, so that ends only the
  // script, which then counts as done; for the same reason its variables and
  // temporary tables end with it.
  store.GplgZmenoveSkripty.push_back({.PlatiOd = ZakladniVerze});
  store.GplgVazby = SPrazdnymZacatkem<TplgVztahDef>({}, DeklaraceVazeb());
  store.GplgEditorControllery.push_back({});
  return store;
}

}  // namespace plg
