/*
 * Implements the colour rule that TEditColorRule applies on each state change, along with the
 * combo and date edits. In the combo edit, KeyDown sets FBylClickKey when the click key is
 * pressed; the next KeyPress swallows the line feed and clears the flag, and leaving the control
 * clears it too. Change rebuilds the hint after each edit. In the date edit, Ctrl+D is checked
 * only after the base key handling has run.
 */
#include "src/controls/DBEditTV.h"

#include "platform/core/Format.h"
#include "platform/ui/TextMetrics.h"
#include "platform/win/Application.h"
#include "platform/win/VirtualKeys.h"

namespace plg {

using plat::String;
using plat::TComponent;
using plat::TCustomEdit;
using plat::TShiftState;
using plat::TShortCut;
using plat::TWinControl;

namespace {

constexpr TShortCut CtrlEnter = plat::scCtrl | plat::VK_RETURN;  // 16397
constexpr TShortCut CtrlD = plat::scCtrl | 'D';

// Switching the automatic height off and on measures the font again.
void PrepocitejAutoVysku(TCustomEdit& edit) {
  // Without automatic height, the height is left alone.
  if (!edit.AutoSize()) return;
  edit.SetAutoSize(false);
  edit.SetAutoSize(true);
}

}  // namespace

void UpdateEditColor(TWinControl& control, bool readOnly) {
  // Uses the info-background colour only while the control is the screen's active control; by the
  // time DoExit runs, the focus has already moved away.
  if (!control.Enabled() || readOnly)
    control.SetParentColor(true);
  else
    control.SetColor(plat::Screen().ActiveControl() == &control ? plat::clInfoBk : plat::clWindow);
}

TComboEditTV::TComboEditTV(TComponent* owner) : TEditColorRule(owner) { SetPropertiesDefaults(); }

void TComboEditTV::SetPropertiesDefaults() {
  SetAutoSize(true);
  FBylClickKey = false;
  SetClickKey(CtrlEnter);
  SetGlyphKind(plat::gkEllipsis);
  SetShowHint(true);
  // The default hint starts empty, so a text that does not fit shows an empty bracket below it.
  DefaultHint.clear();
  FAutoHint = true;
}

void TComboEditTV::CheckAutoSize() { PrepocitejAutoVysku(*this); }

void TComboEditTV::DoExit() {
  // A click key whose line feed never came must not eat a later one.
  FBylClickKey = false;
  TEditColorRule::DoExit();
}

void TComboEditTV::KeyDown(uint16_t& key, TShiftState shift) {
  // Without a visible button (zero width), Ctrl+Enter is passed to the base handler like any other
  // key.
  if (plat::ShortCut(key, shift) != ClickKey() || ButtonWidth() <= 0) {
    TEditColorRule::KeyDown(key, shift);
    return;
  }
  // The flag is set even when the click is not allowed, so the line feed is still swallowed.
  FBylClickKey = true;
  if (!ReadOnly() || AlwaysEnable()) ButtonClick();
}

void TComboEditTV::KeyPress(char16_t& key) {
  if (FBylClickKey) {
    FBylClickKey = false;
    // Only the first character after the click key is examined; any other character clears the
    // flag and goes on to the base handler.
    if (key == u'\n') {
      key = 0;
      return;
    }
  }
  TEditColorRule::KeyPress(key);
}

bool TComboEditTV::TextSeVejde() const {
  const String text = Text();
  // Multi-line text never counts as fitting, and the width available excludes the button.
  return text.find(u"\r\n") == String::npos && plat::TextWidth(Font(), text) <= Width() - ButtonWidth();
}

void TComboEditTV::Change() {
  TEditColorRule::Change();
  if (FAutoHint) SetHint(TextSeVejde() ? DefaultHint : plat::Format(u"%s\r[%s]", {Text(), DefaultHint}));
}

TDateEditTV::TDateEditTV(TComponent* owner) : TEditColorRule(owner) { SetPropertiesDefaults(); }

void TDateEditTV::SetPropertiesDefaults() {
  SetAutoSize(true);
  SetCheckOnExit(true);
  SetCalendarStyle(plat::csDialog);
  ShortCutToday = CtrlD;
  SetShowHint(true);
  SetDialogTitle(u"");
}

void TDateEditTV::CheckAutoSize() { PrepocitejAutoVysku(*this); }

void TDateEditTV::KeyDown(uint16_t& key, TShiftState shift) {
  TEditColorRule::KeyDown(key, shift);
  if (plat::ShortCut(key, shift) != ShortCutToday) return;
  if (!ReadOnly()) SetDate(plat::Date());
  // Zeroing the key also in a read-only edit stops any further handling of it.
  key = 0;
}

}  // namespace plg
