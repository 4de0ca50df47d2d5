// The object the host creates and calls: its Run carries one host call from
// start to end.
#pragma once

#include "host/Tarvos.h"
#include "host/TarvosIntf.h"
#include "platform/com/ComObject.h"
#include "platform/core/Exception.h"

namespace plat {
class ComServer;
}

namespace plg {

class TPluginObject : public plat::ComObject<ITvPlugin3> {
public:
  HRESULT Run(ITarvos* tarvos) override;
  HRESULT GetPartnerIdentification(BSTR* text) override;
  HRESULT GetInterfaceVersion(float* version) override;

  void ApplicationException(const plat::Exception& e);

protected:
  ~TPluginObject() override;

private:
  void ProvedVolani(const Tarvos& tarvos);
  void ProvedKroky(const Tarvos& tarvos);

  Tarvos FTarvos;
};

// Registers the plug-in's class with the module's COM server; a faulty
// configuration stops the plug-in instead, so the class never appears.
void RegistrujTriduPluginu(plat::ComServer& server);

}  // namespace plg
