// The progress window with a result list. A long action shows it while it
// works: each processed item adds an entry (one or more list rows) with a
// state picture and column texts, the status bar counts the OK, warning and
// error entries, the user can interrupt the run, hide the list to make the run
// faster and, once the run has ended, save the list into a text file.
//
// While the window is shown every other window of the application is
// disabled. It closes only through its ending operations, Kill and
// setModalAndKill, which the holder of the window runs at the latest when it
// goes out of scope.
#pragma once

#include <cstdint>
#include <exception>
#include <variant>
#include <vector>

#include "platform/ui/Form.h"
#include "src/ui/VlastnikOkna.h"
#include "src/ui/ZakazanaOkna.h"

namespace plat {
class TButton;
class TImageList;
class TLabel;
class TListItem;
class TListView;
class TMenuItem;
class TPopupMenu;
class TProgressBar;
class TStatusBar;
class TStatusPanel;
class TToolBar;
class TToolButton;
}  // namespace plat

namespace plg {

// One item of a list window's column list: a caption (a text or a character)
// starts a column; a width that follows it makes that column visible. A
// column without a width is hidden: it keeps its text on one line and repeats
// it on every row of an entry.
class TSloupecAkce {
public:
  TSloupecAkce(const char16_t* titulek) : hodnota_(plat::String(titulek)) {}
  TSloupecAkce(plat::StringView titulek) : hodnota_(plat::String(titulek)) {}
  TSloupecAkce(const plat::String& titulek) : hodnota_(titulek) {}
  TSloupecAkce(char16_t znak) : hodnota_(plat::String(1, znak)) {}
  TSloupecAkce(int32_t sirka) : hodnota_(sirka) {}

  bool JeSirka() const { return std::holds_alternative<int32_t>(hodnota_); }
  int32_t Sirka() const { return std::get<int32_t>(hodnota_); }
  const plat::String& Titulek() const { return std::get<plat::String>(hodnota_); }

private:
  std::variant<plat::String, int32_t> hodnota_;
};

// The label that a saved row's state column shows for a state picture.
struct TPopisStavu {
  int32_t Stav;
  plat::String Popis;
};

class TAkceList : public plat::TForm {
public:
  // The states: the index of the state's picture.
  static constexpr int32_t FStNic = -1;
  static constexpr int32_t FStOk = 0;
  static constexpr int32_t FStWarning = 1;
  static constexpr int32_t FStError = 2;
  static constexpr int32_t FStRuning = 3;

  // Creates and shows the window. `stop_` is the caller's stop flag (cleared
  // here); nullptr when the run cannot be interrupted.
  static TVlastnikOkna<TAkceList> CreateAkce(plat::StringView ACaption, const std::vector<TSloupecAkce>& sloupce,
                                             int32_t min, int32_t max, bool* stop_);
  // End the run and free the window; nothing for an empty holder.
  static void Kill(TVlastnikOkna<TAkceList>& AkceList);
  // Lets the user read and save the list first: the window stays until the
  // user confirms it, unless GoWhenAllOK is set and no entry is a warning or
  // an error.
  static void setModalAndKill(TVlastnikOkna<TAkceList>& AkceList, bool GoWhenAllOK);
  // Saves the rows whose entry is in one of the states (every row when none
  // is given) into a text file that the user chooses.
  static void SaveListView(const plat::TListView& aListView, const std::vector<int32_t>& aWhereImageIndex,
                           const std::vector<TPopisStavu>& aPopisImage);

  // Adds an entry with one text per column.
  void AddRadek(int32_t Stav, const std::vector<plat::String>& dataS);
  // Changes the last entry: dataS[i] for column sloupce[i]. A running entry
  // is replaced in place; after one that is no longer running, a new entry
  // with only the listed texts follows.
  void EditLastRadek(int32_t Stav, const std::vector<int>& sloupce, const std::vector<plat::String>& dataS);
  int32_t GetStavLastRadek() const;
  // The non-blank texts of the column over the last entry's rows, joined by CR.
  plat::String GetDataLastRadek(int sloupec) const;
  bool IsRuning() const;
  bool IsRuningOrWarning() const;
  bool IsOKOrWarning() const;
  // The number of entries in state OK, warning or error; 0 for other states.
  int32_t GetStatistiku(int32_t stav) const;
  void Progres(int32_t p);
  void ProgresPlus();
  // Sets the stop flag and pauses the bar; a message ("_" for the standard
  // one) is added to the caption, and into the column of the last entry when
  // the column is 0 or more.
  void Prerusit(int aSloupecForMessageStop, plat::StringView aMsg);
  int32_t GetTypChyby(const std::exception& E) const;

private:
  TAkceList();

  void VytvorOvladace();
  void NaplnObrazky();
  void VytvorNastrojovouListu();
  void VytvorSeznam();
  void VytvorStavovyRadek();
  void VytvorMenuUlozeni();
  plat::TMenuItem* PridejPolozkuMenu(plat::StringView jmeno, const std::vector<int32_t>& stavy);
  void Spust(plat::StringView caption, const std::vector<TSloupecAkce>& sloupce, int32_t min, int32_t max, bool* stop_);
  void VytvorSloupce(const std::vector<TSloupecAkce>& sloupce);
  void UkonciBeh();
  void UlozSeznam(const std::vector<int32_t>& stavy) const;
  void ZobrazSeznam(bool zobrazit);
  void SmazPosledniZaznam();
  plat::String TextPoslednihoZaznamu(int sloupec) const;
  bool JeSloupecSkryty(int sloupec) const;

  void FormCreate();
  void FormCloseQuery(bool& canClose);
  void FormDestroy();
  void ButtonOKClick();
  void tbVypisovaniVysledkuClick();
  void ListView1KeyUp(uint16_t key, plat::TShiftState shift);
  void StatusBar1DrawPanel(plat::TStatusBar& bar, plat::TStatusPanel& panel, const plat::TRect& rect);

  plat::TToolBar* ToolBar;
  plat::TToolButton* tbSave;
  plat::TToolButton* ToolButton1;
  plat::TToolButton* tbVypisovaniVysledku;
  plat::TListView* ListView1;
  plat::TLabel* LabelVypisIsDead;
  plat::TProgressBar* ProgressBar1;
  plat::TStatusBar* StatusBar1;
  plat::TButton* ButtonOK;
  plat::TPopupMenu* PopupMenu2;
  plat::TMenuItem* Ulozit1;
  plat::TMenuItem* Uloitbezchybnpoloky1;
  plat::TMenuItem* UlozitChybyUpoz1;
  plat::TMenuItem* UlozitChyby1;
  plat::TImageList* ImageList16_16;

  bool* stop = nullptr;
  bool WantClose = false;
  std::vector<plat::TListItem*> ListViewLast;
  TZakazanaOkna WindowList;
};

// Tests only: the remembered geometry of the list window as at load.
void ResetGeometrieAkceList();

}  // namespace plg
