/*
 * Adds a variant change to the standard goods-item binding. A popup menu on the combos and an
 * optional button open the host's selection dialog, narrowed to items that share the current
 * item's bill of materials. InitZbytek must run after the combos are bound, because it hooks the
 * menu onto each combo present; the destructor unhooks the menu before freeing it.
 * MenuVarianty_Popup decides visibility and enablement each time the menu opens and after every
 * refill.
 */
#include "src/binding/NapojKmenZbozi.h"

#include "platform/core/Format.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "src/runtime/AktualniZaznamy.h"

namespace plg {

using plat::String;

namespace {

constexpr char16_t kZmenaVarianty[] = u"Změna varianty";

}  // namespace

// The button's handler and the combos still point at this binding and its menu, so both are
// unhooked before the menu is freed.
TObjNapojKmenZbozi::~TObjNapojKmenZbozi() {
  if (BtnZmenaVari != nullptr) BtnZmenaVari->OnClick = nullptr;
  if (FPopupMenu == nullptr) return;
  for (int i = 0; i < kPozic; ++i)
    if (Combo(i) != nullptr) Combo(i)->SetPopupMenu(nullptr);
  plat::FreeComponent(FPopupMenu);
}

void TObjNapojKmenZbozi::InitZbytek(plat::TBitBtn* aBtnZmenaVari, TJakZobrazitVarianty aZobrazVarianty) {
  FZobrazVarianty = aZobrazVarianty;
  FPopupMenu = new plat::TPopupMenu(form);
  MenuZmenaVarianty = new plat::TMenuItem(FPopupMenu);
  MenuZmenaVarianty->SetCaption(kZmenaVarianty);
  MenuZmenaVarianty->OnClick = [this](plat::TObject*) { ZmenaVarianty_Click(); };
  FPopupMenu->Items().Add(MenuZmenaVarianty);
  FPopupMenu->OnPopup = [this](plat::TObject*) { MenuVarianty_Popup(); };
  for (int i = 0; i < kPozic; ++i)
    if (Combo(i) != nullptr) Combo(i)->SetPopupMenu(FPopupMenu);
  BtnZmenaVari = aBtnZmenaVari;
  if (BtnZmenaVari == nullptr) return;
  BtnZmenaVari->SetCaption(kZmenaVarianty);
  BtnZmenaVari->OnClick = [this](plat::TObject*) { ZmenaVarianty_Click(); };
  BtnZmenaVari->SetEnabled(false);
}

void TObjNapojKmenZbozi::vymazZobrazeni(TComboContrN* Sender) {
  const TZivot::TSvedek zivy = svedek();
  TObjNapojStandard::vymazZobrazeni(Sender);
  if (zivy && BtnZmenaVari != nullptr) BtnZmenaVari->SetEnabled(false);
}

void TObjNapojKmenZbozi::napln(bool sFiltrem) {
  const TZivot::TSvedek zivy = svedek();
  TObjNapojStandard::napln(sFiltrem);
  // The button has no popup event of its own, so a refill that leaves a key reruns the popup logic
  // to set its enabled state.
  if (zivy && !fieldID->isNull() && BtnZmenaVari != nullptr) MenuVarianty_Popup();
}

void TObjNapojKmenZbozi::MenuVarianty_Popup() {
  if (MenuZmenaVarianty == nullptr) return;
  // The item is visible only with a key, always under jzvAnoVzdy and only while editable under
  // jzvAno. It is enabled only when a query finds another item with the same bill of materials, so
  // a single-variant item shows a greyed entry.
  const bool viditelna = !fieldID->isNull() &&
                         (FZobrazVarianty == jzvAnoVzdy || (FZobrazVarianty == jzvAno && !IsRO()));
  bool povolena = false;
  if (viditelna) {
    const int32_t id = OverenaCelaHodnota(fieldID->AsVariant());
    povolena = !NeexistujeZaznam(
        FTarvos, u"TabKmenZbozi KZ",
        plat::Format(u"KZ.ID<>%d AND KZ.IDKusovnik=(SELECT KZ2.IDKusovnik FROM TabKmenZbozi KZ2 WHERE KZ2.ID=%d)",
                     {id, id}));
  }
  MenuZmenaVarianty->SetVisible(viditelna);
  MenuZmenaVarianty->SetEnabled(povolena);
  if (BtnZmenaVari != nullptr) BtnZmenaVari->SetEnabled(povolena);
}

// A binding without its first combo follows only its key's read-only state.
void TObjNapojKmenZbozi::ZmenaVarianty_Click() {
  if (fieldID->isNull()) return;
  const int32_t id = OverenaCelaHodnota(fieldID->AsVariant());
  // Under jzvAnoVzdy the dialog is never read-only; otherwise it follows the first combo, or the
  // key when there is no first combo.
  const bool ro = (Combo(0) != nullptr ? controlRO(Combo(0)) : fieldID->isRO()) && FZobrazVarianty != jzvAnoVzdy;
  String filtr = whereVyberu();
  if (!filtr.empty()) filtr += u" AND ";
  // The binding's own selection condition comes first, joined by AND, then a condition for items
  // with the current item's bill of materials and the same montaz value.
  filtr += plat::Format(
      u"TabKmenZbozi.IDKusovnik=(SELECT KZ.IDKusovnik FROM TabKmenZbozi KZ WHERE KZ.ID=%d AND "
      u"KZ.montaz=TabKmenZbozi.montaz)",
      {id});
  plat::Variant hodnota1 = id;
  plat::Variant hodnota2;
  // Only an accepted choice writes the chosen ID through the bound value; cancelling changes
  // nothing.
  if (vyber(browse, u"ID", String(), hodnota1, hodnota2, filtr, String(), ro, kRezimNaText))
    fieldID->SetAsInteger(OverenaCelaHodnota(hodnota1));
}

}  // namespace plg
