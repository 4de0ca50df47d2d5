// The current and marked rows of the host overview, and the existence test.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "src/runtime/AktualniZaznamy.h"
#include "tests/runtime/PomFunkSimHost.h"

namespace plg {
namespace {

using plat::Variant;
using PomFunkAktualniZaznamyTest = pomfunk::SimHostTest;

TEST_F(PomFunkAktualniZaznamyTest, CurrentIdIsZeroWhenThereIsNoRow) {
  struct Pripad {
    Variant aktualni;
    int32_t id;
  };
  // Null and unassigned mean there is no row and give 0. Integers of any width and a numeric
  // string are converted to int32.
  const Pripad pripady[] = {
      {plat::Null(), 0},          {plat::Unassigned(), 0}, {int32_t{17}, 17},
      {int64_t{2147483647}, 2147483647}, {Variant(u"123"), 123}, {int16_t{-4}, -4},
  };
  for (const Pripad& p : pripady) {
    host_->State.CurrentId = p.aktualni;
    EXPECT_EQ(VratAktualniID(tarvos_), p.id) << plat::ToUtf8(plat::VarToStr(p.aktualni));
  }
}

TEST_F(PomFunkAktualniZaznamyTest, MarkedIdsOrElseTheCurrentOne) {
  struct Pripad {
    const char16_t* oznacene;
    Variant aktualni;
    const char16_t* ids;
  };
  // A marked list that is not blank is returned as given, spaces included, as in "3, 5". A blank
  // list falls back to the current id as text, and that gives "0" when there is no row.
  const Pripad pripady[] = {
      {u"", plat::Null(), u"0"},
      {u"", plat::Unassigned(), u"0"},
      {u"", int32_t{42}, u"42"},
      {u"  ", int32_t{42}, u"42"},
      {u"3,5,8", int32_t{42}, u"3,5,8"},
      {u"3, 5", plat::Null(), u"3, 5"},
  };
  for (const Pripad& p : pripady) {
    host_->State.SelectedIds = p.oznacene;
    host_->State.CurrentId = p.aktualni;
    EXPECT_EQ(VratOznaceneID(tarvos_), p.ids) << plat::ToUtf8(p.oznacene);
  }
}

// The list goes on into SQL ("WHERE ID IN (...)"), so it must hold IDs only.
TEST_F(PomFunkAktualniZaznamyTest, MarkedIdsThatAreNotIdsAreRefused) {
  // Brackets and words are not IDs, so the call throws EConvertError rather than returning text
  // that would change the SQL.
  host_->State.SelectedIds = u"3,5) OR (1=1";
  EXPECT_THROW(VratOznaceneID(tarvos_), plat::EConvertError);
}

TEST_F(PomFunkAktualniZaznamyTest, NoRecordWhenTheServerSaysZero) {
  host_->Database.OnExact(u"IF EXISTS(SELECT * FROM TabKmenZbozi KZ WHERE KZ.ID<>5) SELECT 1 ELSE SELECT 0",
                          sim::SimResult::Value(int32_t{0}));
  host_->Database.OnExact(u"IF EXISTS(SELECT * FROM TabZakazka) SELECT 1 ELSE SELECT 0",
                          sim::SimResult::Value(int32_t{1}));
  // The call returns true only when the server answers 0.
  EXPECT_TRUE(NeexistujeZaznam(tarvos_, u"TabKmenZbozi KZ", u"KZ.ID<>5"));
  // An empty or whitespace-only condition drops the WHERE clause, so both calls send the same
  // query.
  EXPECT_FALSE(NeexistujeZaznam(tarvos_, u"TabZakazka", u""));
  EXPECT_FALSE(NeexistujeZaznam(tarvos_, u"TabZakazka", u" \t"));
}

// The condition is put in as the caller wrote it, blanks and all.
TEST_F(PomFunkAktualniZaznamyTest, ConditionIsNotTrimmed) {
  // The query is built as "WHERE " + condition, so the leading blank of " CisloOrg=1 " gives two
  // spaces.
  host_->Database.OnExact(u"IF EXISTS(SELECT * FROM TabCisOrg WHERE  CisloOrg=1 ) SELECT 1 ELSE SELECT 0",
                          sim::SimResult::Value(int32_t{0}));
  EXPECT_TRUE(NeexistujeZaznam(tarvos_, u"TabCisOrg", u" CisloOrg=1 "));
}

}  // namespace
}  // namespace plg
