/*
 * Builds a message dialog form: a label at the top margin, then one button per requested kind in
 * table order, centred in a row below. The form's client size is fitted to the wider of the label
 * and the row. Buttons are found again by component name through the same table.
 */
#include "platform/ui/MessageDialog.h"

#include <algorithm>
#include <array>

#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"

namespace plat {

namespace {

// A control of the dialog, owned by it and lying on it.
template <class T>
T* NewControl(TCustomForm& form, StringView name) {
  // The form owns the control, so the control is freed with it.
  auto* control = new T(&form);
  control->SetName(name);
  control->SetParent(&form);
  return control;
}

struct TButtonKind {
  TMsgDlgButtons kind;
  const char16_t* name;
  const char16_t* caption;
  TModalResult result;
};

// The table order gives the left-to-right button order, and the names are what Button looks up.
// Help carries mrNone.
constexpr std::array<TButtonKind, 11> kButtonKinds{{
    {mbYes, u"Yes", u"&Yes", mrYes},
    {mbNo, u"No", u"&No", mrNo},
    {mbOK, u"OK", u"OK", mrOk},
    {mbCancel, u"Cancel", u"Cancel", mrCancel},
    {mbAbort, u"Abort", u"&Abort", mrAbort},
    {mbRetry, u"Retry", u"&Retry", mrRetry},
    {mbIgnore, u"Ignore", u"&Ignore", mrIgnore},
    {mbAll, u"All", u"&All", mrAll},
    {mbNoToAll, u"NoToAll", u"N&o to All", mrNoToAll},
    {mbYesToAll, u"YesToAll", u"Yes to &All", mrYesToAll},
    {mbHelp, u"Help", u"&Help", mrNone},
}};

constexpr int32_t kMargin = 10;
constexpr int32_t kButtonWidth = 75;
constexpr int32_t kButtonHeight = 25;
constexpr int32_t kButtonGap = 8;

String CaptionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return u"Warning";
    case mtError: return u"Error";
    case mtInformation: return u"Information";
    case mtConfirmation: return u"Confirmation";
    case mtCustom: break;
  }
  // mtCustom takes the application's title.
  return Application().Title();
}

// Enter answers OK, or else Yes, or else Retry; Esc answers Cancel, or else
// No, or else OK.
TMsgDlgButtons DefaultOf(TMsgDlgButtons buttons) {
  for (TMsgDlgButtons kind : {mbOK, mbYes, mbRetry})
    if ((buttons & kind) != 0) return kind;
  // With none of these present no button becomes the default or cancel one, since no table kind is
  // 0.
  return 0;
}

TMsgDlgButtons CancelOf(TMsgDlgButtons buttons) {
  for (TMsgDlgButtons kind : {mbCancel, mbNo, mbOK})
    if ((buttons & kind) != 0) return kind;
  return 0;
}

}  // namespace

TMessageForm::TMessageForm(StringView text, TMsgDlgType type, TMsgDlgButtons buttons) : TForm(nullptr) {
  SetName(u"MessageForm");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetParentFont(true);
  SetCaption(CaptionOf(type));
  message_ = NewControl<TLabel>(*this, u"Message");
  message_->SetBounds(kMargin, kMargin, 0, 0);
  message_->SetCaption(text);
  PlaceButtons(buttons);
}

void TMessageForm::PlaceButtons(TMsgDlgButtons buttons) {
  const int count = static_cast<int>(std::count_if(
      kButtonKinds.begin(), kButtonKinds.end(), [&](const TButtonKind& kind) { return (buttons & kind.kind) != 0; }));
  // Three buttons give a row of 3*75 + 2*8 = 241; no buttons give 0.
  const int32_t row = count * kButtonWidth + std::max(count - 1, 0) * kButtonGap;
  // A narrow label with three buttons gives 241 + 20 = 261, so the buttons start at (261 - 241) /
  // 2 = 10.
  SetClientWidth(std::max(message_->Left() + message_->Width(), row) + 2 * kMargin);
  // The buttons sit below the label with twice the margin between them.
  const int32_t top = message_->Top() + message_->Height() + 2 * kMargin;
  int32_t left = (ClientWidth() - row) / 2;
  for (const TButtonKind& kind : kButtonKinds) {
    if ((buttons & kind.kind) == 0) continue;
    auto* button = NewControl<TButton>(*this, kind.name);
    button->SetCaption(kind.caption);
    button->SetModalResult(kind.result);
    button->SetDefault(kind.kind == DefaultOf(buttons));
    button->SetCancel(kind.kind == CancelOf(buttons));
    button->SetBounds(left, top, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kButtonGap;
  }
  SetClientHeight(top + kButtonHeight + kMargin);
}

TButton* TMessageForm::Button(TMsgDlgButtons kind) const {
  for (const TButtonKind& button : kButtonKinds)
    if (button.kind == kind) return dynamic_cast<TButton*>(FindComponent(button.name));
  return nullptr;
}

TOwned<TMessageForm> CreateMessageDialog(StringView text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return CreateForm<TMessageForm>(text, type, buttons);
}

}  // namespace plat
