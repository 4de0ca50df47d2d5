// The week list of the schedule export, walked by the shipped procedure's own
// text: every ISO week that the span touches, its end day included, so that a
// project ending on a Monday keeps its last week and a one-day project its
// only one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/String.h"
#include "src/planning/sql/SqlBodies.h"
#include "tests/planning/TSqlBeh.h"

namespace plg {
namespace {

using namespace std::chrono;
using sqltest::Den;
using sqltest::Hodnota;
using sqltest::Token;

struct Tyden {
  int64_t Wk, Rok;
  year_month_day StartTydne, KonTydne;
};

// The rows of #WeekNums after the walk from `od` to `do_` (nullopt: NULL); a
// NULL left in a row raises.
std::vector<Tyden> Projdi(std::optional<year_month_day> od, std::optional<year_month_day> do_) {
  const std::vector<Token> t = sqltest::Tokeny(plat::ToUtf8(SqlBody(u"GEP_NapoctiTydnyPlan")));
  // The walk: from its first SET of the day variable to the procedure's last END.
  const auto zacatek = std::adjacent_find(t.begin(), t.end(), [](const Token& a, const Token& b) {
    return a.Je("SET") && b.druh == Token::Promenna && sqltest::Velkymi(b.text) == "@DATCYKLUS";
  });
  EXPECT_NE(zacatek, t.end());
  EXPECT_TRUE(t.back().Je("END"));
  sqltest::TSqlBeh beh;
  beh.promenne = {{"@DATUMSTARTPLAN", od ? Den(*od) : Hodnota()},
                  {"@DATUMKONECPLAN", do_ ? Den(*do_) : Hodnota()},
                  {"@DATCYKLUS", Hodnota()},
                  {"@PREDCHWK", Hodnota()},
                  {"@PREDCHID", Hodnota()}};
  beh.Proved(t, static_cast<std::size_t>(zacatek - t.begin()), t.size() - 1);
  std::vector<Tyden> tydny;
  for (auto& radek : beh.tabulky["#WEEKNUMS"])
    tydny.push_back({radek["WK"].value(), radek["ROK"].value(),
                     year_month_day{sys_days{days{radek["STARTTYDNE"].value()}}},
                     year_month_day{sys_days{days{radek["KONTYDNE"].value()}}}});
  return tydny;
}

TEST(TydnyPlanu, TheWalkListsEveryWeekTheSpanTouchesItsEndDayIncluded) {
  const struct {
    const char* nazev;
    std::optional<year_month_day> od, do_;
    std::vector<Tyden> tydny;
  } pripady[] = {
      // 16 March 2026 is a Monday: its week is listed with that one day.
      {"2 to 16 March 2026",
       2026y / March / 2,
       2026y / March / 16,
       {{10, 2026, 2026y / March / 2, 2026y / March / 8},
        {11, 2026, 2026y / March / 9, 2026y / March / 15},
        {12, 2026, 2026y / March / 16, 2026y / March / 16}}},
      {"one day", 2026y / March / 4, 2026y / March / 4, {{10, 2026, 2026y / March / 4, 2026y / March / 4}}},
      // ISO week 1 of 2026 begins in 2025: the year is the calendar year of its first walked day.
      {"over New Year",
       2025y / December / 31,
       2026y / January / 5,
       {{1, 2025, 2025y / December / 31, 2026y / January / 4}, {2, 2026, 2026y / January / 5, 2026y / January / 5}}},
      {"no end", 2026y / March / 2, std::nullopt, {}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    const std::vector<Tyden> tydny = Projdi(p.od, p.do_);
    EXPECT_EQ(tydny.size(), p.tydny.size());
    for (std::size_t i = 0; i < std::min(tydny.size(), p.tydny.size()); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(tydny[i].Wk, p.tydny[i].Wk);
      EXPECT_EQ(tydny[i].Rok, p.tydny[i].Rok);
      EXPECT_EQ(tydny[i].StartTydne, p.tydny[i].StartTydne);
      EXPECT_EQ(tydny[i].KonTydne, p.tydny[i].KonTydne);
    }
  }
}

// The interpreter refuses what it does not know instead of running past it.
TEST(TydnyPlanu, TheInterpreterRefusesAStatementItDoesNotKnow) {
  const std::vector<Token> t = sqltest::Tokeny("SET @a = 1\rDELETE #WeekNums");
  sqltest::TSqlBeh beh;
  beh.promenne = {{"@A", Hodnota()}};
  EXPECT_THROW(beh.Proved(t, 0, t.size()), std::runtime_error);
  EXPECT_EQ(beh.promenne["@A"], Hodnota(1));
}

}  // namespace
}  // namespace plg
