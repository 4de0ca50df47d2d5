// This plug-in's configuration and the process-wide instance.
#pragma once

#include "src/runtime/plgKonfigBase.h"

namespace plg {

class TPluginKonfig : public TPluginKonfigBase {
public:
  plat::String GetPluginVerejneJmeno() const override;
  plat::String GetPluginTechnickyPopis() const override;
  plat::String GetPluginHistorieVerzi() const override;
  void VlastniInicializacePluginu(const Tarvos& tarvos) override {}
  plat::String PartnerIdentification() const override;

protected:
  void NaplnKonfiguraci() override;
};

// The first call creates and validates the instance; a faulty configuration
// stops the plug-in (the instance still exists, so callers need not test).
TPluginKonfig& PluginKonfig();

}  // namespace plg
