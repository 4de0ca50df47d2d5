#include "src/controls/OknaRutiny.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Progress.h"
#include "platform/ui/TextMetrics.h"
#include "src/controls/DBEditTV.h"

namespace plg {

using plat::String;
using plat::StringView;
using plat::TControl;

namespace {

// Measured in both fonts; its letters reach above and below the line.
constexpr StringView kVzorekPisma = u"oqiuwyrŽ566454";

int32_t Zkrat(int32_t hodnota, double faktor) { return static_cast<int32_t>(std::trunc(hodnota * faktor)); }

void SeberPotomky(const plat::TWinControl& rodic, std::vector<TControl*>& potomci) {
  for (int i = 0; i < rodic.ControlCount(); ++i) {
    TControl* control = rodic.Controls(i);
    potomci.push_back(control);
    if (const auto* okenni = dynamic_cast<const plat::TWinControl*>(control)) SeberPotomky(*okenni, potomci);
  }
}

// Grows the form by its client area's growth and keeps it on its monitor.
void ZvetsiFormular(plat::TForm& form, double fx, double fy) {
  const int32_t sirka = form.Width() + Zkrat(form.ClientWidth(), fx - 1);
  const int32_t vyska = form.Height() + Zkrat(form.ClientHeight(), fy - 1);
  form.SetBounds(form.Left(), form.Top(), sirka, vyska);
  const plat::TRect plocha = form.Monitor().WorkareaRect;
  int32_t vlevo = form.Left();
  int32_t nahore = form.Top();
  if (vlevo + form.Width() > plocha.Width()) vlevo = std::max(0, plocha.Width() - form.Width());
  if (nahore + form.Height() > plocha.Height()) nahore = std::max(0, plocha.Height() - form.Height());
  form.SetBounds(vlevo, nahore, form.Width(), form.Height());
}

String CeskyTitulek(plat::TMsgDlgType druh) {
  String titulek = plat::Trim(plat::Application().Title());
  if (!titulek.empty()) titulek += u" - ";
  switch (druh) {
    case plat::mtWarning: return titulek + u"Upozornění";
    case plat::mtError: return titulek + u"Chyba";
    case plat::mtInformation: return titulek + u"Informace";
    case plat::mtConfirmation: return titulek + u"Potvrzení";
    case plat::mtCustom: break;
  }
  return titulek;
}

}  // namespace

// The explicit colour comes after the read-only setter, so it wins over the
// colour that the plug-in's combo edit gives itself there.
void SetControlReadOnly(plat::TWinControl& control, bool readOnly) {
  const plat::TColor barva = readOnly ? plat::clBtnFace : plat::clWindow;
  if (auto* combo = dynamic_cast<TComboEditTV*>(&control)) {
    combo->SetReadOnly(readOnly);
    combo->SetColor(barva);
  } else if (auto* edit = dynamic_cast<plat::TEdit*>(&control)) {
    edit->SetReadOnly(readOnly);
    edit->SetColor(barva);
  } else if (auto* memo = dynamic_cast<plat::TCustomMemo*>(&control)) {
    memo->SetReadOnly(readOnly);
  } else if (dynamic_cast<plat::TBitBtn*>(&control) != nullptr || dynamic_cast<plat::TCheckBox*>(&control) != nullptr ||
             dynamic_cast<plat::TRadioButton*>(&control) != nullptr) {
    control.SetEnabled(!readOnly);
  } else if (auto* datum = dynamic_cast<TDateEditTV*>(&control)) {
    datum->SetReadOnly(readOnly);
  }
}

void ScaleFormToFont(plat::TForm& form, const plat::TFont& oldFont) {
  if (!form.ParentFont()) return;
  const int32_t staraSirka = plat::TextWidth(oldFont, kVzorekPisma);
  const int32_t staraVyska = plat::TextHeight(oldFont);
  if (staraSirka <= 0 || staraVyska <= 0) return;
  const double fx = static_cast<double>(plat::TextWidth(form.Font(), kVzorekPisma)) / staraSirka;
  const double fy = static_cast<double>(plat::TextHeight(form.Font())) / staraVyska;
  if (fx == 1.0 && fy == 1.0) return;

  // Anchors would move the controls a second time while their parents grow.
  std::vector<TControl*> potomci;
  SeberPotomky(form, potomci);
  std::vector<plat::TAnchors> kotvy;
  for (TControl* control : potomci) {
    kotvy.push_back(control->Anchors());
    control->SetAnchors(plat::akLeft | plat::akTop);
  }
  for (TControl* control : potomci)
    control->SetBounds(Zkrat(control->Left(), fx), Zkrat(control->Top(), fy), Zkrat(control->Width(), fx),
                       Zkrat(control->Height(), fy));
  if (form.WindowState() != plat::wsMaximized) ZvetsiFormular(form, fx, fy);
  for (size_t i = 0; i < potomci.size(); ++i) potomci[i]->SetAnchors(kotvy[i]);
}

int ShowMessageDlgCz(StringView msg, plat::TMsgDlgType dlgType, plat::TMsgDlgButtons buttons) {
  const plat::TOwned<plat::TMessageForm> dialog = plat::CreateMessageDialog(msg, dlgType, buttons);
  dialog->SetCaption(CeskyTitulek(dlgType));
  const std::pair<plat::TMsgDlgButtons, const char16_t*> popisky[] = {
      {plat::mbYes, u"&Ano"}, {plat::mbNo, u"&Ne"}, {plat::mbCancel, u"&Storno"}};
  for (const auto& [druh, popisek] : popisky)
    if (plat::TButton* tlacitko = dialog->Button(druh)) tlacitko->SetCaption(popisek);
  return dialog->ShowModal();
}

void SetProgressBarPosition(plat::TProgressBar& bar, int32_t value) {
  value = std::clamp(value, bar.Min(), bar.Max());
  if (value == bar.Position()) return;
  if (value < bar.Position() || value == std::numeric_limits<int32_t>::max()) {
    bar.SetPosition(value);
    return;
  }
  // The platform's bar draws a move backward at once but animates a move
  // forward: the bar goes one step past the value and back.
  const int32_t maximum = bar.Max();
  if (value == maximum) bar.SetMax(maximum + 1);
  bar.SetPosition(value + 1);
  bar.SetPosition(value);
  bar.SetMax(maximum);
}

// Nothing is drawn without a screen: every window always shows its present
// state, so there is nothing to bring up to date.
void RepaintAllForms() {}

}  // namespace plg
