// Payroll periods typed as month and year into one masked combo.
#pragma once

#include <cstdint>
#include <memory>

#include "src/binding/Adaptery.h"
#include "src/binding/ObjNapoj.h"

namespace plg {

class TObjectMzdObd : public TObjNapoj {
public:
  TObjectMzdObd(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, plat::TWinControl* Mesic_Rok);

  void napln(bool sFiltrem) override;
  bool dataOK() override;
  void nextControl() override { fokusZa(ComboMR.get()); }
  bool IsRO() override { return controlRO(ComboMR.get()); }
  void update(bool WithProcZmena) override;

private:
  plat::String MesicText() const;
  plat::String RokText() const;
  // An empty month counts as January, an empty year as 1951; a two-digit year
  // up to 50 is of this century.
  int32_t Mesic() const;
  int32_t Rok() const;
  void MR_ButtonClick();
  void MR_Change(TComboContrN* Sender);
  void MR_Exit();

  std::unique_ptr<TComboContrN> ComboMR;
};

}  // namespace plg
