// What the host finds in the module: the COM server exports and the three
// functions by which it identifies the plug-in. The product's declarations are
// installed and the class is registered when the module is loaded.
#include <cstring>

#include "platform/com/ComServer.h"
#include "platform/core/CodePage.h"
#include "src/planning/plgProductionDeclarations.h"
#include "src/plugin/plgObjekt.h"
#include "src/plugin/plgOkna.h"
#include "src/runtime/plgKonfig.h"

#define TV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

plat::ComServer& Server() {
  static plat::ComServer server;
  return server;
}

struct RegistraceTridy {
  RegistraceTridy() {
    plg::NastavZdrojDeklaraci(plg::ProductionDeclarations);
    plg::InstalujOknaPluginu();
    plg::RegistrujTriduPluginu(Server());
  }
} registraceTridy;

}  // namespace

TV_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  return Server().GetClassObject(clsid, iid, object);
}

TV_EXPORT HRESULT DllCanUnloadNow() { return Server().CanUnloadNow(); }

TV_EXPORT HRESULT DllRegisterServer() { return Server().RegisterServer(); }

TV_EXPORT HRESULT DllUnregisterServer() { return Server().UnregisterServer(); }

// The caller asks for the length with a null buffer first and then passes a
// buffer that holds the text and its terminating zero.
TV_EXPORT int32_t PluginGetSysAndClassName(char* buffer) {
  const plg::TPluginKonfig& konfig = plg::PluginKonfig();
  const plat::String text = konfig.PluginSystemoveJmeno() + u"." + konfig.PluginClassName();
  if (buffer != nullptr) {
    const std::string ansi = plat::ToAnsi(text);
    std::memcpy(buffer, ansi.c_str(), ansi.size() + 1);
  }
  return static_cast<int32_t>(text.size());
}

TV_EXPORT void PluginReadyForSilentInstall() {}

TV_EXPORT void PluginReadyForSuperSilentInstall() {}
