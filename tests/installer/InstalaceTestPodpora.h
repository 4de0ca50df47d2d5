// A small declaration set for the installer's tests, a simulated host with
// the catalogue fixture, and the process put back as loaded around each test.
#pragma once

#include <gtest/gtest.h>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "hostsim/SimKatalog.h"
#include "platform/com/ComPtr.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/installer/Platnost.h"
#include "src/plugin/ResetProcesu.h"

namespace plg::instalace {

inline TplgAtributTabulky Sloupec(const char16_t* jmeno, TplgTypAtributu typ, TplgNULL null = nNULL) {
  return {.JmenoSys = jmeno, .Typ = typ, .NULL_ = null};
}

// Entry 0 empty, then the given tables.
inline DeclarationStore Deklarace(std::vector<TplgTabulkaDef> tabulky) {
  DeclarationStore s;
  s.GplgTabulky.push_back(nullptr);
  for (auto& t : tabulky) s.GplgTabulky.push_back(std::make_unique<TplgTabulkaDef>(std::move(t)));
  s.GplgExterniTriggery.resize(1);
  s.GplgUlozeneProcedury.resize(1);
  s.GplgUzivatelskeFunkce.resize(1);
  return s;
}

class InstalaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStavuProcesu();
    NastavLegislativuInstalatoru(0);
    katalog_.Pripoj(host_->Database);
  }
  void TearDown() override { ResetStavuProcesu(); }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_{host_.Get()};
  sim::SimKatalog katalog_;
};

}  // namespace plg::instalace
