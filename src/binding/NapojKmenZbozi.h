// The two code lists whose standard binding does a little more: goods items,
// whose variants (items sharing a bill of materials) the user can switch to
// from a menu or a button, and order modifications.
#pragma once

#include "src/binding/NapojStandard.h"

namespace plat {
class TBitBtn;
class TMenuItem;
class TPopupMenu;
}  // namespace plat

namespace plg {

class TObjNapojKmenZbozi : public TObjNapojStandard {
public:
  using TObjNapojStandard::TObjNapojStandard;
  ~TObjNapojKmenZbozi() override;

  void napln(bool sFiltrem) override;
  void vymazZobrazeni(TComboContrN* Sender) override;

  // After the combos are bound: their popup menu and the window's button (when
  // given) offer the variant change.
  void InitZbytek(plat::TBitBtn* aBtnZmenaVari, TJakZobrazitVarianty aZobrazVarianty);

  void MenuVarianty_Popup();
  void ZmenaVarianty_Click();

private:
  plat::TBitBtn* BtnZmenaVari = nullptr;
  TJakZobrazitVarianty FZobrazVarianty = jzvNe;
  plat::TPopupMenu* FPopupMenu = nullptr;
  plat::TMenuItem* MenuZmenaVarianty = nullptr;
};

// Behaves as the standard binding: the host's selection dialog takes no
// condition besides its filter, so the goods item that the window names does
// not narrow the choice.
class TObjNapojZakazModif : public TObjNapojStandard {
public:
  using TObjNapojStandard::TObjNapojStandard;

  void SetGetIDKmeneZbozi(TGetIDKmeneZbozi aGetIDKmeneZbozi) { FGetIDKmeneZbozi = std::move(aGetIDKmeneZbozi); }

private:
  TGetIDKmeneZbozi FGetIDKmeneZbozi;
};

}  // namespace plg
