/*
 * Checks action GUIDs against one reserved value and, during an installation run, against a sorted
 * list held in a function-local static. Every failure goes through ChybaDefinice, which stops the
 * plug-in and throws.
 */
#include "src/definitions/plgKontrolaAkci.h"

#include <memory>

#include "platform/com/Guid.h"
#include "platform/core/Exception.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "src/definitions/plgKontrola.h"

namespace plg {

using plat::String;

namespace {

std::unique_ptr<plat::TStringList>& SeznamGUIDAkci() {
  // Null outside the VytvorSeznamGUIDAkci/ZrusSeznamGUIDAkci window; duplicates then go
  // undetected.
  static std::unique_ptr<plat::TStringList> seznam;
  return seznam;
}

bool JePlatneGUID(const String& guid) {
  // Validity is whatever StringToGUID accepts; only EConvertError counts as invalid, other
  // exceptions propagate.
  try {
    plat::StringToGUID(guid);
    return true;
  } catch (const plat::EConvertError&) {
    return false;
  }
}

}  // namespace

void KontrolujGUIDAkce(const String& guid) {
  if (plat::SameText(guid, u"{224BFCE4-62A1-4990-B723-FCF5BD14F45D}")) {
    ChybaDefinice(u"GUID akce nemůže být {224BFCE4-62A1-4990-B723-FCF5BD14F45D}!");
  }
}

void VytvorSeznamGUIDAkci() {
  auto seznam = std::make_unique<plat::TStringList>();
  // Sorting lets Find locate a GUID by binary search.
  seznam->SetSorted(true);
  SeznamGUIDAkci() = std::move(seznam);
}

void ZrusSeznamGUIDAkci() { SeznamGUIDAkci().reset(); }

void KontrolujGUIDExtAkce(const String& guid, const String& nazevSys, const String& tridaJmeno) {
  plat::TStringList* seznam = SeznamGUIDAkci().get();
  int index = 0;
  if (seznam && seznam->Find(guid, index)) {
    ChybaDefinice(u"Duplicitni GUID externi akce %s - trida %s !", {nazevSys, tridaJmeno});
  }
  if (!JePlatneGUID(guid)) ChybaDefinice(u"Chybne GUID externi akce %s - trida %s !", {nazevSys, tridaJmeno});
  // Added only after both checks pass, so a refused GUID never enters the list.
  if (seznam) seznam->Add(guid);
}

}  // namespace plg
