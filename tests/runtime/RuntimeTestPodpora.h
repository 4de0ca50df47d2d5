// What the runtime's tests share: a process put back as it was at load around
// every test, and simulated hosts.
#pragma once

#include <gtest/gtest.h>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "src/plugin/ResetProcesu.h"

namespace plg::runtimetest {

using plat::String;

class CistyProces : public ::testing::Test {
protected:
  void SetUp() override { ResetStavuProcesu(); }
  void TearDown() override { ResetStavuProcesu(); }
};

inline plat::ComPtr<sim::SimHost> NovyHost() { return plat::ComPtr<sim::SimHost>(new sim::SimHost()); }

inline ITarvos* Rozhrani(const plat::ComPtr<sim::SimHost>& host) { return host.Get(); }

}  // namespace plg::runtimetest
