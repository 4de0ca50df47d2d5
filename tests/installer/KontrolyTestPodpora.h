// The checks' tests share an engine on the current database, the declarations
// with their constraints derived and named, catalogue lists built by hand
// and the scripts read back from the engine.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/StringList.h"
#include "src/installer/DoplnConstraints.h"
#include "src/installer/Tx.h"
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

}  // namespace plg::instalace
