// Operations of production orders and of planned orders, chosen by document
// number or operation number (and, for production orders, the alternative).
// The key is the document number; each binding also keeps the order of the
// chosen operation.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "src/binding/Adaptery.h"
#include "src/binding/ObjNapoj.h"

namespace plg {

// The controls of an operation binding: the operation combo and the name edit
// are optional.
struct TOvladacePostupu {
  plat::TWinControl* Doklad = nullptr;
  plat::TWinControl* Operace = nullptr;
  plat::TWinControl* Alt = nullptr;
  plat::TWinControl* Nazev = nullptr;
};

// What both operation bindings share.
class TObjectPostupBase : public TObjNapoj {
public:
  plat::Variant getData(int32_t ix) override;

protected:
  TObjectPostupBase(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, const TOvladacePostupu& ovladace);

  // The columns of a lookup row, which vezmiRadek takes.
  virtual plat::StringView sloupceRadku() const = 0;
  virtual void vezmiRadek(const TvQuery& q) = 0;
  // Takes the row that the query (ending "WHERE ID=") finds for the ID.
  void vezmiPodleID(plat::StringView dotaz, const plat::Variant& id);
  // The selection through the operation combo, positioned as given; a choice
  // is taken by its ID.
  void vyberOperace(int32_t rezim, plat::StringView dotazPodleID);
  virtual void Doklad_ButtonClick() = 0;
  virtual void Operace_ButtonClick() = 0;
  virtual void Doklad_Change(TComboContrN* Sender) = 0;
  virtual void Operace_Change() = 0;
  void Doklad_Exit();
  void Operace_Exit();
  // Normalises the combo's text silently; returns the typed text.
  plat::String zarovnejTise(TComboContrN* combo, TZarovnani zarovnani);
  void napojCombo(TComboContrN* combo, plat::TNotifyEvent klik, plat::TNotifyEvent zmena, plat::TNotifyEvent odchod);
  // Read-only when every bound combo is; asked in order up to the first
  // editable one.
  bool comboRO(std::initializer_list<TComboContrN*> comba);
  void comboROVse(std::initializer_list<TComboContrN*> comba);
  // Sets the key even when it is the same document, so the display follows.
  void nastavDoklad(const plat::Variant& doklad);
  void vymazNazev();
  // Focuses, or empties, each combo that holds text, in order, while the
  // binding lives.
  void fokusNaVyplnena(std::initializer_list<std::pair<bool, TComboContrN*>> comba);

  std::unique_ptr<TComboContrN> ComboDoklad;
  std::unique_ptr<TComboContrN> ComboOperace;
  std::unique_ptr<TEditContrN> EditNazev;
  int32_t FIDPrikaz = 0;
};

// The alternative of an operation binding, held from the first step of the
// binding's construction when the binding owns it: a base of its own, built
// before the rest, so that a failure in building the rest (a missing document
// combo) frees it too.
class TVlastniAlternativa {
protected:
  explicit TVlastniAlternativa(TLocalField* field_Alt);

  std::unique_ptr<TLocalField> FVlastniAlt;
};

class TObjectPrPostup : private TVlastniAlternativa, public TObjectPostupBase {
public:
  // Only operations of the valid routing: the condition is extended by the
  // test of IDOdchylkyDo.
  TObjectPrPostup(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, TLocalField* field_Alt,
                  const TOvladacePostupu& ovladace);
  ~TObjectPrPostup() override;

  void napln(bool sFiltrem) override;
  void update(bool WithProcZmena) override;
  bool dataOK() override;
  void nextControl() override;
  bool IsRO() override;

  TLocalField& Alternativa() const { return *fieldAlt; }

private:
  plat::StringView sloupceRadku() const override;
  void vezmiRadek(const TvQuery& q) override;
  void Doklad_ButtonClick() override;
  void Operace_ButtonClick() override;
  void Doklad_Change(TComboContrN* Sender) override;
  void Operace_Change() override;
  void Alt_ButtonClick();
  void Alt_Change();
  void Alt_Exit();
  void vyberDokladu(TComboContrN* zpet);
  // The alternative and the key emptied without a refill.
  void vymazKlice();

  TLocalField* fieldAlt;
  std::unique_ptr<TComboContrN> ComboAlt;
};

class TObjectPlanPrPostup : public TObjectPostupBase {
public:
  TObjectPlanPrPostup(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, const TOvladacePostupu& ovladace);

  void napln(bool sFiltrem) override;
  void update(bool WithProcZmena) override;
  bool dataOK() override;
  void nextControl() override;
  bool IsRO() override;

private:
  plat::StringView sloupceRadku() const override;
  void vezmiRadek(const TvQuery& q) override;
  void Doklad_ButtonClick() override;
  void Operace_ButtonClick() override;
  void Doklad_Change(TComboContrN* Sender) override;
  void Operace_Change() override;
};

// The condition of an operation binding: the caller's, if any, and the valid
// routing only.
plat::String PodminkaPlatnychOperaci(plat::StringView whereSys);

}  // namespace plg
