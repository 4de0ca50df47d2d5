// Small routines around windows and controls that the plug-in's windows and
// the control binding share.
#pragma once

#include <cstdint>

#include "platform/core/String.h"
#include "platform/win/Font.h"
#include "platform/ui/MessageDialog.h"

namespace plat {
class TForm;
class TProgressBar;
class TWinControl;
}  // namespace plat

namespace plg {

// Makes a control read-only or editable again by the rule of its kind; a
// read-only control that shows its own colour turns to the button face colour,
// an editable one to the window colour. Kinds without a rule are left alone.
void SetControlReadOnly(plat::TWinControl& control, bool readOnly);

// Scales the form's controls by how much larger its present font is than the
// font it was laid out for, when the form takes its font from its parent.
void ScaleFormToFont(plat::TForm& form, const plat::TFont& oldFont);

// The message dialog with a Czech caption and Czech Yes, No and Cancel buttons;
// returns the modal result.
int ShowMessageDlgCz(plat::StringView msg, plat::TMsgDlgType dlgType, plat::TMsgDlgButtons buttons);

// Moves the bar to the value (held within its range) at once.
void SetProgressBarPosition(plat::TProgressBar& bar, int32_t value);

void RepaintAllForms();

}  // namespace plg
