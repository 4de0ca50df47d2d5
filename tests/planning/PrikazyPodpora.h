// What the tests of the planning commands share: each module created as the
// runtime creates it for a command, the actions it registers, and the run of
// a command as the host saw it, in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "src/actions/plgAkce.h"
#include "src/actions/plgRegistraceAkci.h"
#include "src/definitions/plgBrowseDefs.h"
#include "tests/planning/ZakazkaPodpora.h"

namespace plg::zakazky {

// One registered action as the host's command table gets it.
struct TRegistrovanaAkce {
  String nazevSys, nazev, guid, podmenu;
  bool verejna = true;
  int32_t hotKey = 0;
  TKdyZapsatParametry kdy = kzpNikdy;
  String parametry;
  bool operator==(const TRegistrovanaAkce&) const = default;
};

// The statements by which a temporary table of IDs is made ready and dropped,
// as the command log shows them.
inline std::string VytvorTemp(const std::string& tabulka) {
  return "exec: IF OBJECT_ID('tempdb.." + tabulka + "')IS NULL CREATE TABLE " + tabulka +
         "(ID INT NOT NULL) ELSE TRUNCATE TABLE " + tabulka;
}
inline std::string ZrusTemp(const std::string& tabulka) {
  return "exec: IF OBJECT_ID('tempdb.." + tabulka + "') IS NOT NULL DROP TABLE " + tabulka;
}

class PrikazyTest : public ZakazkyTest {
protected:
  void TearDown() override {
    ResetTvurceRegistraceAkci();
    ZakazkyTest::TearDown();
  }

  // The module of a host overview, as its external action creates it.
  static std::unique_ptr<TplgAkcePrehleduBase> Modul(const Tarvos& tarvos, const TplgAkcePrehleduBaseClass& trida,
                                                     int32_t prehled) {
    const TplgExtAkceDef definice{.BrowseID = prehled, .DMAkceClass = &trida};
    return trida.CreateTab(tarvos, definice);
  }

  // Runs the command and returns what the call returned.
  String Spust(const TplgAkcePrehleduBaseClass& trida, int32_t prehled, const String& guid) {
    return Modul(tarvos_, trida, prehled)->SpustAkci(guid);
  }

  // The class name and the actions that the module registers, in order.
  std::pair<String, std::vector<TRegistrovanaAkce>> Registrace(const TplgAkcePrehleduBaseClass& trida,
                                                               int32_t prehled) {
    std::pair<String, std::vector<TRegistrovanaAkce>> vysledek;
    NastavTvurceRegistraceAkci([&](const Tarvos&, const plat::TStringList& seznam, const String& jmenoTridy) {
      vysledek.first = jmenoTridy;
      for (int i = 0; i < seznam.Count(); ++i) {
        const auto& a = *static_cast<const TplgAkctionContainer*>(seznam.Objects(i));
        EXPECT_EQ(seznam[i], a.GUID);
        vysledek.second.push_back(
            {a.NazevSys, a.Nazev, a.GUID, a.NazevPodmenu, a.Verejna, a.HotKey, a.KdyZapsatParametry, a.Parametry});
      }
      return String(u"registrace");
    });
    EXPECT_EQ(Modul(tarvos_, trida, prehled)->SpustAkci(GUIDRegistraceAkci), u"registrace");
    return vysledek;
  }

  // What the command did to the host, in order: "kind: text", without the
  // host settings that every module reads when it is created.
  std::vector<std::string> Prubeh() const {
    std::vector<std::string> udalosti;
    for (const sim::SimEvent& u : host_->Log.Events()) {
      if (u.Kind == sim::SimEventKind::OpenSql && u.Text == u"SELECT * FROM TabHGlob") continue;
      udalosti.push_back(std::string(sim::EventKindName(u.Kind)) + ": " + plat::ToUtf8(u.Text));
    }
    return udalosti;
  }

  void ZacniZnovu() {
    host_->Log.Clear();
    host_->Vybery.clear();
    okna_.clear();
  }
};

}  // namespace plg::zakazky
