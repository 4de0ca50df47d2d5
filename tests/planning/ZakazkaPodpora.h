// What the tests of the orders commands and the order tree share: the process
// put back as loaded around each test, a simulated host whose log names the
// overview of each record it opens, and a user who acts in the windows that
// open while the test's lambda says what to do in them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/com/OleAuto.h"
#include "platform/com/Safecall.h"
#include "platform/core/Exception.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Form.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "src/plugin/ResetProcesu.h"

namespace plg::zakazky {

using plat::String;

// The host's windows with the overview each was asked for: "59: TabZakazka.ID=12";
// the selection dialogs with everything they were given. An overview that
// fails to open fails as the host does, with its text.
class THostZakazek : public sim::SimHost {
public:
  std::optional<String> ChybaOtevreni;

  HRESULT EditRecord(int32_t browseId, BSTR filter) override {
    return plat::SafeCall([&] { Log.Add(sim::SimEventKind::EditRecord, Okno(browseId, filter)); });
  }
  HRESULT OpenBrowse(int32_t browseId, BSTR filter) override {
    return plat::SafeCall([&] {
      Log.Add(sim::SimEventKind::OpenBrowse, Okno(browseId, filter));
      if (ChybaOtevreni) throw plat::Exception(*ChybaOtevreni);
    });
  }
  HRESULT SelectFromBrowse(int32_t browseId, BSTR keyColumn, VARIANT* key, int32_t reserved1, BSTR caption,
                           int32_t reserved2, VARIANT_BOOL* ok) override {
    Vybery.push_back(plat::IntToStr(browseId) + u" " + Text(keyColumn) + u" \"" + Text(caption) + u"\"");
    return sim::SimHost::SelectFromBrowse(browseId, keyColumn, key, reserved1, caption, reserved2, ok);
  }
  HRESULT SelectFromBrowseEx(int32_t browseId, BSTR column1, BSTR column2, VARIANT* value1, VARIANT* value2,
                             BSTR filter, BSTR caption, int32_t reserved, VARIANT_BOOL multi, VARIANT_BOOL readOnly,
                             int32_t mode, VARIANT_BOOL* ok) override {
    Vybery.push_back(plat::IntToStr(browseId) + u" " + Text(column1) + u"/" + Text(column2) + u" \"" + Text(caption) +
                     u"\" filter \"" + Text(filter) + u"\"" + (multi ? u" multi" : u"") +
                     (readOnly ? u" read-only" : u"") + u" mode " + plat::IntToStr(mode));
    return sim::SimHost::SelectFromBrowseEx(browseId, column1, column2, value1, value2, filter, caption, reserved,
                                            multi, readOnly, mode, ok);
  }

  // "11143 ID \"caption\"", or for the extended dialog its columns, filter and switches.
  std::vector<String> Vybery;

private:
  static String Text(BSTR text) { return String(text, SysStringLen(text)); }
  static String Okno(int32_t browseId, BSTR filter) { return plat::IntToStr(browseId) + u": " + Text(filter); }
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
