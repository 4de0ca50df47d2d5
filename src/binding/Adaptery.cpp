/*
 * Wraps a window's controls in adapters that offer one set of properties and events. Each Create
 * returns null for a null control. A dynamic_cast leaves an adapter over the wrong kind of control
 * holding null, so its members read empty and write nothing. The combo adapter routes change and
 * exit events through its own methods, which lets it build the hint on the first change, and it
 * clears every handler in its destructor. SetTextTise and SetValueTise detach the stored change
 * handler for the length of a programmatic write.
 */
#include "src/binding/Adaptery.h"

#include "platform/core/Format.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShortCut.h"
#include "platform/win/VirtualKeys.h"
#include "src/binding/ObjNapoj.h"
#include "src/controls/DBEditTV.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// These shortcuts both drive the keys and are rendered into the combo's hint.
constexpr plat::TShortCut kCtrlEnter = plat::scCtrl | plat::VK_RETURN;
constexpr plat::TShortCut kCtrlDelete = plat::scCtrl | plat::VK_DELETE;

// Runs on leaving scope, also when the write in between fails.
template <class F>
class TNaKonci {
public:
  explicit TNaKonci(F akce) : akce_(std::move(akce)) {}
  // The action runs from the destructor, so it also runs while an exception unwinds. Deleting the
  // copy operations makes it run only once.
  ~TNaKonci() { akce_(); }
  TNaKonci(const TNaKonci&) = delete;
  TNaKonci& operator=(const TNaKonci&) = delete;

private:
  F akce_;
};

}  // namespace

// Labels -----------------------------------------------------------------

TLabelN::TLabelN(TObjNapoj* aObjNapoj, plat::TControl* aControl)
    : TContrN(aObjNapoj, aControl), FLabel(dynamic_cast<plat::TLabel*>(aControl)) {}

std::unique_ptr<TLabelN> TLabelN::Create(TObjNapoj* aObjNapoj, plat::TControl* aLabelControl) {
  if (aLabelControl == nullptr) return nullptr;
  return std::unique_ptr<TLabelN>(new TLabelN(aObjNapoj, aLabelControl));
}

// FLabel is null when the control is not a TLabel.
String TLabelN::Text() const { return FLabel != nullptr ? FLabel->Caption() : String(); }

void TLabelN::SetText(StringView text) {
  if (FLabel != nullptr) FLabel->SetCaption(text);
}

// Windowed controls ------------------------------------------------------

TWinContrN::TWinContrN(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl) : TContrN(aObjNapoj, aWinControl) {}

// The constructor takes only a TWinControl, so FControl holds one. The members below forward
// without a null check, so a TWinContrN must be given a control.
plat::TWinControl* TWinContrN::WinControl() const { return static_cast<plat::TWinControl*>(FControl); }
bool TWinContrN::Enabled() const { return WinControl()->Enabled(); }
void TWinContrN::SetEnabled(bool enabled) { WinControl()->SetEnabled(enabled); }
String TWinContrN::Hint() const { return WinControl()->Hint(); }
void TWinContrN::SetHint(StringView hint) { WinControl()->SetHint(hint); }
bool TWinContrN::TabStop() const { return WinControl()->TabStop(); }
void TWinContrN::SetTabStop(bool tabStop) { WinControl()->SetTabStop(tabStop); }
bool TWinContrN::CanFocus() const { return WinControl()->CanFocus(); }
void TWinContrN::SetFocus() { WinControl()->SetFocus(); }

// Combo edits ------------------------------------------------------------

TComboContrN::TComboContrN(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl)
    : TWinContrN(aObjNapoj, aWinControl), FCombo(dynamic_cast<TComboEditTV*>(aWinControl)) {
  // The KeyDown handler installed here is the one that SetOnKeyDown later replaces on the control,
  // and with it the Ctrl+Delete and Ctrl+Shift+Enter handling.
  initKlavesy();
}

std::unique_ptr<TComboContrN> TComboContrN::Create(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl) {
  if (aWinControl == nullptr) return nullptr;
  return std::unique_ptr<TComboContrN>(new TComboContrN(aObjNapoj, aWinControl));
}

// The installed lambdas capture this, so every handler is taken back before the adapter is freed.
TComboContrN::~TComboContrN() {
  if (FCombo == nullptr) return;
  FCombo->OnButtonClick = nullptr;
  FCombo->OnChange = nullptr;
  FCombo->OnExit = nullptr;
  FCombo->OnKeyDown = nullptr;
  FCombo->OnKeyPress = nullptr;
}

void TComboContrN::initKlavesy() {
  if (FCombo == nullptr) return;
  FCombo->OnKeyDown = [this](plat::TObject*, uint16_t& Key, plat::TShiftState Shift) { Control_KeyDown(Key, Shift); };
  FCombo->SetClickKey(kCtrlEnter);
}

void TComboContrN::Control_KeyDown(uint16_t& Key, plat::TShiftState Shift) {
  // Shift must equal ssCtrl exactly, so Ctrl+Shift+Delete is not handled. The key is swallowed
  // even when the binding is read-only; SetText fires the change event.
  if (Key == plat::VK_DELETE && Shift == plat::ssCtrl) {
    if (!FObjNapoj->IsRO()) SetText(String());
    Key = 0;
  } else if (Key == plat::VK_RETURN && Shift == (plat::ssCtrl | plat::ssShift)) {
    Key = 0;
    if (FOnButtonClick) FOnButtonClick(FCombo);
  }
}

void TComboContrN::Control_Change(plat::TObject* Sender) {
  // The hint is built before the user's handler runs, and only on the first change.
  initHint();
  if (FOnChange) FOnChange(Sender);
}

void TComboContrN::Control_Exit(plat::TObject* Sender) {
  if (FOnExit) FOnExit(Sender);
}

void TComboContrN::initHint() {
  if (FHintIsInit) return;
  FHintIsInit = true;
  // FCombo is dereferenced without a check because Control_Change is installed only when FCombo is
  // set. The hint is two lines joined by \r, each pairing a caption with its shortcut text.
  FCombo->SetAutoHint(false);
  FCombo->SetHint(plat::Format(u"%s = %s", {u"Návazný číselník", plat::ShortCutToText(kCtrlEnter)}) + u"\r" +
                  plat::Format(u"%s = %s", {u"Vymazat", plat::ShortCutToText(kCtrlDelete)}));
  FCombo->SetShowHint(true);
}

bool TComboContrN::ReadOnly() const { return FCombo != nullptr && FCombo->ReadOnly(); }

void TComboContrN::SetReadOnly(bool readOnly) {
  if (FCombo != nullptr) FCombo->SetReadOnly(readOnly);
}

void TComboContrN::SetOnButtonClick(plat::TNotifyEvent handler) {
  FOnButtonClick = std::move(handler);
  // The button handler goes straight to the control; the adapter keeps a copy for
  // Ctrl+Shift+Enter.
  if (FCombo != nullptr) FCombo->OnButtonClick = FOnButtonClick;
}

void TComboContrN::SetOnChange(plat::TNotifyEvent handler) {
  FOnChange = std::move(handler);
  // The control always calls Control_Change, even when handler is null. This means hint set-up
  // still happens during a silent write.
  if (FCombo != nullptr) FCombo->OnChange = [this](plat::TObject* Sender) { Control_Change(Sender); };
}

void TComboContrN::SetOnExit(plat::TNotifyEvent handler) {
  FOnExit = std::move(handler);
  if (FCombo != nullptr) FCombo->OnExit = [this](plat::TObject* Sender) { Control_Exit(Sender); };
}

void TComboContrN::SetOnKeyPress(plat::TKeyPressEvent handler) {
  // Key press and key down handlers are handed on without a copy kept in the adapter.
  if (FCombo != nullptr) FCombo->OnKeyPress = std::move(handler);
}

void TComboContrN::SetOnKeyDown(plat::TKeyEvent handler) {
  if (FCombo != nullptr) FCombo->OnKeyDown = std::move(handler);
}

String TComboContrN::Text() const { return FCombo != nullptr ? FCombo->Text() : String(); }

void TComboContrN::SetText(StringView text) {
  if (FCombo != nullptr) FCombo->SetText(text);
}

void TComboContrN::SetPopupMenu(plat::TPopupMenu* menu) {
  if (FCombo != nullptr) FCombo->SetPopupMenu(menu);
}

void TComboContrN::SetEditMask(StringView mask) {
  if (FCombo != nullptr) FCombo->SetEditMask(mask);
}

// Plain and numeric edits ------------------------------------------------

std::unique_ptr<TEditContrN> TEditContrN::Create(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl) {
  if (aWinControl == nullptr) return nullptr;
  return std::unique_ptr<TEditContrN>(new TEditContrN(aObjNapoj, aWinControl));
}

namespace {
// Null when the control is not a TEdit; every edit member checks for this.
plat::TEdit* JakoEdit(const TEditContrN& adapter) { return dynamic_cast<plat::TEdit*>(adapter.WinControl()); }
}  // namespace

bool TEditContrN::ReadOnly() const {
  const plat::TEdit* edit = JakoEdit(*this);
  return edit != nullptr && edit->ReadOnly();
}

void TEditContrN::SetReadOnly(bool readOnly) {
  if (plat::TEdit* edit = JakoEdit(*this)) edit->SetReadOnly(readOnly);
}

String TEditContrN::Text() const {
  const plat::TEdit* edit = JakoEdit(*this);
  return edit != nullptr ? edit->Text() : String();
}

void TEditContrN::SetText(StringView text) {
  if (plat::TEdit* edit = JakoEdit(*this)) edit->SetText(text);
}

std::unique_ptr<TCalcContrN> TCalcContrN::Create(TObjNapoj* aObjNapoj, plat::TWinControl* aWinControl) {
  if (aWinControl == nullptr) return nullptr;
  return std::unique_ptr<TCalcContrN>(new TCalcContrN(aObjNapoj, aWinControl));
}

// Silent writes ----------------------------------------------------------

namespace {

// The write with the adapter's change handler detached, restored also when
// the write fails.
template <class TAdapter, class TZapis>
void BezZmeny(TAdapter* adapter, TZapis zapis) {
  if (adapter == nullptr) return;
  plat::TNotifyEvent puvodni = adapter->OnChange();
  // Only the adapter's stored handler is cleared. The control keeps calling the adapter's own
  // change method, which then finds no handler to pass the event to.
  adapter->SetOnChange(nullptr);
  // The guard captures by reference and puts the original handler back when the function ends or
  // throws.
  TNaKonci vratit([&] { adapter->SetOnChange(std::move(puvodni)); });
  zapis(*adapter);
}

}  // namespace

void SetTextTise(TComboContrN* adapter, StringView text) {
  // The text is captured as a view; this works because the write finishes before the function
  // returns.
  BezZmeny(adapter, [text](TComboContrN& a) { a.SetText(text); });
}

void SetValueTise(TCalcContrN* adapter, double value) {
  BezZmeny(adapter, [value](TCalcContrN& a) { a.SetValue(value); });
}

}  // namespace plg
