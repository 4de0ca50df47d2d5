/*
 * Implements the part of the binding protocol that all bindings share. The constructor registers
 * the binding on its bound value, and the binding owns that value when it was made with
 * autoDestroy. The dialog condition is built in this order: whereVyberu joins the uniqueness
 * condition with the window's own condition, podminkaSelect turns it into a tail that starts with
 * AND, and sqlOvereni appends that tail to its exact and prefix lookups. Focus moves walk the
 * form's tab order through najdiDalsi and then post the focus again through ObnovFokus. Selection
 * and the blocked-record check are passed on to the host.
 */
#include "src/binding/ObjNapoj.h"

#include <utility>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/win/Application.h"
#include "platform/win/Messages.h"
#include "src/binding/Adaptery.h"
#include "src/runtime/Blokovani.h"
#include "src/runtime/Popisky.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/THGlob.h"
#include "src/runtime/Texty.h"
#include "src/controls/DBEditTV.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// A hidden edit that some windows focus before their OK button; never a stop.
constexpr StringView kEditPredButtonOK = u"EditProFocusPredButtonOK";
// Typed operation numbers are padded to this many characters.
constexpr int32_t kDelkaOperace = 4;
// Settings of the host that pad codes with zeros on the left.
constexpr int32_t kRegCisNulyVlevo = 2;
constexpr int32_t kOperaceNulyVlevo = 1;
constexpr char16_t kOdradkovani = u'\n';

// The parentheses keep an OR inside a condition from binding across the AND that joins it to
// another; for example, "a=1 OR b=2" becomes "(p=5) AND (a=1 OR b=2)".
String VZavorkach(StringView podminka) { return u"(" + String(podminka) + u")"; }

// The control that is active after the current event really holds the keyboard
// focus once the event is over.
void ObnovFokus() {
  // With no active control, or with a button active, nothing is posted.
  plat::TWinControl* aktivni = plat::Screen().ActiveControl();
  if (aktivni == nullptr || dynamic_cast<plat::TButton*>(aktivni) != nullptr) return;
  // Posting queues WM_SETFOCUS, so it is handled after the current event handler has returned.
  plat::PostMessage(aktivni->Handle(), plat::WM_SETFOCUS, 0, 0);
}

// What the blocked-record check answers for a record that is not to be taken.
constexpr uint8_t kOdmitnuto = 2;

// The callback is given to the blocked-record check and does nothing when the adapter is null or
// cannot take the focus.
TVraceniFokusu VraceniFokusu(TWinContrN* adapter) {
  return [adapter] {
    if (adapter != nullptr && adapter->CanFocus()) adapter->SetFocus();
  };
}

// Null for a null adapter or for a control without a window; najdiDalsi then starts its search at
// the first control in the tab order.
plat::TWinControl* OknenyOvladac(const TContrN* adapter) {
  return adapter != nullptr ? dynamic_cast<plat::TWinControl*>(adapter->Control()) : nullptr;
}

}  // namespace

// Every line feed is dropped, not only the one after the click key.
void Combo_KeyPress(plat::TObject*, char16_t& Key) {
  if (Key == kOdradkovani) Key = 0;
}

std::unique_ptr<TComboContrN> PovinneCombo(TObjNapoj* aObjNapoj, plat::TWinControl* aCombo) {
  if (aCombo == nullptr) throw plat::Exception(u"Napojení na " + aObjNapoj->Tabulka() + u" nemá svůj combo.");
  return TComboContrN::Create(aObjNapoj, aCombo);
}

int32_t OverenaCelaHodnota(const plat::Variant& hodnota) {
  // Null and Empty give 0; " 12 " gives 12, and "12a" raises.
  if (plat::VarIsNull(hodnota) || plat::VarIsEmpty(hodnota)) return 0;
  return plat::StrToInt(plat::Trim(hodnota.AsString()));
}

String TextHodnoty(const plat::Variant& hodnota) { return plat::VarToStr(hodnota); }

TObjNapoj::TObjNapoj(Tarvos aTarvos, bool napojovatko_, TZadaniVazby zadani, TLocalField* fieldID_)
    : napojovatko(napojovatko_), FTarvos(std::move(aTarvos)), form(zadani.form),
      FtitulekPrenos(std::move(zadani.titulekPrenos)), fieldID(fieldID_), browse(zadani.browse),
      GetWhereSys(std::move(zadani.GetWhereSys)), DoplnujiciUQWhereSys(std::move(zadani.DoplnujiciUQWhereSys)),
      GetTitulekPrenos(std::move(zadani.GetTitulekPrenos)), HlavniTabulka(std::move(zadani.HlavniTabulka)),
      FVlastniKlic(fieldID_->autoDestroy ? fieldID_ : nullptr) {
  const String where = plat::Trim(zadani.whereSys);
  // " a=1 " is stored as "(a=1)"; a blank condition leaves FwhereSys empty.
  if (!where.empty()) FwhereSys = VZavorkach(where);
  fieldID->ObjectNapojTab = this;
}

TObjNapoj::~TObjNapoj() {
  // Another binding may have registered on the same field since; its registration is left in
  // place.
  if (fieldID->ObjectNapojTab == this) fieldID->ObjectNapojTab = nullptr;
}

void TObjNapoj::update(bool WithProcZmena) { fieldID->updateData(WithProcZmena); }

void TObjNapoj::fokusNeboVymaz(TWinContrN* control) {
  if (control != nullptr && control->CanFocus()) {
    control->SetFocus();
  } else if (!IsRO()) {
    // The witness is taken before clear because clearing can run the window's handlers, and those
    // may free this binding; napln runs only if the binding survived.
    const TZivot::TSvedek zivy = svedek();
    fieldID->clear(false);
    if (zivy) napln(true);
  }
}

int32_t TObjNapoj::rezimVyberu() { return fieldID->isNull() ? kRezimNaText : kRezimNaKlic; }

plat::Variant TObjNapoj::getData(int32_t) { return int32_t{0}; }

// Without it the lookup would match the code under every parent record, so an
// empty answer refuses the lookup.
String TObjNapoj::podminkaJednoznacnosti() const {
  // Without a callback there is no uniqueness condition; a callback that is assigned but answers
  // blank raises an exception instead.
  if (!DoplnujiciUQWhereSys) return String();
  const String uq = plat::Trim(DoplnujiciUQWhereSys());
  if (uq.empty())
    throw plat::Exception(u"Napojení na " + HlavniTabulka + u" má prázdnou doplňující podmínku jednoznačnosti.");
  return VZavorkach(uq);
}

String TObjNapoj::whereVyberu() const {
  // The callback, when assigned, replaces FwhereSys entirely.
  String w = GetWhereSys ? GetWhereSys() : FwhereSys;
  const bool sPodminkou = !plat::Trim(w).empty();
  if (sPodminkou) w = VZavorkach(w);
  const String uq = podminkaJednoznacnosti();
  if (uq.empty()) return w;
  // With a condition "a=1" and a uniqueness condition "(p=5)", the result is "(p=5) AND (a=1)".
  return sPodminkou ? uq + u" AND " + w : uq;
}

String TObjNapoj::podminkaSelect(bool filtered) const {
  const String w = filtered ? whereVyberu() : podminkaJednoznacnosti();
  // The tail is appended directly after the key comparison in sqlOvereni; with no condition,
  // nothing is added.
  return w.empty() ? String() : u" AND " + w;
}

// An assigned callback wins even when it answers empty.
String TObjNapoj::titulekVyberu() const { return GetTitulekPrenos ? GetTitulekPrenos() : FtitulekPrenos; }

TvQuery TObjNapoj::sqlOvereni(StringView SelectList, StringView Table, StringView KeyColumn, StringView Value,
                              StringView Extra, StringView LikeValue, TZarovnani Zarovnani) const {
  const String hodnota = SqlUnicodeLiteral(Value);
  const StringView like = LikeValue.empty() ? Value : LikeValue;
  // Only Value goes through SqlUnicodeLiteral; Extra is inserted as it stands, so it must begin
  // with " AND ", as podminkaSelect's result does.
  const String sql =
      plat::Format(u"IF EXISTS(SELECT %s FROM %s WHERE %s=%s %s) ", {SelectList, Table, KeyColumn, hodnota, Extra}) +
      u"\r\n" +
      plat::Format(u"  SELECT TOP 2 %s FROM %s WHERE %s=%s %s ", {SelectList, Table, KeyColumn, hodnota, Extra}) +
      u"\r\n" + u" ELSE " + u"\r\n" +
      plat::Format(u"  SELECT TOP 2 %s FROM %s WHERE %s %s ",
                   {SelectList, Table, podminkaLike(KeyColumn, like, Zarovnani), Extra});
  return FTarvos.OpenSql(sql);
}

String TObjNapoj::podminkaLike(StringView Column, StringView Value, TZarovnani Zarovnani) {
  const String v = plat::Trim(Value);
  const int32_t delka = static_cast<int32_t>(v.size());
  int32_t n = 0;
  // With DelkaRegCislaZbozi 6 and "12" typed, n is 4, and the LIKE patterns are '12%', '012%',
  // '0012%', '00012%' and '000012%'.
  if (Zarovnani == zrRegCis && HGlob().ZarovnaniRegCislaZbozi == kRegCisNulyVlevo)
    n = HGlob().DelkaRegCislaZbozi - delka;
  else if (Zarovnani == zrOperace && HGlob().ZarovnaniOperaceTechPos == kOperaceNulyVlevo)
    n = kDelkaOperace - delka;
  String extra;
  // When the typed text is as long as the padded length or longer, n is zero or negative and no
  // extra patterns are added.
  for (int32_t b = 1; b <= n; ++b)
    extra += plat::Format(u" OR LTRIM(%s) LIKE %s ", {Column, SqlUnicodeLiteral(RepeatChar(b, u'0') + v + u"%")});
  return plat::Format(u" (LTRIM(%s) LIKE %s %s) ", {Column, SqlUnicodeLiteral(v + u"%"), extra});
}

plat::TWinControl* TObjNapoj::najdiDalsi(plat::TWinControl* control) const {
  if (form == nullptr) return nullptr;
  const std::vector<plat::TWinControl*> poradi = form->GetTabOrderList();
  if (poradi.empty()) return nullptr;
  const int pocet = static_cast<int>(poradi.size());
  // If the control is not in the list, start is the last index; if it appears twice, its last
  // occurrence is used.
  int start = pocet - 1;
  for (int i = 0; i < pocet; ++i)
    if (poradi[static_cast<size_t>(i)] == control) start = i;
  // The loop wraps around and visits every index except start. With a single control in the list,
  // it never runs and the result is null.
  for (int i = (start + 1) % pocet; i != start; i = (i + 1) % pocet) {
    plat::TWinControl* kandidat = poradi[static_cast<size_t>(i)];
    if (kandidat->CanFocus() && kandidat->TabStop() && !plat::SameText(kandidat->Name(), kEditPredButtonOK))
      return kandidat;
  }
  return nullptr;
}

void TObjNapoj::fokusZa(TContrN* adapter) {
  plat::TWinControl* dalsi = najdiDalsi(OknenyOvladac(adapter));
  if (dalsi != nullptr && dalsi->CanFocus()) dalsi->SetFocus();
  // Runs even when no next control was found.
  ObnovFokus();
}

void TObjNapoj::fokusPoOvereni(TContrN* adapter) {
  plat::TWinControl* dalsi = najdiDalsi(OknenyOvladac(adapter));
  // If the following control already has the focus, the binding's own nextControl moves the focus
  // on; otherwise only the active control gets the focus again.
  if (dalsi != nullptr && dalsi->Focused())
    nextControl();
  else
    ObnovFokus();
}

bool TObjNapoj::neoverovat() const {
  // Order matters: a read-only field skips the check even without a form.
  if (fieldID->isRO()) return true;
  if (form == nullptr) return false;
  if (form->ModalResult() == plat::mrCancel || form->ModalResult() == plat::mrAbort) return true;
  const auto* tlacitko = dynamic_cast<const plat::TButton*>(form->ActiveControl());
  // Covers a Cancel button that became active on its way to closing the window.
  return tlacitko != nullptr && tlacitko->Cancel();
}

bool TObjNapoj::controlRO(TWinContrN* adapter) {
  const bool ro = fieldID->isRO() || !adapter->Enabled() || adapter->ReadOnly();
  // Only a TComboEditTV is recoloured and loses direct input; other controls just report the
  // state.
  if (auto* combo = dynamic_cast<TComboEditTV*>(adapter->WinControl())) {
    combo->SetColor(ro ? plat::clBtnFace : plat::clWindow);
    combo->SetDirectInput(!ro);
  }
  return ro;
}

void TObjNapoj::prelozControl(TContrN* adapter, StringView prefix) {
  // An empty prefix falls back to the table name.
  PrelozPopisek(FTarvos, form, OknenyOvladac(adapter), prefix.empty() ? StringView(HlavniTabulka) : prefix);
}

bool TObjNapoj::vyber(int32_t aBrowse, StringView sloupec1, StringView sloupec2, plat::Variant& hodnota1,
                      plat::Variant& hodnota2, StringView filtr, StringView titulek, bool readOnly,
                      int32_t rezim) const {
  return FTarvos.SelectFromBrowseEx(aBrowse, String(sloupec1), String(sloupec2), hodnota1, hodnota2, String(filtr),
                                    String(titulek), false, readOnly, rezim);
}

bool TObjNapoj::odmitnuty(StringView tabulka, StringView podminka, TWinContrN* adapter, int32_t obdobi) const {
  // Any answer other than kOdmitnuto counts as not refused.
  return OverBlokovani(FTarvos, tabulka, podminka, true, VraceniFokusu(adapter), obdobi) == kOdmitnuto;
}

bool TObjNapoj::odmitnutyID(StringView tabulka, int32_t id, TWinContrN* adapter) const {
  return OverBlokovaniID(FTarvos, tabulka, id, true, VraceniFokusu(adapter), 0) == kOdmitnuto;
}

}  // namespace plg
