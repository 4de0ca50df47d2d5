/*
 * Binds a floating-point value to a numeric edit. Building it loads the value, update reloads it
 * and greys the edit when either side is read-only, and leaving the edit writes its number back
 * through the bound value.
 */
#include "src/binding/NapojFloat.h"

#include <utility>

#include "platform/win/Graphics.h"

namespace plg {

TObjectFloat::TObjectFloat(Tarvos aTarvos, plat::TCustomForm* form_, plat::TWinControl* ACislo,
                           TLocalField* fieldID_)
    : TObjNapoj(std::move(aTarvos), false, TZadaniVazby{.form = form_}, fieldID_),
      Cislo(TCalcContrN::Create(this, ACislo)) {
  if (Cislo) Cislo->SetOnExit([this](plat::TObject*) { Cislo_Exit(); });
  update(false);
}

void TObjectFloat::napln(bool) { SetValueTise(Cislo.get(), fieldID->AsFloat()); }

void TObjectFloat::update(bool WithProcZmena) {
  // The base update may run the window's handlers, which can free this binding, so the witness is
  // taken before it and checked before the colour is set.
  const TZivot::TSvedek zivy = svedek();
  TObjNapoj::update(WithProcZmena);
  if (zivy && Cislo) Cislo->SetColor(IsRO() ? plat::clBtnFace : plat::clWindow);
}

bool TObjectFloat::IsRO() { return fieldID->isRO() || (Cislo && Cislo->ReadOnly()); }

void TObjectFloat::Cislo_Exit() { fieldID->SetAsFloat(Cislo->Value()); }

}  // namespace plg
