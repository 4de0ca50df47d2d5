// The base of the plug-in's modal windows: centred on its monitor whenever it
// is shown, free of the size limits its design carried, and minimizing the
// host's main window when the user minimizes it.
#pragma once

#include "platform/ui/Form.h"

namespace plg {

// Centres the form on its monitor's work area, keeping its size.
void VycentrujFormular(plat::TCustomForm& Form);

class TfrmPlgPredek : public plat::TForm {
public:
  explicit TfrmPlgPredek(plat::TComponent* AOwner);

  // Bound to OnShow; a derived window that handles the showing itself
  // overrides it and calls this first.
  virtual void FormShow(plat::TObject* Sender);

protected:
  void Loaded() override;
  void WndProc(plat::TMessage& message) override;
};

}  // namespace plg
