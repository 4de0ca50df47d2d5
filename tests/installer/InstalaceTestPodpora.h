// A small declaration set for the installer's tests, a simulated host with
// the catalogue fixture, and the process put back as loaded around each test.
#pragma once

#include <gtest/gtest.h>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "hostsim/SimKatalog.h"
#include "platform/com/ComPtr.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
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

// The T-SQL check cannot read EXEC with a literal in parentheses: the script
// goes to `skripty` with each EXEC(N'...') line made EXEC of a variable, after
// the literals it held, unwrapped (grants apart, which the check knows).
inline void RozdelExec(const plat::String& skript, std::vector<plat::String>& skripty) {
  constexpr plat::StringView ExecLiteralu = u"EXEC(N'";
  constexpr plat::StringView KonecLiteralu = u"')";
  plat::TStringList radky;
  radky.SetText(skript);
  plat::String vysledek;
  for (int i = 0; i < radky.Count(); ++i) {
    plat::String radek = radky[i];
    if (radek.starts_with(ExecLiteralu) && radek.ends_with(KonecLiteralu)) {
      const plat::String obsah = plat::StringReplace(
          radek.substr(ExecLiteralu.size(), radek.size() - ExecLiteralu.size() - KonecLiteralu.size()), u"''", u"'",
          plat::rfReplaceAll);
      if (!obsah.starts_with(u"GRANT ")) skripty.push_back(obsah);
      radek = u"EXEC(@Skript)";
    }
    vysledek += radek + u"\r";
  }
  skripty.push_back(vysledek);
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
