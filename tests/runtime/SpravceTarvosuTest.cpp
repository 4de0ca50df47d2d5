/*
 * Tests a registry of host interfaces that counts its entries, holds a reference to each host, and
 * looks up actions and owners. An empty host is neither added nor removed. Removal goes by
 * interface, so a different interface with the same instance number removes nothing. Action
 * lookups go by instance number, and the newest entry of that instance answers. The process-wide
 * registry returns the same object each time until it is reset.
 */
#include <gtest/gtest.h>

#include "src/definitions/plgClassRefs.h"
#include "src/runtime/plgSpravce.h"
#include "tests/runtime/RuntimeTestPodpora.h"

namespace plg::runtimetest {
namespace {

// Host instances are told apart by their instance numbers; several interfaces
// may stand for one instance.
class SpravceHostu : public CistyProces {
protected:
  // Each call makes a new interface; two calls with the same number give two interfaces for one
  // instance.
  static plat::ComPtr<sim::SimHost> Host(int32_t instance) {
    auto host = NovyHost();
    host->State.InstanceId = instance;
    return host;
  }
  static plg::Tarvos T(const plat::ComPtr<sim::SimHost>& host) { return plg::Tarvos(Rozhrani(host)); }
  // Turns an int's address into a distinct action pointer that the tests only compare.
  static TplgAkcePrehleduBase* Akce(int& znacka) { return reinterpret_cast<TplgAkcePrehleduBase*>(&znacka); }

  TSpravceTarvosu spravce_;
  int akce1_ = 0;
  int akce2_ = 0;
};

TEST_F(SpravceHostu, AddsAndRemovesByInterface) {
  const auto a = Host(1);
  const auto b = Host(2);
  spravce_.PridejTarvos(plg::Tarvos());
  EXPECT_EQ(spravce_.Pocet(), 0);
  spravce_.PridejTarvos(T(a));
  spravce_.PridejTarvos(T(b));
  // The same interface may be registered twice; each registration counts.
  spravce_.PridejTarvos(T(a));
  EXPECT_EQ(spravce_.Pocet(), 3);

  spravce_.OdeberTarvos(T(Host(1)));  // the same instance, another interface
  spravce_.OdeberTarvos(plg::Tarvos());
  EXPECT_EQ(spravce_.Pocet(), 3);
  spravce_.OdeberTarvos(T(a));
  EXPECT_EQ(spravce_.Pocet(), 2);
  spravce_.OdeberTarvos(T(a));
  spravce_.OdeberTarvos(T(b));
  EXPECT_EQ(spravce_.Pocet(), 0);
}

TEST_F(SpravceHostu, EntriesHoldTheirHostAlive) {
  auto a = Host(1);
  spravce_.PridejTarvos(T(a));
  // Registering took a reference; removing must release exactly one.
  const uint32_t sRegistraci = a->RefCount();
  spravce_.OdeberTarvos(T(a));
  EXPECT_EQ(a->RefCount(), sRegistraci - 1);
}

TEST_F(SpravceHostu, ActionsAreFoundByInstance) {
  const auto a = Host(1);
  const auto jinyPohledNaA = Host(1);
  const auto b = Host(2);
  spravce_.PridejTarvos(T(a));
  spravce_.PridejTarvos(T(b));

  spravce_.NastavAkce(T(a), Akce(akce1_));
  spravce_.NastavAkce(T(jinyPohledNaA), Akce(akce2_));  // set by interface: not registered, so nothing
  EXPECT_EQ(spravce_.VratAkcePrehledu(T(a)), Akce(akce1_));
  // A lookup by another interface of instance 1 still finds the action set through the registered
  // one.
  EXPECT_EQ(spravce_.VratAkcePrehledu(T(jinyPohledNaA)), Akce(akce1_));
  EXPECT_EQ(spravce_.VratAkcePrehledu(T(b)), nullptr);
  EXPECT_EQ(spravce_.VratAkcePrehledu(T(Host(3))), nullptr);
  EXPECT_EQ(spravce_.VratAkcePrehledu(plg::Tarvos()), nullptr);

  spravce_.NastavAkce(T(a), nullptr);
  EXPECT_EQ(spravce_.VratAkcePrehledu(T(a)), nullptr);
}

TEST_F(SpravceHostu, TheNewestEntryOfAnInstanceAnswers) {
  const auto vnejsi = Host(1);
  const auto vnitrni = Host(1);
  spravce_.PridejTarvos(T(vnejsi));
  spravce_.PridejTarvos(T(vnitrni));
  spravce_.NastavAkce(T(vnejsi), Akce(akce1_));
  spravce_.NastavAkce(T(vnitrni), Akce(akce2_));
  // Both entries are instance 1; the later one answers until it is removed.
  EXPECT_EQ(spravce_.VratAkcePrehledu(T(Host(1))), Akce(akce2_));
  spravce_.OdeberTarvos(T(vnitrni));
  EXPECT_EQ(spravce_.VratAkcePrehledu(T(Host(1))), Akce(akce1_));
}

TEST_F(SpravceHostu, OwnerIsTheRegisteredInterfaceOfItsInstance) {
  const auto registrovany = Host(1);
  const auto vlastnik = Host(1);  // what the owned instance hands out for its owner
  const auto vlastneny = Host(2);
  vlastneny->Owner = plat::ComPtr<ITarvos>(Rozhrani(vlastnik));
  spravce_.PridejTarvos(T(registrovany));

  // The owner's instance number matches a registered entry, so that entry's interface is returned.
  // Once it is removed, the owner is returned as the owned host handed it out.
  EXPECT_EQ(spravce_.VratVlastnika(T(vlastneny)).Get(), Rozhrani(registrovany));
  spravce_.OdeberTarvos(T(registrovany));
  EXPECT_EQ(spravce_.VratVlastnika(T(vlastneny)).Get(), Rozhrani(vlastnik));
  EXPECT_FALSE(spravce_.VratVlastnika(plg::Tarvos()));
}

TEST_F(SpravceHostu, AnInstanceWithoutOwnerIsItsOwnOwner) {
  const auto a = Host(1);
  // A host with no owner returns itself, registered or not.
  EXPECT_EQ(spravce_.VratVlastnika(T(a)).Get(), Rozhrani(a));
  spravce_.PridejTarvos(T(a));
  EXPECT_EQ(spravce_.VratVlastnika(T(a)).Get(), Rozhrani(a));
}

TEST_F(SpravceHostu, OneRegistryPerProcessUntilReset) {
  const auto a = Host(1);
  SpravceTarvosu().PridejTarvos(T(a));
  EXPECT_EQ(&SpravceTarvosu(), &SpravceTarvosu());
  EXPECT_EQ(SpravceTarvosu().Pocet(), 1);
  ResetSpravceTarvosu();
  EXPECT_EQ(SpravceTarvosu().Pocet(), 0);
}

}  // namespace
}  // namespace plg::runtimetest
