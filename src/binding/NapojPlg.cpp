/*
 * Holds a window's bindings and builds them. Each napoj_ factory obtains a bound value: the DB
 * variants make one from a dataset field name through KlicDB, and the Fr variants take one the
 * caller built. It then describes the binding with Zadani and registers it through Registruj; for
 * code lists, NapojStandard lays out combos and the display control from the list's definition.
 * The Update and Napln families walk the list through Projdi, selecting all bindings, those with a
 * field name or those with one bound value. A call-out may clear the list, so ClearSeznam renews a
 * life token and every walk checks a witness of it before each step.
 */
#include "src/binding/NapojPlg.h"

#include <utility>

#include "platform/core/SysUtils.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "src/binding/NapojFloat.h"
#include "src/binding/NapojMzdObd.h"
#include "src/binding/NapojPostup.h"
#include "src/binding/NapojStrom.h"

namespace plg {

using plat::String;
using plat::StringView;

TNapoj::TNapoj(Tarvos aTarvos, plat::TCustomForm* aForm) : FTarvos(std::move(aTarvos)), form(aForm) {}

// The list owns each binding. The reference returned stays valid while the list holds it, because
// the vector stores pointers and growing it does not move the bindings.
TObjNapoj& TNapoj::Add(std::unique_ptr<TObjNapoj> N) {
  seznam.push_back(std::move(N));
  return *seznam.back();
}

// The binder and the lists ------------------------------------------------

bool TNapoj::Aktualizovat(const TObjNapoj& N, bool UpdatovatFloatField) const {
  // A binding reloads its value when its napojovatko flag is set, and any binding does when
  // UpdatovatFloatField asks for it.
  return UpdatovatFloatField || N.napojovatko;
}

// Renewing the token after clearing tells every walk still running, through a witness taken
// earlier, that its list is gone, so it stops instead of reaching freed entries.
void TNapoj::ClearSeznam() {
  seznam.clear();
  FZivotSeznamu.Obnov();
}

// By index, as a call-out to the window may register bindings meanwhile.
void TNapoj::Projdi(const std::function<bool(const TObjNapoj&)>& vybrana, bool UpdatovatFloatField,
                    bool WithProcZmena, std::optional<bool> naplnSFiltrem) {
  // The size is read again on each pass, so bindings registered during a call-out are reached as
  // well. The witness ends the walk as soon as the list is cleared.
  const TZivot::TSvedek seznamTrva = FZivotSeznamu.Svedek();
  for (size_t i = 0; i < seznam.size() && seznamTrva; ++i) {
    TObjNapoj& N = *seznam[i];
    if (!vybrana(N)) continue;
    if (Aktualizovat(N, UpdatovatFloatField)) N.update(WithProcZmena);
    // Checked again after update, because update can call out to the window, clear the list and
    // free N; nullopt means no refill at all.
    if (naplnSFiltrem && seznamTrva) N.napln(*naplnSFiltrem);
  }
}

namespace {

bool KazdaVazba(const TObjNapoj&) { return true; }

std::function<bool(const TObjNapoj&)> VazbaAtributu(StringView atr) {
  // The view is captured rather than copied. That works because each selector is used only inside
  // the Projdi call made while the caller's text is alive. The comparison ignores case.
  return [atr](const TObjNapoj& N) { return plat::SameText(N.Klic().fieldName(), atr); };
}

std::function<bool(const TObjNapoj&)> VazbaPole(const TLocalField* LField) {
  // Compares addresses, so it matches the very same bound value, never merely an equal one.
  return [LField](const TObjNapoj& N) { return &N.Klic() == LField; };
}

}  // namespace

void TNapoj::UpdateAll(bool UpdatovatFloatField, bool WithProcZmena) {
  Projdi(KazdaVazba, UpdatovatFloatField, WithProcZmena, std::nullopt);
}

void TNapoj::UpdateAtr(StringView atr, bool UpdatovatFloatField, bool WithProcZmena) {
  Projdi(VazbaAtributu(atr), UpdatovatFloatField, WithProcZmena, std::nullopt);
}

void TNapoj::UpdateField(const TLocalField* LField, bool UpdatovatFloatField, bool WithProcZmena) {
  Projdi(VazbaPole(LField), UpdatovatFloatField, WithProcZmena, std::nullopt);
}

// The Napln variants refill each selected binding with the given filter flag after any update; the
// plain Update variants pass no flag and refill nothing.
void TNapoj::UpdateAndNaplnAll(bool UpdatovatFloatField, bool WithProcZmena, bool naplnSFiltrem) {
  Projdi(KazdaVazba, UpdatovatFloatField, WithProcZmena, naplnSFiltrem);
}

void TNapoj::UpdateAndNaplnAtr(StringView atr, bool UpdatovatFloatField, bool WithProcZmena, bool naplnSFiltrem) {
  Projdi(VazbaAtributu(atr), UpdatovatFloatField, WithProcZmena, naplnSFiltrem);
}

void TNapoj::UpdateAndNaplnField(const TLocalField* LField, bool UpdatovatFloatField, bool WithProcZmena,
                                 bool naplnSFiltrem) {
  Projdi(VazbaPole(LField), UpdatovatFloatField, WithProcZmena, naplnSFiltrem);
}

// The bindings asked so far accepted when a call-out empties the list.
bool TNapoj::AllDataOK() {
  // Stops at the first binding that refuses and shows the message once; later bindings are not
  // asked.
  const TZivot::TSvedek seznamTrva = FZivotSeznamu.Svedek();
  for (size_t i = 0; i < seznam.size() && seznamTrva; ++i) {
    if (!seznam[i]->dataOK()) {
      FTarvos.ShowMessage(u"Údaje nejsou korektně zadány.");
      return false;
    }
  }
  return true;
}

// Returns the first match in registration order, or null when no binding has that field name.
TObjNapoj* TNapoj::GetObjNapojeniAtr(StringView atr) const {
  for (const auto& N : seznam)
    if (plat::SameText(N->Klic().fieldName(), atr)) return N.get();
  return nullptr;
}

// Returns the binding whose key is this very object, or null.
TObjNapoj* TNapoj::GetObjNapojeniField(const TLocalField* LField) const {
  for (const auto& N : seznam)
    if (&N->Klic() == LField) return N.get();
  return nullptr;
}

// Making bindings ---------------------------------------------------------

TLocalField* TNapoj::KlicDB(StringView field_Name, plat::TDataSource* DataSource, TProcZmena procZmena) {
  // The value is returned raw and goes straight into a binding's constructor. Because the field is
  // read at once, a wrong name fails here, before anything is registered.
  return new TLocalField(field_Name, DataSource, std::move(procZmena));
}

template <class T, class... Argumenty>
T& TNapoj::Registruj(Argumenty&&... argumenty) {
  // Every binding receives the binder's host handle first and then the caller's arguments in
  // order. The reference is taken before the move, because vazba is empty afterwards.
  auto vazba = std::make_unique<T>(FTarvos, std::forward<Argumenty>(argumenty)...);
  T& registrovana = *vazba;
  Add(std::move(vazba));
  return registrovana;
}

template <class T>
T& TNapoj::NapojStandard(TCiselnik ciselnik, TZadaniVazby zadani, TLocalField* klic,
                         std::initializer_list<plat::TWinControl*> comba, plat::TControl* zobrazeni, bool sRadou) {
  // The code-list definition supplies the main table, the key column handed to the constructor,
  // each combo's column and alignment, the kind of display and the series settings.
  const TDefiniceCiselniku& d = DefiniceCiselniku(ciselnik);
  zadani.HlavniTabulka = String(d.Tabulka);
  T& vazba = Registruj<T>(std::move(zadani), klic, d.Klic);
  size_t pozice = 0;
  // Combos are paired with d.Comba by position, so the caller's order must follow the
  // definition's; the second control goes to the second column and so on.
  for (plat::TWinControl* combo : comba) {
    vazba.AddCombo(combo, d.Comba[pozice].Sloupec, d.Comba[pozice].Zarovnani);
    ++pozice;
  }
  // For an edit display, a control that is not a TWinControl reaches AddROEdit as null; a label
  // display accepts any control.
  if (d.Zobrazeni == TZobrazeni::Edit)
    vazba.AddROEdit(dynamic_cast<plat::TWinControl*>(zobrazeni), d.SloupecZobrazeni);
  else if (d.Zobrazeni == TZobrazeni::Label)
    vazba.AddLabel(zobrazeni, d.SloupecZobrazeni);
  // Factories that set the series themselves pass false, so it is not set here without their
  // condition; a RadaBrowse of 0 means the list has no series.
  if (sRadou && d.RadaBrowse != 0) vazba.SetCombo1AsRada(d.RadaTabulka, d.RadaBrowse, {}, d.RadaSloupec, {});
  return vazba;
}

// Explicit instantiation for the plain standard binding, which the factories below use.
template TObjNapojStandard& TNapoj::NapojStandard<TObjNapojStandard>(TCiselnik, TZadaniVazby, TLocalField*,
                                                                     std::initializer_list<plat::TWinControl*>,
                                                                     plat::TControl*, bool);

namespace {

// Builds the description positionally. The main table is left empty for the caller or
// NapojStandard to fill, and the extra unique-query condition defaults to none.
TZadaniVazby Zadani(plat::TCustomForm* form, int32_t browse, StringView whereSys, StringView titulekPrenos,
                    TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos, TGetWhereSys uq = {}) {
  return TZadaniVazby{form,
                      String(),
                      browse,
                      std::move(uq),
                      String(whereSys),
                      String(titulekPrenos),
                      std::move(GetWhereSys),
                      std::move(GetTitulekPrenos)};
}

}  // namespace

// The lists whose factories differ ----------------------------------------

TObjNapojStandard& TNapoj::napoj_CPracoDB(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                          StringView titulekPrenos, plat::TWinControl* ComboStredisko,
                                          plat::TWinControl* ComboPracoviste, plat::TWinControl* ComboNazev,
                                          StringView field_Name, plat::TDataSource* DataSource, TProcZmena procZmena,
                                          TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos,
                                          TGetWhereSys GetWhereSysStrediska) {
  // sRadou is off here, so the series is set below with its own condition for centres, and only
  // when a centre combo is given.
  TObjNapojStandard& vazba = NapojStandard<TObjNapojStandard>(
      TCiselnik::CPraco, Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), std::move(GetTitulekPrenos)),
      KlicDB(field_Name, DataSource, std::move(procZmena)), {ComboStredisko, ComboPracoviste, ComboNazev}, nullptr,
      false);
  // Without a centre combo there is no first combo to make a series of, and the binding is
  // returned as built.
  if (ComboStredisko == nullptr) return vazba;
  const TDefiniceCiselniku& d = DefiniceCiselniku(TCiselnik::CPraco);
  return vazba.SetCombo1AsRada(d.RadaTabulka, d.RadaBrowse, {}, d.RadaSloupec, std::move(GetWhereSysStrediska));
}

TObjNapojStandard& TNapoj::napoj_CPracoFr(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                          StringView titulekPrenos, plat::TWinControl* ComboStredisko,
                                          plat::TWinControl* ComboPracoviste, plat::TWinControl* ComboNazev,
                                          TLocalField* fieldID, TGetWhereSys GetWhereSys,
                                          TGetTitulekPrenos GetTitulekPrenos) {
  // No condition for centres can be given here, so any series setup comes only from
  // NapojStandard's own step.
  return NapojStandard<TObjNapojStandard>(
      TCiselnik::CPraco, Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), std::move(GetTitulekPrenos)),
      fieldID, {ComboStredisko, ComboPracoviste, ComboNazev}, nullptr);
}

namespace {

// Both change factories build the binding without a series and add it here with the caller's
// condition for the series combo.
TObjNapojStandard& SRadouZmen(TObjNapojStandard& vazba, StringView Rada_WhereSys) {
  const TDefiniceCiselniku& d = DefiniceCiselniku(TCiselnik::CZmeny);
  return vazba.SetCombo1AsRada(d.RadaTabulka, d.RadaBrowse, Rada_WhereSys, d.RadaSloupec, {});
}

}  // namespace

TObjNapojStandard& TNapoj::napoj_CZmenyDB(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                          StringView Rada_WhereSys, StringView titulekPrenos,
                                          plat::TWinControl* ComboRada, plat::TWinControl* ComboCislo,
                                          plat::TWinControl* ComboNavrh, StringView field_Name,
                                          plat::TDataSource* DataSource, TProcZmena procZmena,
                                          TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos) {
  return SRadouZmen(NapojStandard<TObjNapojStandard>(
                        TCiselnik::CZmeny,
                        Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), std::move(GetTitulekPrenos)),
                        KlicDB(field_Name, DataSource, std::move(procZmena)), {ComboRada, ComboCislo, ComboNavrh},
                        nullptr, false),
                    Rada_WhereSys);
}

TObjNapojStandard& TNapoj::napoj_CZmenyFr(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                          StringView Rada_WhereSys, StringView titulekPrenos,
                                          plat::TWinControl* ComboRada, plat::TWinControl* ComboCislo,
                                          plat::TWinControl* ComboNavrh, TLocalField* fieldID,
                                          TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos) {
  return SRadouZmen(NapojStandard<TObjNapojStandard>(
                        TCiselnik::CZmeny,
                        Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), std::move(GetTitulekPrenos)),
                        fieldID, {ComboRada, ComboCislo, ComboNavrh}, nullptr, false),
                    Rada_WhereSys);
}

TObjNapojKmenZbozi& TNapoj::napoj_KmenZboziDB(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                              StringView titulekPrenos, plat::TWinControl* ComboSZ,
                                              plat::TWinControl* ComboRegCis, plat::TWinControl* ComboNazev1,
                                              plat::TLabel* EditMJ, plat::TBitBtn* BtnZmenaVari,
                                              StringView field_Name, plat::TDataSource* DataSource,
                                              TJakZobrazitVarianty ZobrazVarianty, TProcZmena procZmena,
                                              TGetWhereSys GetWhereSys) {
  // The DB variant only builds the key from the dataset field and delegates, so both variants end
  // up with the same menu and button.
  return napoj_KmenZboziFr(form, browse, whereSys, titulekPrenos, ComboSZ, ComboRegCis, ComboNazev1, EditMJ,
                           BtnZmenaVari, KlicDB(field_Name, DataSource, std::move(procZmena)), ZobrazVarianty,
                           std::move(GetWhereSys));
}

TObjNapojKmenZbozi& TNapoj::napoj_KmenZboziFr(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                              StringView titulekPrenos, plat::TWinControl* ComboSZ,
                                              plat::TWinControl* ComboRegCis, plat::TWinControl* ComboNazev1,
                                              plat::TLabel* EditMJ, plat::TBitBtn* BtnZmenaVari, TLocalField* fieldID,
                                              TJakZobrazitVarianty ZobrazVarianty, TGetWhereSys GetWhereSys) {
  // Goods items take no title callback, and the unit label serves as the display control.
  auto& vazba = NapojStandard<TObjNapojKmenZbozi>(
      TCiselnik::KmenZbozi, Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), {}), fieldID,
      {ComboSZ, ComboRegCis, ComboNazev1}, EditMJ);
  // Must follow NapojStandard, because InitZbytek hooks the menu only onto combos that are already
  // bound.
  vazba.InitZbytek(BtnZmenaVari, ZobrazVarianty);
  return vazba;
}

TObjNapojStandard& TNapoj::napoj_Postup_textDB(plat::TCustomForm* form, int32_t browse,
                                               TGetWhereSys DoplnujiciUQWhereSys, StringView whereSys,
                                               StringView titulekPrenos, plat::TWinControl* ComboOperace,
                                               StringView field_Name, plat::TDataSource* DataSource,
                                               TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos) {
  // The key gets an empty change callback; this DB factory accepts none.
  return napoj_PostupFr_textFr(form, browse, std::move(DoplnujiciUQWhereSys), whereSys, titulekPrenos, ComboOperace,
                               KlicDB(field_Name, DataSource, {}), std::move(GetWhereSys),
                               std::move(GetTitulekPrenos));
}

TObjNapojStandard& TNapoj::napoj_PostupFr_textFr(plat::TCustomForm* form, int32_t browse,
                                                 TGetWhereSys DoplnujiciUQWhereSys, StringView whereSys,
                                                 StringView titulekPrenos, plat::TWinControl* ComboOperace,
                                                 TLocalField* fieldID, TGetWhereSys GetWhereSys,
                                                 TGetTitulekPrenos GetTitulekPrenos) {
  // The extra unique-query condition fills the description's last slot, unlike the code lists that
  // leave it empty.
  return NapojStandard<TObjNapojStandard>(TCiselnik::Postup_text,
                                          Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys),
                                                 std::move(GetTitulekPrenos), std::move(DoplnujiciUQWhereSys)),
                                          fieldID, {ComboOperace}, nullptr);
}

TObjNapojZakazModif& TNapoj::napoj_ZakazModifDB(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                                StringView titulekPrenos, plat::TWinControl* ComboKod,
                                                plat::TWinControl* ComboNazev, StringView field_Name,
                                                plat::TDataSource* DataSource, TProcZmena procZmena,
                                                TGetWhereSys GetWhereSys, TGetIDKmeneZbozi GetIDKmeneZbozi) {
  return napoj_ZakazModifFr(form, browse, whereSys, titulekPrenos, ComboKod, ComboNazev,
                            KlicDB(field_Name, DataSource, std::move(procZmena)), std::move(GetWhereSys),
                            std::move(GetIDKmeneZbozi));
}

TObjNapojZakazModif& TNapoj::napoj_ZakazModifFr(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                                StringView titulekPrenos, plat::TWinControl* ComboKod,
                                                plat::TWinControl* ComboNazev, TLocalField* fieldID,
                                                TGetWhereSys GetWhereSys, TGetIDKmeneZbozi GetIDKmeneZbozi) {
  // The standard constructor takes no goods-item getter, so it is stored after the binding is
  // registered.
  auto& vazba = NapojStandard<TObjNapojZakazModif>(
      TCiselnik::ZakazModif, Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), {}), fieldID,
      {ComboKod, ComboNazev}, nullptr);
  vazba.SetGetIDKmeneZbozi(std::move(GetIDKmeneZbozi));
  return vazba;
}

// The special bindings ----------------------------------------------------

TLocalField& TNapoj::napoj_floatDB(plat::TCustomForm* form, plat::TWinControl* Cislo, StringView field_Name,
                                   plat::TDataSource* DataSource, TProcZmena procZmena) {
  // Returns the bound value rather than the binding, so the window reads and sets the number
  // through it.
  return Registruj<TObjectFloat>(form, Cislo, KlicDB(field_Name, DataSource, std::move(procZmena))).Klic();
}

void TNapoj::napoj_StromAllIn1DB(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                 StringView titulekPrenos, plat::TWinControl* ComboXY, StringView field_Name,
                                 plat::TDataSource* DataSource, TProcZmena procZmena, TGetWhereSys GetWhereSys,
                                 TGetTitulekPrenos GetTitulekPrenos) {
  napoj_StromAllIn1Fr(form, browse, whereSys, titulekPrenos, ComboXY,
                      KlicDB(field_Name, DataSource, std::move(procZmena)), std::move(GetWhereSys),
                      std::move(GetTitulekPrenos));
}

void TNapoj::napoj_StromAllIn1Fr(plat::TCustomForm* form, int32_t browse, StringView whereSys,
                                 StringView titulekPrenos, plat::TWinControl* ComboXY, TLocalField* fieldID,
                                 TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos) {
  TZadaniVazby zadani =
      Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), std::move(GetTitulekPrenos));
  // The special bindings have no code-list definition, so each names its own main table.
  zadani.HlavniTabulka = u"TabStrom";
  Registruj<TObjectStromAllIn1>(std::move(zadani), fieldID, ComboXY);
}

void TNapoj::napoj_MzdObdDB(plat::TCustomForm* form, int32_t browse, StringView whereSys, StringView titulekPrenos,
                            plat::TWinControl* ComboMesic_Rok, StringView field_Name, plat::TDataSource* DataSource,
                            TProcZmena procZmena, TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos) {
  napoj_MzdObdFr(form, browse, whereSys, titulekPrenos, ComboMesic_Rok,
                 KlicDB(field_Name, DataSource, std::move(procZmena)), std::move(GetWhereSys),
                 std::move(GetTitulekPrenos));
}

void TNapoj::napoj_MzdObdFr(plat::TCustomForm* form, int32_t browse, StringView whereSys, StringView titulekPrenos,
                            plat::TWinControl* ComboMesic_Rok, TLocalField* fieldID, TGetWhereSys GetWhereSys,
                            TGetTitulekPrenos GetTitulekPrenos) {
  TZadaniVazby zadani =
      Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys), std::move(GetTitulekPrenos));
  zadani.HlavniTabulka = u"TabMzdObd";
  Registruj<TObjectMzdObd>(std::move(zadani), fieldID, ComboMesic_Rok);
}

void TNapoj::napoj_PrPostupDB(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                              StringView whereSys, StringView titulekPrenos, plat::TWinControl* ComboDoklad,
                              plat::TWinControl* ComboOperace, plat::TWinControl* ComboAlt,
                              plat::TWinControl* EditNazev, StringView field_NameDoklad, StringView field_NameAlt,
                              plat::TDataSource* DataSource, TProcZmena procZmena, TGetWhereSys GetWhereSys,
                              TGetTitulekPrenos GetTitulekPrenos) {
  // Both routing factories wrap the caller's condition with PodminkaPlatnychOperaci; the
  // planned-routing factories pass theirs unchanged.
  TZadaniVazby zadani = Zadani(form, browse, PodminkaPlatnychOperaci(whereSys), titulekPrenos, std::move(GetWhereSys),
                               std::move(GetTitulekPrenos), std::move(DoplnujiciUQWhereSys));
  zadani.HlavniTabulka = u"TabPrPostup";
  // The alternative's value stays in a unique_ptr until the key is built, so it is freed if
  // building the key throws; it is released only into the constructor call.
  std::unique_ptr<TLocalField> alt(KlicDB(field_NameAlt, DataSource, {}));
  TLocalField* klic = KlicDB(field_NameDoklad, DataSource, std::move(procZmena));
  // The arguments go in this order: key, alternative, then the document, operation, alternative
  // and name controls.
  Registruj<TObjectPrPostup>(std::move(zadani), klic, alt.release(),
                             TOvladacePostupu{ComboDoklad, ComboOperace, ComboAlt, EditNazev});
}

void TNapoj::napoj_PrPostupFr(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                              StringView whereSys, StringView titulekPrenos, plat::TWinControl* ComboDoklad,
                              plat::TWinControl* ComboOperace, plat::TWinControl* ComboAlt,
                              plat::TWinControl* EditNazev, TLocalField* fieldIDDoklad, TLocalField* fieldAlt) {
  TZadaniVazby zadani = Zadani(form, browse, PodminkaPlatnychOperaci(whereSys), titulekPrenos, {}, {},
                               std::move(DoplnujiciUQWhereSys));
  zadani.HlavniTabulka = u"TabPrPostup";
  // The Fr routing variant takes no condition or title getters, so both callbacks are empty.
  Registruj<TObjectPrPostup>(std::move(zadani), fieldIDDoklad, fieldAlt,
                             TOvladacePostupu{ComboDoklad, ComboOperace, ComboAlt, EditNazev});
}

void TNapoj::napoj_PlanPrPostupDB(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                                  StringView whereSys, StringView titulekPrenos, plat::TWinControl* ComboDoklad,
                                  plat::TWinControl* ComboOperace, plat::TWinControl* EditNazev,
                                  StringView field_NameDoklad, plat::TDataSource* DataSource, TProcZmena procZmena,
                                  TGetWhereSys GetWhereSys, TGetTitulekPrenos GetTitulekPrenos) {
  TZadaniVazby zadani = Zadani(form, browse, whereSys, titulekPrenos, std::move(GetWhereSys),
                               std::move(GetTitulekPrenos), std::move(DoplnujiciUQWhereSys));
  zadani.HlavniTabulka = u"TabPlanPrPostup";
  // Planned routing has no alternative combo, so that control is null.
  Registruj<TObjectPlanPrPostup>(std::move(zadani), KlicDB(field_NameDoklad, DataSource, std::move(procZmena)),
                                 TOvladacePostupu{ComboDoklad, ComboOperace, nullptr, EditNazev});
}

void TNapoj::napoj_PlanPrPostupFr(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                                  StringView whereSys, StringView titulekPrenos, plat::TWinControl* ComboDoklad,
                                  plat::TWinControl* ComboOperace, plat::TWinControl* EditNazev,
                                  TLocalField* fieldIDDoklad) {
  TZadaniVazby zadani = Zadani(form, browse, whereSys, titulekPrenos, {}, {}, std::move(DoplnujiciUQWhereSys));
  zadani.HlavniTabulka = u"TabPlanPrPostup";
  // As in the DB variant, the alternative control is null and the caller's key is used as given.
  Registruj<TObjectPlanPrPostup>(std::move(zadani), fieldIDDoklad,
                                 TOvladacePostupu{ComboDoklad, ComboOperace, nullptr, EditNazev});
}

}  // namespace plg
