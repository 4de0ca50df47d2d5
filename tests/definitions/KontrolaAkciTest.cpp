// The GUIDs under which actions are registered.
#include <gtest/gtest.h>

#include "platform/core/String.h"
#include "src/definitions/plgKontrolaAkci.h"
#include "tests/definitions/KontrolaDeklarace.h"

namespace plg {
namespace {

using testdecl::KontrolaTest;

// A well-formed GUID other than the reserved one, reused across tests so the duplicate check has
// something to hit.
constexpr const char16_t* kGuid = u"{5D2B0C61-4F0B-4D7E-9E8A-3C1B2A4D5E6F}";

TEST_F(KontrolaTest, ReservedActionGuidIsRefusedInAnyCase) {
  EXPECT_EQ(Chyba([] { KontrolujGUIDAkce(kGuid); }), std::nullopt);
  // The reserved GUID is refused whatever its letter case, and the fault shows it in upper case.
  EXPECT_EQ(Chyba([] { KontrolujGUIDAkce(u"{224bfce4-62a1-4990-b723-fcf5bd14f45d}"); }),
            u"GUID akce nemůže být {224BFCE4-62A1-4990-B723-FCF5BD14F45D}!");
}

// Duplicates are found only while an installation run keeps the list.
TEST_F(KontrolaTest, ExternalActionGuidsAreUniqueWhileTheListExists) {
  // Without a list from VytvorSeznamGUIDAkci, the same GUID passes twice.
  EXPECT_EQ(Chyba([] { KontrolujGUIDExtAkce(kGuid, u"Prepocet", u"TdmZakazka"); }), std::nullopt);
  EXPECT_EQ(Chyba([] { KontrolujGUIDExtAkce(kGuid, u"Prepocet", u"TdmZakazka"); }), std::nullopt);

  VytvorSeznamGUIDAkci();
  EXPECT_EQ(Chyba([] { KontrolujGUIDExtAkce(kGuid, u"Prepocet", u"TdmZakazka"); }), std::nullopt);
  // The comparison ignores case, so the lower-case copy counts as a duplicate, and the fault names
  // the second action and its class.
  EXPECT_EQ(Chyba([] { KontrolujGUIDExtAkce(u"{5d2b0c61-4f0b-4d7e-9e8a-3c1b2a4d5e6f}", u"Export", u"TdmProjekty"); }),
            u"Duplicitni GUID externi akce Export - trida TdmProjekty !");
}

TEST_F(KontrolaTest, ExternalActionGuidMustReadAsAGuid) {
  // One digit short in the last group, the text no longer reads as a GUID.
  EXPECT_EQ(Chyba([] { KontrolujGUIDExtAkce(u"{5D2B0C61-4F0B-4D7E-9E8A-3C1B2A4D5E6}", u"Prepocet", u"TdmZakazka"); }),
            u"Chybne GUID externi akce Prepocet - trida TdmZakazka !");
}

TEST_F(KontrolaTest, DroppedListForgetsTheGuids) {
  VytvorSeznamGUIDAkci();
  KontrolujGUIDExtAkce(kGuid, u"Prepocet", u"TdmZakazka");
  // ZrusSeznamGUIDAkci drops the recorded GUIDs, so the list created next starts empty.
  ZrusSeznamGUIDAkci();
  VytvorSeznamGUIDAkci();
  EXPECT_EQ(Chyba([] { KontrolujGUIDExtAkce(kGuid, u"Prepocet", u"TdmZakazka"); }), std::nullopt);
}

}  // namespace
}  // namespace plg
