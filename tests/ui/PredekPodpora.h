// What the tests of the window bases share: a process put back as loaded
// around each test, a simulated host that answers the code-settings query, and
// a window on the maker's base whose design and hooks each test chooses.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/ui/WindowUser.h"
#include "src/plugin/ResetProcesu.h"
#include "src/ui/plgFormHistorie.h"
#include "src/ui/plgForm_Lumbra.h"

namespace plg::testy {

inline const plat::String kDotazHGlob = u"SELECT * FROM TabHGlob";

inline sim::SimResult TabHGlob() {
  return sim::SimResult{{u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi", u"ZarovnaniRegCislaZbozi"},
                        {{int32_t{4}, int32_t{2}, int32_t{5}, int32_t{2}}}};
}

class PredekTest : public ::testing::Test {
protected:
  void SetUp() override {
    VratStavProcesu();
    host_->Database.OnExact(kDotazHGlob, TabHGlob());
  }
  void TearDown() override { VratStavProcesu(); }

  std::vector<std::string> zaznam_;
  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_{host_.Get()};

private:
  static void VratStavProcesu() {
    ResetStavuProcesu();
    ResetHistorieOken();
  }
};

class TOknoPredka;

// What a derived window brings: its design (controls and actions, made while
// the window is built) and its own steps after the base's creation and in its
// texts.
struct TNavrhOkna {
  std::function<void(TOknoPredka&)> Navrh{};
  std::function<void(TOknoPredka&)> PoVytvoreni{};
  std::function<void(TOknoPredka&)> PriOznamech{};
};

class TOknoPredka : public TfrmPlgPredek_Lumbra {
public:
  TOknoPredka(const Tarvos& tarvos, TNavrhOkna navrh)
      : TfrmPlgPredek_Lumbra(nullptr, tarvos), navrh_(std::move(navrh)) {
    if (navrh_.Navrh) navrh_.Navrh(*this);
  }

  void FormCreate(plat::TObject* Sender) override {
    TfrmPlgPredek_Lumbra::FormCreate(Sender);
    if (navrh_.PoVytvoreni) navrh_.PoVytvoreni(*this);
  }
  void NastaveniCtiOznamu() override {
    TfrmPlgPredek_Lumbra::NastaveniCtiOznamu();
    if (navrh_.PriOznamech) navrh_.PriOznamech(*this);
  }

  TNapoj* Napoj() const { return napojovatko.get(); }
  const Tarvos& Host() const { return FTarvos; }
  TMnozinaZnaku& Zakazane() { return zakazaneZnaky; }
  void UkladatHistorii(bool ukladat) { SaveHistory = ukladat; }

  // A control of the window, placed on `rodic` (the window when none).
  template <class T>
  T* Pridej(plat::StringView jmeno, plat::TWinControl* rodic = nullptr) {
    auto* ovladac = new T(this);
    ovladac->SetName(jmeno);
    ovladac->SetParent(rodic != nullptr ? rodic : this);
    return ovladac;
  }

private:
  TNavrhOkna navrh_;
};

}  // namespace plg::testy
