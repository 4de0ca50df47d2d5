/*
 * Binds a payroll period ID to one masked combo that shows month and year. napln looks the ID up
 * and lays the zero-padded month, separator and year into the text without raising change. Typing
 * empties the key; leaving the combo resolves the typed month and year to an ID or opens the
 * selection dialog, and the combo's button opens that dialog directly. dataOK accepts a set key or
 * an untouched mask, so the key must be resolved before the window saves.
 */
#include "src/binding/NapojMzdObd.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "src/runtime/Texty.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// Month, a literal backslash between blanks, year; the literals stay in the
// text and a blank marks an empty place.
constexpr StringView kMaska = u"99 \\\\ 9999;1; ";
constexpr StringView kPrazdnaMaska = u"   \\     ";
constexpr size_t kMesicOd = 0;
constexpr size_t kMesicDelka = 2;
constexpr size_t kRokOd = 5;
constexpr size_t kRokDelka = 4;
constexpr StringView kPrvniMesic = u"1";
constexpr StringView kPrvniRok = u"1951";
constexpr int32_t kPosledniRokStoleti = 50;
constexpr int32_t kRokDvoucifernyDo = 99;
constexpr int32_t kStoleti2000 = 2000;
constexpr int32_t kStoleti1900 = 1900;

// Returns empty when the text is shorter than the start; substr clamps the length, so a year typed
// as "20" at position 5 yields "20".
String Cast(StringView text, size_t od, size_t delka) {
  return od < text.size() ? plat::Trim(text.substr(od, delka)) : String();
}

}  // namespace

TObjectMzdObd::TObjectMzdObd(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, plat::TWinControl* Mesic_Rok)
    : TObjNapoj(std::move(aTarvos), true, std::move(zadani), fieldID_), ComboMR(PovinneCombo(this, Mesic_Rok)) {
  // Before the handlers: laying the text over the mask is no change of the user's.
  ComboMR->SetEditMask(kMaska);
  ComboMR->SetOnButtonClick([this](plat::TObject*) { MR_ButtonClick(); });
  ComboMR->SetOnChange([this](plat::TObject*) { MR_Change(ComboMR.get()); });
  ComboMR->SetOnExit([this](plat::TObject*) { MR_Exit(); });
  ComboMR->SetOnKeyPress(Combo_KeyPress);
  update(false);
}

void TObjectMzdObd::update(bool WithProcZmena) {
  const TZivot::TSvedek zivy = svedek();
  TObjNapoj::update(WithProcZmena);
  if (zivy) controlRO(ComboMR.get());
}

String TObjectMzdObd::MesicText() const { return Cast(ComboMR->Text(), kMesicOd, kMesicDelka); }
String TObjectMzdObd::RokText() const { return Cast(ComboMR->Text(), kRokOd, kRokDelka); }

int32_t TObjectMzdObd::Mesic() const {
  const String mesic = MesicText();
  return plat::StrToInt(mesic.empty() ? String(kPrvniMesic) : mesic);
}

int32_t TObjectMzdObd::Rok() const {
  const String rokText = RokText();
  const int32_t rok = plat::StrToInt(rokText.empty() ? String(kPrvniRok) : rokText);
  // Two-digit years are widened. For example, 24 gives 2024 and 75 gives 1975, while a four-digit
  // 2024 passes through unchanged.
  if (rok >= 0 && rok <= kPosledniRokStoleti) return rok + kStoleti2000;
  if (rok > kPosledniRokStoleti && rok <= kRokDvoucifernyDo) return rok + kStoleti1900;
  return rok;
}

// The month takes both of its places, so the text lies over the mask as it
// should.
void TObjectMzdObd::napln(bool sFiltrem) {
  // The filter condition is added only when it is asked for and the binding is editable.
  const bool filtered = sFiltrem && !IsRO();
  // With no key, the text is emptied through MR_Change.
  if (fieldID->isNull()) {
    MR_Change(nullptr);
    return;
  }
  const TvQuery q =
      FTarvos.OpenSql(plat::Format(u"SELECT Mesic,Rok FROM TabMzdObd WHERE IdObdobi=%d %s",
                                   {OverenaCelaHodnota(fieldID->AsVariant()), podminkaSelect(filtered)}));
  // When no period row matches the key, the combo is emptied the same way as for a missing key.
  if (q.RecordCount() == 0) {
    MR_Change(nullptr);
    return;
  }
  const String mesic = plat::Trim(TextHodnoty(q.GetValue(0)));
  // Pads the month to two places, so "3" becomes "03" and the year falls on its place in the mask.
  const String doplneny = RepeatChar(static_cast<int32_t>(kMesicDelka) - static_cast<int32_t>(mesic.size()), u'0');
  SetTextTise(ComboMR.get(), doplneny + mesic + u" \\ " + plat::Trim(TextHodnoty(q.GetValue(1))));
}

// napln passes null to empty the text as well. From the combo's change event the text is the
// user's and is kept, and only the key is emptied, so MR_Exit must resolve it again.
void TObjectMzdObd::MR_Change(TComboContrN* Sender) {
  if (Sender == nullptr) SetTextTise(ComboMR.get(), String());
  fieldID->clear(true);
}

void TObjectMzdObd::MR_Exit() {
  // There is nothing to resolve when both parts are blank, or when a key is already set; any edit
  // has emptied the key.
  if ((MesicText().empty() && RokText().empty()) || !fieldID->isNull()) return;
  // TOP 2 is enough to tell one match from several. Only exactly one match is taken; otherwise the
  // dialog opens unless verification is switched off.
  const TvQuery q = FTarvos.OpenSql(plat::Format(u"SELECT TOP 2 IdObdobi FROM TabMzdObd WHERE Mesic=%d AND Rok=%d %s",
                                                 {Mesic(), Rok(), podminkaSelect(true)}));
  if (q.RecordCount() == 1) {
    // The write runs the window's handlers, which may free this binding, so the witness comes
    // first.
    const TZivot::TSvedek zivy = svedek();
    fieldID->SetAsInteger(OverenaCelaHodnota(q.GetValue(0)));
    if (zivy) fokusPoOvereni(ComboMR.get());
  } else if (!neoverovat()) {
    MR_ButtonClick();
  }
}

void TObjectMzdObd::MR_ButtonClick() {
  plat::Variant hodnota1 = Mesic();
  plat::Variant hodnota2 = Rok();
  const bool ro = controlRO(ComboMR.get());
  // The dialog starts at the typed or defaulted month and year. Cancelling returns focus to the
  // combo or empties it.
  if (!vyber(browse, u"Mesic", u"Rok", hodnota1, hodnota2, whereVyberu(), titulekVyberu(), ro, kRezimNaKlic)) {
    fokusNeboVymaz(ComboMR.get());
    return;
  }
  const TvQuery q = FTarvos.OpenSql(plat::Format(u"SELECT IdObdobi FROM TabMzdObd WHERE Rok=%d AND Mesic=%d",
                                                 {OverenaCelaHodnota(hodnota2), OverenaCelaHodnota(hodnota1)}));
  const TZivot::TSvedek zivy = svedek();
  // A month and year chosen with no period row writes 0, which isNull counts as no record.
  fieldID->SetAsInteger(q.RecordCount() > 0 ? OverenaCelaHodnota(q.GetValue(0)) : 0);
  if (zivy) nextControl();
}

bool TObjectMzdObd::dataOK() {
  // An untouched mask counts as no value and is accepted; text without a resolved key is refused.
  if (!fieldID->isNull() || ComboMR->Text() == kPrazdnaMaska) return true;
  fokusNeboVymaz(ComboMR.get());
  return false;
}

}  // namespace plg
