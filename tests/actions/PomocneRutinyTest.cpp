// The framework's routines for modules: the first free number of a column and
// the header record of an item overview.
#include <gtest/gtest.h>

#include "src/runtime/plgSpravce.h"
#include "tests/actions/AkceTestPodpora.h"

namespace plg::akcetest {
namespace {

class PomocneRutinyTest : public AkceTest {
protected:
  TplgAkcePrehledu& Akce() { return dynamic_cast<TplgAkcePrehledu&>(*akce_); }

  std::unique_ptr<TplgAkcePrehleduBase> akce_ = nullptr;
};

TEST_F(PomocneRutinyTest, TheFirstFreeNumberComesFromTheHostsProcedureWithinTheRange) {
  akce_ = Vytvor(bZaznam);
  const String dotaz = u"EXEC dbo.hp_NajdiPrvniVolny N'GTabZaznam',N'Kod',10,99,N'Nazev=N''x''',0,1";
  const struct {
    plat::Variant odpoved;
    int32_t vysledek;
  } pripady[] = {{int32_t{12}, 12}, {int32_t{10}, 10}, {int32_t{99}, 99}, {int32_t{100}, -1}, {plat::Null(), -1}};
  for (const auto& p : pripady) {
    Odpoved(dotaz, sim::SimResult::Value(p.odpoved));
    EXPECT_EQ(Akce().NajdiPrvniVolny(tZaznam, u"Kod", u"Nazev=N'x'", 10, 99, true), p.vysledek);
  }
  host_->Log.Clear();
  EXPECT_EQ(Akce().NajdiPrvniVolny(tZaznam, u"Kod", u"", 10, 5, false), -1);
  EXPECT_EQ(Akce().NajdiPrvniVolny(tZadna, u"Kod", u"", 1, 5, false), -1);
  EXPECT_TRUE(host_->Log.Events().empty());
}

// An item overview opened from the record editor of its header: the host
// instance of the items is owned by the one whose editor is open.
TEST_F(PomocneRutinyTest, TheHeaderIdIsTheOwnersOpenRecordElseItsCurrentRow) {
  plat::ComPtr<sim::SimHost> polozky(new sim::SimHost());
  polozky->Owner = host_;
  polozky->State.InstanceId = 2;
  host_->State.CurrentId = int32_t{5};
  SpravceTarvosu().PridejTarvos(T());
  const plg::Tarvos tarvosPolozek(polozky.Get());

  TplgAkcePrehledu akcePolozek(tarvosPolozek, bZadny, nullptr);
  int32_t id = 0;
  host_->State.CurrentId = int32_t{77};
  EXPECT_TRUE(akcePolozek.GetIDHlavicky(id));
  EXPECT_EQ(id, 77);  // no editor open: the owner's current row

  host_->State.CurrentId = int32_t{5};
  Odpoved(u"SELECT ID,Nazev,Kod,Pocet,Mnozstvi,Stav,Poznamka,Zmenil,DatZmeny,BlokovaniEditoru FROM GTabZaznam WHERE "
          u"ID=5",
          sim::SimResult::Row({int32_t{5}, u"A", u"B", int32_t{1}, 1.0, int16_t{0}, plat::Null(), plat::Null(),
                               plat::Null(), int16_t{9}}));
  Uzivatel([&](TEditorTestu& editor) {
    host_->State.CurrentId = int32_t{77};
    EXPECT_TRUE(akcePolozek.GetIDHlavicky(id));
    EXPECT_EQ(id, 5);
    plat::TField& radek = editor.Data().FieldByName(u"Pocet");
    EXPECT_TRUE(akcePolozek.NastavIDHlavickyDoRadku(radek));
    EXPECT_EQ(radek.AsInteger(), 5);
  });
  Vytvor(bZaznam)->SpustAkci(kGuidOprava);
  EXPECT_EQ(editoru_, 1);
}

}  // namespace
}  // namespace plg::akcetest
