// What a binding knows of a window's controls: one set of properties and
// events whatever the control's kind. An adapter over a control of a kind it
// does not serve reads an empty text or False and writes nothing, so the
// binding treats such a control as empty. An adapter takes back every handler
// it gave its control when it goes, so no event reaches a freed binding.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/String.h"
#include "platform/ui/ControlTypes.h"
#include "platform/win/Graphics.h"

namespace plat {
class TControl;
class TLabel;
class TPopupMenu;
class TWinControl;
}  // namespace plat

namespace plg {

class TComboEditTV;
class TObjNapoj;

class TContrN {
public:
  TContrN(TObjNapoj* aObjNapoj, plat::TControl* aControl) : FObjNapoj(aObjNapoj), FControl(aControl) {}
  virtual ~TContrN() = default;
  TContrN(const TContrN&) = delete;
  TContrN& operator=(const TContrN&) = delete;

  plat::TControl* Control() const { return FControl; }

protected:
  TObjNapoj* FObjNapoj;
  plat::TControl* FControl;
};

// The caption of a label.
class TLabelN : public TContrN {
public:
  // None for no control.
  static std::unique_ptr<TLabelN> Create(TObjNapoj* aObjNapoj, plat::TControl* aLabelControl);

  plat::String Text() const;
  void SetText(plat::StringView text);

private:
  TLabelN(TObjNapoj* aObjNapoj, plat::TControl* aControl);

  plat::TLabel* FLabel;
};

class TWinContrN : public TContrN {
public:
  TWinContrN(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl);

  plat::TWinControl* WinControl() const;
  virtual bool Enabled() const;
  virtual void SetEnabled(bool enabled);
  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual plat::String Hint() const;
  virtual void SetHint(plat::StringView hint);
  virtual bool TabStop() const;
  virtual void SetTabStop(bool tabStop);
  bool CanFocus() const;
  void SetFocus();
};

// The plug-in's combo edit. Ctrl+Enter clicks its button, Ctrl+Shift+Enter
// opens the same selection, Ctrl+Delete empties an editable binding; the first
// change of the text puts these keys into the hint.
class TComboContrN : public TWinContrN {
public:
  // None for no control.
  static std::unique_ptr<TComboContrN> Create(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl);
  ~TComboContrN() override;

  bool ReadOnly() const override;
  void SetReadOnly(bool readOnly) override;

  void SetOnButtonClick(plat::TNotifyEvent handler);
  const plat::TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(plat::TNotifyEvent handler);
  void SetOnExit(plat::TNotifyEvent handler);
  void SetOnKeyPress(plat::TKeyPressEvent handler);
  void SetOnKeyDown(plat::TKeyEvent handler);
  plat::String Text() const;
  // Fires the control's change event.
  void SetText(plat::StringView text);
  void SetPopupMenu(plat::TPopupMenu* menu);
  void SetEditMask(plat::StringView mask);

private:
  TComboContrN(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl);

  void initKlavesy();
  void initHint();
  void Control_KeyDown(uint16_t& Key, plat::TShiftState Shift);
  void Control_Change(plat::TObject* Sender);
  void Control_Exit(plat::TObject* Sender);

  TComboEditTV* FCombo;
  plat::TNotifyEvent FOnButtonClick;
  plat::TNotifyEvent FOnExit;
  plat::TNotifyEvent FOnChange;
  bool FHintIsInit = false;
};

// A plain edit.
class TEditContrN : public TWinContrN {
public:
  // None for no control.
  static std::unique_ptr<TEditContrN> Create(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl);

  bool ReadOnly() const override;
  void SetReadOnly(bool readOnly) override;
  plat::String Text() const;
  void SetText(plat::StringView text);

private:
  using TWinContrN::TWinContrN;
};

// A numeric edit with a calculator button. The plug-in's edit controls have
// none, so this adapter serves no control: it reads 0, an empty text or False
// and keeps its handlers only.
class TCalcContrN : public TWinContrN {
public:
  // None for no control.
  static std::unique_ptr<TCalcContrN> Create(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl);

  bool ReadOnly() const override { return false; }
  void SetReadOnly(bool) override {}
  const plat::TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(plat::TNotifyEvent handler) { FOnChange = std::move(handler); }
  void SetOnExit(plat::TNotifyEvent handler) { FOnExit = std::move(handler); }
  double Value() const { return 0.0; }
  void SetValue(double) {}
  plat::String Text() const { return {}; }
  void SetText(plat::StringView) {}
  void SetColor(plat::TColor) {}

private:
  using TWinContrN::TWinContrN;

  plat::TNotifyEvent FOnExit;
  plat::TNotifyEvent FOnChange;
};

// The combo's text set with its change handler detached, so that the binding
// does not take the change for the user's.
void SetTextTise(TComboContrN* adapter, plat::StringView text);
void SetValueTise(TCalcContrN* adapter, double value);

}  // namespace plg
