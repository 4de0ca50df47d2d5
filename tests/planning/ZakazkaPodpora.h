// What the tests of the orders commands and the order tree share: the process
// put back as loaded around each test, a simulated host whose log names the
// overview of each record it opens, and a user who acts in the windows that
// open while the test's lambda says what to do in them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "src/plugin/ResetProcesu.h"

namespace plg::zakazky {

using plat::String;

// The host's order window, with the overview it was asked for: "59: TabZakazka.ID=12".
class THostZakazek : public sim::SimHost {
public:
  HRESULT EditRecord(int32_t browseId, BSTR filter) override {
    return plat::SafeCall([&] {
      Log.Add(sim::SimEventKind::EditRecord, plat::IntToStr(browseId) + u": " + String(filter, SysStringLen(filter)));
    });
  }
};

class ZakazkyTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetStavuProcesu();
    host_->Database.OnExact(u"SELECT * FROM TabHGlob",
                            sim::SimResult{{u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi",
                                            u"ZarovnaniRegCislaZbozi"},
                                           {{int32_t{4}, int32_t{2}, int32_t{5}, int32_t{2}}}});
    // As the plug-in object does: an error inside a window goes to the host's error dialog.
    plat::Application().SetOnException([this](const plat::Exception& e) { tarvos_.ShowError(e.Message()); });
    plat::SetWindowUser([this](plat::TCustomForm& okno) {
      okna_.push_back(plat::ToUtf8(okno.Caption()));
      if (uzivatel_) uzivatel_(okno);
    });
  }
  void TearDown() override { ResetStavuProcesu(); }

  // What the user does in each window that waits; nothing leaves it to be cancelled.
  void Uzivatel(std::function<void(plat::TCustomForm&)> uzivatel) { uzivatel_ = std::move(uzivatel); }

  std::vector<String> Udalosti(sim::SimEventKind druh) const { return host_->Log.Texts(druh); }

  plat::ComPtr<THostZakazek> host_{new THostZakazek()};
  Tarvos tarvos_{host_.Get()};
  std::vector<std::string> okna_;  // the captions of the windows that waited for the user

private:
  std::function<void(plat::TCustomForm&)> uzivatel_;
};

}  // namespace plg::zakazky
