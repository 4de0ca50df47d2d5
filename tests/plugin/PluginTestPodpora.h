// What the tests of the plug-in's front door share: hosts and plug-in objects
// made as a host makes them, and an actions module that records what the
// dispatch asked of it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "host/Tarvos.h"
#include "host/TarvosIntf.h"
#include "hostsim/CallAnswers.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"
#include "platform/win/Windows.h"
#include "src/definitions/plgClassRefs.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/plugin/plgMain.h"
#include "src/plugin/plgObjekt.h"
#include "src/plugin/plgOkna.h"
#include "src/runtime/plgKonfig.h"
#include "src/runtime/plgSpravce.h"
#include "tests/runtime/RuntimeTestPodpora.h"

namespace plg::plugintest {

using plat::String;
using runtimetest::CistyProces;
using runtimetest::NovyHost;
using runtimetest::Rozhrani;

inline plat::ComPtr<ITvPlugin3> NovyPlugin() { return plat::ComPtr<ITvPlugin3>(new TPluginObject()); }

// The error text that a failed call left for its caller; empty after success.
inline String ChybaVolani(HRESULT vysledek) {
  try {
    plat::OleCheck(vysledek);
  } catch (const plat::EOleException& e) {
    return e.Message().empty() ? String(u"(failure without a text)") : e.Message();
  }
  return String();
}

inline String Spust(const plat::ComPtr<ITvPlugin3>& plugin, const plat::ComPtr<sim::SimHost>& host) {
  return ChybaVolani(plugin->Run(Rozhrani(host)));
}

// One run of an action as the recording actions module saw it.
struct SpustenaAkce {
  bool PresTab = false;     // created by CreateTab (an external-action declaration)
  int32_t Cil = 0;          // the overview index (Create) or the host overview number (CreateTab)
  const TplgEditorClass* Editor = nullptr;
  ITarvos* Tarvos = nullptr;
  String Guid;
  int VolajicichBehemAkce = 0;  // registered host instances while the action ran
};

// An actions class whose objects record every SpustAkci; `PriAkci` runs inside
// the action (to throw, or to call the plug-in again).
class ZaznamnikAkci {
public:
  ZaznamnikAkci() {
    Trida.Create = [this](const plg::Tarvos& tarvos, uint8_t prehled, const TplgEditorClass* editor) {
      return Vytvor(SpustenaAkce{false, prehled, editor, tarvos.Get(), String(), 0});
    };
    Trida.CreateTab = [this](const plg::Tarvos& tarvos, const TplgExtAkceDef& definice) {
      return Vytvor(SpustenaAkce{true, definice.BrowseID, definice.EditorClass, tarvos.Get(), String(), 0});
    };
  }
  ZaznamnikAkci(const ZaznamnikAkci&) = delete;
  ZaznamnikAkci& operator=(const ZaznamnikAkci&) = delete;

  TplgAkcePrehleduBaseClass Trida;
  std::vector<SpustenaAkce> Spustene;
  int Zivych = 0;
  std::function<void(const SpustenaAkce&)> PriAkci;

private:
  class Akce : public TplgAkcePrehleduBase {
  public:
    Akce(ZaznamnikAkci& zaznamnik, SpustenaAkce zaznam) : zaznamnik_(zaznamnik), zaznam_(std::move(zaznam)) {
      ++zaznamnik_.Zivych;
    }
    ~Akce() override { --zaznamnik_.Zivych; }

    String SpustAkci(const String& guidAkce) override {
      zaznam_.Guid = guidAkce;
      zaznam_.VolajicichBehemAkce = SpravceTarvosu().Pocet();
      zaznamnik_.Spustene.push_back(zaznam_);
      if (zaznamnik_.PriAkci) zaznamnik_.PriAkci(zaznam_);
      return u"vysledek " + guidAkce;
    }

  private:
    ZaznamnikAkci& zaznamnik_;
    SpustenaAkce zaznam_;
  };

  std::unique_ptr<TplgAkcePrehleduBase> Vytvor(SpustenaAkce zaznam) {
    return std::make_unique<Akce>(*this, std::move(zaznam));
  }
};

// One host calling one plug-in object, with the answers every call needs and
// the windows of the plug-in list recorded instead of shown.
class VolaniPluginu : public CistyProces {
protected:
  void SetUp() override {
    CistyProces::SetUp();
    plat::SetCommandLine({u"tarvos"});
    sim::AnswerCallSetup(host_->Database);
    TOknaPluginu& okna = OknaPluginu();
    okna.Instalace = [this](const plg::Tarvos& t) { Otevreno(u"Instalace", t); };
    okna.OPluginu = [this](const plg::Tarvos& t) { Otevreno(u"OPluginu", t); };
    okna.PrekladyNaWeb = [this](const plg::Tarvos& t) { Otevreno(u"PrekladyNaWeb", t); };
    okna.PrekladyDoDLL = [this](const plg::Tarvos& t) { Otevreno(u"PrekladyDoDLL", t); };
  }

  void TearDown() override {
    EXPECT_EQ(host_->Database.Unanswered(), std::vector<String>());
    EXPECT_EQ(SpravceTarvosu().Pocet(), 0);
    plugin_.Reset();
    CistyProces::TearDown();
  }

  String Spust() { return plugintest::Spust(plugin_, host_); }
  void Nastav(const sim::CallSetup& setup) { sim::AnswerCallSetup(host_->Database, setup); }
  std::vector<String> Sql() const { return host_->Log.Texts(sim::SimEventKind::OpenSql); }
  bool DotazNa(std::u16string_view co) const {
    for (const String& sql : Sql()) {
      if (sql.find(co) != String::npos) return true;
    }
    return false;
  }

  // "Public name (system name)" and the empty line that open every refusal.
  static String Hlavicka() { return PluginKonfig().PluginVerejneJmeno() + u" (PlugLumbra121Tirmalunex)\r\r"; }

  plat::ComPtr<sim::SimHost> host_ = NovyHost();
  plat::ComPtr<ITvPlugin3> plugin_ = NovyPlugin();
  std::vector<String> okna_;
  std::vector<bool> tichyPriInstalaci_;

private:
  void Otevreno(const char16_t* okno, const plg::Tarvos& tarvos) {
    EXPECT_EQ(tarvos.Get(), Rozhrani(host_)) << plat::ToUtf8(okno);
    okna_.push_back(okno);
    if (String(okno) == u"Instalace") tichyPriInstalaci_.push_back(JeTichyRezim());
  }
};

}  // namespace plg::plugintest
