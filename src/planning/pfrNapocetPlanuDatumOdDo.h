// The period for recomputing the fulfilment columns of stages: two dates, the
// first strictly before the second.
#pragma once

#include "platform/core/DateTime.h"
#include "src/ui/plgForm_Lumbra.h"

namespace plat {
class TButton;
class TLabel;
}  // namespace plat

namespace plg {

class TDateEditTV;

class TfrmNapocetPlanuOdDo : public TfrmPlgPredek_Lumbra {
public:
  // Asks for the period modally and frees the window; true with both dates
  // when it closed with OK.
  static bool go(const Tarvos& aTarvos, plat::TDateTime& DatumOd, plat::TDateTime& DatumDo);

  TfrmNapocetPlanuOdDo(plat::TComponent* AOwner, Tarvos aTarvos);

  plat::TLabel* Label1;
  plat::TLabel* lDatumOd;
  TDateEditTV* cDatumOd;
  plat::TLabel* lDatumDo;
  TDateEditTV* cDatumDo;
  plat::TButton* Button1;
  plat::TButton* Button2;

  // OK only with both dates and the first before the second; else the error
  // and the window stays open.
  void Button1Click(plat::TObject* Sender);
  void Button2Click(plat::TObject* Sender);
};

}  // namespace plg
