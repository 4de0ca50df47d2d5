/*
 * Checks the name lookups against the set DeclarationsTest installs, whose tables sit at positions
 * 1 to 4 behind an empty entry 0. Names are compared ignoring ASCII case only. A name that is not
 * found, an empty name or an index out of range yields tZadna, bZadny, nullptr or an empty list,
 * according to what each lookup returns.
 */
#include <gtest/gtest.h>

#include "platform/core/StringList.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgLookups.h"
#include "tests/definitions/TestDeclarations.h"

namespace plg {
namespace {

using testdecl::DeclarationsTest;

TEST_F(DeclarationsTest, IndexTabulky) {
  struct Pripad {
    const char16_t* jmeno;
    TplgTabulka index;
  };
  const Pripad pripady[] = {
      {u"GTabPotZakTerminyHodiny", tGTabPotZakTerminyHodiny},
      {u"gtabpotzakterminyhodiny", tGTabPotZakTerminyHodiny},
      {u"GTABULOHYPERZDRLOG", tGTabUlohyPerZdrLog},
      {u"GTabPrehledKapacitOdddeleniDet", tGTabPrehledKapacitOdddeleniDet},
      {u" GTabUlohyPerZdrLog", tZadna},  // only the blank test trims
      {u"GTabUlohy", tZadna},
      {u"", tZadna},
      {u"   ", tZadna},
  };
  for (const Pripad& p : pripady) {
    // ToUtf8 turns the UTF-16 name into text that gtest can print when a case fails.
    EXPECT_EQ(IndexTabulky(p.jmeno), p.index) << plat::ToUtf8(p.jmeno);
  }
}

// Identifiers ignore case by ASCII rules only.
TEST_F(DeclarationsTest, IndexTabulkyFoldsOnlyAsciiLetters) {
  // The appended table lands at position 5, after the set's four tables. Č and č differ only
  // outside ASCII, so the second lookup finds nothing.
  Declarations().GplgTabulky.push_back(testdecl::Tabulka(tZadna, u"GTabČas", {}));
  EXPECT_EQ(IndexTabulky(u"gtabČas"), 5);
  EXPECT_EQ(IndexTabulky(u"GTabčas"), tZadna);
}

TEST_F(DeclarationsTest, IndexTabulkyGivesTheFirstOfEqualNames) {
  // The copy goes to position 5, and the lookup still returns the earlier entry.
  Declarations().GplgTabulky.push_back(testdecl::Tabulka(tZadna, u"GTabPotZakTerminyHodiny", {}));
  EXPECT_EQ(IndexTabulky(u"GTabPotZakTerminyHodiny"), tGTabPotZakTerminyHodiny);
}

TEST_F(DeclarationsTest, IndexPrehledu) {
  EXPECT_EQ(IndexPrehledu(u" "), bZadny);
  EXPECT_EQ(IndexPrehledu(u""), bZadny);
  // Overviews are found by their view name regardless of case; the bare table name does not match.
  EXPECT_EQ(IndexPrehledu(u"HVW_GTABPOTZAKTERMINYHODINY"), bGTabPotZakTerminyHodiny);
  EXPECT_EQ(IndexPrehledu(u"hvw_GTabUlohyPerZdrLog"), bGTabUlohyPerZdrLog);
  EXPECT_EQ(IndexPrehledu(u"GTabUlohyPerZdrLog"), bZadny);
}

// Entry 0 is never an overview, even when its view name would match.
TEST_F(DeclarationsTest, IndexPrehleduSkipsEntryZero) {
  Declarations().GplgBrowse[0].JmenoView = u"hvw_Nic";
  EXPECT_EQ(IndexPrehledu(u"hvw_Nic"), bZadny);
}

TEST_F(DeclarationsTest, NajdiAtribut) {
  const TplgTabulkaDef& hodiny = *VratTabulku(tGTabPotZakTerminyHodiny);
  // OPERACE finds the column declared as operace. 9 lies past the four tables and -1 before them,
  // so both give nullptr, as tZadna does.
  EXPECT_EQ(NajdiAtribut(tGTabPotZakTerminyHodiny, u"OPERACE"), &hodiny.Atributy[2]);
  EXPECT_EQ(NajdiAtribut(tGTabPotZakTerminyHodiny, u"Oddeleni"), nullptr);
  EXPECT_EQ(NajdiAtribut(tZadna, u"ID"), nullptr);
  EXPECT_EQ(NajdiAtribut(-1, u"ID"), nullptr);
  EXPECT_EQ(NajdiAtribut(9, u"ID"), nullptr);
}

TEST_F(DeclarationsTest, NajdiAtributTabAtr) {
  const TplgTabulkaDef& hodiny = *VratTabulku(tGTabPotZakTerminyHodiny);
  struct Pripad {
    const char16_t* text;
    const TplgAtributTabulky* atribut;
  };
  // Both the table part and the column part must be non-empty and must exist.
  const Pripad pripady[] = {
      {u"GTabPotZakTerminyHodiny.operace", &hodiny.Atributy[2]},
      {u"gtabpotzakterminyhodiny.DatumOd", &hodiny.Atributy[4]},
      {u"operace", nullptr},
      {u"GTabPotZakTerminyHodiny.", nullptr},
      {u".operace", nullptr},
      {u"GTabNeni.operace", nullptr},
      {u"GTabPotZakTerminyHodiny.operace.x", nullptr},  // split at the first point
      {u"", nullptr},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(NajdiAtributTabAtr(p.text), p.atribut) << plat::ToUtf8(p.text);
  }
}

TEST_F(DeclarationsTest, VratSetrideneAtributy) {
  TplgTabulkaDef& hodiny = *VratTabulku(tGTabPotZakTerminyHodiny);
  auto seznam = VratSetrideneAtributy(tGTabPotZakTerminyHodiny);
  ASSERT_EQ(seznam->Count(), 5);
  // The expected order sorts without regard to case, which puts operace between ID and Zakazka.
  const char16_t* poradi[] = {u"DatumOd", u"Hodiny", u"ID", u"operace", u"Zakazka"};
  for (int i = 0; i < seznam->Count(); ++i) {
    EXPECT_EQ(seznam->Strings(i), poradi[i]);
    EXPECT_EQ(AtributSeznamu(*seznam, i)->JmenoSys, poradi[i]);
  }
  int index = -1;
  ASSERT_TRUE(seznam->Find(u"OPERACE", index));
  EXPECT_EQ(AtributSeznamu(*seznam, index), &hodiny.Atributy[2]);

  // The list refers to the store's columns; dropping it leaves them alone.
  seznam.reset();
  EXPECT_EQ(hodiny.Atributy[2].JmenoSys, u"operace");

  // A missing or negative table index gives an empty list, not a null pointer.
  EXPECT_EQ(VratSetrideneAtributy(tZadna)->Count(), 0);
  EXPECT_EQ(VratSetrideneAtributy(-1)->Count(), 0);
}

TEST(TextHodnotyKonverze, ValueListCases) {
  struct Pripad {
    bool jeNull;
    const char16_t* hodnota;
    const char16_t* seznam;
    const char16_t* text;
  };
  // With jeNull set, the value is ignored and the NULL entry is looked up, with its key matched in
  // any case; if there is none, the result falls back to (není). Otherwise the value is looked up
  // by key and is returned unchanged when no entry matches, so even the text NULL uses the NULL
  // entry.
  const Pripad pripady[] = {
      {true, u"", u"", u"(není)"},
      {true, u"1", u"1=Ano\r0=Ne", u"(není)"},
      {true, u"", u"1=Ano\rNULL=bez hodnoty", u"bez hodnoty"},
      {true, u"", u"null=malými", u"malými"},
      {true, u"", u"NULL=", u""},
      {false, u"1", u"1=Ano\r0=Ne", u"Ano"},
      {false, u"0", u"1=Ano\r0=Ne", u"Ne"},
      {false, u"2", u"1=Ano\r0=Ne", u"2"},
      {false, u"", u"1=Ano", u""},
      {false, u"NULL", u"NULL=nic", u"nic"},
      {false, u"x", u"", u"x"},
  };
  for (const Pripad& p : pripady) {
    plat::TStringList seznam;
    seznam.SetText(p.seznam);
    EXPECT_EQ(TextHodnotyKonverze(p.jeNull, p.hodnota, seznam), p.text)
        << p.jeNull << " " << plat::ToUtf8(p.hodnota) << " " << plat::ToUtf8(p.seznam);
  }
}

}  // namespace
}  // namespace plg
