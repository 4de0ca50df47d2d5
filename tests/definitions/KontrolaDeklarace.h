// A declaration set that passes every self-check, with one declaration of each
// kind, and a fixture that installs it and records the message boxes, so that
// a test can break one rule and read the fault the user is shown.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/String.h"
#include "platform/win/MessageBox.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgKontrola.h"
#include "src/definitions/plgKontrolaDefinic.h"
#include "src/runtime/PluginStop.h"
#include "src/plugin/ResetProcesu.h"
#include "tests/definitions/TestDeclarations.h"

namespace plg::testdecl {

// Distinct actions classes: only their identity matters to the checks.
inline const std::array<TplgAkcePrehleduBaseClass, 8>& TridyAkci() {
  static const std::array<TplgAkcePrehleduBaseClass, 8> tridy{};
  return tridy;
}

inline TplgExterniAtribut ExtAtribut(const char16_t* tabulka, const char16_t* jmeno, TplgTypAtributu typ,
                                     TplgTypExtAtr editor) {
  return {.JmenoTabulky = tabulka, .JmenoSys = jmeno, .JmenoVerejne = u"Popis", .Typ = typ, .TypExtAtr = editor};
}

inline DeclarationStore SpravneDeklarace() {
  DeclarationStore s = TestovaciDeklarace();
  for (std::size_t i = 1; i < s.GplgBrowse.size(); ++i) {
    s.GplgBrowse[i].DefiniceView = u"SELECT * FROM " + s.GplgTabulky[i]->JmenoSys;
    s.GplgBrowse[i].SELECT = u"ID";
    s.GplgBrowse[i].DMAkceClass = &TridyAkci()[0];
  }
  s.GplgBrowse[bGTabPotZakTerminyHodiny].GUID_ActionNew = u"{0F6B1C1E-8D0A-4C56-9C39-0C4E8C1D2A01}";
  s.GplgBrowse[bGTabPotZakTerminyHodiny].GUID_ActionEdit = u"{0f6b1c1e-8d0a-4c56-9c39-0c4e8c1d2a02}";

  for (std::size_t i = 1; i < s.GplgExtAkce.size(); ++i) {
    s.GplgExtAkce[i].DMAkceClass = &TridyAkci()[i];
  }
  s.GplgExtAkce[1].GUID_ActionNew = u"{0F6B1C1E-8D0A-4C56-9C39-0C4E8C1D2A03}";

  s.GplgExterniAtributy.resize(1);
  s.GplgExterniAtributy.push_back(ExtAtribut(u"TabZakazka", u"_ZakSance", taNumeric_19_6, eaCalcEdit));
  TplgExterniAtribut odkaz = ExtAtribut(u"TabZakazka", u"_IDPlanu", taInt, eaBrowse);
  odkaz.ExtEd_Atr = u"GTabPotZakTerminyHodiny.ID";
  odkaz.GenerujVazbu = true;
  odkaz.VazbaTypCizi = tv11;
  odkaz.VazbaNazevCizi = u"Zakázka";
  odkaz.VazbaNazevCiziSys = u"Zakázka";
  s.GplgExterniAtributy.push_back(odkaz);
  TplgExterniAtribut poznamka = ExtAtribut(u"TabKmenZbozi", u"_Poznamka", taNVarChar, eaMemo);
  poznamka.Delka = -1;
  s.GplgExterniAtributy.push_back(poznamka);

  s.GplgExterniTriggery.resize(1);
  s.GplgExterniTriggery.push_back(
      {.JmenoTabulky = u"TabZakazka",
       .TriggerSkript = u"CREATE TRIGGER et_TabZakazka_GTab ON TabZakazka\rFOR UPDATE\rAS\rRETURN"});

  s.GplgUlozeneProcedury.resize(1);
  s.GplgUlozeneProcedury.push_back({.Text = u"create procedure dbo.gep_GenerujPlan AS RETURN"});
  s.GplgUzivatelskeFunkce.resize(1);
  s.GplgUzivatelskeFunkce.push_back(
      {.Text = u"CREATE FUNCTION dbo.gef_PosunDatum() RETURNS INT AS BEGIN RETURN 0 END"});

  s.GplgZmenoveSkripty = {{.PlatiOd = 0x010020050210}, {.PlatiOd = 0x020020251106, .Skript = u"SELECT 1"}};

  s.GplgVazby.resize(1);
  s.GplgVazby.push_back({.GUIDVazby = u"{6E0F6A0B-1B7E-4C1F-A0C2-5A3E8B9D0C01}",
                         .TabLStr = u"hvw_GTabPotZakTerminyHodiny",
                         .NazevLPSys = u"Zakázka",
                         .TypLP = tv1N,
                         .TabPStr = u"hvw_GTabPotZakTerminyHodiny",
                         .Join = u"<HT>.ID = hvw_GTabPotZakTerminyHodiny.ID"});
  s.GplgVazby.push_back({.GUIDVazby = u"{6E0F6A0B-1B7E-4C1F-A0C2-5A3E8B9D0C02}",
                         .TabLStr = u"hvw_GTabPrehledKapacitOdddeleni",
                         .NazevLPSys = u"Detaily",
                         .TypLP = tv1N,
                         .TabPStr = u"hvw_GTabPrehledKapacitOdddeleniDet",
                         .NazevPLSys = u"Prehled",
                         .TypPL = tv11,
                         .Join = u"hvw_GTabPrehledKapacitOdddeleni.ID = hvw_GTabPrehledKapacitOdddeleniDet.IDPrehled"});
  return s;
}

// Installs SpravneDeklarace() on a freshly reset process and records every
// message box.
class KontrolaTest : public ::testing::Test {
 protected:
  void SetUp() override { Priprav(SpravneDeklarace()); }
  void TearDown() override { Vycisti(); }

  // A process as at load, with `deklarace` installed.
  void Priprav(DeclarationStore deklarace) {
    Vycisti();
    InstallDeclarations(std::move(deklarace));
    plat::SetMessageBoxAnswerer([this](const plat::MessageBoxRequest& r) {
      okna_.push_back(r);
      return plat::IDOK;
    });
  }

  static void Vycisti() {
    ResetStavuProcesu();
    ResetKontrolyDefinic();
  }

  // The fault that `kontrola` reports, after checking that it was shown as a
  // plain box, raised as EChybaDefinice with the same text and stopped the
  // plug-in; nullopt when it passed without a box.
  std::optional<plat::String> Chyba(const std::function<void()>& kontrola) {
    okna_.clear();
    try {
      kontrola();
    } catch (const EChybaDefinice& e) {
      EXPECT_EQ(okna_.size(), 1u);
      if (okna_.empty()) return std::nullopt;
      const plat::MessageBoxRequest& okno = okna_.front();
      EXPECT_EQ(okno.Owner, 0);
      EXPECT_EQ(okno.Caption, u"Chyba");
      EXPECT_EQ(okno.Flags, plat::MB_OK);
      EXPECT_EQ(e.Message(), okno.Text);
      EXPECT_TRUE(JePluginZastaven());
      return okno.Text;
    }
    EXPECT_TRUE(okna_.empty());
    EXPECT_FALSE(JePluginZastaven());
    return std::nullopt;
  }

  std::vector<plat::MessageBoxRequest> okna_;
};

}  // namespace plg::testdecl
