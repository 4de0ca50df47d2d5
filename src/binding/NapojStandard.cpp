/*
 * Implements the standard code-list binding. AddCombo, AddROEdit and AddLabel fill three fixed
 * slots per kind, and napln reads the record for the key field with one SELECT of the bound
 * columns, in the order combos, edits, labels, writing them back in that same order. Typing into a
 * combo empties the display and the key (Combo_Change). Leaving a combo checks the typed text
 * (overCombo, or overRadu for a series in slot 0), and its button opens the selection (vyberCombo
 * or vyberRady). A found key is stored in fieldID only after jeBlokovany lets it through, and a
 * witness taken beforehand decides whether focus may still be moved.
 */
#include "src/binding/NapojStandard.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/WinControl.h"
#include "src/controls/OknaRutiny.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/Texty.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// Text of only spaces counts as empty, both for keys and for what was typed into a combo.
bool Prazdny(StringView text) { return plat::Trim(text).empty(); }

}  // namespace

TObjNapojStandard::TObjNapojStandard(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_,
                                     StringView aSysNazevKey)
    : TObjNapoj(std::move(aTarvos), true, std::move(zadani), fieldID_), KeyIsInt(plat::SameText(aSysNazevKey, u"ID")),
      SysNazevKey(aSysNazevKey) {
  // No combo is added yet at this point, so this update touches only the base binding.
  update(false);
}

TObjNapojStandard::~TObjNapojStandard() = default;

// Building ----------------------------------------------------------------

TObjNapojStandard& TObjNapojStandard::AddCombo(plat::TWinControl* aCombo, StringView aSysNazev,
                                               TZarovnani aZarovnani) {
  // Takes the first slot without a combo; when all three are taken, nothing changes.
  for (int i = 0; i < kPozic; ++i) {
    auto& combo = ComboX[static_cast<size_t>(i)];
    if (combo) continue;
    SysNazevComboX[static_cast<size_t>(i)] = plat::Trim(aSysNazev);
    ZarovnaniComboX[static_cast<size_t>(i)] = aZarovnani;
    combo = TComboContrN::Create(this, aCombo);
    // When no adapter is created, the slot keeps its column name but stays empty, so seznamSloupcu
    // and napln skip it. The captured index ties the slot's events to this position.
    if (!combo) return *this;
    combo->SetOnButtonClick([this, i](plat::TObject*) { Combo_ButtonClick(i); });
    combo->SetOnChange([this, i](plat::TObject*) { Combo_Change(i); });
    combo->SetOnExit([this, i](plat::TObject*) { Combo_Exit(i); });
    combo->SetOnKeyPress(Combo_KeyPress);
    prelozControl(combo.get());
    controlRO(combo.get());
    return *this;
  }
  return *this;
}

TObjNapojStandard& TObjNapojStandard::AddROEdit(plat::TWinControl* aEdit, StringView aSysNazev) {
  for (int i = 0; i < kPozic; ++i) {
    auto& edit = EditX[static_cast<size_t>(i)];
    if (edit) continue;
    SysNazevEditX[static_cast<size_t>(i)] = plat::Trim(aSysNazev);
    edit = TEditContrN::Create(this, aEdit);
    if (edit) {
      // Edits only show columns of the record: they are read-only and skipped by Tab.
      SetControlReadOnly(*aEdit, true);
      edit->SetTabStop(false);
      prelozControl(edit.get());
    }
    return *this;
  }
  return *this;
}

TObjNapojStandard& TObjNapojStandard::AddLabel(plat::TControl* aLabel, StringView aSysNazev) {
  for (int i = 0; i < kPozic; ++i) {
    auto& label = LabelX[static_cast<size_t>(i)];
    if (label) continue;
    SysNazevLabelX[static_cast<size_t>(i)] = plat::Trim(aSysNazev);
    label = TLabelN::Create(this, aLabel);
    return *this;
  }
  return *this;
}

TObjNapojStandard& TObjNapojStandard::SetCombo1AsRada(StringView aRada_Tabulka, int32_t aRada_Browse,
                                                      StringView aRada_WhereSys, StringView aRada_SysNazev,
                                                      TGetWhereSys aRada_GetWhereSys) {
  Rada_HlavniTabulka = String(aRada_Tabulka);
  Rada_Browse = aRada_Browse;
  Rada_WhereSys = String(aRada_WhereSys);
  Rada_GetWhereSys = std::move(aRada_GetWhereSys);
  Rada_SysNazev = plat::Trim(aRada_SysNazev);
  // Falls back to combo 1's column, so this must be called after that combo is added.
  if (Rada_SysNazev.empty()) Rada_SysNazev = SysNazevComboX[0];
  return *this;
}

// A callback, when set, takes precedence over the fixed condition.
String TObjNapojStandard::radaWhere() const { return Rada_GetWhereSys ? Rada_GetWhereSys() : Rada_WhereSys; }

// The protocol ------------------------------------------------------------

bool TObjNapojStandard::IsRO() {
  // The loop stops at the first editable combo. With no combos at all, the binding counts as
  // read-only.
  for (auto& combo : ComboX)
    if (combo && !controlRO(combo.get())) return false;
  return true;
}

void TObjNapojStandard::update(bool WithProcZmena) {
  // The witness is taken before the base update, so that if that update ends the binding's life,
  // the combos are not touched afterwards.
  const TZivot::TSvedek zivy = svedek();
  TObjNapoj::update(WithProcZmena);
  if (!zivy) return;
  for (auto& combo : ComboX)
    if (combo) controlRO(combo.get());
}

// Joins the columns of the filled slots in the order napln reads them back. For example, a combo
// on Cislo and an edit on Nazev give "Cislo,Nazev".
String TObjNapojStandard::seznamSloupcu() const {
  String sloupce;
  auto pridej = [&sloupce](const auto& adaptery, const auto& nazvy) {
    for (size_t i = 0; i < adaptery.size(); ++i)
      if (adaptery[i]) sloupce = sloupce.empty() ? nazvy[i] : sloupce + u"," + nazvy[i];
  };
  pridej(ComboX, SysNazevComboX);
  pridej(EditX, SysNazevEditX);
  pridej(LabelX, SysNazevLabelX);
  return sloupce;
}

void TObjNapojStandard::napln(bool sFiltrem) {
  // The filter applies only while the binding is editable.
  const bool filtered = sFiltrem && !IsRO();
  const String klic = fieldID->AsString();
  int32_t cislo = 0;
  // A key that cannot be in the table (not a whole number for an ID) has no
  // record, like a deleted one.
  if (fieldID->isNull() || Prazdny(klic) || (KeyIsInt && !plat::TryStrToInt(plat::Trim(klic), cislo))) {
    vymazZobrazeni(nullptr);
    return;
  }
  // A binding without controls still checks that its record is there.
  const String sloupce = seznamSloupcu().empty() ? SysNazevKey : seznamSloupcu();
  // For KeyIsInt, a key of " 42 " goes in as the bare number 42; other keys go in as a Unicode
  // literal.
  const TvQuery q = FTarvos.OpenSql(
      plat::Format(u"SELECT %s FROM %s WHERE %s=%s %s",
                   {sloupce, HlavniTabulka, SysNazevKey, KeyIsInt ? plat::IntToStr(cislo) : SqlUnicodeLiteral(klic),
                    podminkaSelect(filtered)}));
  if (q.RecordCount() == 0) {
    vymazZobrazeni(nullptr);
    return;
  }
  // The running column index must follow seznamSloupcu's order. With no controls, only the key
  // column was selected and nothing is read.
  int sloupec = 0;
  for (auto& combo : ComboX)
    if (combo) SetTextTise(combo.get(), TextHodnoty(q.GetValue(sloupec++)));
  for (auto& edit : EditX)
    if (edit) edit->SetText(TextHodnoty(q.GetValue(sloupec++)));
  for (auto& label : LabelX)
    if (label) label->SetText(TextHodnoty(q.GetValue(sloupec++)));
}

void TObjNapojStandard::vymazZobrazeni(TComboContrN* Sender) {
  for (int i = 0; i < kPozic; ++i) {
    TComboContrN* combo = Combo(i);
    if (combo == nullptr || combo == Sender) continue;
    // A series in slot 0 keeps its text while the user edits (Sender set), but is blanked when
    // napln found nothing (Sender null).
    if (i == 0 && Sender != nullptr && jeRada()) continue;
    SetTextTise(combo, String());
  }
  for (auto& edit : EditX)
    if (edit) edit->SetText(String());
  for (auto& label : LabelX)
    if (label) label->SetText(String());
  fieldID->clear(true);
}

// An empty key is acceptable only when every combo is empty. Leftover text in any combo is
// unresolved input, so focus goes to it (or it is emptied) and the check fails.
bool TObjNapojStandard::dataOK() {
  if (!fieldID->isNull()) return true;
  for (auto& combo : ComboX) {
    if (combo && !Prazdny(combo->Text())) {
      fokusNeboVymaz(combo.get());
      return false;
    }
  }
  return true;
}

// Focus goes after the last read-only edit if there is one, otherwise after the last combo.
void TObjNapojStandard::nextControl() {
  for (int i = kPozic - 1; i >= 0; --i) {
    if (EditX[static_cast<size_t>(i)]) {
      fokusZa(EditX[static_cast<size_t>(i)].get());
      return;
    }
  }
  for (int i = kPozic - 1; i >= 0; --i) {
    if (ComboX[static_cast<size_t>(i)]) {
      fokusZa(Combo(i));
      return;
    }
  }
}

// Events of the combos ----------------------------------------------------

void TObjNapojStandard::Combo_Change(int i) { vymazZobrazeni(Combo(i)); }

// Slot 0 of a series is checked against the series table, not against the code list.
void TObjNapojStandard::Combo_Exit(int i) {
  if (i == 0 && jeRada())
    overRadu();
  else
    overCombo(i);
}

void TObjNapojStandard::Combo_ButtonClick(int i) {
  if (i == 0 && jeRada())
    vyberRady();
  else
    vyberCombo(i);
}

// Returns the text as typed, so that a failed check can put it back.
String TObjNapojStandard::zarovnejTise(int i) {
  TComboContrN* combo = Combo(i);
  String orig = combo->Text();
  SetTextTise(combo, Zarovnej(ZarovnaniComboX[static_cast<size_t>(i)], orig));
  return orig;
}

// Yields a condition of the form Table.Column='AB', with the series column taken from combo 1.
String TObjNapojStandard::podminkaRady() const {
  if (!jeRada() || Combo(0) == nullptr) return String();
  const String rada = Combo(0)->Text();
  if (Prazdny(rada)) return String();
  return HlavniTabulka + u"." + SysNazevComboX[0] + u"=" + SqlUnicodeLiteral(rada);
}

void TObjNapojStandard::overCombo(int i) {
  // A key that is already set means the text came from napln, so there is nothing to check.
  if (!fieldID->isNull()) return;
  TComboContrN* combo = Combo(i);
  const String orig = zarovnejTise(i);
  const String text = combo->Text();
  if (Prazdny(text)) return;
  String extra = podminkaSelect(true);
  if (const String rada = podminkaRady(); !rada.empty()) extra += u" AND " + rada;
  const TvQuery q = sqlOvereni(SysNazevKey, HlavniTabulka, SysNazevComboX[static_cast<size_t>(i)], text, extra, orig,
                               ZarovnaniComboX[static_cast<size_t>(i)]);
  // Only exactly one match is taken. No match, or several, restores the typed text and, unless
  // checking is off, opens the selection.
  if (q.RecordCount() == 1) {
    const String klic = TextHodnoty(q.GetValue(0));
    if (jeBlokovany(klic, combo)) return;
    // The witness is taken before the key is set, since setting it may end the binding; focus
    // moves only if the binding still lives.
    const TZivot::TSvedek zivy = svedek();
    fieldID->SetAsString(klic);
    if (zivy) fokusPoOvereni(combo);
    return;
  }
  SetTextTise(combo, orig);
  if (!neoverovat()) vyberCombo(i);
}

void TObjNapojStandard::vyberCombo(int i) {
  TComboContrN* combo = Combo(i);
  // With a key already set, the text is the displayed record; otherwise it is normalised first.
  // hodnota2 carries the current key into the dialog and receives the chosen one.
  const String orig = fieldID->isNull() ? zarovnejTise(i) : combo->Text();
  plat::Variant hodnota1 = combo->Text();
  plat::Variant hodnota2 = fieldID->isNull() ? plat::Null() : plat::Variant(fieldID->AsString());
  // The dialog is narrowed by both the selection condition and the series in combo 1.
  const String filtr = JoinNonEmpty(whereVyberu(), podminkaRady(), u" AND ");
  const bool ro = controlRO(combo);
  const TZivot::TSvedek zivy = svedek();
  if (vyber(browse, SysNazevComboX[static_cast<size_t>(i)], SysNazevKey, hodnota1, hodnota2, filtr, titulekVyberu(), ro,
            rezimVyberu()) &&
      !jeBlokovany(TextHodnoty(hodnota2), combo)) {
    fieldID->SetAsString(TextHodnoty(hodnota2));
    if (zivy) nextControl();
    return;
  }
  // If the binding ended during the dialog, nothing more may be done.
  if (!zivy) return;
  SetTextTise(combo, orig);
  fokusNeboVymaz(combo);
}

void TObjNapojStandard::overRadu() {
  if (!fieldID->isNull()) return;
  TComboContrN* combo = Combo(0);
  const String orig = zarovnejTise(0);
  const String text = combo->Text();
  if (Prazdny(text)) return;
  const String where = radaWhere();
  const TvQuery q = sqlOvereni(Rada_SysNazev, Rada_HlavniTabulka, Rada_SysNazev, text,
                               where.empty() ? String() : u" AND " + where, orig, ZarovnaniComboX[0]);
  // A unique series is written back in the table's own form; the key is not set here, only the
  // series text.
  if (q.RecordCount() == 1) {
    const String rada = TextHodnoty(q.GetValue(0));
    if (!jeBlokovany(rada, combo)) SetTextTise(combo, rada);
    return;
  }
  SetTextTise(combo, orig);
  if (!neoverovat()) vyberRady();
}

void TObjNapojStandard::vyberRady() {
  TComboContrN* combo = Combo(0);
  const String orig = zarovnejTise(0);
  plat::Variant hodnota1 = combo->Text();
  plat::Variant hodnota2;
  const bool ro = controlRO(combo);
  const TZivot::TSvedek zivy = svedek();
  // The series dialog has no key column; the chosen series comes back in hodnota1.
  if (vyber(Rada_Browse, Rada_SysNazev, String(), hodnota1, hodnota2, radaWhere(), String(), ro, kRezimNaText) &&
      !jeBlokovany(TextHodnoty(hodnota1), combo)) {
    // A new series invalidates the chosen code, so the other combos and the key are emptied while
    // the series combo is kept.
    vymazZobrazeni(combo);
    if (!zivy) return;
    SetTextTise(combo, TextHodnoty(hodnota1));
    fokusZa(combo);
    return;
  }
  if (!zivy) return;
  SetTextTise(combo, orig);
  fokusNeboVymaz(combo);
}

bool TObjNapojStandard::jeBlokovany(StringView key, TComboContrN* adapter) const {
  // The series combo is checked against the series table by its column; other combos are checked
  // against the code list by the key.
  if (jeRada() && adapter == Combo(0))
    return odmitnuty(Rada_HlavniTabulka, plat::Format(u"X.%s=%s", {Rada_SysNazev, SqlUnicodeLiteral(key)}), adapter, 0);
  // A key that is not a number is passed on as 0.
  if (KeyIsInt) return odmitnutyID(HlavniTabulka, plat::StrToIntDef(plat::Trim(key), 0), adapter);
  return odmitnuty(HlavniTabulka, plat::Format(u"X.%s=%s", {SysNazevKey, SqlUnicodeLiteral(key)}), adapter, 0);
}

}  // namespace plg
