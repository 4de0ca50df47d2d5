// Date edits: a combo edit whose text is a date in the settings' short date
// format, or empty for no date (0). With CheckOnExit, leaving the edit with a
// text that is no date takes the focus back and raises EConvertError. Without
// a screen there is no calendar: the button runs OnButtonClick only.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/ui/ComboEdit.h"

namespace plat {

enum TCalendarStyle { csPopup, csDialog };

class TCustomDateEdit : public TCustomComboEdit {
public:
  explicit TCustomDateEdit(TComponent* owner) : TCustomComboEdit(owner) {}

  // 0 for an empty text and for a text that is no date.
  TDateTime Date() const;
  // 0 empties the text; another date is written without its time of day.
  void SetDate(TDateTime date);
  // The text is empty or a date.
  bool ValidDate() const;
  // Raises EConvertError "'<text>' is not a valid date" unless ValidDate.
  void CheckValidDate() const;

  bool CheckOnExit() const { return checkOnExit_; }
  void SetCheckOnExit(bool check) { checkOnExit_ = check; }
  TCalendarStyle CalendarStyle() const { return calendarStyle_; }
  void SetCalendarStyle(TCalendarStyle style) { calendarStyle_ = style; }
  const String& DialogTitle() const { return dialogTitle_; }
  void SetDialogTitle(StringView title) { dialogTitle_ = String(title); }

protected:
  void DoExit() override;

private:
  bool Blank() const;

  bool checkOnExit_ = false;
  TCalendarStyle calendarStyle_ = csPopup;
  String dialogTitle_;
};

class TDateEdit : public TCustomDateEdit {
public:
  using TCustomDateEdit::TCustomDateEdit;
};

}  // namespace plat
