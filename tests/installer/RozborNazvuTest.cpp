// Reading type, table and columns back from constraint names, and the
// comparison of a CHECK with the catalogue's rewriting of it.
#include <gtest/gtest.h>

#include "src/installer/RozborNazvu.h"
#include "src/installer/ShodaCheck.h"

namespace plg {
namespace {

using plat::String;

// The cases split the name at each double underscore. The first part becomes the type in upper
// case, so "pk" comes back as "PK". The second part is the table. Any further parts are joined
// with commas, so "A__B" gives "A,B". A one-part name yields only a type, and an empty name yields
// three empty parts.
TEST(RozborNazvu, TypeTableAndColumnsComeBackFromTheName) {
  struct Pripad {
    const char16_t* nazev;
    const char16_t* druh;
    const char16_t* tabulka;
    const char16_t* atributy;
  };
  for (const Pripad& p : std::vector<Pripad>{
           {u"FK__GTabX__IDZak", u"FK", u"GTabX", u"IDZak"},
           {u"pk__GTabX__A__B", u"PK", u"GTabX", u"A,B"},
           {u"CK__GTabX", u"CK", u"GTabX", u""},
           {u"IX", u"IX", u"", u""},
           {u"", u"", u"", u""},
       }) {
    const TRozborNazvu r = RozeberNazev(p.nazev);
    // The tested name is added to each failure message, converted to UTF-8, so a failing row can
    // be identified.
    EXPECT_EQ(r.Druh, p.druh) << plat::ToUtf8(p.nazev);
    EXPECT_EQ(r.Tabulka, p.tabulka) << plat::ToUtf8(p.nazev);
    EXPECT_EQ(r.Atributy, p.atributy) << plat::ToUtf8(p.nazev);
  }
}

// Only the fifth case uses Verze2000, and its catalogue text has blanks around each "=".
constexpr int32_t Verze2016 = 0x0D000FA0;
constexpr int32_t Verze2000 = 0x08000000;

// The flag is true when the catalogue's text differs from the declaration. An OR chain matches an
// IN list in either order, whatever the case or spacing of "in(". An extra or missing value counts
// as a change. BETWEEN 1 AND 5 matches ">=(1) AND <=(5)" but not an upper bound of (6). ">" and
// ">=" are told apart.
TEST(ShodaCheck, CatalogueRewritingsOfInBetweenAndComparisons) {
  struct Pripad {
    const char16_t* databaze;
    const char16_t* definice;
    const char16_t* sloupce;
    int32_t verze;
    bool zmeneny;
  };
  for (const Pripad& p : std::vector<Pripad>{
           {u"([Stav]='A' OR [Stav]='B')", u"Stav IN ('A','B')", u"Stav", Verze2016, false},
           {u"([Stav]='B' OR [Stav]='A')", u"Stav in('A','B')", u"Stav", Verze2016, false},
           {u"([Stav]='A' OR [Stav]='B' OR [Stav]='C')", u"Stav IN ('A','B')", u"Stav", Verze2016, true},
           {u"([Stav]='A')", u"Stav IN ('A','B')", u"Stav", Verze2016, true},
           {u"([Stav] = 'A' OR [Stav] = 'B')", u"Stav IN ('A','B')", u"Stav", Verze2000, false},
           {u"([Pocet]>=(1) AND [Pocet]<=(5))", u"Pocet BETWEEN 1 AND 5", u"Pocet", Verze2016, false},
           {u"([Pocet]>=(1) AND [Pocet]<=(6))", u"Pocet BETWEEN 1 AND 5", u"Pocet", Verze2016, true},
           {u"([Mnozstvi]>(0))", u"Mnozstvi > 0", u"Mnozstvi", Verze2016, false},
           {u"([Mnozstvi]>=(0))", u"Mnozstvi > 0", u"Mnozstvi", Verze2016, true},
       }) {
    EXPECT_EQ(ZmenenyCheck(p.databaze, p.definice, p.sloupce, p.verze), p.zmeneny)
        << plat::ToUtf8(p.databaze) << " / " << plat::ToUtf8(p.definice);
  }
}

}  // namespace
}  // namespace plg
