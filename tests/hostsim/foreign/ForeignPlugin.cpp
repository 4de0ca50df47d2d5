/*
 * Creates the module's plug-in object through its class factory and wraps the calls made on it.
 * Failures are turned into text taken from the thread's error information.
 */
#include "ForeignPlugin.h"

#include <stdexcept>

#include "ForeignModule.h"
#include "ForeignObjects.h"
#include "ForeignTarvos.h"

namespace foreign {

FOREIGN_BOUNDARY_CALL uint32_t ReleaseModuleObject(IUnknown* object) { return object->Release(); }

FOREIGN_BOUNDARY_CALL HRESULT CreateInstance(IClassFactory& factory, const GUID& iid, void** object) {
  return factory.CreateInstance(nullptr, iid, object);
}

FOREIGN_BOUNDARY_CALL HRESULT LockServer(IClassFactory& factory, bool lock) { return factory.LockServer(lock ? 1 : 0); }

FOREIGN_BOUNDARY_CALL std::u16string TakeErrorText() {
  // The error object is released once its description is read; the placeholder texts mark a
  // missing object or a missing description.
  IErrorInfo* info = nullptr;
  if (GetErrorInfo(0, &info) != S_OK || info == nullptr) return u"<no error information>";
  BSTR description = nullptr;
  const HRESULT described = info->GetDescription(&description);
  info->Release();
  std::u16string text = described == S_OK ? FromBstr(description) : u"<no description>";
  // Freed whether or not the description came back, because the text was copied first.
  SysFreeString(description);
  return text;
}

ForeignPlugin::ForeignPlugin() {
  void* factory = nullptr;
  if (ForeignModule::Instance().GetClassObject(CLSID_Plugin, IID_IClassFactory, &factory) != S_OK || !factory)
    throw std::runtime_error("the module has no class factory for the plug-in's class");
  void* plugin = nullptr;
  const HRESULT created = CreateInstance(*static_cast<IClassFactory*>(factory), IID_ITvPlugin3, &plugin);
  // The factory is released before the result is checked, so neither path keeps it.
  ReleaseModuleObject(static_cast<IClassFactory*>(factory));
  if (created != S_OK || !plugin) throw std::runtime_error("the class factory made no plug-in object");
  plugin_ = static_cast<ITvPlugin3*>(plugin);
}

// Drops the reference the factory handed out.
ForeignPlugin::~ForeignPlugin() { ReleaseModuleObject(plugin_); }

FOREIGN_BOUNDARY_CALL CallResult ForeignPlugin::Run(ForeignTarvos& host) {
  CallResult result;
  result.code = plugin_->Run(&host);
  // A negative HRESULT is a failure code.
  if (result.code < 0) result.error = TakeErrorText();
  return result;
}

FOREIGN_BOUNDARY_CALL std::u16string ForeignPlugin::PartnerIdentification() {
  BSTR text = nullptr;
  // A failure comes back as text wrapped in <failed: …> rather than being thrown.
  if (plugin_->GetPartnerIdentification(&text) != S_OK) return u"<failed: " + TakeErrorText() + u">";
  std::u16string partner = FromBstr(text);
  SysFreeString(text);
  return partner;
}

FOREIGN_BOUNDARY_CALL float ForeignPlugin::InterfaceVersion() {
  // -1 marks a failed call.
  float version = -1;
  if (plugin_->GetInterfaceVersion(&version) != S_OK) return -1;
  return version;
}

}  // namespace foreign
