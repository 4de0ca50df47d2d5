// Warnings about blocked and closed records of host code tables.
#include <gtest/gtest.h>

#include "platform/core/SysUtils.h"
#include "src/runtime/Blokovani.h"
#include "tests/runtime/PomFunkSimHost.h"

namespace plg {
namespace {

using plat::String;
using plat::Variant;
using sim::SimEventKind;

// Every warning starts with this emphasised header, followed by the record lines.
const String kHlavicka = u"\001\003Upozornění\003\001\r\r";
// The exact query expected for TabKmenZbozi. Its four columns are the text, the blocked flag, the
// closed flag (a constant 0 here) and the note.
const String kZbozi = u"SELECT X.SkupZbo+N' '+X.RegCis+N' '+X.Nazev1, X.Blokovano, 0, X.Upozorneni FROM TabKmenZbozi X WHERE X.ID>0";
// For TabZakazka, Ukonceno 2 counts as blocked and 1 counts as closed.
const String kZakazka =
    u"SELECT X.CisloZakazky+N' '+X.nazev, CASE WHEN X.Ukonceno=2 THEN 1 ELSE 0 END, CASE WHEN X.Ukonceno=1 "
    u"THEN 1 ELSE 0 END, X.Upozorneni FROM TabZakazka X WHERE X.ID>0";

struct Zaznam {
  Variant nazev;
  Variant blokovano;
  Variant uzavreno;
  Variant poznamka;
};

// The rows follow the column order of the queries above: text, blocked, closed, note.
sim::SimResult Zaznamy(const std::vector<Zaznam>& zaznamy) {
  sim::SimResult r;
  r.Columns = {u"C0", u"C1", u"C2", u"C3"};
  for (const Zaznam& z : zaznamy) r.Rows.push_back({z.nazev, z.blokovano, z.uzavreno, z.poznamka});
  return r;
}

class PomFunkBlokovaniTest : public pomfunk::SimHostTest {
protected:
  uint8_t Over(const String& tabulka, bool sMoznostiVybrat = false) {
    // The condition is fixed and the period is 3. The focus callback counts its calls. In these
    // tests, 0 means no warning and 1 means blocked but kept. 2 means closed or declined by the
    // user, and in those cases the callback runs once.
    return OverBlokovani(tarvos_, tabulka, u"X.ID>0", sMoznostiVybrat, [this] { ++fokusy_; }, 3);
  }
  std::vector<String> Dialogy(SimEventKind kind = SimEventKind::ShowMessage) const { return host_->Log.Texts(kind); }

  const Variant ano = int32_t{1};
  const Variant ne = int32_t{0};
  const Variant null = plat::Null();
  int fokusy_ = 0;
};

TEST_F(PomFunkBlokovaniTest, ATableThatCannotWarnAsksNothing) {
  // A table without a warning query, or one that cannot warn, returns 0 with no query and no
  // dialog.
  EXPECT_EQ(Over(u"TabNeznama"), 0);
  EXPECT_EQ(Over(u"GTabPrehledKapacitOdddeleni", true), 0);
  EXPECT_TRUE(host_->Log.Events().empty());
  EXPECT_EQ(fokusy_, 0);
}

TEST_F(PomFunkBlokovaniTest, QueryTakesTheConditionAndThePeriod) {
  // An empty pattern matches every query and answers with no rows, so only the SQL text is
  // checked.
  host_->Database.OnPattern("", sim::SimResult{});
  // Table names are matched without regard to case. TabStrom joins its definitions for period 7,
  // and the ID variant builds the condition "X.ID=25". The second condition is passed on verbatim.
  EXPECT_EQ(OverBlokovaniID(tarvos_, u"tabstrom", 25, true, nullptr, 7), 0);
  EXPECT_EQ(OverBlokovani(tarvos_, u"TABCISOPN", u"X.Kod=N'10%'", false, nullptr, 7), 0);
  EXPECT_EQ(Sql(SimEventKind::OpenSql),
            (std::vector<String>{
                u"SELECT X.Cislo+N' '+X.Nazev, convert(int,D.Blokovano), convert(int,D.Zakazano), NULL FROM TabStrom X "
                u"INNER JOIN TabStromDef D ON (D.IdStrom=X.ID AND D.IdObdobi=7) WHERE X.ID=25",
                u"SELECT RTRIM(X.Kod)+N' '+ISNULL(X.nazev,''), X.Blokovano, 0, NULL FROM TabCisOPN X WHERE X.Kod=N'10%'",
            }));
}

TEST_F(PomFunkBlokovaniTest, SevenBlockedRecordsListFiveThenPointsThenTheCount) {
  std::vector<Zaznam> zaznamy;
  // Names are trimmed: " Z1 " is listed as "Z1". Only five names are listed, followed by "..." and
  // the full count of 7.
  for (int i = 1; i <= 7; ++i) zaznamy.push_back({Variant(u" Z" + plat::IntToStr(i) + u" "), ano, ne, null});
  host_->Database.OnExact(kZbozi, Zaznamy(zaznamy));
  EXPECT_EQ(Over(u"TabKmenZbozi"), 1);
  EXPECT_EQ(Dialogy(), std::vector<String>{kHlavicka + u"Z1\rZ2\rZ3\rZ4\rZ5\r...\r(Celkový počet záznamů: 7)\r\r"
                                           u"Vybraná položka kmene zboží je blokovaná."});
  EXPECT_EQ(fokusy_, 0);
}

TEST_F(PomFunkBlokovaniTest, ClosedWinsOverBlocked) {
  host_->Database.OnExact(kZakazka, Zaznamy({{Variant(u"Z-1 Blokovaná"), ano, ne, Variant(u"pozor")},
                                             {Variant(u"Z-2 Uzavřená"), ne, ano, null}}));
  EXPECT_EQ(Over(u"TabZakazka", true), 2);
  EXPECT_EQ(Dialogy(), std::vector<String>{kHlavicka + u"Z-2 Uzavřená\r\rVybraná zakázka je uzavřená."});
  EXPECT_TRUE(Dialogy(SimEventKind::AskYesNo).empty());
  EXPECT_EQ(fokusy_, 1);
}

TEST_F(PomFunkBlokovaniTest, TheUserMayStillChooseABlockedRecord) {
  host_->Database.OnExact(kZbozi, Zaznamy({{Variant(u"100 A-1 Šroub"), ano, ne, Variant(u" Jen po dohodě ")}}));
  const String otazka = kHlavicka + u"100 A-1 Šroub\r\rVybraná položka kmene zboží je blokovaná.\r\r"
                                    u"Jen po dohodě\r\rPřesto vybrat ?";
  // The queued answers are yes, then no. The same question is asked twice, and the note in it is
  // trimmed.
  host_->Dialogs.YesNo = {true, false};
  EXPECT_EQ(Over(u"TabKmenZbozi", true), 1);
  EXPECT_EQ(fokusy_, 0);
  EXPECT_EQ(Over(u"TabKmenZbozi", true), 2);
  EXPECT_EQ(fokusy_, 1);
  EXPECT_EQ(Dialogy(SimEventKind::AskYesNo), (std::vector<String>{otazka, otazka}));
  EXPECT_TRUE(Dialogy().empty());
}

TEST_F(PomFunkBlokovaniTest, ANoteAloneIsShownAndChangesNothing) {
  // A record with a note and no flag set shows the note and returns 0. A null closed flag counts
  // as not set.
  host_->Database.OnExact(kZbozi, Zaznamy({{Variant(u"100 A-1 Šroub"), ne, null, Variant(u"Dodává jen Novák")}}));
  EXPECT_EQ(Over(u"TabKmenZbozi", true), 0);
  EXPECT_EQ(Dialogy(), std::vector<String>{kHlavicka + u"100 A-1 Šroub\r\rDodává jen Novák"});
  EXPECT_EQ(fokusy_, 0);
}

TEST_F(PomFunkBlokovaniTest, NotesOfSeveralRecordsAreNotShown) {
  host_->Database.OnExact(kZbozi, Zaznamy({{Variant(u"A"), ne, ne, Variant(u"pozn. A")},
                                           {Variant(u"B"), null, null, Variant(u"pozn. B")}}));
  EXPECT_EQ(Over(u"TabKmenZbozi"), 0);
  // An empty result shows nothing either.
  host_->Database.OnExact(kZbozi, Zaznamy({}));
  EXPECT_EQ(Over(u"TabKmenZbozi"), 0);
  EXPECT_TRUE(Dialogy().empty());
}

// Two blocked records among three: the list and the count, without the notes.
TEST_F(PomFunkBlokovaniTest, SeveralBlockedRecordsCarryTheCountButNoNote) {
  // The row with a null name has no flag set, so it is neither listed nor counted.
  host_->Database.OnExact(kZbozi, Zaznamy({{Variant(u"A"), ano, ne, Variant(u"pozn. A")},
                                           {null, ne, ne, null},
                                           {Variant(u"C"), ano, ne, Variant(u"pozn. C")}}));
  EXPECT_EQ(Over(u"TabKmenZbozi"), 1);
  EXPECT_EQ(Dialogy(), std::vector<String>{kHlavicka + u"A\rC\r(Celkový počet záznamů: 2)\r\r"
                                           u"Vybraná položka kmene zboží je blokovaná."});
}

// A bit column read as a Boolean: its True is -1 as a number, yet it is set.
TEST_F(PomFunkBlokovaniTest, BooleanFlagsCount) {
  // A true Boolean counts as set; false and null do not.
  host_->Database.OnExact(kZbozi, Zaznamy({{Variant(u"A"), Variant(true), Variant(false), null}}));
  EXPECT_EQ(Over(u"TabKmenZbozi"), 1);
  host_->Database.OnExact(kZbozi, Zaznamy({{Variant(u"A"), Variant(false), null, null}}));
  EXPECT_EQ(Over(u"TabKmenZbozi"), 0);
}

TEST_F(PomFunkBlokovaniTest, MessagesKeepTheirEmphasis) {
  // The pattern matches any query that contains the table name.
  host_->Database.OnPattern("TabVyrPerZdroje", Zaznamy({{Variant(u"Z1 Novák"), ano, ne, null}}));
  EXPECT_EQ(Over(u"TabVyrPerZdroje"), 1);
  EXPECT_EQ(Dialogy(), std::vector<String>{kHlavicka + u"Z1 Novák\r\rVybraný výrobní personální zdroj je \001blokován\001."});
}

}  // namespace
}  // namespace plg
