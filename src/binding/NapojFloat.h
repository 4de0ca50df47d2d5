// A number shown in a numeric edit. The plug-in's edit controls have no
// numeric edit, so the binding in effect only follows its field.
#pragma once

#include <memory>

#include "src/binding/Adaptery.h"
#include "src/binding/ObjNapoj.h"

namespace plg {

class TObjectFloat : public TObjNapoj {
public:
  TObjectFloat(Tarvos aTarvos, plat::TCustomForm* form_, plat::TWinControl* ACislo, TLocalField* fieldID_);

  void napln(bool sFiltrem) override;
  // Reloads the number and colours its edit by the read-only state.
  void update(bool WithProcZmena) override;
  bool IsRO() override;
  void nextControl() override {}

private:
  void Cislo_Exit();

  std::unique_ptr<TCalcContrN> Cislo;
};

}  // namespace plg
