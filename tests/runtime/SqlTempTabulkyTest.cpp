// Temporary ID tables: exact SQL for lists of IDs, and nothing executed at all
// for a list or a name that is not what it claims to be.
#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/runtime/TempTabulky.h"
#include "tests/runtime/PomFunkSimHost.h"

namespace plg {
namespace {

using plat::String;
using Seznam = std::vector<String>;

// The exact statement sent before every fill. It creates #TabOznID when the session has none and
// otherwise empties it, so a second fill never sees the IDs of the first.
const String kVytvoreni =
    u"IF OBJECT_ID('tempdb..#TabOznID')IS NULL CREATE TABLE #TabOznID(ID INT NOT NULL) ELSE TRUNCATE TABLE #TabOznID";

// One batch as the fill sends it: an INSERT for each ID from od to po inclusive, each ending in a
// carriage return. For example, Vlozeni(26, 27) gives two statements, for 26 and for 27.
String Vlozeni(int od, int po) {
  String davka;
  for (int id = od; id <= po; ++id) davka += plat::Format(u"INSERT #TabOznID(ID) VALUES(%d)\r", {id});
  return davka;
}

// The host's comma-separated form of the IDs from od to po, with no blanks: SeznamCisel(1, 3) is
// "1,2,3".
String SeznamCisel(int od, int po) {
  String seznam;
  for (int id = od; id <= po; ++id) seznam += (seznam.empty() ? u"" : u",") + plat::IntToStr(id);
  return seznam;
}

class SqlTempTabulkyTest : public pomfunk::SimHostTest {
protected:
  // PrijmiVse runs after the base setup so that the simulated host accepts every statement, and
  // each test sees only the SQL its own calls send.
  void SetUp() override {
    SimHostTest::SetUp();
    PrijmiVse();
  }
};

TEST_F(SqlTempTabulkyTest, FillsInBatchesOf25) {
  struct Pripad {
    int pocet;
    Seznam sql;
  };
  // The counts lie on either side of the batch limit. 25 IDs still make one batch, 26 spill one ID
  // into a second, and 51 give 25 + 25 + 1.
  const Pripad pripady[] = {
      {1, {kVytvoreni, Vlozeni(1, 1)}},
      {25, {kVytvoreni, Vlozeni(1, 25)}},
      {26, {kVytvoreni, Vlozeni(1, 25), Vlozeni(26, 26)}},
      {51, {kVytvoreni, Vlozeni(1, 25), Vlozeni(26, 50), Vlozeni(51, 51)}},
  };
  for (const Pripad& p : pripady) {
    // The log is cleared for each case so that Sql() holds only this fill's statements.
    host_->Log.Clear();
    NaplnTempTabulku(tarvos_, SeznamCisel(1, p.pocet), u"#TabOznID");
    EXPECT_EQ(Sql(), p.sql) << p.pocet << " IDs";
  }
}

TEST_F(SqlTempTabulkyTest, ABlankListOnlyCreatesOrEmptiesTheTable) {
  // An empty list and a whitespace-only list each send only the create-or-truncate statement,
  // leaving an empty table.
  NaplnTempTabulku(tarvos_, u"", u"#TabOznID");
  NaplnTempTabulku(tarvos_, u"  \t ", u"#TabOznID");
  EXPECT_EQ(Sql(), (Seznam{kVytvoreni, kVytvoreni}));
}

// The host's list may use blanks and quotes; the items go in as written.
TEST_F(SqlTempTabulkyTest, ItemsAreInsertedAsWritten) {
  // Blanks around the items are dropped and the quotes around 12 are removed, but the sign of +5
  // and the leading zeros of 007 stay in the SQL text.
  NaplnTempTabulku(tarvos_, u" 7, -3 \"12\",+5,007", u"#TabOznID");
  EXPECT_EQ(Sql(), (Seznam{kVytvoreni, u"INSERT #TabOznID(ID) VALUES(7)\rINSERT #TabOznID(ID) VALUES(-3)\r"
                                       u"INSERT #TabOznID(ID) VALUES(12)\rINSERT #TabOznID(ID) VALUES(+5)\r"
                                       u"INSERT #TabOznID(ID) VALUES(007)\r"}));
}

TEST_F(SqlTempTabulkyTest, AnythingButIntegersIsRefusedBeforeAnySql) {
  // Each list holds at least one empty item or one item that is not a plain decimal integer in the
  // 32-bit signed range. 2147483648 and -2147483649 lie one past either end of that range.
  const char16_t* seznamy[] = {
      u"1,2,3); DROP TABLE TabKmenZbozi; --", u"1,abc", u"1,,2", u"1,", u"1.5", u"1e3",
      u"$1F",     u"0x10",  u"2147483648", u"-2147483649", u"\"1 2\"", u"-",  u"١٢",
  };
  for (const char16_t* seznam : seznamy) {
    EXPECT_THROW(NaplnTempTabulku(tarvos_, seznam, u"#TabOznID"), plat::EConvertError) << plat::ToUtf8(seznam);
  }
  // The empty log shows that the whole list is checked before the create statement is sent, so a
  // bad list does not even truncate the table.
  EXPECT_TRUE(host_->Log.Events().empty());
}

TEST_F(SqlTempTabulkyTest, TheErrorNamesTheItem) {
  try {
    NaplnTempTabulku(tarvos_, u"1,x1", u"#TabOznID");
    FAIL() << "no error";
  } catch (const plat::EConvertError& e) {
    // The message quotes the failing item, so it can be found in a long list.
    EXPECT_NE(e.Message().find(u"'x1'"), String::npos) << e.what();
  }
}

TEST_F(SqlTempTabulkyTest, OnlyPlainTemporaryTableNamesAreTaken) {
  // The refused names are one without a leading '#', a '#' alone, names with quotes, parentheses
  // or blanks, and an empty name. Both the fill and the drop must reject each of them before
  // anything is sent.
  for (const char16_t* jmeno : {u"TabOznID", u"#", u"#Tab')DROP TABLE X--", u"#Tab Ozn", u""}) {
    EXPECT_THROW(NaplnTempTabulku(tarvos_, u"1", jmeno), plat::EConvertError) << plat::ToUtf8(jmeno);
    EXPECT_THROW(ZrusTempTabulku(tarvos_, jmeno), plat::EConvertError) << plat::ToUtf8(jmeno);
  }
  EXPECT_TRUE(host_->Log.Events().empty());
  // A global temporary name with a digit, an underscore and a dollar sign is accepted; the blank
  // list sends only its one create statement.
  NaplnTempTabulku(tarvos_, u"", u"##Glob_1$");
  EXPECT_EQ(Sql().size(), 1u);
}

TEST_F(SqlTempTabulkyTest, DropsTheTableWhenItExists) {
  ZrusTempTabulku(tarvos_, u"#OznProjektyAEtapy");
  EXPECT_EQ(Sql(), Seznam{u"IF OBJECT_ID('tempdb..#OznProjektyAEtapy') IS NOT NULL DROP TABLE #OznProjektyAEtapy"});
}

// A failing batch stops the fill; the batches before it stay in the table.
TEST_F(SqlTempTabulkyTest, AFailingBatchRaisesTheHostError) {
  // The second batch fails, so the third (IDs 51 to 60) must never be sent; the expected log of
  // exactly three statements checks this.
  host_->Database.OnExact(Vlozeni(26, 50), sim::SimAnswer::Fail(u"Violation of PRIMARY KEY"));
  EXPECT_THROW(NaplnTempTabulku(tarvos_, SeznamCisel(1, 60), u"#TabOznID"), plat::Exception);
  EXPECT_EQ(Sql(), (Seznam{kVytvoreni, Vlozeni(1, 25), Vlozeni(26, 50)}));
}

TEST_F(SqlTempTabulkyTest, IdListItemsAreCheckedAndKept) {
  // Blanks are trimmed and the order is kept. A semicolon does not separate items, so "3;4" is
  // refused as a single item.
  EXPECT_EQ(PolozkySeznamuID(u"3, 1 ,2"), (Seznam{u"3", u"1", u"2"}));
  EXPECT_TRUE(PolozkySeznamuID(u"").empty());
  EXPECT_THROW(PolozkySeznamuID(u"3;4"), plat::EConvertError);
}

}  // namespace
}  // namespace plg
