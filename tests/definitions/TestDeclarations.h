// A small declaration set shaped like the plug-in's own (four tables with their
// overviews, the arrays as long as the plug-in's), installed for the length of
// one test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "src/definitions/plgDeclarationStore.h"

namespace plg::testdecl {

// Builds the small declaration set that DeclarationsTest installs in SetUp and replaces with
// ResetDeclarations in TearDown. Tabulka makes a heap table definition whose columns carry only
// their names, and Prehled makes an overview entry with its view name. TestovaciDeklarace puts the
// empty entry at 0 in both arrays, then four tables at positions 1 to 4, each with its overview at
// the same position. It sizes the remaining arrays with value-initialised entries.
inline std::unique_ptr<TplgTabulkaDef> Tabulka(TplgTabulka ident, const char16_t* jmenoSys,
                                               std::initializer_list<const char16_t*> atributy) {
  auto tabulka = std::make_unique<TplgTabulkaDef>();
  tabulka->SelfIdent = ident;
  tabulka->JmenoSys = jmenoSys;
  for (const char16_t* a : atributy) tabulka->Atributy.push_back({.JmenoSys = a});
  return tabulka;
}

inline TplgVychoziNastaveniBrowse Prehled(TplgBrowse ident, const char16_t* jmenoView) {
  return {.SelfIdent = ident, .JmenoView = jmenoView};
}

inline DeclarationStore TestovaciDeklarace() {
  DeclarationStore s;
  // The null entry 0 stands for no table, so the real tables start at position 1.
  s.GplgTabulky.push_back(nullptr);
  s.GplgTabulky.push_back(
      Tabulka(tGTabPrehledKapacitOdddeleni, u"GTabPrehledKapacitOdddeleni", {u"ID", u"Datum"}));
  s.GplgTabulky.push_back(Tabulka(tGTabPotZakTerminyHodiny, u"GTabPotZakTerminyHodiny",
                                  {u"ID", u"Zakazka", u"operace", u"Hodiny", u"DatumOd"}));
  s.GplgTabulky.push_back(Tabulka(tGTabPrehledKapacitOdddeleniDet,
                                  u"GTabPrehledKapacitOdddeleniDet", {u"ID", u"IDPrehled"}));
  s.GplgTabulky.push_back(Tabulka(tGTabUlohyPerZdrLog, u"GTabUlohyPerZdrLog", {u"ID"}));

  s.GplgBrowse.push_back({});
  s.GplgBrowse.push_back(Prehled(bGTabPrehledKapacitOdddeleni, u"hvw_GTabPrehledKapacitOdddeleni"));
  s.GplgBrowse.push_back(Prehled(bGTabPotZakTerminyHodiny, u"hvw_GTabPotZakTerminyHodiny"));
  s.GplgBrowse.push_back(
      Prehled(bGTabPrehledKapacitOdddeleniDet, u"hvw_GTabPrehledKapacitOdddeleniDet"));
  s.GplgBrowse.push_back(Prehled(bGTabUlohyPerZdrLog, u"hvw_GTabUlohyPerZdrLog"));

  s.GplgSoudky.resize(1);
  // BrowseID runs 0, 10, ... 70, so entry 0 keeps the empty entry's 0 and every later entry has a
  // non-zero ID.
  for (int32_t i = 0; i < 8; ++i) s.GplgExtAkce.push_back({.BrowseID = i * 10});
  s.GplgExterniAtributy.resize(26);
  s.GplgExterniTriggery.resize(5);
  s.GplgUlozeneProcedury.resize(9);
  s.GplgUzivatelskeFunkce.resize(3);
  s.GplgZmenoveSkripty.resize(1);
  s.GplgVazby.resize(4);
  s.GplgEditorControllery.resize(1);
  return s;
}

// Installs TestovaciDeklarace() and puts the compiled-in set back afterwards.
class DeclarationsTest : public ::testing::Test {
protected:
  void SetUp() override { InstallDeclarations(TestovaciDeklarace()); }
  void TearDown() override { ResetDeclarations(); }
};

}  // namespace plg::testdecl
