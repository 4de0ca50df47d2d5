// The control binder of a plug-in window: the bindings of its edit controls to
// the host's code lists, refreshed together when the window is shown and asked
// together whether the user's input is acceptable when the user confirms.
//
// A window registers a binding through the factory of its code list: the DB
// variant binds the key to a field of the window's dataset, the Fr variant to
// a bound value that the window made itself. Each factory creates the binding,
// registers it, wires the given controls (none for a control the window does
// not have; the other combos then move up) and returns it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "host/Tarvos.h"
#include "platform/ui/WinControl.h"
#include "src/binding/Ciselniky.h"
#include "src/binding/NapojKmenZbozi.h"
#include "src/binding/NapojStandard.h"
#include "src/binding/NapojTypy.h"
#include "src/binding/Zivot.h"
#include "src/controls/DBEditTV.h"

namespace plat {
// These classes are only declared here, because the header uses them only through pointers.
class TBitBtn;
class TCustomForm;
class TDataSource;
class TLabel;
}  // namespace plat

namespace plg {

// The factories of one code list, over the controls given as parameters.
// Each shape macro below names a list's parameters; the core writes both
// variants.
#define TV_ROZBAL(...) __VA_ARGS__
// Expands to two member factories per code list, napoj_<List>DB and napoj_<List>Fr. Both pass the
// same request {form, {}, browse, UqArg, whereSys, titulekPrenos, GetWhereSys, GetTitulekPrenos},
// the combos as a braced list and the display control. They differ only in the key. DB builds it
// with KlicDB from field_Name, DataSource and procZmena. Fr takes the caller's fieldID and has no
// procZmena parameter. UqPar and Ovladace arrive parenthesized, and TV_ROZBAL strips the
// parentheses so that their contents become plain parameters.
#define TV_NAPOJ_PAR(List, UqPar, UqArg, Ovladace, Comba, Zobrazeni)                                          \
  TObjNapojStandard& napoj_##List##DB(plat::TCustomForm* form, int32_t browse, TV_ROZBAL UqPar                 \
                                      plat::StringView whereSys, plat::StringView titulekPrenos,               \
                                      TV_ROZBAL Ovladace, plat::StringView field_Name,                         \
                                      plat::TDataSource* DataSource, TProcZmena procZmena = {},                \
                                      TGetWhereSys GetWhereSys = {}, TGetTitulekPrenos GetTitulekPrenos = {}) { \
    return NapojStandard<TObjNapojStandard>(                                                                    \
        TCiselnik::List, {form, {}, browse, UqArg, plat::String(whereSys), plat::String(titulekPrenos), GetWhereSys, GetTitulekPrenos},     \
        KlicDB(field_Name, DataSource, procZmena), {TV_ROZBAL Comba}, Zobrazeni);                                \
  }                                                                                                             \
  TObjNapojStandard& napoj_##List##Fr(plat::TCustomForm* form, int32_t browse, TV_ROZBAL UqPar                 \
                                      plat::StringView whereSys, plat::StringView titulekPrenos,               \
                                      TV_ROZBAL Ovladace, TLocalField* fieldID, TGetWhereSys GetWhereSys = {},  \
                                      TGetTitulekPrenos GetTitulekPrenos = {}) {                               \
    return NapojStandard<TObjNapojStandard>(                                                                    \
        TCiselnik::List, {form, {}, browse, UqArg, plat::String(whereSys), plat::String(titulekPrenos), GetWhereSys, GetTitulekPrenos},     \
        fieldID, {TV_ROZBAL Comba}, Zobrazeni);                                                                  \
  }
// The plain shape: no extra parameter after browse, and an empty UqArg in the request.
#define TV_NAPOJ(List, Ovladace, Comba, Zobrazeni) TV_NAPOJ_PAR(List, (), {}, Ovladace, Comba, Zobrazeni)
// Adds a DoplnujiciUQWhereSys parameter right after browse and puts it in the request. The
// trailing comma inside the parentheses lets the parameters that follow join on. Lists of this
// shape have no display control.
#define TV_NAPOJ_UQ(List, Ovladace, Comba) \
  TV_NAPOJ_PAR(List, (TGetWhereSys DoplnujiciUQWhereSys, ), DoplnujiciUQWhereSys, Ovladace, Comba, nullptr)
// One combo and no display control.
#define TV_NAPOJ_1(List, C1) TV_NAPOJ(List, (plat::TWinControl * C1), (C1), nullptr)
// Two combos, bound in the given order, and no display control.
#define TV_NAPOJ_2(List, C1, C2) TV_NAPOJ(List, (plat::TWinControl * C1, plat::TWinControl * C2), (C1, C2), nullptr)
// Two combos plus a display control Z of type TypZ. Z is passed as the read-only display and is
// not part of the combo list. For example, CisKOs passes EditJmeno this way.
#define TV_NAPOJ_2Z(List, C1, C2, TypZ, Z) \
  TV_NAPOJ(List, (plat::TWinControl * C1, plat::TWinControl * C2, TypZ * Z), (C1, C2), Z)
// Three combos in the given order and no display control.
#define TV_NAPOJ_3(List, C1, C2, C3) \
  TV_NAPOJ(List, (plat::TWinControl * C1, plat::TWinControl * C2, plat::TWinControl * C3), (C1, C2, C3), nullptr)

// Owns every binding a window registers, in registration order. It runs the window-wide refresh
// and confirmation passes over them. The list is owned through unique_ptr, so freeing the binder
// or calling ClearSeznam destroys the bindings. FZivotSeznamu is renewed on each clear, so a walk
// in progress can tell that its list is gone.
class TNapoj {
public:
  // Keeps its own Tarvos and the window whose controls the bindings serve.
  TNapoj(Tarvos aTarvos, plat::TCustomForm* aForm);
  // Copying is disabled because the binder is the sole owner of its bindings.
  TNapoj(const TNapoj&) = delete;
  TNapoj& operator=(const TNapoj&) = delete;

  // Gives read access to the Tarvos stored at construction.
  const Tarvos& VratTarvos() const { return FTarvos; }
  // Returns the window given to the constructor.
  plat::TCustomForm* VratFormular() const { return form; }
  // Returns the number of registered bindings, converted from the vector's size to int.
  int Pocet() const { return static_cast<int>(seznam.size()); }
  // The index is converted to size_t and used without a range check, so it must lie in 0 to
  // Pocet()-1.
  TObjNapoj& Vazba(int index) const { return *seznam[static_cast<size_t>(index)]; }

  // Takes ownership of N and appends it to the list, so N's position decides its turn in every
  // walk.
  TObjNapoj& Add(std::unique_ptr<TObjNapoj> N);
  // Frees every binding; the binder stays usable. A walk over the list that is
  // under way (a binding's call-out to the window cleared it) ends.
  void ClearSeznam();

  // Every binding in registration order (or those of one key field) reloads
  // its key; numeric ones only when UpdatovatFloatField.
  void UpdateAll(bool UpdatovatFloatField, bool WithProcZmena);
  // Chooses bindings by the name of their key field.
  void UpdateAtr(plat::StringView atr, bool UpdatovatFloatField, bool WithProcZmena);
  // Chooses bindings by the identity of their bound value, not by its name.
  void UpdateField(const TLocalField* LField, bool UpdatovatFloatField, bool WithProcZmena);
  // As the update operations, and every one of them refills its display.
  void UpdateAndNaplnAll(bool UpdatovatFloatField, bool WithProcZmena, bool naplnSFiltrem);
  // Works on the same selection by name as UpdateAtr, with a refill after the update.
  void UpdateAndNaplnAtr(plat::StringView atr, bool UpdatovatFloatField, bool WithProcZmena, bool naplnSFiltrem);
  // Works on the same selection by pointer as UpdateField, with a refill after the update.
  void UpdateAndNaplnField(const TLocalField* LField, bool UpdatovatFloatField, bool WithProcZmena,
                           bool naplnSFiltrem);
  // The first binding that refuses its input stops the check; the user is told
  // once. An empty binder accepts.
  bool AllDataOK();
  // The first binding of the key field (by name, without regard to case), or none.
  TObjNapoj* GetObjNapojeniAtr(plat::StringView atr) const;
  // Returns the first binding whose key is LField itself, or null when there is none.
  TObjNapoj* GetObjNapojeniField(const TLocalField* LField) const;

  // The standard code lists ------------------------------------------------
  TV_NAPOJ_1(BarCodeZbo, ComboBarCode)
  TV_NAPOJ_2Z(CisKOs, ComboCislo, ComboPrijmeni, plat::TWinControl, EditJmeno)
  TV_NAPOJ_2(CisMzSl, ComboCislo, ComboNazev)
  TV_NAPOJ_2(CisNC, ComboCenovaUroven, ComboNazev)
  TV_NAPOJ_2(CisObr, ComboKod, ComboNazev)
  TV_NAPOJ_2Z(CisOPN, ComboKod, ComboNazev, plat::TControl, MJ)
  TV_NAPOJ_2(CisOrg, ComboCislo, ComboNazev)
  TV_NAPOJ_2(CisStroju, ComboKod, ComboNazev)
  TV_NAPOJ_2Z(CisZam, ComboCislo, ComboPrijmeni, plat::TWinControl, EditJmeno)
  TV_NAPOJ_2(CKalkVzor, ComboKod, ComboNazev)
  TV_NAPOJ(CKoop,
           (plat::TWinControl * ComboRada, plat::TWinControl* ComboKod, plat::TWinControl* ComboNazev,
            plat::TWinControl* EditMJ),
           (ComboRada, ComboKod, ComboNazev), EditMJ)
  TV_NAPOJ_3(COdchylek, ComboRada, ComboOdchylka, ComboNazev)
  TV_NAPOJ_2(CSmeny, ComboKod, ComboNazev)
  TV_NAPOJ_3(CVariant, ComboRada, ComboKod, ComboNazev)
  TV_NAPOJ_2(CVzorcuSpotMat, ComboKod, ComboNazev)
  TV_NAPOJ_2(CZavad_ID, ComboKod, ComboNazev)
  TV_NAPOJ_2(CZavad_Kod, ComboKod, ComboNazev)
  TV_NAPOJ_UQ(DICOrg, (plat::TWinControl * ComboDIC), (ComboDIC))
  TV_NAPOJ_1(DokZbo_ParZnak, ComboParZnak)
  TV_NAPOJ_UQ(DruhDZ, (plat::TWinControl * ComboRada), (ComboRada))
  TV_NAPOJ_1(FormaDopravy, ComboFormaDopravy)
  TV_NAPOJ_1(FormaUhrady, ComboFormaUhrady)
  TV_NAPOJ_2(FormDef, ComboID, ComboNazev)
  TV_NAPOJ_2(KatVyrDokum, ComboKateg, ComboNazev)
  TV_NAPOJ_2(KoopObj, ComboRada, ComboCislo)
  TV_NAPOJ_2(MaKar, ComboKod, ComboNazev)
  TV_NAPOJ_1(Meny, ComboKod)
  TV_NAPOJ_2(MJ, ComboKod, ComboNazev)
  TV_NAPOJ_2(NOkruh, ComboCislo, ComboNazev)
  TV_NAPOJ_2(PlanKalend, ComboOznaceni, ComboNazev)
  TV_NAPOJ_1(PlanPrikaz, ComboPrikaz)
  TV_NAPOJ_1(PolKoopObj, ComboPolozka)
  TV_NAPOJ_2Z(Prikaz, ComboRada, ComboPrikaz, plat::TWinControl, EditEvidJedn)
  TV_NAPOJ_2(RadyCKoop, ComboRada, ComboNazev)
  TV_NAPOJ_2(RadyKoopObj, ComboRada, ComboNazev)
  TV_NAPOJ_2(RadyOdchylek, ComboRada, ComboNazev)
  TV_NAPOJ_2(RadyPlanu, ComboRada, ComboNazev)
  TV_NAPOJ_2(RadyPrikazu, ComboRada, ComboNazev)
  TV_NAPOJ_2(RadyVariant, ComboRada, ComboNazev)
  TV_NAPOJ_2(RadyZakazModif, ComboRada, ComboNazev)
  TV_NAPOJ_2(RadyZmen, ComboRada, ComboNazev)
  TV_NAPOJ_1(SchvalRole, ComboRole)
  TV_NAPOJ_UQ(SkPlanu, (plat::TWinControl * ComboSkupina, plat::TWinControl* ComboNazev), (ComboSkupina, ComboNazev))
  TV_NAPOJ_2(SkupZbo, ComboSkupZbo, ComboNazev)
  TV_NAPOJ_2(Strom, ComboCislo, ComboNazev)
  TV_NAPOJ_2(TarH, ComboTarif, ComboNazev)
  TV_NAPOJ_1(TypPostup, ComboCislo)
  TV_NAPOJ_2(UKod, ComboCislo, ComboNazev)
  TV_NAPOJ(Umisteni, (TComboEditTV * ComboKod, TComboEditTV* ComboNazev), (ComboKod, ComboNazev), nullptr)
  TV_NAPOJ_1(VyrCisPrikaz_ID, ComboVyrCis)
  TV_NAPOJ_UQ(VyrCisPrikaz_VyrCislo, (plat::TWinControl * ComboVyrCis), (ComboVyrCis))
  TV_NAPOJ_1(VyrCisPrKV, ComboVyrCislo)
  TV_NAPOJ(VyrCS, (TComboEditTV * ComboVyrCis), (ComboVyrCis), nullptr)
  TV_NAPOJ_2(VyrProfese, ComboProfese, ComboNazev)
  TV_NAPOJ_2(Zakazka, ComboCislo, ComboNazev)

  // The lists whose factories differ from the shapes above -----------------
  TObjNapojStandard& napoj_CPracoDB(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                    plat::StringView titulekPrenos, plat::TWinControl* ComboStredisko,
                                    plat::TWinControl* ComboPracoviste, plat::TWinControl* ComboNazev,
                                    plat::StringView field_Name, plat::TDataSource* DataSource,
                                    TProcZmena procZmena = {}, TGetWhereSys GetWhereSys = {},
                                    TGetTitulekPrenos GetTitulekPrenos = {}, TGetWhereSys GetWhereSysStrediska = {});
  // Unlike the DB variant, this takes no procZmena and no GetWhereSysStrediska.
  TObjNapojStandard& napoj_CPracoFr(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                    plat::StringView titulekPrenos, plat::TWinControl* ComboStredisko,
                                    plat::TWinControl* ComboPracoviste, plat::TWinControl* ComboNazev,
                                    TLocalField* fieldID, TGetWhereSys GetWhereSys = {},
                                    TGetTitulekPrenos GetTitulekPrenos = {});
  // Takes Rada_WhereSys as a second condition next to whereSys. The combos are series, number and
  // proposal, in that order.
  TObjNapojStandard& napoj_CZmenyDB(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                    plat::StringView Rada_WhereSys, plat::StringView titulekPrenos,
                                    plat::TWinControl* ComboRada, plat::TWinControl* ComboCislo,
                                    plat::TWinControl* ComboNavrh, plat::StringView field_Name,
                                    plat::TDataSource* DataSource, TProcZmena procZmena = {},
                                    TGetWhereSys GetWhereSys = {}, TGetTitulekPrenos GetTitulekPrenos = {});
  // Uses the caller's bound value in place of a dataset field, and takes no procZmena.
  TObjNapojStandard& napoj_CZmenyFr(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                    plat::StringView Rada_WhereSys, plat::StringView titulekPrenos,
                                    plat::TWinControl* ComboRada, plat::TWinControl* ComboCislo,
                                    plat::TWinControl* ComboNavrh, TLocalField* fieldID,
                                    TGetWhereSys GetWhereSys = {}, TGetTitulekPrenos GetTitulekPrenos = {});
  // Returns the richer TObjNapojKmenZbozi. The display here is a label, not an edit. It also wires
  // BtnZmenaVari. ZobrazVarianty has no default, so every caller must choose it. There is no title
  // callback.
  TObjNapojKmenZbozi& napoj_KmenZboziDB(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                        plat::StringView titulekPrenos, plat::TWinControl* ComboSZ,
                                        plat::TWinControl* ComboRegCis, plat::TWinControl* ComboNazev1,
                                        plat::TLabel* EditMJ, plat::TBitBtn* BtnZmenaVari,
                                        plat::StringView field_Name, plat::TDataSource* DataSource,
                                        TJakZobrazitVarianty ZobrazVarianty, TProcZmena procZmena = {},
                                        TGetWhereSys GetWhereSys = {});
  // Uses the caller's bound value. Otherwise it matches napoj_KmenZboziDB without procZmena.
  TObjNapojKmenZbozi& napoj_KmenZboziFr(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                        plat::StringView titulekPrenos, plat::TWinControl* ComboSZ,
                                        plat::TWinControl* ComboRegCis, plat::TWinControl* ComboNazev1,
                                        plat::TLabel* EditMJ, plat::TBitBtn* BtnZmenaVari, TLocalField* fieldID,
                                        TJakZobrazitVarianty ZobrazVarianty, TGetWhereSys GetWhereSys = {});
  // Binds only the operation combo. DoplnujiciUQWhereSys comes right after browse, as in the UQ
  // shape, and there is no procZmena parameter.
  TObjNapojStandard& napoj_Postup_textDB(plat::TCustomForm* form, int32_t browse,
                                         TGetWhereSys DoplnujiciUQWhereSys, plat::StringView whereSys,
                                         plat::StringView titulekPrenos, plat::TWinControl* ComboOperace,
                                         plat::StringView field_Name, plat::TDataSource* DataSource,
                                         TGetWhereSys GetWhereSys = {}, TGetTitulekPrenos GetTitulekPrenos = {});
  // Takes the same parameters as napoj_Postup_textDB, but with the caller's bound value as the
  // key.
  TObjNapojStandard& napoj_PostupFr_textFr(plat::TCustomForm* form, int32_t browse,
                                           TGetWhereSys DoplnujiciUQWhereSys, plat::StringView whereSys,
                                           plat::StringView titulekPrenos, plat::TWinControl* ComboOperace,
                                           TLocalField* fieldID, TGetWhereSys GetWhereSys = {},
                                           TGetTitulekPrenos GetTitulekPrenos = {});
  // Returns TObjNapojZakazModif and takes a GetIDKmeneZbozi callback in place of a title callback.
  TObjNapojZakazModif& napoj_ZakazModifDB(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                          plat::StringView titulekPrenos, plat::TWinControl* ComboKod,
                                          plat::TWinControl* ComboNazev, plat::StringView field_Name,
                                          plat::TDataSource* DataSource, TProcZmena procZmena = {},
                                          TGetWhereSys GetWhereSys = {}, TGetIDKmeneZbozi GetIDKmeneZbozi = {});
  // Uses the caller's bound value. Otherwise it matches napoj_ZakazModifDB without procZmena.
  TObjNapojZakazModif& napoj_ZakazModifFr(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                                          plat::StringView titulekPrenos, plat::TWinControl* ComboKod,
                                          plat::TWinControl* ComboNazev, TLocalField* fieldID,
                                          TGetWhereSys GetWhereSys = {}, TGetIDKmeneZbozi GetIDKmeneZbozi = {});

  // The special bindings --------------------------------------------------
  // A number in a numeric edit; returns the bound value it made.
  TLocalField& napoj_floatDB(plat::TCustomForm* form, plat::TWinControl* Cislo, plat::StringView field_Name,
                             plat::TDataSource* DataSource, TProcZmena procZmena = {});
  // Binds a single combo and returns nothing, so the caller gets no handle to the binding.
  void napoj_StromAllIn1DB(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                           plat::StringView titulekPrenos, plat::TWinControl* ComboXY, plat::StringView field_Name,
                           plat::TDataSource* DataSource, TProcZmena procZmena = {}, TGetWhereSys GetWhereSys = {},
                           TGetTitulekPrenos GetTitulekPrenos = {});
  // Uses the caller's bound value and returns nothing.
  void napoj_StromAllIn1Fr(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                           plat::StringView titulekPrenos, plat::TWinControl* ComboXY, TLocalField* fieldID,
                           TGetWhereSys GetWhereSys = {}, TGetTitulekPrenos GetTitulekPrenos = {});
  // Binds a single combo, ComboMesic_Rok, and returns nothing.
  void napoj_MzdObdDB(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                      plat::StringView titulekPrenos, plat::TWinControl* ComboMesic_Rok, plat::StringView field_Name,
                      plat::TDataSource* DataSource, TProcZmena procZmena = {}, TGetWhereSys GetWhereSys = {},
                      TGetTitulekPrenos GetTitulekPrenos = {});
  // Uses the caller's bound value and returns nothing.
  void napoj_MzdObdFr(plat::TCustomForm* form, int32_t browse, plat::StringView whereSys,
                      plat::StringView titulekPrenos, plat::TWinControl* ComboMesic_Rok, TLocalField* fieldID,
                      TGetWhereSys GetWhereSys = {}, TGetTitulekPrenos GetTitulekPrenos = {});
  // The key is spread over two dataset fields, one for the document and one for the alternative.
  // Both are read through the same DataSource. The combos come in the order document, operation,
  // alternative, and the name edit is last.
  void napoj_PrPostupDB(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                        plat::StringView whereSys, plat::StringView titulekPrenos, plat::TWinControl* ComboDoklad,
                        plat::TWinControl* ComboOperace, plat::TWinControl* ComboAlt, plat::TWinControl* EditNazev,
                        plat::StringView field_NameDoklad, plat::StringView field_NameAlt,
                        plat::TDataSource* DataSource, TProcZmena procZmena = {}, TGetWhereSys GetWhereSys = {},
                        TGetTitulekPrenos GetTitulekPrenos = {});
  // Takes two caller-made bound values, one for the document and one for the alternative. It has
  // no change, where or title callbacks.
  void napoj_PrPostupFr(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                        plat::StringView whereSys, plat::StringView titulekPrenos, plat::TWinControl* ComboDoklad,
                        plat::TWinControl* ComboOperace, plat::TWinControl* ComboAlt, plat::TWinControl* EditNazev,
                        TLocalField* fieldIDDoklad, TLocalField* fieldAlt);
  // Only the document is a key field. There is no alternative combo or field here.
  void napoj_PlanPrPostupDB(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                            plat::StringView whereSys, plat::StringView titulekPrenos,
                            plat::TWinControl* ComboDoklad, plat::TWinControl* ComboOperace,
                            plat::TWinControl* EditNazev, plat::StringView field_NameDoklad,
                            plat::TDataSource* DataSource, TProcZmena procZmena = {},
                            TGetWhereSys GetWhereSys = {}, TGetTitulekPrenos GetTitulekPrenos = {});
  // Takes one caller-made bound value for the document and no callbacks after it.
  void napoj_PlanPrPostupFr(plat::TCustomForm* form, int32_t browse, TGetWhereSys DoplnujiciUQWhereSys,
                            plat::StringView whereSys, plat::StringView titulekPrenos,
                            plat::TWinControl* ComboDoklad, plat::TWinControl* ComboOperace,
                            plat::TWinControl* EditNazev, TLocalField* fieldIDDoklad);

private:
  // A bound value on the dataset field, which the binding will own.
  static TLocalField* KlicDB(plat::StringView field_Name, plat::TDataSource* DataSource, TProcZmena procZmena);
  // Creates and registers the binding of a code list, binds the combos in the
  // list's order and the read-only edit or label, and sets up the series
  // unless the caller does.
  template <class T>
  T& NapojStandard(TCiselnik ciselnik, TZadaniVazby zadani, TLocalField* klic,
                   std::initializer_list<plat::TWinControl*> comba, plat::TControl* zobrazeni, bool sRadou = true);
  // Forwards its arguments to the construction of a T and returns the result as T. Each factory
  // can therefore hand back its own binding type.
  template <class T, class... Argumenty>
  T& Registruj(Argumenty&&... argumenty);
  // Decides whether binding N takes part in an update under the given UpdatovatFloatField.
  bool Aktualizovat(const TObjNapoj& N, bool UpdatovatFloatField) const;
  // The update operations over the chosen bindings, each refilled afterwards
  // when naplnSFiltrem is given.
  void Projdi(const std::function<bool(const TObjNapoj&)>& vybrana, bool UpdatovatFloatField, bool WithProcZmena,
              std::optional<bool> naplnSFiltrem);

  // Held by value and returned by VratTarvos.
  Tarvos FTarvos;
  // Returned by VratFormular. The factories still take their own form parameter.
  plat::TCustomForm* form;
  // The owned bindings in registration order. Vazba indexes this list, and every walk follows it.
  std::vector<std::unique_ptr<TObjNapoj>> seznam;
  // Renewed whenever the list is emptied.
  TZivot FZivotSeznamu;
};

#undef TV_NAPOJ_3
#undef TV_NAPOJ_2Z
#undef TV_NAPOJ_2
#undef TV_NAPOJ_1
#undef TV_NAPOJ_UQ
#undef TV_NAPOJ
#undef TV_NAPOJ_PAR
#undef TV_ROZBAL

}  // namespace plg
