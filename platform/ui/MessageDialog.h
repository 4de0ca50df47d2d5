// The platform's message dialog: a text, a row of standard buttons and a
// caption by the kind of message. It is a form like any other, so the window
// user reads and answers it; without a user it closes as cancelled.
#pragma once

#include <cstdint>

#include "platform/ui/Form.h"

namespace plat {

class TButton;
class TLabel;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// A set of the standard buttons; they are laid out in the order of the bits.
using TMsgDlgButtons = uint16_t;
constexpr TMsgDlgButtons mbYes = 0x0001;
constexpr TMsgDlgButtons mbNo = 0x0002;
constexpr TMsgDlgButtons mbOK = 0x0004;
constexpr TMsgDlgButtons mbCancel = 0x0008;
constexpr TMsgDlgButtons mbAbort = 0x0010;
constexpr TMsgDlgButtons mbRetry = 0x0020;
constexpr TMsgDlgButtons mbIgnore = 0x0040;
constexpr TMsgDlgButtons mbAll = 0x0080;
constexpr TMsgDlgButtons mbNoToAll = 0x0100;
constexpr TMsgDlgButtons mbYesToAll = 0x0200;
constexpr TMsgDlgButtons mbHelp = 0x0400;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;

// The dialog's text is the label "Message"; each button is named after its
// kind ("Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All",
// "NoToAll", "YesToAll", "Help") and closes the dialog with its modal result.
class TMessageForm : public TForm {
public:
  TMessageForm(StringView text, TMsgDlgType type, TMsgDlgButtons buttons);

  TLabel& Message() const { return *message_; }
  // The button of that kind; nullptr when the dialog does not have it.
  TButton* Button(TMsgDlgButtons kind) const;

private:
  void PlaceButtons(TMsgDlgButtons buttons);

  TLabel* message_;
};

TOwned<TMessageForm> CreateMessageDialog(StringView text, TMsgDlgType type, TMsgDlgButtons buttons);

}  // namespace plat
