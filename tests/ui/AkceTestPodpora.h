// What the tests of the progress windows share: a process put back as loaded
// around each test, a shown window of the host that the progress windows must
// disable, and a user who answers the message dialogs and the windows that
// wait for him.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "src/plugin/ResetProcesu.h"
#include "platform/ui/MessageDialog.h"
#include "src/ui/frAkceList.h"

namespace plg::testy {

// A window of the host: it records the messages posted to it, so that a test
// sees when a progress window lets the application process its messages.
class TOknoHostitele : public plat::TForm {
public:
  TOknoHostitele() : plat::TForm(nullptr) { SetName(u"Hostitel"); }

  int DoruceneZpravy() const { return doruceno_; }
  void PosliZpravu() { plat::PostMessage(Handle(), plat::WM_USER + 1, 0, 0); }

protected:
  void WndProc(plat::TMessage& zprava) override {
    if (zprava.Msg == plat::WM_USER + 1) {
      ++doruceno_;
      return;
    }
    plat::TForm::WndProc(zprava);
  }

private:
  int doruceno_ = 0;
};

// What a message dialog showed.
struct TDotaz {
  std::string Titulek;
  std::string Text;
  std::vector<std::string> Tlacitka;
};

class OknaAkciTest : public ::testing::Test {
protected:
  void SetUp() override {
    VratStavProcesu();
    hostitel_ = plat::CreateForm<TOknoHostitele>();
    hostitel_->Show();
  }
  void TearDown() override {
    hostitel_.reset();
    VratStavProcesu();
  }

  bool HostitelPovolen() const { return plat::IsWindowEnabled(hostitel_->Handle()); }

  // The user answers every message dialog with the button of that kind (none
  // closes the dialog as cancelled) and hands every other waiting window to
  // `jineOkno`.
  void Odpovidej(plat::TMsgDlgButtons odpoved, std::function<void(plat::TCustomForm&)> jineOkno = {}) {
    plat::SetWindowUser([this, odpoved, jineOkno](plat::TCustomForm& okno) {
      auto* dialog = dynamic_cast<plat::TMessageForm*>(&okno);
      if (dialog == nullptr) {
        ++cekajiciOkna_;
        if (jineOkno) jineOkno(okno);
        return;
      }
      dotazy_.push_back(Zaznamenej(*dialog));
      if (odpoved != 0) plat::Click(*dialog->Button(odpoved));
    });
  }

  static TDotaz Zaznamenej(const plat::TMessageForm& dialog) {
    TDotaz dotaz{plat::ToUtf8(dialog.Caption()), plat::ToUtf8(dialog.Message().Caption()), {}};
    for (int i = 0; i < dialog.ControlCount(); ++i)
      if (const auto* tlacitko = dynamic_cast<const plat::TButton*>(dialog.Controls(i)))
        dotaz.Tlacitka.push_back(plat::ToUtf8(tlacitko->Caption()));
    return dotaz;
  }

  template <class T>
  static T& Najdi(const plat::TComponent& okno, plat::StringView jmeno) {
    return plat::FindControl<T>(okno, jmeno);
  }

  plat::TOwned<TOknoHostitele> hostitel_;
  std::vector<TDotaz> dotazy_;
  int cekajiciOkna_ = 0;

private:
  static void VratStavProcesu() {
    ResetStavuProcesu();
    ResetGeometrieAkceList();
  }
};

}  // namespace plg::testy
