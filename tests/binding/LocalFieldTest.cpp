// The bound value: what counts as empty, when an assignment takes effect,
// rounding at the field's precision, and the write-through to the dataset.
#include <gtest/gtest.h>

#include "platform/ui/DataSource.h"
#include "platform/ui/FieldKinds.h"
#include "platform/ui/MemDataSet.h"
#include "src/binding/LocalField.h"

namespace plg::testy {
namespace {

TEST(LocalFieldTest, ZeroAsAnIntegerIsEmptyButTheTextZeroIsNot) {
  // An integer 0 counts as empty: isNull is true, AsString is "", AsVariant is null, and AsInteger
  // still gives 0. The text "0" is a value.
  TLocalField nula(plat::Variant(int32_t{0}), false, {});
  EXPECT_TRUE(nula.isNull());
  EXPECT_EQ(nula.AsString(), u"");
  EXPECT_EQ(nula.AsInteger(), 0);
  EXPECT_TRUE(plat::VarIsNull(nula.AsVariant()));

  TLocalField text(plat::Variant(u"0"), false, {});
  EXPECT_FALSE(text.isNull());
  EXPECT_EQ(text.AsString(), u"0");
}

TEST(LocalFieldTest, TheSameValueTwiceTellsOnceUnlessForced) {
  int zmen = 0;
  TLocalField hodnota(plat::Null(), false, [&zmen] { ++zmen; });
  hodnota.SetAsInteger(5);
  hodnota.SetAsInteger(5);
  EXPECT_EQ(zmen, 1);
  // Forces the next assignment to call back even when the value is equal.
  hodnota.PriNextSETOffOpti();
  hodnota.SetAsInteger(5);
  EXPECT_EQ(zmen, 2);
  hodnota.SetAsInteger(5);
  EXPECT_EQ(zmen, 2) << "the force holds for one assignment";
}

TEST(LocalFieldTest, ClearingAnEmptyValueTellsNothing) {
  int zmen = 0;
  TLocalField hodnota(plat::Null(), false, [&zmen] { ++zmen; });
  // Clearing an empty value makes no call. Setting "A" counts 1, and clearing it counts 2.
  hodnota.clear(false);
  EXPECT_EQ(zmen, 0);
  hodnota.SetAsString(u"A");
  hodnota.clear(false);
  EXPECT_EQ(zmen, 2);
  EXPECT_TRUE(hodnota.isNull());
}

class LocalFieldDatasetTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The float field has precision 2 and the appended record holds 1.0. The source is attached
    // last, so the TLocalField built in each test finds Castka.
    auto* castka = new plat::TFloatField(*data_);
    castka->SetFieldName(u"Castka");
    castka->SetPrecision(2);
    data_->Open();
    data_->Append();
    castka->SetAsFloat(1.0);
    zdroj_->SetDataSet(data_.get());
  }

  plat::TOwned<plat::TMemDataSet> data_{new plat::TMemDataSet(nullptr)};
  plat::TOwned<plat::TDataSource> zdroj_{new plat::TDataSource(nullptr)};
};

TEST_F(LocalFieldDatasetTest, DecimalsAreComparedAndKeptAtTheFieldsPrecision) {
  int zmen = 0;
  TLocalField castka(u"Castka", zdroj_.get(), [&zmen] { ++zmen; });
  EXPECT_EQ(castka.Precision(), 2);
  // 1.004 rounds to 1.00, equal to 1.0, so there is no callback. 1.006 rounds to 1.01, which
  // differs, gives one callback and is written to the dataset.
  castka.SetAsFloat(1.004);
  EXPECT_EQ(zmen, 0);
  castka.SetAsFloat(1.006);
  EXPECT_EQ(zmen, 1);
  EXPECT_DOUBLE_EQ(castka.AsFloat(), 1.01);
  EXPECT_DOUBLE_EQ(data_->FieldByName(u"Castka").AsFloat(), 1.01);
}

// A dataset that cannot be changed keeps its field; the value in memory and
// the window's callback still follow.
TEST_F(LocalFieldDatasetTest, AReadOnlyDatasetIsNotWrittenButTheValueChanges) {
  int zmen = 0;
  TLocalField castka(u"Castka", zdroj_.get(), [&zmen] { ++zmen; });
  // Post ends editing before the dataset is made read-only, so isRO holds.
  data_->Post();
  data_->SetReadOnly(true);
  EXPECT_TRUE(castka.isRO());
  castka.SetAsFloat(2.5);
  EXPECT_EQ(zmen, 1);
  EXPECT_DOUBLE_EQ(castka.AsFloat(), 2.5);
  EXPECT_DOUBLE_EQ(data_->FieldByName(u"Castka").AsFloat(), 1.0);
}

TEST_F(LocalFieldDatasetTest, ReloadingTellsTheWindowOnlyOfADifferentValue) {
  int zmen = 0;
  TLocalField castka(u"Castka", zdroj_.get(), [&zmen] { ++zmen; });
  // Reloading the unchanged 1.0 makes no call. The false flag makes no call even after the field
  // changed to 3.0. With true, 4.0 differs, so it calls once and takes the value.
  castka.updateData(true);
  EXPECT_EQ(zmen, 0);
  data_->FieldByName(u"Castka").SetAsFloat(3.0);
  castka.updateData(false);
  EXPECT_EQ(zmen, 0);
  data_->FieldByName(u"Castka").SetAsFloat(4.0);
  castka.updateData(true);
  EXPECT_EQ(zmen, 1);
  EXPECT_DOUBLE_EQ(castka.AsFloat(), 4.0);
}

TEST_F(LocalFieldDatasetTest, AFieldTheDatasetLacksFails) {
  // Naming a field the dataset lacks throws plat::Exception from the constructor.
  EXPECT_THROW(TLocalField(u"Chybi", zdroj_.get(), {}), plat::Exception);
}

}  // namespace
}  // namespace plg::testy
