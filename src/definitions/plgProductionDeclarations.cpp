#include "src/definitions/plgProductionDeclarations.h"

namespace plg {

namespace {

// The version from which change scripts count; no script is declared after it.
constexpr int64_t ZakladniVerze = 0x010020050210;

}  // namespace

DeclarationStore ProductionDeclarations() {
  DeclarationStore store;
  store.GplgTabulky.push_back(nullptr);
  store.GplgBrowse.push_back({});
  store.GplgSoudky.push_back({});
  store.GplgExtAkce.push_back({});
  store.GplgExterniAtributy.push_back({});
  store.GplgExterniTriggery.push_back({});
  store.GplgUlozeneProcedury.push_back({});
  store.GplgUzivatelskeFunkce.push_back({});
  store.GplgZmenoveSkripty.push_back({.PlatiOd = ZakladniVerze});
  store.GplgVazby.push_back({});
  store.GplgEditorControllery.push_back({});
  return store;
}

}  // namespace plg
