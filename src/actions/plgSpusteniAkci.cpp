/*
 * Creates the actions object that a declaration names, runs one action on it and returns its
 * answer. Both entry points hand the new object to SpustAkci, which owns it through a unique_ptr,
 * so it is freed when the action returns or throws. A missing object yields an empty string.
 */
#include "src/actions/plgSpusteniAkci.h"

#include <memory>

#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgClassRefs.h"
#include "src/definitions/plgDeclarationStore.h"

namespace plg {

using plat::String;

namespace {

// Frees the actions object when the action ends, also on failure.
String SpustAkci(std::unique_ptr<TplgAkcePrehleduBase> akce, const String& guidAkce) {
  return akce ? akce->SpustAkci(guidAkce) : String();
}

}  // namespace

String SpustAkciPrehledu(const Tarvos& tarvos, uint8_t prehled, const String& guidAkce) {
  const TplgVychoziNastaveniBrowse& definice = Declarations().GplgBrowse.at(prehled);
  // A declaration without an actions class, or a class without a Create factory, answers empty.
  if (definice.DMAkceClass == nullptr || !definice.DMAkceClass->Create) return String();
  return SpustAkci(definice.DMAkceClass->Create(tarvos, prehled, definice.EditorClass), guidAkce);
}

String SpustExtAkci(const Tarvos& tarvos, int32_t browseID, const String& guidAkce) {
  // Declarations are numbered from 1 until VratExtAkci returns null. The first one whose BrowseID
  // matches decides the result: if it has no CreateTab factory, the answer is empty and later
  // declarations are not tried.
  for (int i = 1; const TplgExtAkceDef* definice = VratExtAkci(i); ++i) {
    if (definice->BrowseID != browseID) continue;
    if (definice->DMAkceClass == nullptr || !definice->DMAkceClass->CreateTab) return String();
    return SpustAkci(definice->DMAkceClass->CreateTab(tarvos, *definice), guidAkce);
  }
  return String();
}

}  // namespace plg
