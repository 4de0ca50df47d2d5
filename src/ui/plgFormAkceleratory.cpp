/*
 * Gives the labelled controls of a window accelerator letters by editing their captions, or their
 * items for radio groups, in place. DoplnAkceleratory first gathers the components that take part.
 * It then reads every existing '&' mark into the bitset `pole`, and only after all marks are
 * recorded does it hand out new ones, so a letter already marked on a later control is never given
 * to an earlier one. Letters are folded to upper case before they are recorded or tested, so the
 * set holds upper-case codes only.
 */
#include "src/ui/plgFormAkceleratory.h"

#include <vector>

#include "platform/core/StringList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panels.h"

namespace plg {

namespace {

using plat::String;
using plat::StringView;

// A label counts only when it has a focus control; every other kind counts by its type alone.
bool MaAkcelerator(const plat::TComponent& c) {
  if (const auto* label = dynamic_cast<const plat::TLabel*>(&c)) return label->FocusControl() != nullptr;
  return dynamic_cast<const plat::TButton*>(&c) != nullptr || dynamic_cast<const plat::TTabSheet*>(&c) != nullptr ||
         dynamic_cast<const plat::TCheckBox*>(&c) != nullptr ||
         dynamic_cast<const plat::TRadioButton*>(&c) != nullptr ||
         dynamic_cast<const plat::TRadioGroup*>(&c) != nullptr;
}

// Upper-cases ASCII letters only: 'q' becomes 'Q', and every other character, accented letters
// included, passes through unchanged.
char16_t Velke(char16_t ch) { return ch >= u'a' && ch <= u'z' ? static_cast<char16_t>(ch - u'a' + u'A') : ch; }

// Characters beyond the 8-bit range cannot be in the set; none of them is a
// letter A-Z either, so leaving them out loses nothing.
void Zaznamenej(char16_t ch, TMnozinaZnaku& pole) {
  ch = Velke(ch);
  // Example: a caption "&exit" records 'E', bit 69.
  if (ch < pole.size()) pole.set(ch);
}

std::vector<String> Polozky(const plat::TStringList& seznam) {
  std::vector<String> polozky;
  for (int i = 0; i < seznam.Count(); ++i) polozky.push_back(seznam.Strings(i));
  return polozky;
}

// A radio group's texts are its items; any other control's, the lines of its
// caption.
std::vector<String> Texty(const plat::TComponent& c) {
  // Each radio item is a text of its own, so a group of three items can take three letters.
  if (const auto* skupina = dynamic_cast<const plat::TRadioGroup*>(&c)) return Polozky(skupina->Items());
  plat::TStringList radky;
  // Every participant other than a radio group is one of the control kinds that MaAkcelerator
  // admits, which is what this cast relies on; SetText splits the caption at line breaks.
  radky.SetText(static_cast<const plat::TControl&>(c).Caption());
  return Polozky(radky);
}

void ZaznamenejPouzite(const plat::TComponent& c, TMnozinaZnaku& pole) {
  for (const String& radek : Texty(c)) {
    // Only the first '&' of a line counts, and an '&' at the very end of a line records nothing.
    const auto znak = radek.find(u'&');
    if (znak != String::npos && znak + 1 < radek.size()) Zaznamenej(radek[znak + 1], pole);
  }
}

// False when the text keeps its mark or has no letter left to take.
bool Oznac(String& text, TMnozinaZnaku& pole, const TMnozinaZnaku& zakazane) {
  if (text.find(u'&') != String::npos) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t ch = Velke(text[i]);
    // Example: for "Save" with 'S' taken, 's' is skipped and 'a' becomes 'A', which is free, so
    // the text becomes "S&ave" and 'A' is taken.
    if (ch < u'A' || ch > u'Z' || pole[ch] || zakazane[ch]) continue;
    text.insert(i, 1, u'&');
    pole.set(ch);
    return true;
  }
  return false;
}

void OznacPolozky(plat::TRadioGroup& skupina, TMnozinaZnaku& pole, const TMnozinaZnaku& zakazane) {
  plat::TStringList& polozky = skupina.Items();
  for (int i = 0; i < polozky.Count(); ++i) {
    String text = polozky.Strings(i);
    // An item that keeps its mark is left in the list untouched; a changed one is put back at the
    // same index, so the items keep their order.
    if (!Oznac(text, pole, zakazane)) continue;
    polozky.Delete(i);
    polozky.Insert(i, text);
  }
}

void OznacPopisek(plat::TControl& ovladac, TMnozinaZnaku& pole, const TMnozinaZnaku& zakazane) {
  String text = ovladac.Caption();
  if (Oznac(text, pole, zakazane)) ovladac.SetCaption(text);
}

}  // namespace

void DoplnAkceleratory(const plat::TComponent& okno, TMnozinaZnaku& pole, const TMnozinaZnaku& zakazane) {
  std::vector<plat::TComponent*> ucastnici;
  for (int i = 0; i < okno.ComponentCount(); ++i)
    if (MaAkcelerator(*okno.Components(i))) ucastnici.push_back(okno.Components(i));

  // Whatever the caller left in `pole` is discarded here; letters that must stay unused have to
  // come through `zakazane`.
  pole.reset();
  for (const plat::TComponent* c : ucastnici) ZaznamenejPouzite(*c, pole);
  // Components are visited in the window's order, so an earlier control gets the first pick of the
  // free letters.
  for (plat::TComponent* c : ucastnici) {
    if (auto* skupina = dynamic_cast<plat::TRadioGroup*>(c))
      OznacPolozky(*skupina, pole, zakazane);
    else
      OznacPopisek(static_cast<plat::TControl&>(*c), pole, zakazane);
  }
}

}  // namespace plg
