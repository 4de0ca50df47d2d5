// The standard code-list binding: up to three combo edits in which the user
// types a code, a name or their beginnings, and up to three read-only edits
// and three labels that show further columns of the chosen record. Leaving a
// combo checks the typed text against the table; its button, or Ctrl+Enter,
// opens the host's selection dialog. With a series, combo 1 holds the series
// of the code list, chosen from its own table, and narrows the other combos.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "src/binding/Adaptery.h"
#include "src/binding/ObjNapoj.h"

namespace plat {
class TControl;
class TWinControl;
}  // namespace plat

namespace plg {

class TObjNapojStandard : public TObjNapoj {
public:
  static constexpr int kPozic = 3;

  // Integer keys (a key column named ID) go into SQL as bare numbers.
  TObjNapojStandard(Tarvos aTarvos, TZadaniVazby zadani, TLocalField* fieldID_, plat::StringView aSysNazevKey);
  ~TObjNapojStandard() override;

  void napln(bool sFiltrem) override;
  void update(bool WithProcZmena) override;
  bool dataOK() override;
  void nextControl() override;
  bool IsRO() override;
  // Blanks the display and empties the key; the combo the user is typing into
  // (Sender) keeps its text, and so does a series while its code is edited.
  virtual void vymazZobrazeni(TComboContrN* Sender);

  // Each takes the first free position; a fourth of a kind changes nothing.
  TObjNapojStandard& AddCombo(plat::TWinControl* aCombo, plat::StringView aSysNazev, TZarovnani aZarovnani);
  TObjNapojStandard& AddROEdit(plat::TWinControl* aEdit, plat::StringView aSysNazev);
  TObjNapojStandard& AddLabel(plat::TControl* aLabel, plat::StringView aSysNazev);
  // After the AddCombo of combo 1, whose column serves when aRada_SysNazev is
  // empty. An overview of 0 switches the series off.
  TObjNapojStandard& SetCombo1AsRada(plat::StringView aRada_Tabulka, int32_t aRada_Browse,
                                     plat::StringView aRada_WhereSys, plat::StringView aRada_SysNazev,
                                     TGetWhereSys aRada_GetWhereSys);

  bool jeRada() const { return Rada_Browse != 0; }
  TComboContrN* Combo(int i) const { return ComboX[static_cast<size_t>(i)].get(); }

protected:
  void Combo_Change(int i);
  void Combo_Exit(int i);
  void Combo_ButtonClick(int i);
  void overCombo(int i);
  void vyberCombo(int i);
  void overRadu();
  void vyberRady();
  bool jeBlokovany(plat::StringView key, TComboContrN* adapter) const;
  plat::String radaWhere() const;
  plat::String seznamSloupcu() const;
  // The condition that narrows the code to the series in combo 1, or empty.
  plat::String podminkaRady() const;
  // Normalises the combo's text silently and returns what the user typed.
  plat::String zarovnejTise(int i);

  bool KeyIsInt;
  plat::String SysNazevKey;
  std::array<plat::String, kPozic> SysNazevComboX;
  std::array<TZarovnani, kPozic> ZarovnaniComboX{zrNic, zrNic, zrNic};
  std::array<std::unique_ptr<TComboContrN>, kPozic> ComboX;
  std::array<plat::String, kPozic> SysNazevEditX;
  std::array<std::unique_ptr<TEditContrN>, kPozic> EditX;
  std::array<plat::String, kPozic> SysNazevLabelX;
  std::array<std::unique_ptr<TLabelN>, kPozic> LabelX;
  int32_t Rada_Browse = 0;
  plat::String Rada_WhereSys;
  TGetWhereSys Rada_GetWhereSys;
  plat::String Rada_HlavniTabulka;
  plat::String Rada_SysNazev;
};

}  // namespace plg
