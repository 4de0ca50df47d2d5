// The plug-in object as the host sees it: its interface, what a call adopts
// from the host, the application's exception handler, and the class that the
// module offers.
#include <gtest/gtest.h>
#include <dlfcn.h>

#include <cstring>

#include "hostsim/PluginModule.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/ComRegistry.h"
#include "platform/com/ComServer.h"
#include "platform/com/Guid.h"
#include "platform/com/OleAuto.h"
#include "platform/win/Application.h"
#include "platform/win/MessageBox.h"
#include "src/runtime/PluginStop.h"
#include "tests/plugin/PluginTestPodpora.h"

namespace plg::plugintest {
namespace {

// Inherits VolaniPluginu: its SetUp answers the call setup and records plug-in windows, and its
// TearDown checks that every query was answered and no host instance is still registered.
class PluginObjekt : public VolaniPluginu {};

TEST_F(PluginObjekt, InterfaceVersionIs36) {
  float verze = 0;
  ASSERT_EQ(plugin_->GetInterfaceVersion(&verze), S_OK);
  uint32_t bity = 0;
  // Comparing the raw bits pins the exact float encoding the host receives, not just a value that
  // compares equal.
  std::memcpy(&bity, &verze, sizeof bity);
  EXPECT_EQ(bity, 0x42100000u);
  EXPECT_EQ(verze, 36.0f);
}

TEST_F(PluginObjekt, PartnerIdentificationIsTheConfigurations) {
  BSTR text = nullptr;
  ASSERT_EQ(plugin_->GetPartnerIdentification(&text), S_OK);
  EXPECT_EQ(String(text, SysStringLen(text)), PluginKonfig().PartnerIdentification());
  // Guards against both sides being empty, which would make the equality above trivially true.
  EXPECT_FALSE(PluginKonfig().PartnerIdentification().empty());
  // The caller owns the returned BSTR and frees it.
  SysFreeString(text);
}

TEST_F(PluginObjekt, AnswersOnlyItsOwnInterfaceAndIUnknown) {
  struct Pripad {
    const char* jmeno;
    GUID iid;
    HRESULT vysledek;
  };
  const Pripad pripady[] = {
      // The host's IDs as its interface descriptions write them.
      {"ITvPlugin3", plat::MakeGuid("{B1368F77-DE3D-4EBD-A29C-27115B4D5437}"), S_OK},
      {"IUnknown", IID_IUnknown, S_OK},
      {"ITvPlugin2", plat::MakeGuid("{473C7D89-F220-497E-8E8E-9B1905FACB0D}"), E_NOINTERFACE},
      {"ITarvos", plat::MakeGuid("{B14756BC-2A8D-4697-B744-530D82A628DA}"), E_NOINTERFACE},
      {"ITvQuery", plat::MakeGuid("{BF709E36-6321-492B-9D76-9C712589FA24}"), E_NOINTERFACE},
      {"IClassFactory", IClassFactory::IID, E_NOINTERFACE},
  };
  for (const Pripad& p : pripady) {
    // Preset to a non-null value so a refusal is proven to write nullptr, not just to leave the
    // pointer alone.
    void* objekt = reinterpret_cast<void*>(1);
    EXPECT_EQ(plugin_->QueryInterface(p.iid, &objekt), p.vysledek) << p.jmeno;
    if (p.vysledek == S_OK) {
      ASSERT_NE(objekt, nullptr) << p.jmeno;
      // A successful QueryInterface added a reference, which is released here to keep the object's
      // count balanced.
      static_cast<IUnknown*>(objekt)->Release();
    } else {
      EXPECT_EQ(objekt, nullptr) << p.jmeno;
    }
  }
}

TEST_F(PluginObjekt, TheCallAdoptsTheHostsWindowIconAndFont) {
  host_->State.MainWindowHandle = 0x00A0B0C;
  host_->State.IconHandle = 0x0000777;
  host_->State.FontName = u"Segoe UI";
  host_->State.FontHeight = -13;
  host_->State.FontCharset = 0x1EE;  // only the low byte is a character set
  ASSERT_EQ(Spust(), u"");
  plat::TApplication& aplikace = plat::Application();
  EXPECT_EQ(aplikace.Handle(), 0x00A0B0C);
  EXPECT_EQ(aplikace.IconHandle(), 0x0000777);
  EXPECT_EQ(aplikace.DefaultFont().Name, u"Segoe UI");
  EXPECT_EQ(aplikace.DefaultFont().Height, -13);
  // 0x1EE keeps only its low byte, giving charset 0xEE.
  EXPECT_EQ(aplikace.DefaultFont().Charset, 0xEE);
  // The screen's menu font is set to the same font as the application's default.
  EXPECT_EQ(plat::Screen().MenuFont(), aplikace.DefaultFont());
}

TEST_F(PluginObjekt, EvenARefusedCallAdoptsTheHostsWindow) {
  // A SQL Server version the call refuses, as the non-empty error text shows.
  host_->State.SqlServerVersion = 0x09000000;
  ASSERT_NE(Spust(), u"");
  EXPECT_EQ(plat::Application().Handle(), host_->State.MainWindowHandle);
  // Even the refused call has installed the application's exception handler.
  EXPECT_TRUE(plat::Application().HasOnException());
}

// The exception handler outlives the call, so the object keeps the host of its
// last call until it goes.
TEST_F(PluginObjekt, KeepsTheLastHostUntilReleased) {
  const uint32_t predVolanim = host_->RefCount();
  ASSERT_EQ(Spust(), u"");
  // A successful call holds exactly one extra reference to its host.
  EXPECT_EQ(host_->RefCount(), predVolanim + 1);
  // Releasing the plug-in object drops that reference, bringing the count back to where it was
  // before the call.
  plugin_.Reset();
  EXPECT_EQ(host_->RefCount(), predVolanim);
}

TEST_F(PluginObjekt, WithoutAHostTheCallFails) {
  // A null host is rejected with this text before anything else is attempted.
  EXPECT_EQ(ChybaVolani(plugin_->Run(nullptr)), u"Host interface is not assigned");
}

// A host whose error dialog fails.
class HostBezChybovehoDialogu : public sim::SimHost {
public:
  HRESULT ShowError(BSTR text) override {
    // SafeCall turns the thrown exception into a failure HRESULT, so the plug-in sees the host's
    // dialog fail.
    return plat::SafeCall([] { throw plat::Exception(u"The error dialog is not available"); });
  }
};

class ObsluhaVyjimek : public PluginObjekt {
protected:
  // Answers every message box with IDOK and records the request, so no real window opens and the
  // test can inspect it.
  void ZachytavejOkna() {
    plat::SetMessageBoxAnswerer([this](const plat::MessageBoxRequest& r) {
      okna_.push_back(r);
      return plat::IDOK;
    });
  }
  std::vector<plat::MessageBoxRequest> okna_;
};

TEST_F(ObsluhaVyjimek, ShowsTheTranslatedTextThroughTheHost) {
  ASSERT_FALSE(plat::Application().HasOnException());
  ASSERT_EQ(Spust(), u"");
  ZachytavejOkna();
  // A locked window update is set up to check that the handler clears it (LockedWindow 0) before
  // it shows the error.
  plat::LockWindowUpdate(0x4711);
  // "5000061" is a catalogue number (5000000 + 61), so the host shows entry 61's Czech text. Plain
  // text is passed on unchanged.
  plat::Application().HandleException(plat::Exception(u"5000061"));
  plat::Application().HandleException(plat::Exception(u"Chyba v okně"));
  EXPECT_EQ(host_->Log.Texts(sim::SimEventKind::ShowError),
            (std::vector<String>{u"Je třeba spustit instalaci pluginu!", u"Chyba v okně"}));
  EXPECT_EQ(plat::LockedWindow(), 0);
  // When the host can show the error, no fallback message box appears.
  EXPECT_TRUE(okna_.empty());
}

TEST_F(ObsluhaVyjimek, FallsBackToTheApplicationsDisplayWhenTheHostCannotShowIt) {
  plat::ComPtr<sim::SimHost> host(new HostBezChybovehoDialogu());
  sim::AnswerCallSetup(host->Database);
  // The call runs against the failing host, so the handler keeps that host.
  ASSERT_EQ(plugintest::Spust(plugin_, host), u"");
  ZachytavejOkna();
  plat::Application().HandleException(plat::Exception(u"Chyba v okně"));
  ASSERT_EQ(okna_.size(), 1u);
  EXPECT_EQ(okna_[0].Text, u"Chyba v okně");
  EXPECT_EQ(okna_[0].Caption, plat::Application().Title());
  // The fallback box uses the application title as its caption and the host's main window as its
  // owner.
  EXPECT_EQ(okna_[0].Owner, host->State.MainWindowHandle);
}

TEST_F(ObsluhaVyjimek, IsDetachedWhenTheObjectThatInstalledItGoes) {
  ASSERT_EQ(Spust(), u"");
  ASSERT_TRUE(plat::Application().HasOnException());
  // Releasing the object that installed the handler removes the handler.
  plugin_.Reset();
  EXPECT_FALSE(plat::Application().HasOnException());
  ZachytavejOkna();
  plat::Application().HandleException(plat::Exception(u"Chyba v okně"));
  // Without the handler, the exception goes to the application's own message box and not to the
  // host.
  EXPECT_EQ(okna_.size(), 1u);
  EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ShowError).empty());
}

TEST_F(ObsluhaVyjimek, StaysWithTheObjectThatInstalledItLast) {
  const auto druhyHost = NovyHost();
  sim::AnswerCallSetup(druhyHost->Database);
  auto druhyPlugin = NovyPlugin();
  ASSERT_EQ(Spust(), u"");
  // The second plug-in ran last, so the handler now belongs to it and to its host.
  ASSERT_EQ(plugintest::Spust(druhyPlugin, druhyHost), u"");

  // Releasing the first object leaves the second one's handler in place, and errors go only to the
  // second host.
  plugin_.Reset();
  plat::Application().HandleException(plat::Exception(u"5000061"));
  EXPECT_TRUE(host_->Log.Texts(sim::SimEventKind::ShowError).empty());
  EXPECT_EQ(druhyHost->Log.Texts(sim::SimEventKind::ShowError),
            std::vector<String>{u"Je třeba spustit instalaci pluginu!"});

  // Releasing the last installer removes the handler altogether.
  druhyPlugin.Reset();
  EXPECT_FALSE(plat::Application().HasOnException());
}

TEST_F(ObsluhaVyjimek, AHandlerOfSomeoneElseIsLeftAlone) {
  ASSERT_EQ(Spust(), u"");
  int volano = 0;
  const int vlastnik = 0;
  // A handler installed with a different owner token is not removed when the plug-in object goes,
  // and it still runs.
  plat::Application().SetOnException([&](const plat::Exception&) { ++volano; }, &vlastnik);
  plugin_.Reset();
  plat::Application().HandleException(plat::Exception(u"x"));
  EXPECT_EQ(volano, 1);
}

class TridaPluginu : public CistyProces {};

TEST_F(TridaPluginu, TheFactoryCreatesPluginObjects) {
  plat::ComServer server;
  RegistrujTriduPluginu(server);
  const GUID classId = PluginKonfig().PluginClass_ID();

  plat::ComPtr<IClassFactory> tovarna;
  ASSERT_EQ(server.GetClassObject(classId, IClassFactory::IID, reinterpret_cast<void**>(tovarna.OutParam())), S_OK);
  plat::ComPtr<ITvPlugin3> prvni;
  plat::ComPtr<ITvPlugin3> druhy;
  ASSERT_EQ(tovarna->CreateInstance(nullptr, ITvPlugin3::IID, reinterpret_cast<void**>(prvni.OutParam())), S_OK);
  ASSERT_EQ(tovarna->CreateInstance(nullptr, ITvPlugin3::IID, reinterpret_cast<void**>(druhy.OutParam())), S_OK);
  // Each CreateInstance yields a distinct object.
  EXPECT_NE(prvni.Get(), druhy.Get());
  float verze = 0;
  EXPECT_EQ(prvni->GetInterfaceVersion(&verze), S_OK);
  EXPECT_EQ(verze, 36.0f);

  // Registration records the class under the configured class ID with these attributes.
  ASSERT_EQ(server.RegisterServer(), S_OK);
  const auto zaznam = plat::FindRegisteredComClass(classId);
  ASSERT_TRUE(zaznam.has_value());
  EXPECT_EQ(zaznam->className, u"PlugLumbraTirmalunexRun");
  EXPECT_EQ(zaznam->description, u"");
  EXPECT_EQ(zaznam->instancing, plat::ComInstancing::MultiInstance);
  EXPECT_EQ(zaznam->threadingModel, plat::ComThreadingModel::Apartment);
}

TEST_F(TridaPluginu, AStoppedPluginOffersNoClass) {
  // Answers any message box that stopping the plug-in shows, so no window opens.
  plat::SetMessageBoxAnswerer([](const plat::MessageBoxRequest&) { return plat::IDOK; });
  ZastavPlugin(u"Chyby konfigurace\r\r- test");
  plat::ComServer server;
  RegistrujTriduPluginu(server);
  void* objekt = nullptr;
  EXPECT_EQ(server.GetClassObject(PluginKonfig().PluginClass_ID(), IClassFactory::IID, &objekt),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(objekt, nullptr);
  ASSERT_EQ(server.RegisterServer(), S_OK);
  // RegisterServer still succeeds but registers no class.
  EXPECT_TRUE(plat::RegisteredComClasses().empty());
}

// The module file as a host loads it.
class ModulPluginu : public CistyProces {};

TEST_F(ModulPluginu, ReportsItsSystemAndClassNameWithinTheGivenLength) {
  // Loads the built module as a host would, resolving all symbols at once.
  void* modul = dlopen(TV_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(modul, nullptr) << dlerror();
  using Funkce = int32_t (*)(char*);
  const auto jmeno = reinterpret_cast<Funkce>(dlsym(modul, "PluginGetSysAndClassName"));
  ASSERT_NE(jmeno, nullptr);
  EXPECT_NE(dlsym(modul, "PluginReadyForSilentInstall"), nullptr);
  EXPECT_NE(dlsym(modul, "PluginReadyForSuperSilentInstall"), nullptr);

  // A null buffer only returns the length: 23-character system name + "." + 23-character class
  // name = 47.
  EXPECT_EQ(jmeno(nullptr), 47);
  char buffer[64];
  std::memset(buffer, '#', sizeof buffer);
  // With a buffer, the same 47 characters plus the terminating NUL are written.
  EXPECT_EQ(jmeno(buffer), 47);
  EXPECT_STREQ(buffer, "PlugLumbra121Tirmalunex.PlugLumbraTirmalunexRun");
  // buffer[48] is still '#', so exactly 48 bytes were written.
  EXPECT_EQ(buffer[48], '#');
  dlclose(modul);
}

TEST_F(ModulPluginu, AHostCreatesAndCallsThePluginThroughTheModule) {
  sim::PluginModule modul(TV_MODULE_PATH);
  // The object is created through the module's own entry points rather than by constructing
  // TPluginObject directly.
  plat::ComPtr<ITvPlugin3> plugin = modul.CreatePlugin();
  ASSERT_TRUE(plugin);
  const auto host = NovyHost();
  sim::AnswerCallSetup(host->Database);
  host->State.BrowseId = 871;
  host->State.CommandId = -7;
  // With these browse and command IDs the call succeeds and only shows catalogue entry 172's
  // message.
  EXPECT_EQ(Spust(plugin, host), u"");
  EXPECT_EQ(host->Log.Texts(sim::SimEventKind::ShowMessage),
            std::vector<String>{u"Tento plugin nepodporuje automatickou odinstalaci."});
  plugin.Reset();
  // Releasing the module-created object detaches its exception handler too.
  EXPECT_FALSE(plat::Application().HasOnException());
}

}  // namespace
}  // namespace plg::plugintest
