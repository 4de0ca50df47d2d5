// The checks' tests share an engine on the current database, the declarations
// with their constraints derived and named, catalogue lists built by hand
// and the scripts read back from the engine.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/StringList.h"
#include "src/definitions/plgAccessors.h"
#include "src/installer/CteniKatalogu.h"
#include "src/installer/DoplnConstraints.h"
#include "src/installer/Tx.h"
#include "src/plugin/DokonceniDeklaraci.h"
#include "tests/installer/InstalaceTestPodpora.h"

namespace plg::instalace {

inline std::vector<plat::String> Polozky(const plat::TStringList& seznam) {
  std::vector<plat::String> v;
  for (int i = 0; i < seznam.Count(); ++i) v.push_back(seznam[i]);
  return v;
}

inline const plat::TStringList& Pod(const plat::TStringList& seznam, int i) {
  return *static_cast<plat::TStringList*>(seznam.Objects(i));
}

// A description in the table tree: table, item, its n-th description.
inline plat::String Popis(const plat::TStringList& strom, const plat::String& tabulka, const plat::String& polozka,
                          int n = 0) {
  const int t = strom.IndexOf(tabulka);
  if (t < 0) return u"<no table " + tabulka + u">";
  const int p = Pod(strom, t).IndexOf(polozka);
  if (p < 0) return u"<no item " + polozka + u">";
  const plat::TStringList& popisy = Pod(Pod(strom, t), p);
  return n < popisy.Count() ? popisy[n] : plat::String(u"<no description>");
}

class KontrolyTest : public InstalaceTest {
 protected:
  void Instaluj(std::vector<TplgTabulkaDef> tabulky) {
    InstallDeclarations(Deklarace(std::move(tabulky)));
    DoplnConstraints();
    tx_ = std::make_unique<Tx>(tarvos_);
    tx_->FAktDB = tx_->FTestDB = u"Tarvos";
  }
  std::vector<plat::String> Skripty() { return Polozky(tx_->XSL()); }

  std::unique_ptr<Tx> tx_;
};

// The plug-in's own declarations against a catalogue that holds their tables
// and the host tables they put triggers on, read through the readers.
class VlastniDeklaraceTest : public InstalaceTest {
 protected:
  void SetUp() override {
    InstalaceTest::SetUp();
    DokonciTabulky();
    DoplnConstraints();
    cteni_.FAktDB = cteni_.FTestDB = u"Tarvos";
    uint8_t prvni = 0;
    PrvniIndexTabulky(prvni);
    for (int32_t i = prvni; const TplgTabulkaDef* t = VratTabulku(i); ++i) katalog_.Tabulka(u"Tarvos", t->JmenoSys);
    for (int32_t i = 1; const TplgExterniTrigger* e = VratExtTrigger(i); ++i)
      katalog_.Tabulka(u"Tarvos", e->JmenoTabulky);
  }

  // Steps 5 to 9, 11 and 12 on a new engine; its scripts.
  std::vector<plat::String> Beh() {
    Tx tx(tarvos_);
    tx.FAktDB = tx.FTestDB = u"Tarvos";
    if (auto l = cteni_.CtiKlice()) tx.KontrolujOmezeni_PK_UQ(*l);
    if (auto l = cteni_.CtiOmezeni()) tx.KontrolujDefaultyChecky(*l);
    if (auto l = cteni_.CtiCiziKlice()) tx.KontrolujOmezeni_FK(*l);
    tx.KontrolujTriggers(*cteni_.CtiTriggery());
    if (auto l = cteni_.CtiIndexy()) tx.KontrolujIndex(*l);
    if (auto p = cteni_.CtiUlozeneProcedury(); p.Zdrojak) tx.KontrolujUlozeneProcedury(*p.Databaze, *p.Zdrojak);
    if (auto p = cteni_.CtiUzivatelskeFunkce(); p.Zdrojak) tx.KontrolujUzivatelskeFunkce(*p.Databaze, *p.Zdrojak);
    return Polozky(tx.XSL());
  }

  TCteniKatalogu cteni_{tarvos_};
};

}  // namespace plg::instalace
