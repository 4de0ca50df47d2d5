/*
 * Binds a cost-centre number to a single combo. napln shows the record as "name (number)", or just
 * the number when the name is blank. Typing empties the key. Leaving the combo tries the text as a
 * number or a name, guessing by its first character. The button opens a selection by name or by
 * number, and Vezmi stores the chosen number after the block check, which is made for the current
 * period.
 */
#include "src/binding/NapojStrom.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

constexpr StringView kCislo = u"Cislo";
constexpr StringView kNazev = u"Nazev";

}  // namespace

TObjectStromAllIn1::TObjectStromAllIn1(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_,
                                       plat::TWinControl* XY)
    : TObjNapoj(std::move(aTarvos), true, std::move(zadani), fieldID_), ComboXY(PovinneCombo(this, XY)) {
  ComboXY->SetOnButtonClick([this](plat::TObject*) { XY_ButtonClick(); });
  ComboXY->SetOnChange([this](plat::TObject*) { XY_Change(ComboXY.get()); });
  ComboXY->SetOnExit([this](plat::TObject*) { XY_Exit(); });
  ComboXY->SetOnKeyPress(Combo_KeyPress);
  prelozControl(ComboXY.get());
  update(false);
}

void TObjectStromAllIn1::update(bool WithProcZmena) {
  const TZivot::TSvedek zivy = svedek();
  TObjNapoj::update(WithProcZmena);
  if (zivy) controlRO(ComboXY.get());
}

bool TObjectStromAllIn1::VstupJeCislo() const {
  // The appended space makes empty text count as a name, not a number. For example, "12 Sklad"
  // starts with a digit and is taken as a number.
  const char16_t prvni = (ComboXY->Text() + u" ")[0];
  return prvni >= u'0' && prvni <= u'9';
}

bool TObjectStromAllIn1::PozorNaBlokovani(StringView Cislo, TComboContrN* CurControl) const {
  const int32_t obdobi = FTarvos.GetPeriodId();
  return odmitnuty(HlavniTabulka, plat::Format(u"X.Cislo=%s", {SqlUnicodeLiteral(Cislo)}), CurControl, obdobi);
}

void TObjectStromAllIn1::napln(bool sFiltrem) {
  const bool filtered = sFiltrem && !IsRO();
  if (fieldID->isNull()) {
    XY_Change(nullptr);
    return;
  }
  const TvQuery q = FTarvos.OpenSql(plat::Format(u"SELECT Cislo,Nazev FROM TabStrom WHERE cislo=%s %s",
                                                 {SqlUnicodeLiteral(fieldID->AsString()), podminkaSelect(filtered)}));
  if (q.RecordCount() == 0) {
    XY_Change(nullptr);
    return;
  }
  const String cislo = TextHodnoty(q.GetValue(0));
  const String nazev = TextHodnoty(q.GetValue(1));
  // The indexed format swaps the order: number "100" with name "Sklad" gives "Sklad (100)", while
  // a blank name gives "100".
  const String text = plat::Trim(nazev).empty() ? plat::Format(u"%0:s", {cislo, nazev})
                                                 : plat::Format(u"%1:s (%0:s)", {cislo, nazev});
  SetTextTise(ComboXY.get(), text);
  ComboXY->SetHint(text);
}

void TObjectStromAllIn1::XY_Change(TComboContrN* Sender) {
  // Called with null from napln, the combo is blanked too. Called while the user types, the typed
  // text stays and only the key goes.
  if (Sender == nullptr) SetTextTise(ComboXY.get(), String());
  fieldID->clear(true);
}

void TObjectStromAllIn1::XY_Exit() {
  const String text = ComboXY->Text();
  if (text.empty() || !fieldID->isNull()) return;
  const bool cislem = VstupJeCislo();
  // The guessed column is tried first; only when it does not give exactly one row is the other one
  // tried. For example, "Sklad" is tried on Nazev, then on Cislo.
  TvQuery q = sqlOvereni(kCislo, HlavniTabulka, cislem ? kCislo : kNazev, text, podminkaSelect(true), String(), zrNic);
  if (q.RecordCount() != 1)
    q = sqlOvereni(kCislo, HlavniTabulka, cislem ? kNazev : kCislo, text, podminkaSelect(true), String(), zrNic);
  if (q.RecordCount() == 1) {
    const String klic = TextHodnoty(q.GetValue(0));
    if (PozorNaBlokovani(klic, ComboXY.get())) return;
    const TZivot::TSvedek zivy = svedek();
    fieldID->SetAsString(klic);
    if (zivy) fokusPoOvereni(ComboXY.get());
  } else if (!neoverovat()) {
    XY_ButtonClick();
  }
}

void TObjectStromAllIn1::XY_ButtonClick() {
  String cislo;
  String nazev;
  // An existing key wins; otherwise text starting with a digit is searched as a number, and
  // anything else as a name.
  if (!fieldID->isNull())
    cislo = fieldID->AsString();
  else if (VstupJeCislo())
    cislo = ComboXY->Text();
  else
    nazev = ComboXY->Text();
  const bool ro = controlRO(ComboXY.get());
  // A search by name returns the number in hodnota2. A search by number returns it in hodnota1.
  if (!nazev.empty()) {
    plat::Variant hodnota1 = nazev;
    plat::Variant hodnota2 = cislo;
    if (!vyber(browse, kNazev, kCislo, hodnota1, hodnota2, whereVyberu(), titulekVyberu(), ro, kRezimNaText)) {
      fokusNeboVymaz(ComboXY.get());
      return;
    }
    Vezmi(TextHodnoty(hodnota2));
    return;
  }
  plat::Variant hodnota1 = cislo;
  plat::Variant hodnota2 = nazev;
  if (!vyber(browse, u"cislo", String(), hodnota1, hodnota2, whereVyberu(), titulekVyberu(), ro, kRezimNaText)) {
    fokusNeboVymaz(ComboXY.get());
    return;
  }
  Vezmi(TextHodnoty(hodnota1));
}

void TObjectStromAllIn1::Vezmi(StringView Cislo) {
  // The witness is taken before the block check and the key change, both of which may end the
  // binding.
  const TZivot::TSvedek zivy = svedek();
  if (PozorNaBlokovani(Cislo, ComboXY.get())) {
    if (zivy) fokusNeboVymaz(ComboXY.get());
    return;
  }
  fieldID->SetAsString(Cislo);
  if (zivy) nextControl();
}

bool TObjectStromAllIn1::dataOK() {
  // The check passes when a key is set or the combo is empty. Text left without a key fails it.
  if (!fieldID->isNull() || ComboXY->Text().empty()) return true;
  fokusNeboVymaz(ComboXY.get());
  return false;
}

}  // namespace plg
