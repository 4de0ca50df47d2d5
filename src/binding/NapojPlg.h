// The control binder of a plug-in window: the bindings of its edit controls to
// the host's code lists, refreshed together when the window is shown and asked
// together whether the user's input is acceptable when the user confirms.
#pragma once

#include <memory>
#include <vector>

#include "host/Tarvos.h"

namespace plat {
class TForm;
}

namespace plg {

// One binding of a window's controls to a code list; the binder owns it.
class TObjNapoj {
public:
  explicit TObjNapoj(bool napojovatko_) : napojovatko(napojovatko_) {}
  virtual ~TObjNapoj() = default;
  TObjNapoj(const TObjNapoj&) = delete;
  TObjNapoj& operator=(const TObjNapoj&) = delete;

  // Refills the display controls from the bound key.
  virtual void napln(bool sFiltrem) = 0;
  // Reloads the bound key from its source.
  virtual void update(bool WithProcZmena) = 0;
  virtual bool dataOK() { return true; }

  // False only for bindings of plain numbers, which a refresh may leave alone.
  bool napojovatko;
};

// Created with its window and freed with it, together with every binding.
class TNapoj {
public:
  TNapoj(Tarvos aTarvos, plat::TForm* aForm);
  TNapoj(const TNapoj&) = delete;
  TNapoj& operator=(const TNapoj&) = delete;

  const Tarvos& VratTarvos() const { return FTarvos; }
  plat::TForm* VratFormular() const { return form; }

  TObjNapoj& Add(std::unique_ptr<TObjNapoj> N);
  // Every binding in registration order reloads its key (numeric ones only
  // when UpdatovatFloatField) and refills its display.
  void UpdateAndNaplnAll(bool UpdatovatFloatField, bool WithProcZmena, bool naplnSFiltrem);
  // The first binding that refuses its input stops the check; the user is told
  // once. An empty binder accepts.
  bool AllDataOK();

private:
  Tarvos FTarvos;
  plat::TForm* form;
  std::vector<std::unique_ptr<TObjNapoj>> seznam;
};

}  // namespace plg
