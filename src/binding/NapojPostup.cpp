/*
 * Binds an operation of a production order and an operation of a planned order to a window's
 * combos. TObjectPostupBase wires the document, operation and optional name controls. On leaving a
 * combo it verifies the typed text with a lookup that must find exactly one row, and on a button
 * click it opens a selection. Either way, the chosen row is written into the key fields through
 * vezmiRadek. TObjectPrPostup keys on the document together with an alternative, while
 * TObjectPlanPrPostup keys on the document only. getData returns FIDPrikaz while the key is
 * positive. A witness from svedek() is taken before any step that may reach the window, and
 * nothing runs after that step unless the witness shows the binding still exists.
 */
#include "src/binding/NapojPostup.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/WinControl.h"
#include "src/controls/OknaRutiny.h"
#include "src/runtime/SqlLiteraly.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// The condition for valid operations. PodminkaPlatnychOperaci uses it, and TObjectPrPostup::napln
// writes the same condition literally into its SQL.
constexpr StringView kPlatnaOperace = u"TabPrPostup.IDOdchylkyDo IS NULL";
constexpr StringView kDoklad = u"Doklad";
constexpr StringView kOperace = u"Operace";
// vezmiPodleID completes this query by appending the ID as a whole number. The columns come in the
// order that TObjectPrPostup::vezmiRadek reads them: document, alternative, order ID.
constexpr StringView kPrPostupPodleID = u"SELECT Doklad, Alt, IDPrikaz FROM TabPrPostup WHERE ID=";
// The planned variant: column 0 is the document and column 1 is IDPlanPrikaz, matching
// TObjectPlanPrPostup::vezmiRadek.
constexpr StringView kPlanPrPostupPodleID = u"SELECT Doklad, IDPlanPrikaz FROM TabPlanPrPostup WHERE ID=";

// MaText counts whitespace-only text as filled, but MaZnaky needs a non-blank character. For text
// "  ", MaText is true and MaZnaky is false. A missing combo is empty for both.
bool MaText(const TComboContrN* combo) { return combo != nullptr && !combo->Text().empty(); }
bool MaZnaky(const TComboContrN* combo) { return combo != nullptr && !plat::Trim(combo->Text()).empty(); }

}  // namespace

// When whereSys is not blank it is wrapped in parentheses, so an OR inside it cannot escape the
// AND. For example, "A OR B" becomes "(A OR B) AND TabPrPostup.IDOdchylkyDo IS NULL".
String PodminkaPlatnychOperaci(StringView whereSys) {
  if (plat::Trim(whereSys).empty()) return String(kPlatnaOperace);
  return u"(" + String(whereSys) + u") AND " + String(kPlatnaOperace);
}

// What both share -----------------------------------------------------------

TObjectPostupBase::TObjectPostupBase(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_,
                                     const TOvladacePostupu& ovladace)
    : TObjNapoj(std::move(aTarvos), true, std::move(zadani), fieldID_),
      ComboDoklad(PovinneCombo(this, ovladace.Doklad)), ComboOperace(TComboContrN::Create(this, ovladace.Operace)),
      EditNazev(TEditContrN::Create(this, ovladace.Nazev)) {
  // Only the document combo is required (PovinneCombo); napojCombo skips the missing optional
  // ones. Its change handler passes the combo as Sender, so Doklad_Change keeps the text the user
  // is typing.
  napojCombo(
      ComboDoklad.get(), [this](plat::TObject*) { Doklad_ButtonClick(); },
      [this](plat::TObject*) { Doklad_Change(ComboDoklad.get()); }, [this](plat::TObject*) { Doklad_Exit(); });
  napojCombo(
      ComboOperace.get(), [this](plat::TObject*) { Operace_ButtonClick(); }, [this](plat::TObject*) { Operace_Change(); },
      [this](plat::TObject*) { Operace_Exit(); });
  // The name edit only shows the looked-up name. It is read-only and left out of the tab order.
  if (EditNazev) {
    SetControlReadOnly(*EditNazev->WinControl(), true);
    EditNazev->SetTabStop(false);
    prelozControl(EditNazev.get());
  }
}

// A null combo is a no-op, which lets the optional operation and alternative combos be absent.
void TObjectPostupBase::napojCombo(TComboContrN* combo, plat::TNotifyEvent klik, plat::TNotifyEvent zmena,
                                   plat::TNotifyEvent odchod) {
  if (combo == nullptr) return;
  combo->SetOnButtonClick(std::move(klik));
  combo->SetOnChange(std::move(zmena));
  combo->SetOnExit(std::move(odchod));
  combo->SetOnKeyPress(Combo_KeyPress);
  prelozControl(combo);
}

// Returns true only when every present combo is read-only. Absent combos are ignored, and the loop
// stops at the first writable one.
bool TObjectPostupBase::comboRO(std::initializer_list<TComboContrN*> comba) {
  for (TComboContrN* combo : comba)
    if (combo != nullptr && !controlRO(combo)) return false;
  return true;
}

// Calls controlRO on every present combo without stopping and discards the results, unlike
// comboRO.
void TObjectPostupBase::comboROVse(std::initializer_list<TComboContrN*> comba) {
  for (TComboContrN* combo : comba)
    if (combo != nullptr) controlRO(combo);
}

// While the key is 0 or negative, the result is 0 instead of FIDPrikaz. The argument is unused.
plat::Variant TObjectPostupBase::getData(int32_t) { return fieldID->AsInteger() > 0 ? FIDPrikaz : int32_t{0}; }

// Writes the aligned form through SetTextTise and returns the text from before alignment, so
// callers can put it back.
String TObjectPostupBase::zarovnejTise(TComboContrN* combo, TZarovnani zarovnani) {
  String orig = combo->Text();
  SetTextTise(combo, Zarovnej(zarovnani, orig));
  return orig;
}

// PriNextSETOffOpti is called right before the set it concerns. The variant is stored as the whole
// number from OverenaCelaHodnota.
void TObjectPostupBase::nastavDoklad(const plat::Variant& doklad) {
  fieldID->PriNextSETOffOpti();
  fieldID->SetAsInteger(OverenaCelaHodnota(doklad));
}

void TObjectPostupBase::vymazNazev() {
  if (EditNazev) EditNazev->SetText(String());
}

// Only combos paired with true are focused, in list order. The loop stops acting once the binding
// is gone.
void TObjectPostupBase::fokusNaVyplnena(std::initializer_list<std::pair<bool, TComboContrN*>> comba) {
  const TZivot::TSvedek zivy = svedek();
  for (const auto& [maText, combo] : comba)
    if (maText && zivy) fokusNeboVymaz(combo);
}

// When no row matches the ID, nothing changes.
void TObjectPostupBase::vezmiPodleID(StringView dotaz, const plat::Variant& id) {
  const TvQuery q = FTarvos.OpenSql(String(dotaz) + plat::IntToStr(OverenaCelaHodnota(id)));
  if (q.RecordCount() > 0) vezmiRadek(q);
}

// This acts only while the key is unset. The text is aligned as a number, and empty text ends
// here. Exactly one match is taken. Zero or several matches open the selection, unless neoverovat
// says not to.
void TObjectPostupBase::Doklad_Exit() {
  if (!fieldID->isNull()) return;
  zarovnejTise(ComboDoklad.get(), zrNumber);
  const String text = ComboDoklad->Text();
  if (text.empty()) return;
  const TvQuery q = sqlOvereni(sloupceRadku(), HlavniTabulka, kDoklad, text, podminkaSelect(true), String(), zrNic);
  if (q.RecordCount() == 1) {
    const TZivot::TSvedek zivy = svedek();
    vezmiRadek(q);
    if (zivy) fokusPoOvereni(ComboDoklad.get());
  } else if (!neoverovat()) {
    Doklad_ButtonClick();
  }
}

// Blank-only text counts as empty here. Without a unique match, the typed text is restored before
// the selection opens, so the selection starts from what the user wrote.
void TObjectPostupBase::Operace_Exit() {
  if (!fieldID->isNull()) return;
  const String orig = zarovnejTise(ComboOperace.get(), zrOperace);
  const String text = ComboOperace->Text();
  if (plat::Trim(text).empty()) return;
  const TvQuery q = sqlOvereni(sloupceRadku(), HlavniTabulka, kOperace, text, podminkaSelect(true), orig, zrOperace);
  if (q.RecordCount() == 1) {
    const TZivot::TSvedek zivy = svedek();
    vezmiRadek(q);
    if (zivy) fokusPoOvereni(ComboOperace.get());
    return;
  }
  SetTextTise(ComboOperace.get(), orig);
  if (!neoverovat()) Operace_ButtonClick();
}

// Alignment happens only while the key is unset. After a cancel, the original text comes back.
// After a pick, hodnota2 holds the row's ID, and the row is loaded through dotazPodleID.
void TObjectPostupBase::vyberOperace(int32_t rezim, StringView dotazPodleID) {
  TComboContrN* combo = ComboOperace.get();
  const String orig = fieldID->isNull() ? zarovnejTise(combo, zrOperace) : combo->Text();
  plat::Variant hodnota1 = combo->Text();
  plat::Variant hodnota2;
  const bool ro = controlRO(combo);
  if (!vyber(browse, kOperace, u"ID", hodnota1, hodnota2, whereVyberu(), titulekVyberu(), ro, rezim)) {
    SetTextTise(combo, orig);
    fokusNeboVymaz(combo);
    return;
  }
  const TZivot::TSvedek zivy = svedek();
  vezmiPodleID(dotazPodleID, hodnota2);
  if (zivy) nextControl();
}

// Operations of production orders -------------------------------------------

TVlastniAlternativa::TVlastniAlternativa(TLocalField* field_Alt)
    : FVlastniAlt(field_Alt->autoDestroy ? field_Alt : nullptr) {}

// TVlastniAlternativa is listed first, so it is built before TObjectPostupBase. The alternative
// combo is required here. The closing update(false) loads the current key without the change
// callback.
TObjectPrPostup::TObjectPrPostup(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, TLocalField* field_Alt,
                                 const TOvladacePostupu& ovladace)
    : TVlastniAlternativa(field_Alt), TObjectPostupBase(std::move(aTarvos), std::move(zadani), fieldID_, ovladace),
      fieldAlt(field_Alt), ComboAlt(PovinneCombo(this, ovladace.Alt)) {
  napojCombo(
      ComboAlt.get(), [this](plat::TObject*) { Alt_ButtonClick(); }, [this](plat::TObject*) { Alt_Change(); },
      [this](plat::TObject*) { Alt_Exit(); });
  update(false);
}

TObjectPrPostup::~TObjectPrPostup() = default;

// The column order is the one vezmiRadek reads by index.
StringView TObjectPrPostup::sloupceRadku() const { return u"Doklad,Alt,IDPrikaz"; }

// The order ID and the alternative are set before the document key. Setting the alternative may
// reach the window, so the witness is checked before the document is set.
void TObjectPrPostup::vezmiRadek(const TvQuery& q) {
  const TZivot::TSvedek zivy = svedek();
  FIDPrikaz = OverenaCelaHodnota(q.GetValue(2));
  fieldAlt->SetAsString(TextHodnoty(q.GetValue(1)));
  if (zivy) nastavDoklad(q.GetValue(0));
}

// True only when every present combo of the three is read-only.
bool TObjectPrPostup::IsRO() { return comboRO({ComboDoklad.get(), ComboOperace.get(), ComboAlt.get()}); }

// The base update runs first. If the binding is gone after it, nothing else is touched. The
// alternative's own field is reloaded next, and the read-only state is set last.
void TObjectPrPostup::update(bool WithProcZmena) {
  const TZivot::TSvedek zivy = svedek();
  TObjNapoj::update(WithProcZmena);
  if (!zivy) return;
  fieldAlt->updateData(WithProcZmena);
  if (zivy) comboROVse({ComboDoklad.get(), ComboOperace.get(), ComboAlt.get()});
}

// The filter applies only while the combos are editable. A null key or a missing row clears all
// the controls instead.
void TObjectPrPostup::napln(bool sFiltrem) {
  const bool filtered = sFiltrem && !IsRO();
  if (fieldID->isNull()) {
    Doklad_Change(nullptr);
    return;
  }
  const TvQuery q = FTarvos.OpenSql(plat::Format(
      u"SELECT Doklad, Operace, Alt, Nazev FROM TabPrPostup WHERE TabPrPostup.IDOdchylkyDo IS NULL AND Doklad=%s "
      u"AND Alt=%s %s",
      {plat::IntToStr(OverenaCelaHodnota(fieldID->AsVariant())), SqlUnicodeLiteral(fieldAlt->AsString()),
       podminkaSelect(filtered)}));
  if (q.RecordCount() == 0) {
    Doklad_Change(nullptr);
    return;
  }
  SetTextTise(ComboDoklad.get(), TextHodnoty(q.GetValue(0)));
  SetTextTise(ComboOperace.get(), TextHodnoty(q.GetValue(1)));
  SetTextTise(ComboAlt.get(), TextHodnoty(q.GetValue(2)));
  if (EditNazev) EditNazev->SetText(TextHodnoty(q.GetValue(3)));
}

// A null Sender comes from napln and also clears the document. When the document combo itself
// changed, its text stays and only the rest is cleared.
void TObjectPrPostup::Doklad_Change(TComboContrN* Sender) {
  if (Sender == nullptr) SetTextTise(ComboDoklad.get(), String());
  SetTextTise(ComboOperace.get(), String());
  SetTextTise(ComboAlt.get(), String());
  vymazNazev();
  vymazKlice();
}

// A changed operation no longer matches the document or alternative, so both are cleared along
// with the keys.
void TObjectPrPostup::Operace_Change() {
  SetTextTise(ComboDoklad.get(), String());
  SetTextTise(ComboAlt.get(), String());
  vymazNazev();
  vymazKlice();
}

// The alternative is cleared first. The ID is cleared only if the binding survived that step.
void TObjectPrPostup::vymazKlice() {
  const TZivot::TSvedek zivy = svedek();
  fieldAlt->clear(true);
  if (zivy) fieldID->clear(true);
}

// The document and operation stay while only the alternative changes.
void TObjectPrPostup::Alt_Change() {
  const String doklad = ComboDoklad->Text();
  const String operace = ComboOperace ? ComboOperace->Text() : String();
  vymazNazev();
  const TZivot::TSvedek zivy = svedek();
  vymazKlice();
  if (!zivy) return;
  SetTextTise(ComboDoklad.get(), doklad);
  SetTextTise(ComboOperace.get(), operace);
}

// The document typed beside the alternative narrows the lookup; it goes into
// the SQL as the whole number it normalises to.
void TObjectPrPostup::Alt_Exit() {
  if (!fieldID->isNull()) return;
  zarovnejTise(ComboAlt.get(), zrTrimOnly);
  const String text = ComboAlt->Text();
  if (plat::Trim(text).empty()) return;
  String extra = podminkaSelect(true);
  // The document condition is added only when the document combo has non-blank text.
  if (MaZnaky(ComboDoklad.get())) extra += u" AND Doklad=" + Zarovnej(zrNumber, ComboDoklad->Text());
  const TvQuery q = sqlOvereni(sloupceRadku(), HlavniTabulka, u"Alt", text, extra, String(), zrNic);
  if (q.RecordCount() == 1) {
    const TZivot::TSvedek zivy = svedek();
    vezmiRadek(q);
    if (zivy) fokusPoOvereni(ComboAlt.get());
  } else if (!neoverovat()) {
    Alt_ButtonClick();
  }
}

// The document and alternative buttons share this selection over documents. zpet receives focus,
// or is cleared, after a cancel.
void TObjectPrPostup::vyberDokladu(TComboContrN* zpet) {
  plat::Variant hodnota1 = ComboDoklad->Text();
  plat::Variant hodnota2;
  const bool ro = controlRO(ComboDoklad.get());
  if (!vyber(browse, kDoklad, u"ID", hodnota1, hodnota2, whereVyberu(), titulekVyberu(), ro, rezimVyberu())) {
    fokusNeboVymaz(zpet);
    return;
  }
  const TZivot::TSvedek zivy = svedek();
  vezmiPodleID(kPrPostupPodleID, hodnota2);
  if (zivy) nextControl();
}

// Alignment happens only while the key is unset.
void TObjectPrPostup::Doklad_ButtonClick() {
  if (fieldID->isNull()) zarovnejTise(ComboDoklad.get(), zrNumber);
  vyberDokladu(ComboDoklad.get());
}

// Alignment happens only while the key is unset; the text is only trimmed here.
void TObjectPrPostup::Alt_ButtonClick() {
  if (fieldID->isNull()) zarovnejTise(ComboAlt.get(), zrTrimOnly);
  vyberDokladu(ComboAlt.get());
}

// Uses the mode from rezimVyberu. The planned variant uses kRezimNaText instead.
void TObjectPrPostup::Operace_ButtonClick() { vyberOperace(rezimVyberu(), kPrPostupPodleID); }

// Accepts when both keys are set or nothing is typed. For example, a typed document with a null
// alternative focuses the document combo and refuses.
bool TObjectPrPostup::dataOK() {
  const bool doklad = MaText(ComboDoklad.get());
  const bool operace = MaZnaky(ComboOperace.get());
  const bool alt = MaText(ComboAlt.get());
  if (!(fieldID->isNull() || fieldAlt->isNull()) || !(doklad || operace || alt)) return true;
  fokusNaVyplnena({{doklad, ComboDoklad.get()}, {operace, ComboOperace.get()}, {alt, ComboAlt.get()}});
  return false;
}

// Focus moves past the name edit when there is one, otherwise past the alternative.
void TObjectPrPostup::nextControl() {
  if (EditNazev)
    fokusZa(EditNazev.get());
  else
    fokusZa(ComboAlt.get());
}

// Operations of planned orders ----------------------------------------------

TObjectPlanPrPostup::TObjectPlanPrPostup(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_,
                                         const TOvladacePostupu& ovladace)
    : TObjectPostupBase(std::move(aTarvos), std::move(zadani), fieldID_, ovladace) {
  // Loads the current key without the change callback.
  update(false);
}

StringView TObjectPlanPrPostup::sloupceRadku() const { return u"Doklad,IDPlanPrikaz"; }

// The document is set last, and nothing follows it, so no witness is needed here.
void TObjectPlanPrPostup::vezmiRadek(const TvQuery& q) {
  FIDPrikaz = OverenaCelaHodnota(q.GetValue(1));
  nastavDoklad(q.GetValue(0));
}

// True only when every present combo of the two is read-only.
bool TObjectPlanPrPostup::IsRO() { return comboRO({ComboDoklad.get(), ComboOperace.get()}); }

// There is no alternative field to reload, so only the read-only state follows the base update.
void TObjectPlanPrPostup::update(bool WithProcZmena) {
  const TZivot::TSvedek zivy = svedek();
  TObjNapoj::update(WithProcZmena);
  if (zivy) comboROVse({ComboDoklad.get(), ComboOperace.get()});
}

// This query filters only by document and podminkaSelect; it does not use the IDOdchylkyDo
// condition.
void TObjectPlanPrPostup::napln(bool sFiltrem) {
  const bool filtered = sFiltrem && !IsRO();
  if (fieldID->isNull()) {
    Doklad_Change(nullptr);
    return;
  }
  const TvQuery q = FTarvos.OpenSql(
      plat::Format(u"SELECT Doklad, Operace, Nazev FROM TabPlanPrPostup WHERE Doklad=%s %s",
                   {plat::IntToStr(OverenaCelaHodnota(fieldID->AsVariant())), podminkaSelect(filtered)}));
  if (q.RecordCount() == 0) {
    Doklad_Change(nullptr);
    return;
  }
  SetTextTise(ComboDoklad.get(), TextHodnoty(q.GetValue(0)));
  SetTextTise(ComboOperace.get(), TextHodnoty(q.GetValue(1)));
  if (EditNazev) EditNazev->SetText(TextHodnoty(q.GetValue(2)));
}

// A null Sender also clears the document, as in TObjectPrPostup::Doklad_Change.
void TObjectPlanPrPostup::Doklad_Change(TComboContrN* Sender) {
  if (Sender == nullptr) SetTextTise(ComboDoklad.get(), String());
  SetTextTise(ComboOperace.get(), String());
  vymazNazev();
  fieldID->clear(true);
}

// Clears the document, the name and the key, as they no longer match the changed operation.
void TObjectPlanPrPostup::Operace_Change() {
  SetTextTise(ComboDoklad.get(), String());
  vymazNazev();
  fieldID->clear(true);
}

// The selection returns the document in hodnota1 and IDPlanPrikaz in hodnota2, so no second lookup
// is needed. FIDPrikaz is set before the key so that it is already current when the key changes.
void TObjectPlanPrPostup::Doklad_ButtonClick() {
  if (fieldID->isNull()) zarovnejTise(ComboDoklad.get(), zrNumber);
  plat::Variant hodnota1 = ComboDoklad->Text();
  plat::Variant hodnota2;
  const bool ro = controlRO(ComboDoklad.get());
  if (!vyber(browse, kDoklad, u"IDPlanPrikaz", hodnota1, hodnota2, whereVyberu(), titulekVyberu(), ro,
             rezimVyberu())) {
    fokusNeboVymaz(ComboDoklad.get());
    return;
  }
  FIDPrikaz = OverenaCelaHodnota(hodnota2);
  const TZivot::TSvedek zivy = svedek();
  nastavDoklad(hodnota1);
  if (zivy) nextControl();
}

// The choice is a row of the planned operations, looked up there by its ID.
void TObjectPlanPrPostup::Operace_ButtonClick() { vyberOperace(kRezimNaText, kPlanPrPostupPodleID); }

// Accepts when the key is set or nothing is typed; otherwise it focuses the filled combos and
// refuses.
bool TObjectPlanPrPostup::dataOK() {
  const bool doklad = MaText(ComboDoklad.get());
  const bool operace = MaZnaky(ComboOperace.get());
  if (!fieldID->isNull() || !(doklad || operace)) return true;
  fokusNaVyplnena({{doklad, ComboDoklad.get()}, {operace, ComboOperace.get()}});
  return false;
}

// Focus goes past the last present control: the name edit, then the operation combo, then the
// document combo.
void TObjectPlanPrPostup::nextControl() {
  if (EditNazev)
    fokusZa(EditNazev.get());
  else if (ComboOperace)
    fokusZa(ComboOperace.get());
  else
    fokusZa(ComboDoklad.get());
}

}  // namespace plg
