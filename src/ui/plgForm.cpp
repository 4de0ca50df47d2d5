#include "src/ui/plgForm.h"

#include "platform/win/Application.h"
#include "platform/win/Messages.h"

namespace plg {

namespace {

// Limits that the window designer leaves behind at the screen size it ran on.
constexpr int32_t NavrhovaVyska = 600;
constexpr int32_t NavrhovaSirka = 800;

}  // namespace

void VycentrujFormular(plat::TCustomForm& Form) {
  const plat::TRect plocha = Form.Monitor().WorkareaRect;
  Form.SetBounds(plocha.Left + (plocha.Width() - Form.Width()) / 2, plocha.Top + (plocha.Height() - Form.Height()) / 2,
                 Form.Width(), Form.Height());
}

TfrmPlgPredek::TfrmPlgPredek(plat::TComponent* AOwner) : plat::TForm(AOwner) {
  SetColor(plat::clBtnFace);
  SetParentFont(true);
  SetScaled(false);
  OnShow = [this](plat::TObject* Sender) { FormShow(Sender); };
}

void TfrmPlgPredek::FormShow(plat::TObject*) { VycentrujFormular(*this); }

// The derived window's design is complete only now.
void TfrmPlgPredek::Loaded() {
  plat::TForm::Loaded();
  plat::TSizeConstraints meze = Constraints();
  if (meze.MaxHeight == NavrhovaVyska) meze.MaxHeight = 0;
  if (meze.MaxWidth == NavrhovaSirka) meze.MaxWidth = 0;
  SetConstraints(meze);
}

// The plug-in's window is modal over the host, so minimizing it alone would
// leave the host's window in front of nothing the user can use; the whole
// host goes to the task bar instead.
void TfrmPlgPredek::WndProc(plat::TMessage& message) {
  if (message.Msg == plat::WM_SYSCOMMAND && (message.WParam & 0xFFF0) == plat::SC_MINIMIZE) {
    message.Result = 0;
    const plat::HWND hlavniOkno = plat::Application().Handle();
    plat::EnableWindow(hlavniOkno, true);
    plat::ShowWindow(hlavniOkno, plat::SW_MINIMIZE);
    return;
  }
  plat::TForm::WndProc(message);
}

}  // namespace plg
