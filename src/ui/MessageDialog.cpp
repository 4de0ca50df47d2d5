/*
 * Builds a modal message dialog: a caption chosen by message type, a label with the text, and a
 * centred row of buttons picked from a bit set. The kDruhy table drives everything: which flags
 * make buttons, their order, names, captions and modal results. The constructor sets the label
 * text before PlaceButtons because the dialog's width is taken from the label's extent. Button
 * finds a created button again by the component name in the table.
 */
#include "src/ui/MessageDialog.h"

#include <algorithm>
#include <array>

#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "src/ui/VytvorOvladac.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

struct TDruhTlacitka {
  TMsgDlgButtons kind;
  const char16_t* name;
  const char16_t* caption;
  plat::TModalResult result;
};

// The table order is the left-to-right order of the buttons. Help carries mrNone, so pressing it
// does not close the dialog through a modal result.
constexpr std::array<TDruhTlacitka, 11> kDruhy{{
    {mbYes, u"Yes", u"&Yes", plat::mrYes},
    {mbNo, u"No", u"&No", plat::mrNo},
    {mbOK, u"OK", u"OK", plat::mrOk},
    {mbCancel, u"Cancel", u"Cancel", plat::mrCancel},
    {mbAbort, u"Abort", u"&Abort", plat::mrAbort},
    {mbRetry, u"Retry", u"&Retry", plat::mrRetry},
    {mbIgnore, u"Ignore", u"&Ignore", plat::mrIgnore},
    {mbAll, u"All", u"&All", plat::mrAll},
    {mbNoToAll, u"NoToAll", u"N&o to All", plat::mrNoToAll},
    {mbYesToAll, u"YesToAll", u"Yes to &All", plat::mrYesToAll},
    {mbHelp, u"Help", u"&Help", plat::mrNone},
}};

constexpr int32_t kOkraj = 10;
constexpr int32_t kSirkaTlacitka = 75;
constexpr int32_t kVyskaTlacitka = 25;
constexpr int32_t kMezera = 8;

String CaptionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return u"Warning";
    case mtError: return u"Error";
    case mtInformation: return u"Information";
    case mtConfirmation: return u"Confirmation";
    case mtCustom: break;
  }
  // mtCustom, and any type without a case, uses the application's title.
  return plat::Application().Title();
}

// Enter answers OK, or else Yes, or else Retry; Esc answers Cancel, or else
// No, or else OK.
TMsgDlgButtons DefaultOf(TMsgDlgButtons buttons) {
  // Example: for Yes|No|Cancel the default is Yes and the cancel button is Cancel. For OK alone,
  // OK is both.
  for (TMsgDlgButtons kind : {mbOK, mbYes, mbRetry})
    if ((buttons & kind) != 0) return kind;
  return 0;
}

TMsgDlgButtons CancelOf(TMsgDlgButtons buttons) {
  for (TMsgDlgButtons kind : {mbCancel, mbNo, mbOK})
    if ((buttons & kind) != 0) return kind;
  return 0;
}

}  // namespace

TMessageForm::TMessageForm(StringView text, TMsgDlgType type, TMsgDlgButtons buttons) : plat::TForm(nullptr) {
  SetName(u"MessageForm");
  SetBorderStyle(plat::bsDialog);
  SetBorderIcons(plat::biSystemMenu);
  SetPosition(plat::poScreenCenter);
  SetParentFont(true);
  SetCaption(CaptionOf(type));
  message_ = VytvorOvladac<plat::TLabel>(*this, *this, u"Message");
  message_->SetBounds(kOkraj, kOkraj, 0, 0);
  message_->SetCaption(text);
  PlaceButtons(buttons);
}

void TMessageForm::PlaceButtons(TMsgDlgButtons buttons) {
  const int count = static_cast<int>(std::count_if(
      kDruhy.begin(), kDruhy.end(), [&](const TDruhTlacitka& druh) { return (buttons & druh.kind) != 0; }));
  // Example: three buttons give a row of 3*75 + 2*8 = 241. With no buttons the row is 0.
  const int32_t row = count * kSirkaTlacitka + std::max(count - 1, 0) * kMezera;
  // The client area fits the wider of the label's right edge and the button row, plus a 10-unit
  // margin on each side.
  SetClientWidth(std::max(message_->Left() + message_->Width(), row) + 2 * kOkraj);
  const int32_t top = message_->Top() + message_->Height() + 2 * kOkraj;
  // The row is centred. When the row sets the width, this puts it exactly at the margin.
  int32_t left = (ClientWidth() - row) / 2;
  for (const TDruhTlacitka& druh : kDruhy) {
    if ((buttons & druh.kind) == 0) continue;
    auto* button = VytvorOvladac<plat::TButton>(*this, *this, druh.name);
    button->SetCaption(druh.caption);
    button->SetModalResult(druh.result);
    // DefaultOf and CancelOf each return one flag, so at most one button is the default and at
    // most one is the cancel button.
    button->SetDefault(druh.kind == DefaultOf(buttons));
    button->SetCancel(druh.kind == CancelOf(buttons));
    button->SetBounds(left, top, kSirkaTlacitka, kVyskaTlacitka);
    left += kSirkaTlacitka + kMezera;
  }
  SetClientHeight(top + kVyskaTlacitka + kOkraj);
}

plat::TButton* TMessageForm::Button(TMsgDlgButtons kind) const {
  for (const TDruhTlacitka& druh : kDruhy)
    if (druh.kind == kind) return dynamic_cast<plat::TButton*>(FindComponent(druh.name));
  return nullptr;
}

plat::TOwned<TMessageForm> CreateMessageDialog(StringView text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return plat::CreateForm<TMessageForm>(text, type, buttons);
}

}  // namespace plg
