// The transfer of cooperation-order items: the two selection dialogs, the
// chosen items in their temporary table, and the host's procedure told which
// row of the calling overview they go to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/planning/pdmTridy.h"
#include "tests/planning/PrikazyPodpora.h"

namespace plg::zakazky {
namespace {

using plat::Variant;

const std::string kVytvorTemp = VytvorTemp("#PrenosZPolKoopObj");
const std::string kZrusTemp = ZrusTemp("#PrenosZPolKoopObj");
const std::string kVlozeni =
    "exec: INSERT #PrenosZPolKoopObj(ID) VALUES(31)\rINSERT #PrenosZPolKoopObj(ID) VALUES(32)\r";
const String kVyberObjednavky = u"11143 ID \"Kooperační objednávka\"";
const String kVyberPolozek =
    u"11144 ID/ \"Položky kooperační objednávky\" filter \"TabPolKoopObj.IDObjednavky = 12\" multi mode 0";

struct TModul {
  const char* nazev;
  const TplgAkcePrehleduBaseClass& trida;
  int32_t prehled;
  String guid;
  std::string prikaz;  // the statement for the current row 55
};

const TModul kModuly[] = {
    {"goods documents", TdmTabDokladyZbozi_134Trida, 134, u"{9879A33D-D22F-4D90-9B3B-748057F0994C}",
     "exec: exec dbo.gep_PrenosZPolKoopObj @IdOZTxtPol = null, @IdPohybSrc = null, @IdDoklad = 55"},
    {"stock movements 45", TdmTabPohybyZbozi_45Trida, 45, u"{96DADC5C-DE88-4223-B12D-C06EEDC62DEA}",
     "exec: exec dbo.gep_PrenosZPolKoopObj @IdOZTxtPol = null, @IdPohybSrc = 55, @IdDoklad = null"},
    {"stock movements 74", TdmTabPohybyZbozi_74Trida, 74, u"{1772087F-273C-4FBF-8824-A523F1424D4B}",
     "exec: exec dbo.gep_PrenosZPolKoopObj @IdOZTxtPol = null, @IdPohybSrc = 55, @IdDoklad = null"},
    {"text items", TdmTabOZTxtPol_1207Trida, 1207, u"{8031A7EB-010B-487B-82BF-36BADCD15678}",
     "exec: exec dbo.gep_PrenosZPolKoopObj @IdOZTxtPol = 55, @IdPohybSrc = null, @IdDoklad = null"},
};
const TModul& kDoklady = kModuly[0];

class PrenosKoopObjTest : public PrikazyTest {
protected:
  void SetUp() override {
    PrikazyTest::SetUp();
    host_->Database.OnPattern("^(IF OBJECT_ID|INSERT #PrenosZPolKoopObj|exec dbo.gep_PrenosZPolKoopObj)",
                              sim::SimResult{});
    host_->State.CurrentId = Variant(55);
  }

  // The user's answers to the two dialogs, in order; nullopt cancels.
  void Odpovedi(std::vector<std::optional<Variant>> odpovedi) {
    host_->Dialogs.Select.assign(odpovedi.begin(), odpovedi.end());
  }

  String Spust(const TModul& modul) { return PrikazyTest::Spust(modul.trida, modul.prehled, modul.guid); }
};

TEST_F(PrenosKoopObjTest, TheChosenItemsGoToTheProcedureWithTheCurrentRowOfEachOverview) {
  for (const TModul& modul : kModuly) {
    SCOPED_TRACE(modul.nazev);
    ZacniZnovu();
    Odpovedi({Variant(12), Variant(u"31,32")});

    EXPECT_EQ(Spust(modul), u"");
    EXPECT_EQ(host_->Vybery, (std::vector<String>{kVyberObjednavky, kVyberPolozek}));
    EXPECT_EQ(Prubeh(),
              (std::vector<std::string>{"select: Kooperační objednávka", "select: Položky kooperační objednávky",
                                        kVytvorTemp, kVlozeni, modul.prikaz, kZrusTemp}))
        << "the overview is not refreshed";
  }
  EXPECT_TRUE(host_->Database.Unanswered().empty());
}

// Cancelling, or an order confirmed without a key, changes nothing.
TEST_F(PrenosKoopObjTest, ACancelledChoiceEndsTheCommandWithoutAnyChange) {
  const struct {
    const char* nazev;
    std::vector<std::optional<Variant>> odpovedi;
    size_t dialogu;
  } pripady[] = {
      {"the order cancelled", {std::nullopt}, 1},
      {"the order without a key", {plat::Null()}, 1},
      {"the items cancelled", {Variant(12), std::nullopt}, 2},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZacniZnovu();
    Odpovedi(p.odpovedi);
    EXPECT_EQ(Spust(kDoklady), u"");
    EXPECT_EQ(host_->Vybery.size(), p.dialogu);
    EXPECT_TRUE(Udalosti(sim::SimEventKind::ExecSql).empty());
    EXPECT_TRUE(Udalosti(sim::SimEventKind::RefreshBrowse).empty());
  }
}

// A confirmed item dialog that hands back no IDs, as empty text or as no
// value at all, still runs the procedure, over an empty table.
TEST_F(PrenosKoopObjTest, NoItemsGiveAnEmptyTableAndNoRowGivesZero) {
  for (const Variant& zadne : {Variant(u""), plat::Null()}) {
    ZacniZnovu();
    host_->State.CurrentId = plat::Null();
    Odpovedi({Variant(12), zadne});
    EXPECT_EQ(Spust(kDoklady), u"");
    EXPECT_EQ(Prubeh(),
              (std::vector<std::string>{
                  "select: Kooperační objednávka", "select: Položky kooperační objednávky", kVytvorTemp,
                  "exec: exec dbo.gep_PrenosZPolKoopObj @IdOZTxtPol = null, @IdPohybSrc = null, @IdDoklad = 0",
                  kZrusTemp}));
  }
}

// The table stays for the next use to empty; the call fails with the
// procedure's own text.
TEST_F(PrenosKoopObjTest, AFailingProcedureFailsTheCallAndLeavesTheTable) {
  host_->Database.OnPattern("^exec dbo.gep_PrenosZPolKoopObj", sim::SimAnswer::Fail(u"Položka už byla přenesena"));
  Odpovedi({Variant(12), Variant(u"31,32")});
  try {
    Spust(kDoklady);
    ADD_FAILURE() << "the failure is not reported as done";
  } catch (const plat::Exception& e) {
    EXPECT_EQ(e.Message(), u"Položka už byla přenesena");
  }
  const std::vector<String> sql = Udalosti(sim::SimEventKind::ExecSql);
  ASSERT_FALSE(sql.empty());
  EXPECT_EQ("exec: " + plat::ToUtf8(sql.back()), kModuly[0].prikaz);
}

// Keys from the dialogs reach SQL only as whole numbers.
TEST_F(PrenosKoopObjTest, KeysThatAreNoIDsStopBeforeAnySql) {
  const struct {
    const char* nazev;
    std::vector<std::optional<Variant>> odpovedi;
    size_t dialogu;
  } pripady[] = {
      {"an order key with SQL in it", {Variant(u"12 OR 1=1")}, 1},
      {"two orders", {Variant(u"12,13")}, 1},
      {"an item that is no ID", {Variant(12), Variant(u"31,0x20")}, 2},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    ZacniZnovu();
    Odpovedi(p.odpovedi);
    EXPECT_THROW(Spust(kDoklady), plat::EConvertError);
    EXPECT_EQ(host_->Vybery.size(), p.dialogu);
    EXPECT_TRUE(Udalosti(sim::SimEventKind::ExecSql).empty());
  }
}

}  // namespace
}  // namespace plg::zakazky
