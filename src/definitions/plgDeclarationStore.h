// The plug-in's declarations as the process sees them now. They start as the
// compiled-in set and are changed at run time (templates filled, captions
// translated, constraints derived by the installer), so there is one mutable
// store that the runtime and the installer read through the accessors.
#pragma once

#include <memory>
#include <vector>

#include "src/definitions/plgBrowseDefs.h"
#include "src/definitions/plgDbObjectDefs.h"
#include "src/definitions/plgTableDefs.h"

namespace plg {

// Entry 0 of every array is the empty "none" entry; the declarations follow it.
struct DeclarationStore {
  std::vector<std::unique_ptr<TplgTabulkaDef>> GplgTabulky;  // entry 0 is nullptr
  std::vector<TplgVychoziNastaveniBrowse> GplgBrowse;
  std::vector<TplgSoudekDef> GplgSoudky;
  std::vector<TplgExtAkceDef> GplgExtAkce;
  std::vector<TplgExterniAtribut> GplgExterniAtributy;
  std::vector<TplgExterniTrigger> GplgExterniTriggery;
  std::vector<TplgUlozenaProcedura> GplgUlozeneProcedury;
  std::vector<TplgUzivatelskaFunkce> GplgUzivatelskeFunkce;
  std::vector<TplgZmenovySkript> GplgZmenoveSkripty;
  std::vector<TplgVztahDef> GplgVazby;
  std::vector<TplgEditorControllerDef> GplgEditorControllery;
};

// Where the compiled-in set comes from. The product's declarations live above
// this folder, so the front door names them before the first call; without a
// source the store is empty. A store already built keeps its declarations
// until ResetDeclarations.
using TZdrojDeklaraci = DeclarationStore (*)();
void NastavZdrojDeklaraci(TZdrojDeklaraci zdroj);

// The process-wide store; built from the source on first use.
DeclarationStore& Declarations();

// Replaces the whole store, e.g. with a test's own declaration set. Pointers
// handed out by the accessors before the call are no longer valid.
void InstallDeclarations(DeclarationStore store);

// Restores the compiled-in set, undoing every run-time change (tests only).
void ResetDeclarations();

}  // namespace plg
