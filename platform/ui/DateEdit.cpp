/*
 * Reads and writes the edit's text as a date, and checks it when the focus leaves. Blank treats
 * text that is only whitespace as no date. DoExit calls CheckValidDate only after ValidDate has
 * failed, so the conversion there raises.
 */
#include "platform/ui/DateEdit.h"

#include <cmath>

#include "platform/core/FormatSettings.h"
#include "platform/core/SysUtils.h"

namespace plat {

bool TCustomDateEdit::Blank() const { return Trim(Text()).empty(); }

TDateTime TCustomDateEdit::Date() const {
  TDateTime date = 0;
  if (Blank() || !TryStrToDate(Text(), date)) return 0;
  return date;
}

void TCustomDateEdit::SetDate(TDateTime date) {
  // std::trunc drops the time of day: 45000.75 is written as the date of 45000.
  SetText(date == 0 ? String() : FormatDateTime(FormatSettings().ShortDateFormat, std::trunc(date)));
}

bool TCustomDateEdit::ValidDate() const {
  TDateTime date = 0;
  return Blank() || TryStrToDate(Text(), date);
}

void TCustomDateEdit::CheckValidDate() const {
  if (!Blank()) StrToDate(Text());
}

void TCustomDateEdit::DoExit() {
  if (checkOnExit_ && !ValidDate()) {
    // The focus has moved on already; the user is sent back to the wrong date.
    if (CanFocus()) SetFocus();
    CheckValidDate();
  }
  TCustomComboEdit::DoExit();
}

}  // namespace plat
