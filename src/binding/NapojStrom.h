// Cost centres typed into one combo, as their number or their name; the combo
// shows the name with the number in parentheses.
#pragma once

#include <memory>

#include "src/binding/Adaptery.h"
#include "src/binding/ObjNapoj.h"

namespace plg {

class TObjectStromAllIn1 : public TObjNapoj {
public:
  TObjectStromAllIn1(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, plat::TWinControl* XY);

  void napln(bool sFiltrem) override;
  bool dataOK() override;
  void nextControl() override { fokusZa(ComboXY.get()); }
  bool IsRO() override { return controlRO(ComboXY.get()); }
  void update(bool WithProcZmena) override;

private:
  bool VstupJeCislo() const;
  // Asked in the current accounting period, as cost centres are kept per period.
  bool PozorNaBlokovani(plat::StringView Cislo, TComboContrN* CurControl) const;
  void XY_ButtonClick();
  void XY_Change(TComboContrN* Sender);
  void XY_Exit();
  void Vezmi(plat::StringView Cislo);

  std::unique_ptr<TComboContrN> ComboXY;
};

}  // namespace plg
