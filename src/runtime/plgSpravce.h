// The registry of host instances that are inside a call of the plug-in. Calls
// nest only on the host's thread (a plug-in window lets the user invoke the
// plug-in again), so the newest entry is searched first.
#pragma once

#include <memory>
#include <vector>

#include "host/Tarvos.h"

namespace plg {

class TplgAkcePrehleduBase;

class TJedenTarvos {
public:
  explicit TJedenTarvos(Tarvos tarvos) : FTarvos(std::move(tarvos)) {}

  Tarvos FTarvos;
  TplgAkcePrehleduBase* FAkce = nullptr;  // not owned
};

class TSpravceTarvosu {
public:
  void PridejTarvos(const Tarvos& tarvos);
  void OdeberTarvos(const Tarvos& tarvos);
  void NastavAkce(const Tarvos& tarvos, TplgAkcePrehleduBase* akce);
  // The registered interface of the instance that owns this one, else the
  // owner itself.
  Tarvos VratVlastnika(const Tarvos& tarvos) const;
  TplgAkcePrehleduBase* VratAkcePrehledu(const Tarvos& tarvos) const;

  int Pocet() const { return static_cast<int>(FSeznam.size()); }

private:
  int IndexTarvosu(const Tarvos& tarvos) const;
  int IndexInstance(const Tarvos& tarvos) const;

  std::vector<std::unique_ptr<TJedenTarvos>> FSeznam;
};

TSpravceTarvosu& SpravceTarvosu();

// Tests only.
void ResetSpravceTarvosu();

}  // namespace plg
