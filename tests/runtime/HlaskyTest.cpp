/*
 * Checks the message catalogue GplgHlasky against fixed expectations. It has 173 entries, each
 * carrying its own index and the number 5000000 + index. Entries from 1 on have Czech texts, and
 * selected texts are checked exactly, control characters included. Slovak texts appear only on a
 * known set of entries and keep their original's placeholders and marks. GUIDs, notes and other
 * languages appear only on listed entries, and CtiOznamCesky returns empty text outside the
 * catalogue.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "src/runtime/plgHlasky.h"

namespace plg {
namespace {

using namespace std::string_view_literals;

TEST(Hlasky, EveryEntryCarriesItsOwnIndexAndNumber) {
  // ASSERT, because the loops below and the other tests index up to 172.
  ASSERT_EQ(GplgHlasky.size(), 173u);
  for (std::size_t i = 0; i < GplgHlasky.size(); ++i) {
    EXPECT_EQ(GplgHlasky[i].SelfIdent, i);
    // For example, entry 61 has number 5000061, the form the exception handler translates.
    EXPECT_EQ(GplgHlasky[i].W, 5000000u + i);
  }
}

TEST(Hlasky, EntryZeroIsEmpty) {
  const TplgHlaska& nula = GplgHlasky[0];
  // Entry 0 holds no text in any field.
  EXPECT_TRUE(nula.H.empty() && nula.SK.empty() && nula.GUID.empty() && nula.I.empty() &&
              nula.E.empty() && nula.D.empty());
}

TEST(Hlasky, EveryMessageFromOneOnHasACzechText) {
  for (std::size_t i = 1; i < GplgHlasky.size(); ++i) EXPECT_FALSE(GplgHlasky[i].H.empty()) << i;
}

TEST(Hlasky, TextsWithControlCharactersAreExact) {
  struct Pripad {
    TplgTxt index;
    std::u16string_view h;
    std::u16string_view sk;
  };
  // An empty sk means the Slovak text is not checked for that entry.
  const Pripad pripady[] = {
      {3, u"Uložit změny ?", u"Uložiť zmeny ?"},
      {6, u"Opravdu si přejete smazat\x01 všechny \x01označené záznamy", {}},
      {7, u"(není)", u"(nie je)"},
      {8, u"Plugin vyžaduje minimální verzi Tarvosu \x01%s\x01 !",
       u"Plugin vyžaduje minimálnu verziu Tarvosu \x01%s\x01 !"},
      {48,
       u"Byly nalezeny nové soubory pro import.\r\rPokud neprovedete import v tuto chvíli, máte "
       u"možnost ho provést později ručně - soubory jsou umístěny v podadresáři SYSTEM v cestě, "
       u"kde se nachází plugin %s.",
       {}},
      {59, u"Verze pluginu je nižší než verze v databázi!",
       u"Verzia pluginu je nižšia ako verzia v databázy!"},
      {61, u"Je třeba spustit instalaci pluginu!", u"Je potrebné spustiť inštalácia pluginu!"},
      {62, u"Verze pluginu je vyšší než verze v databázi!",
       u"Verzia pluginu je vyššia ako verzia v databázy!"},
      {65, u"Zakázka \x01%s\x01 je \x01uzavřena\x01!", u"Zákazka \x01%s\x01 je \x01uzavretá\x01!"},
      {69, u", dluh  %s Kč  ke dni  %s", {}},
      {100, u"<neinstalováno>", {}},
      {104, u"Opravdu chcete akci přerušit?", u"Naozaj chcete akciu prerušiť?"},
      {112, u"Středisko \x01%s\x01 je \x01zakázáno\x01!", {}},
      {117, u"Externí hlášky", {}},
      {172, u"Tento plugin nepodporuje automatickou odinstalaci.", {}},
  };
  for (const Pripad& p : pripady) {
    EXPECT_EQ(GplgHlasky[p.index].H, p.h) << int(p.index);
    if (!p.sk.empty()) {
      EXPECT_EQ(GplgHlasky[p.index].SK, p.sk) << int(p.index);
    }
  }
}

TEST(Hlasky, SlovakTextExactlyWhereTheCatalogueHasOne) {
  // Entries whose Slovak text is identical to the Czech one. Every other entry that has a Slovak
  // text must differ from its Czech text.
  const std::set<int> stejneJakoCesky = {1,  2,  11, 12, 18, 34,  47,  52, 73,
                                         74, 75, 80, 81, 98, 113, 114, 116};
  for (int i = 1; i < 173; ++i) {
    const TplgHlaska& h = GplgHlasky[i];
    // Slovak texts exist for entries 1–116, 119 and 120, and for none of the others.
    const bool maSlovensky = i <= 116 || i == 119 || i == 120;
    EXPECT_EQ(!h.SK.empty(), maSlovensky) << i;
    if (maSlovensky) {
      EXPECT_EQ(h.SK == h.H, stejneJakoCesky.count(i) == 1) << i;
    }
  }
}

// A translation must keep the placeholders and emphasis marks of its original,
// or formatting it with the original's arguments goes wrong.
TEST(Hlasky, SlovakTextsKeepPlaceholdersAndMarks) {
  // Collects, in order, each '%' with the character after it, plus every \x01 and \r, so a
  // translation must match its original in count and order.
  auto znacky = [](std::u16string_view text) {
    std::u16string vysledek;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // A '%' as the last character is ignored, because it has no following character to pair
      // with.
      if (text[i] == u'%' && i + 1 < text.size()) vysledek += text.substr(i, 2);
      if (text[i] == u'\x01' || text[i] == u'\r') vysledek += text[i];
    }
    return vysledek;
  };
  for (const TplgHlaska& h : GplgHlasky) {
    if (!h.SK.empty()) {
      EXPECT_EQ(znacky(h.SK), znacky(h.H)) << int(h.SelfIdent);
    }
  }
}

TEST(Hlasky, OtherLanguagesNotesAndGuidsOnlyWhereGiven) {
  struct Pripad {
    TplgTxt index;
    std::u16string_view guid, i, e, d;
  };
  // The only entries allowed to carry a GUID, a note (I) or other languages (E, D). Every field
  // not given here must be empty.
  const Pripad pripady[] = {
      {1, {}, u"text na klávese OK", u"OK", u"OK"},
      {2, {}, u"text na klávese Storno", u"Cancel", {}},
      {5, {}, u"Dotaz na DELETE v přehledu", {}, {}},
      {6, {}, u"Dotaz na DELETE v přehledu", {}, {}},
      {7, {}, u"text značící nepřítomnost hodnoty", u"(none)", {}},
      {11, u"{B24F7317-2850-4E23-84C2-23759E2104BD}", {}, {}, {}},
      {12, u"{E72DC09D-A06D-4712-B44E-40F8D4023DD9}", {}, {}, {}},
      {13, u"{69B3748A-4A0D-4FAF-95DA-C5A86EAAF64C}", {}, {}, {}},
      {75, {}, {}, u"Author", u"Autor"},
      {76, {}, {}, u"Creation date", {}},
  };
  std::set<int> doplnene;
  for (const Pripad& p : pripady) {
    const TplgHlaska& h = GplgHlasky[p.index];
    EXPECT_EQ(h.GUID, p.guid) << int(p.index);
    EXPECT_EQ(h.I, p.i) << int(p.index);
    EXPECT_EQ(h.E, p.e) << int(p.index);
    EXPECT_EQ(h.D, p.d) << int(p.index);
    doplnene.insert(p.index);
  }
  for (const TplgHlaska& h : GplgHlasky) {
    // Every unlisted entry must have all four fields empty.
    if (doplnene.count(h.SelfIdent)) continue;
    EXPECT_TRUE(h.GUID.empty() && h.I.empty() && h.E.empty() && h.D.empty()) << int(h.SelfIdent);
  }
}

TEST(Hlasky, SameTextKeepsItsOwnNumber) {
  // Entries 82 and 13 share their Czech text but keep separate numbers.
  EXPECT_EQ(GplgHlasky[82].H, GplgHlasky[13].H);
  EXPECT_EQ(GplgHlasky[82].W, 5000082u);
  EXPECT_EQ(GplgHlasky[13].W, 5000013u);
}

TEST(Hlasky, CtiOznamCeskyGivesTheCzechTextAndNothingBeyondTheCatalogue) {
  EXPECT_EQ(CtiOznamCesky(65), u"Zakázka \x01%s\x01 je \x01uzavřena\x01!");
  // Index 0 gives empty text, as do 173 and 255, which lie beyond the last index 172.
  EXPECT_EQ(CtiOznamCesky(0), u"");
  EXPECT_EQ(CtiOznamCesky(172), u"Tento plugin nepodporuje automatickou odinstalaci.");
  EXPECT_EQ(CtiOznamCesky(173), u"");
  EXPECT_EQ(CtiOznamCesky(255), u"");
}

}  // namespace
}  // namespace plg
