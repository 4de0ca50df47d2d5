// The tree of orders around one order: the whole tree from its root, as the
// orders are linked by their superior order's number, with the order it was
// opened from selected. From the tree the host's own order window opens.
#pragma once

#include <cstdint>

#include "src/ui/plgForm_Lumbra.h"

namespace plat {
class TButton;
class TTreeListColumn;
class TTreeListNode;
}  // namespace plat

namespace plg {

class TTreeListTv;

class TfrStromZak : public TfrmPlgPredek_Lumbra {
public:
  // Shows the tree of the order modally and frees the window; true when it
  // closed with OK.
  static bool go(const Tarvos& aTarvos, int32_t IDOznZak);

  TfrStromZak(plat::TComponent* AOwner, Tarvos aTarvos);

  TTreeListTv* tlStrom;
  plat::TTreeListColumn* tl_CisZak;
  plat::TTreeListColumn* tl_Nazev;
  plat::TTreeListColumn* tl_ID;  // the order's ID as text, hidden
  plat::TButton* btnDetail;

  void FormShow(plat::TObject* Sender) override;
  void btnDetailClick(plat::TObject* Sender);
  void tlStromDblClick(plat::TObject* Sender);
  // Opens the host's order window for the first selected order.
  void EditZak();

private:
  void NactiStrom();
  plat::TTreeListNode* NajdiUzel(const plat::String& id) const;
  void VyberOznacenouZakazku();

  int32_t FIDOznZak = 0;
};

}  // namespace plg
