// The protocol that every binding of a window's controls to a host code list
// follows, and what all of them share: the conditions and caption of the
// selection dialog, the lookup that checks a typed code, the focus moves
// after a check or a choice, and the read-only state of a control.
#pragma once

#include <cstdint>
#include <memory>

#include "host/Tarvos.h"
#include "platform/core/String.h"
#include "platform/core/Variant.h"
#include "src/binding/LocalField.h"
#include "src/binding/NapojTypy.h"
#include "src/binding/Zivot.h"
#include "src/runtime/Zarovnani.h"

namespace plat {
class TCustomForm;
class TObject;
class TWinControl;
}  // namespace plat

namespace plg {

class TComboContrN;
class TContrN;
class TWinContrN;

// What a binding is created with besides its bound value.
// Every member has its default, so a caller names only what it gives.
struct TZadaniVazby {
  plat::TCustomForm* form = nullptr;
  plat::String HlavniTabulka{};
  int32_t browse = 0;
  // Makes the key unique (e.g. the parent document of an operation); when
  // given it must answer a condition, an empty one refuses every lookup.
  TGetWhereSys DoplnujiciUQWhereSys{};
  plat::String whereSys{};
  plat::String titulekPrenos{};
  // Replace whereSys and titulekPrenos when assigned.
  TGetWhereSys GetWhereSys{};
  TGetTitulekPrenos GetTitulekPrenos{};
};

class TObjNapoj {
public:
  // The bound value is the binding's when it was made with autoDestroy; it
  // refills this binding whenever it changes.
  TObjNapoj(Tarvos aTarvos, bool napojovatko_, TZadaniVazby zadani, TLocalField* fieldID_);
  virtual ~TObjNapoj();
  TObjNapoj(const TObjNapoj&) = delete;
  TObjNapoj& operator=(const TObjNapoj&) = delete;

  // Refills the display controls from the key; filtered, a key that no longer
  // satisfies the binding's condition is dropped.
  virtual void napln(bool sFiltrem) = 0;
  // Reloads the key from its source.
  virtual void update(bool WithProcZmena);
  virtual bool dataOK() { return true; }
  // Moves the focus past the binding's controls.
  virtual void nextControl() = 0;
  virtual bool IsRO() = 0;
  // Focuses the control when it can take the focus, else empties an editable
  // binding.
  virtual void fokusNeboVymaz(TWinContrN* control);
  // How the selection dialog positions itself: 1 on the typed text, 2 on the key.
  virtual int32_t rezimVyberu();
  virtual plat::Variant getData(int32_t ix);

  TLocalField& Klic() const { return *fieldID; }
  const plat::String& Tabulka() const { return HlavniTabulka; }

  // False only for bindings of plain numbers, which a refresh may leave alone.
  bool napojovatko;

protected:
  // The condition of the selection dialog: the uniqueness condition and the
  // binding's own, each in parentheses.
  plat::String whereVyberu() const;
  // The tail of a lookup: filtered, the dialog's condition; else only the
  // uniqueness condition.
  plat::String podminkaSelect(bool filtered) const;
  plat::String titulekVyberu() const;
  // The uniqueness condition in parentheses; empty when the binding has none.
  plat::String podminkaJednoznacnosti() const;
  // An exact match of the key column if there is one, else the codes that
  // begin with the typed text; TOP 2 tells one record from several.
  TvQuery sqlOvereni(plat::StringView SelectList, plat::StringView Table, plat::StringView KeyColumn,
                     plat::StringView Value, plat::StringView Extra, plat::StringView LikeValue,
                     TZarovnani Zarovnani) const;
  static plat::String podminkaLike(plat::StringView Column, plat::StringView Value, TZarovnani Zarovnani);
  // The next control in the window's tab order that takes the focus by Tab.
  plat::TWinControl* najdiDalsi(plat::TWinControl* control) const;
  void fokusZa(TContrN* adapter);
  void fokusPoOvereni(TContrN* adapter);
  // The user is leaving the window without keeping its input, or cannot change
  // the key: a check that misses opens no selection then.
  bool neoverovat() const;
  // Colours a combo edit by the answer.
  bool controlRO(TWinContrN* adapter);
  void prelozControl(TContrN* adapter, plat::StringView prefix = {});
  // The selection dialog of the host; value1 and value2 come back changed.
  bool vyber(int32_t aBrowse, plat::StringView sloupec1, plat::StringView sloupec2, plat::Variant& hodnota1,
             plat::Variant& hodnota2, plat::StringView filtr, plat::StringView titulek, bool readOnly,
             int32_t rezim) const;
  // The record was refused by the blocked-record check (closed, or blocked and
  // not accepted by the user).
  bool odmitnuty(plat::StringView tabulka, plat::StringView podminka, TWinContrN* adapter, int32_t obdobi) const;
  bool odmitnutyID(plat::StringView tabulka, int32_t id, TWinContrN* adapter) const;
  // Taken before a call that can run the window's handlers (a change of a
  // bound value, a focus move, a blocked record's focus return) and asked
  // after it: false when the window freed this binding meanwhile, which then
  // must not touch itself any more.
  TZivot::TSvedek svedek() const { return FZivot.Svedek(); }

  Tarvos FTarvos;
  plat::TCustomForm* form;
  plat::String FwhereSys;
  plat::String FtitulekPrenos;
  TLocalField* fieldID;
  int32_t browse;
  TGetWhereSys GetWhereSys;
  TGetWhereSys DoplnujiciUQWhereSys;
  TGetTitulekPrenos GetTitulekPrenos;
  plat::String HlavniTabulka;

private:
  std::unique_ptr<TLocalField> FVlastniKlic;
  TZivot FZivot;
};

// How the selection dialog positions itself: on the typed text, on the key.
inline constexpr int32_t kRezimNaText = 1;
inline constexpr int32_t kRezimNaKlic = 2;

// The key-press handler of every bound combo: Ctrl+Enter clicks the button and
// then types a line feed, which the combo must not take.
void Combo_KeyPress(plat::TObject* Sender, char16_t& Key);

// The adapter of a combo that a binding cannot do without; a missing control
// is the caller's fault and raises an exception.
std::unique_ptr<TComboContrN> PovinneCombo(TObjNapoj* aObjNapoj, plat::TWinControl* aCombo);

// A value from SQL or from the host's dialog that goes on into SQL as a bare
// number: it must be a whole number; anything else raises EConvertError.
int32_t OverenaCelaHodnota(const plat::Variant& hodnota);
// The text of a value from a query or a dialog; Null gives an empty text.
plat::String TextHodnoty(const plat::Variant& hodnota);

}  // namespace plg
