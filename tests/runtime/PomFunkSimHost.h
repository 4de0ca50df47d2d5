// A simulated host for the SQL and host utility routines, with the process
// put back as loaded before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "src/plugin/ResetProcesu.h"
#include "src/runtime/THGlob.h"

namespace plg::pomfunk {

class SimHostTest : public ::testing::Test {
protected:
  void SetUp() override { VratStavProcesu(); }
  void TearDown() override { VratStavProcesu(); }

  std::vector<plat::String> Sql(sim::SimEventKind kind = sim::SimEventKind::ExecSql) const {
    return host_->Log.Texts(kind);
  }
  // Every statement succeeds with no rows; the log keeps what was sent.
  void PrijmiVse() {
    host_->Database.OnPattern("", sim::SimResult{});
  }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_{host_.Get()};

private:
  static void VratStavProcesu() {
    ResetStavuProcesu();
    ResetHGlob();
  }
};

}  // namespace plg::pomfunk
