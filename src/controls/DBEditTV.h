// The plug-in's edit controls: a combo edit with an ellipsis button, a date
// edit and a memo. All three show at a glance where the user types and what
// cannot be typed into: an editable control has the information-background
// colour while it has the focus and the window colour otherwise, a disabled or
// read-only one takes its parent's colour. The colour follows on entry, on
// exit, and when the enabled or read-only state is set; nothing else touches
// it, so a colour set from outside stays until the next of these.
#pragma once

#include <cstdint>

#include "platform/ui/DateEdit.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ShortCut.h"

namespace plg {

void UpdateEditColor(plat::TWinControl& control, bool readOnly);

// The colour rule on top of an edit control of the platform.
template <class Base>
class TEditColorRule : public Base {
public:
  using Base::Base;

  void SetReadOnly(bool readOnly) override {
    Base::SetReadOnly(readOnly);
    UpdateEditColor(*this, this->ReadOnly());
  }
  void SetEnabled(bool enabled) override {
    Base::SetEnabled(enabled);
    UpdateEditColor(*this, this->ReadOnly());
  }

protected:
  void DoEnter() override {
    Base::DoEnter();
    UpdateEditColor(*this, this->ReadOnly());
  }
  // By now the focus has moved on, so the control leaves with the window colour.
  void DoExit() override {
    UpdateEditColor(*this, this->ReadOnly());
    Base::DoExit();
  }
};

// Ctrl+Enter clicks the ellipsis button (also in a read-only edit with
// AlwaysEnable), and the line feed that Ctrl+Enter types right after is
// swallowed. The hint shows the whole text below DefaultHint when the text
// does not fit the edit.
class TComboEditTV : public TEditColorRule<plat::TCustomComboEdit> {
public:
  explicit TComboEditTV(plat::TComponent* owner);

  // The hint to show while the text fits; it takes effect with the next change.
  plat::String DefaultHint;

  bool AutoHint() const { return FAutoHint; }
  void SetAutoHint(bool autoHint) { FAutoHint = autoHint; }
  // Fits the height to the present font again.
  void CheckAutoSize();

protected:
  void SetPropertiesDefaults();
  void DoExit() override;
  void KeyDown(uint16_t& key, plat::TShiftState shift) override;
  void KeyPress(char16_t& key) override;
  void Change() override;

private:
  bool TextSeVejde() const;

  bool FAutoHint = true;
  // The click key was pressed; the line feed it types is still to come.
  bool FBylClickKey = false;
};

// ShortCutToday (Ctrl+D) puts today's date into an editable edit; it is
// consumed also by a read-only one.
class TDateEditTV : public TEditColorRule<plat::TCustomDateEdit> {
public:
  explicit TDateEditTV(plat::TComponent* owner);

  plat::TShortCut ShortCutToday = plat::scNone;

  void CheckAutoSize();

protected:
  void SetPropertiesDefaults();
  void KeyDown(uint16_t& key, plat::TShiftState shift) override;
};

class TMemoTv : public TEditColorRule<plat::TMemo> {
public:
  using TEditColorRule::TEditColorRule;
};

}  // namespace plg
