// The options of the schedule export: the form of the schedule (by stages or
// by tasks) and whether changes are left out.
#pragma once

#include <cstdint>

#include "src/ui/plgForm_Lumbra.h"

namespace plat {
class TButton;
class TCheckBox;
class TPageControl;
class TRadioGroup;
class TTabSheet;
}  // namespace plat

namespace plg {

class TfrmExpHarm : public TfrmPlgPredek_Lumbra {
public:
  // Shows the window modally; on OK sets both options and returns true,
  // otherwise leaves them as they were.
  static bool go(const Tarvos& aTarvos, int32_t& TypExp, bool& aBezZmen);

  TfrmExpHarm(plat::TComponent* AOwner, Tarvos aTarvos);

  plat::TPageControl* PageControlEdit;
  plat::TTabSheet* Sheet2;
  plat::TRadioGroup* RadioGroup1;
  plat::TCheckBox* chBezZmen;
  plat::TButton* btnOK;
  plat::TButton* btnStorno;

  void btnOKClick(plat::TObject* Sender);
};

}  // namespace plg
