// What the capacity, fulfilment and cooperation modules register: their
// commands in order, each public, without parameters and without a hot key,
// under a class name of their own.
#include <gtest/gtest.h>

#include <set>

#include "src/planning/pdmTridy.h"
#include "tests/planning/PrikazyPodpora.h"

namespace plg::zakazky {
namespace {

// One caption shared by every transfer command, so editing it changes the expected registration of
// all four modules at once.
const String kPrenos = u"Přenos položek koop. obj. do položek FaP\u2026";

// Builds an expected registration from only the four fields set here; everything else stays as a
// default-constructed TRegistrovanaAkce has it, so the comparison also expects those defaults.
TRegistrovanaAkce Akce(const String& nazevSys, const String& nazev, const String& guid, const String& podmenu) {
  TRegistrovanaAkce akce;
  akce.nazevSys = nazevSys;
  akce.nazev = nazev;
  akce.guid = guid;
  akce.podmenu = podmenu;
  return akce;
}

// The transfer command has the same system name, caption and submenu in each module; only the GUID
// tells the registrations apart.
TRegistrovanaAkce Prenos(const String& guid) {
  return Akce(u"ActionImportPolKoopObj2PoloFaP", kPrenos, guid, u"Kooperace");
}

TEST_F(PrikazyTest, EachModuleRegistersItsCommandsUnderItsOwnClass) {
  // Each row pairs a module's class and the number handed to Registrace with the class name and
  // commands it should produce; the commands are compared as a vector, so their order matters.
  const struct {
    const TplgAkcePrehleduBaseClass& trida;
    int32_t prehled;
    String jmenoTridy;
    std::vector<TRegistrovanaAkce> akce;
  } moduly[] = {
      {TdmGTabPrehledKapacitOddeleniTrida,
       100004,
       u"TdmGTabPrehledKapacitOddeleni",
       {Akce(u"ActionPrepocetPlan", u"Nápočet plánu", u"{A3248C76-A620-42D8-A01F-46E7E1DCCD16}", u"Plán kapacit"),
        Akce(u"ActionPrehledUlohPlan", u"Zobraz úlohy zaplánované pro termín",
             u"{19DC2FA6-3F82-4F92-9D0A-E954ED2619DC}", u"Přehledy"),
        Akce(u"ActionZobrazDetail", u"Zobraz detail napočtených etap a projektů",
             u"{B88B8BDA-36DA-47D4-AD69-D099CEA56D40}", u"Přehledy"),
        Akce(u"ActionZobrazDetailVse", u"Zobraz det. nap. etap a proj. vč. potencionálních",
             u"{CD26A94F-96A6-4382-BC16-2E2971749055}", u"Přehledy")}},
      {TdmProjektyEtapyTrida,
       11803,
       u"TdmProjektyEtapy",
       {Akce(u"ActionNapocetPlneni", u"Napočti sloupce plnění", u"{F7DCBAF8-C748-4ED4-ADDB-99355EEAED6E}",
             u"Plnění")}},
      {TdmTabDokladyZbozi_134Trida,
       134,
       u"TdmTabDokladyZbozi_134",
       {Prenos(u"{9879A33D-D22F-4D90-9B3B-748057F0994C}")}},
      {TdmTabPohybyZbozi_45Trida,
       45,
       u"TdmTabPohybyZbozi_45",
       {Prenos(u"{96DADC5C-DE88-4223-B12D-C06EEDC62DEA}")}},
      {TdmTabPohybyZbozi_74Trida,
       74,
       u"TdmTabPohybyZbozi_74",
       {Prenos(u"{1772087F-273C-4FBF-8824-A523F1424D4B}")}},
      {TdmTabOZTxtPol_1207Trida,
       1207,
       u"TdmTabOZTxtPol_1207",
       {Prenos(u"{8031A7EB-010B-487B-82BF-36BADCD15678}")}},
  };
  for (const auto& m : moduly) {
    SCOPED_TRACE(plat::ToUtf8(m.jmenoTridy));
    // ASSERT returns from the whole test, so a module without factories also skips the checks of
    // every module after it.
    ASSERT_TRUE(m.trida.Create && m.trida.CreateTab) << "the module has its factories";
    const auto [jmenoTridy, akce] = Registrace(m.trida, m.prehled);
    EXPECT_EQ(jmenoTridy, m.jmenoTridy);
    EXPECT_EQ(akce, m.akce);
  }
  // Checked once after the loop, so it covers what all six registrations left unanswered together.
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

}  // namespace
}  // namespace plg::zakazky
