/*
 * Checks that each bounded declaration accessor returns the element of its store array for every
 * valid index and nullptr for any index outside it, on both the test declarations and the
 * production set. Pripad turns an accessor and a DeclarationStore member pointer into an
 * Ohraniceny record, and OverMeze probes every record that OhraniceneAccessory lists. Further
 * tests cover table lookup by index, the first-index helpers, and how ResetDeclarations restores
 * the compiled-in set after edits or after InstallDeclarations replaced the store.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "src/definitions/plgAccessors.h"
#include "src/planning/plgProductionDeclarations.h"
#include "tests/definitions/TestDeclarations.h"

namespace plg {
namespace {

using testdecl::DeclarationsTest;

// One bounded accessor with the array it must stay inside.
struct Ohraniceny {
  // Accessor name handed to SCOPED_TRACE, so a failure names the accessor that broke.
  const char* jmeno;
  // The accessor under test, with its element type erased to const void* so accessors of different
  // element types fit in one list.
  std::function<const void*(int32_t)> vrat;
  // Address of element i read straight from the current store, which the accessor must match; only
  // called with indexes already known to be in range.
  std::function<const void*(int32_t)> prvek;
  // Array length, read again on each call so it follows whichever store is installed at that
  // moment.
  std::function<int32_t()> pocet;
};

// The lambdas call Declarations() on each use instead of capturing a store, so they see the store
// installed when OverMeze runs, not the one present when the list was built.
template <typename T>
Ohraniceny Pripad(const char* jmeno, T* (*vrat)(int32_t), std::vector<T> DeclarationStore::*pole) {
  return {jmeno, [vrat](int32_t i) -> const void* { return vrat(i); },
          [pole](int32_t i) -> const void* { return &(Declarations().*pole)[i]; },
          [pole] { return static_cast<int32_t>((Declarations().*pole).size()); }};
}

std::vector<Ohraniceny> OhraniceneAccessory() {
  return {
      Pripad("VratVazbu", &VratVazbu, &DeclarationStore::GplgVazby),
      Pripad("VratExtAkci", &VratExtAkci, &DeclarationStore::GplgExtAkce),
      Pripad("VratExtAtribut", &VratExtAtribut, &DeclarationStore::GplgExterniAtributy),
      Pripad("VratExtTrigger", &VratExtTrigger, &DeclarationStore::GplgExterniTriggery),
      Pripad("VratZmenovySkript", &VratZmenovySkript, &DeclarationStore::GplgZmenoveSkripty),
      Pripad("VratUlozenouProceduru", &VratUlozenouProceduru,
             &DeclarationStore::GplgUlozeneProcedury),
      Pripad("VratUzivatelskouFunkci", &VratUzivatelskouFunkci,
             &DeclarationStore::GplgUzivatelskeFunkce),
  };
}

// Probes both ends of each array, the first index past each end, and the int32_t extremes; for an
// array of 8, indexes 0 and 7 give elements while 8, -1, min and max give nullptr.
void OverMeze() {
  constexpr int32_t minimum = std::numeric_limits<int32_t>::min();
  constexpr int32_t maximum = std::numeric_limits<int32_t>::max();
  for (const Ohraniceny& a : OhraniceneAccessory()) {
    SCOPED_TRACE(a.jmeno);
    const int32_t n = a.pocet();
    // ASSERT returns from OverMeze itself, skipping any remaining accessors, because with an empty
    // array n - 1 would be -1 and prvek(-1) would read outside the vector.
    ASSERT_GE(n, 1);
    // Addresses are compared, not values, so the accessor must hand out the stored element itself
    // and writes through it land in the store.
    EXPECT_EQ(a.vrat(0), a.prvek(0));
    EXPECT_EQ(a.vrat(n - 1), a.prvek(n - 1));
    EXPECT_EQ(a.vrat(n), nullptr);
    EXPECT_EQ(a.vrat(-1), nullptr);
    EXPECT_EQ(a.vrat(minimum), nullptr);
    EXPECT_EQ(a.vrat(maximum), nullptr);
  }
}

// After the generic probe, pins this set's actual lengths: 8 external actions (0 to 7), 26
// external attributes (0 to 25) and 4 relations (0 to 3).
TEST_F(DeclarationsTest, BoundedAccessorsStayInsideTheirArrays) {
  OverMeze();
  // The arrays are as long as the plug-in's own.
  EXPECT_EQ(VratExtAkci(8), nullptr);
  ASSERT_NE(VratExtAkci(7), nullptr);
  EXPECT_EQ(VratExtAkci(7)->BrowseID, 70);
  EXPECT_NE(VratExtAtribut(25), nullptr);
  EXPECT_EQ(VratExtAtribut(26), nullptr);
  EXPECT_NE(VratVazbu(3), nullptr);
  EXPECT_EQ(VratVazbu(4), nullptr);
}

// The production set's own arrays; their empty entries 0 are checked in
// NultaPolozkaTest.cpp.
TEST(DeclarationAccessors, BoundedAccessorsStayInsideTheProductionArrays) {
  // Selects the production declarations as the source and resets, so the store holds that set and
  // not whatever an earlier test installed.
  NastavZdrojDeklaraci(ProductionDeclarations);
  ResetDeclarations();
  OverMeze();
}

TEST_F(DeclarationsTest, TablesByIndex) {
  // Slot 0 holds no table in the test set, and 5 and -1 fall outside it; for those indexes
  // VratJmenoSysTabulky returns an empty name instead of failing.
  EXPECT_EQ(VratTabulku(0), nullptr);
  ASSERT_NE(VratTabulku(tGTabPotZakTerminyHodiny), nullptr);
  EXPECT_EQ(VratTabulku(tGTabPotZakTerminyHodiny)->PocetAtributu(), 5);
  EXPECT_EQ(VratJmenoSysTabulky(tGTabUlohyPerZdrLog), u"GTabUlohyPerZdrLog");
  EXPECT_EQ(VratTabulku(5), nullptr);
  EXPECT_EQ(VratTabulku(-1), nullptr);
  EXPECT_EQ(VratJmenoSysTabulky(5), u"");
  EXPECT_EQ(VratJmenoSysTabulky(-1), u"");
}

// A walker over the tables starts at entry 0 only when entry 0 holds a table.
TEST_F(DeclarationsTest, FirstIndexes) {
  // 99 is a sentinel, showing that each call writes index.
  uint8_t index = 99;
  EXPECT_TRUE(PrvniIndexTabulky(index));
  EXPECT_EQ(index, 1);
  // Once slot 0 holds a table, PrvniIndexTabulky starts at 0 instead of 1.
  Declarations().GplgTabulky[0] = testdecl::Tabulka(tZadna, u"GTabNula", {});
  EXPECT_TRUE(PrvniIndexTabulky(index));
  EXPECT_EQ(index, 0);

  EXPECT_TRUE(PrvniIndexPrehledu(index));
  EXPECT_EQ(index, 1);
  // PrvniIndexSoudku reports false for this set but still leaves index at 0.
  EXPECT_FALSE(PrvniIndexSoudku(index));
  EXPECT_EQ(index, 0);
}

// Run-time changes go to the one store; resetting it brings back the
// compiled-in declarations however the store was changed or replaced.
TEST(DeclarationStore, ChangesAreSharedAndResetRestoresTheCompiledSet) {
  NastavZdrojDeklaraci(ProductionDeclarations);
  ResetDeclarations();
  // The accessor and Declarations() reach the same vector, so both the write and the push_back
  // change the one store.
  VratExtAkci(0)->BrowseID = 42;
  Declarations().GplgExtAkce.push_back({.BrowseID = 7});
  EXPECT_EQ(Declarations().GplgExtAkce[0].BrowseID, 42);
  ASSERT_NE(VratExtAkci(1), nullptr);

  // Reset discards both changes: entry 0 has BrowseID 0 again and the length matches a freshly
  // built ProductionDeclarations().
  ResetDeclarations();
  EXPECT_EQ(VratExtAkci(0)->BrowseID, 0);
  EXPECT_EQ(Declarations().GplgExtAkce.size(), ProductionDeclarations().GplgExtAkce.size());

  InstallDeclarations(testdecl::TestovaciDeklarace());
  EXPECT_EQ(VratJmenoSysTabulky(1), u"GTabPrehledKapacitOdddeleni");
  // Even after InstallDeclarations replaced the whole store, a reset goes back to the source
  // chosen by NastavZdrojDeklaraci, not to the installed set.
  ResetDeclarations();
  EXPECT_EQ(VratJmenoSysTabulky(1), ProductionDeclarations().GplgTabulky[1]->JmenoSys);
}

}  // namespace
}  // namespace plg
