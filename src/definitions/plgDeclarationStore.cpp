/*
 * One store is built lazily from the source set by NastavZdrojDeklaraci, which is read only on
 * first use and on reset.
 */
#include "src/definitions/plgDeclarationStore.h"

#include <utility>

namespace plg {

namespace {

TZdrojDeklaraci gZdroj = nullptr;

// Without a source the store is empty.
DeclarationStore ZeZdroje() { return gZdroj != nullptr ? gZdroj() : DeclarationStore(); }

}  // namespace

void NastavZdrojDeklaraci(TZdrojDeklaraci zdroj) { gZdroj = zdroj; }

DeclarationStore& Declarations() {
  static DeclarationStore store = ZeZdroje();
  return store;
}

void InstallDeclarations(DeclarationStore store) { Declarations() = std::move(store); }

void ResetDeclarations() { InstallDeclarations(ZeZdroje()); }

}  // namespace plg
