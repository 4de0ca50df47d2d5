// The binder: its bindings refreshed and asked in registration order, the
// validation notice shown once, and the bindings freed with the binder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "src/binding/NapojPlg.h"
#include "tests/binding/ZaznamovaVazba.h"

namespace plg::testy {
namespace {

using Zaznam = std::vector<std::string>;

class NapojTest : public ::testing::Test {
protected:
  TZaznamovaVazba& Pridej(std::string jmeno, bool napojovatko = true) {
    return static_cast<TZaznamovaVazba&>(
        napoj_->Add(std::make_unique<TZaznamovaVazba>(zaznam_, std::move(jmeno), napojovatko)));
  }
  std::vector<plat::String> Hlaseni() const { return host_->Log.Texts(sim::SimEventKind::ShowMessage); }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Zaznam zaznam_;
  std::unique_ptr<TNapoj> napoj_ = std::make_unique<TNapoj>(Tarvos(host_.Get()), nullptr);
};

TEST_F(NapojTest, EmptyBinderAcceptsWithoutNotice) {
  napoj_->UpdateAndNaplnAll(true, true, true);
  EXPECT_TRUE(napoj_->AllDataOK());
  EXPECT_TRUE(Hlaseni().empty());
}

TEST_F(NapojTest, ValidationStopsAtTheFirstRefusalAndTellsTheUserOnce) {
  Pridej("A");
  Pridej("B").Platna = false;
  Pridej("C");

  EXPECT_FALSE(napoj_->AllDataOK());
  EXPECT_EQ(zaznam_, (Zaznam{"A.dataOK", "B.dataOK"}));
  EXPECT_EQ(Hlaseni(), std::vector<plat::String>{u"Údaje nejsou korektně zadány."});
}

TEST_F(NapojTest, ValidationAsksEveryBindingWhenAllAccept) {
  Pridej("A");
  Pridej("B", false);

  EXPECT_TRUE(napoj_->AllDataOK());
  EXPECT_EQ(zaznam_, (Zaznam{"A.dataOK", "B.dataOK"}));
  EXPECT_TRUE(Hlaseni().empty());
}

// A numeric binding (napojovatko off) reloads its value only when the caller
// asks for numeric fields too; every binding refills either way.
TEST_F(NapojTest, RefreshRunsInRegistrationOrderAndPassesTheFlags) {
  Pridej("A");
  Pridej("N", false);

  napoj_->UpdateAndNaplnAll(false, true, true);
  EXPECT_EQ(zaznam_, (Zaznam{"A.update(1)", "A.napln(1)", "N.napln(1)"}));

  zaznam_.clear();
  napoj_->UpdateAndNaplnAll(true, false, false);
  EXPECT_EQ(zaznam_, (Zaznam{"A.update(0)", "A.napln(0)", "N.update(0)", "N.napln(0)"}));
}

TEST_F(NapojTest, FreeingTheBinderFreesEveryBinding) {
  Pridej("A");
  Pridej("B");
  napoj_.reset();
  EXPECT_THAT(zaznam_, ::testing::UnorderedElementsAre("A.free", "B.free"));
}

}  // namespace
}  // namespace plg::testy
