/*
 * Shows the results of a run in a list window. Each entry passed to AddRadek becomes one or more
 * rows, with its state's picture on the first row and, for the counted states, a count in the
 * status bar. ListViewLast keeps the rows of the latest entry, so EditLastRadek can rewrite that
 * entry and the IsRuning family can ask its state. Like the progress window, the list disables the
 * other windows while it is shown and refuses to close until WantClose is set. At the end,
 * setModalAndKill turns the interrupt button into OK and lets the user read and save the list
 * before Kill closes it; the window's size is kept for the next list window.
 */
#include "src/ui/frAkceList.h"

#include <algorithm>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Progress.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/win/VirtualKeys.h"
#include "src/controls/OknaRutiny.h"
#include "src/runtime/Texty.h"
#include "src/ui/RadkySeznamu.h"
#include "src/ui/RozsahPruhu.h"
#include "src/ui/VytvorOvladac.h"
#include "src/ui/plgDmGlob.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// The size of the last closed list window, kept while the plug-in is loaded.
struct TGeometrie {
  bool maximalizovano = false;
  // The defaults are the 502 by 353 that the constructor sets.
  int32_t vyska = 353;
  int32_t sirka = 502;
};

TGeometrie& Geometrie() {
  // One instance serves every list window: FormDestroy writes it and Spust reads it.
  static TGeometrie geometrie;
  return geometrie;
}

// The tag of a column created without a width.
constexpr int32_t kSkrytySloupec = 1;
// Picture indexes that follow the state pictures in kIkonyObrazku.
constexpr int32_t kObrazekUlozit = 4;
constexpr int32_t kObrazekSeznamZobrazen = 5;
constexpr int32_t kObrazekSeznamSkryt = 6;
// The pictures of the states, the save command and the shown and hidden list,
// in the order of their indexes: the host's icons of those meanings.
constexpr const char16_t* kIkonyObrazku[] = {u"X_OK",   u"X__VYKRICNIK", u"X_KRIZ",    u"X_TIMER",
                                             u"X_SAVE", u"X_TREESHOW",   u"X_TREEHIDE"};
// The panel's number stands this far right of its picture.
constexpr int32_t kOdsazeniCisla = 20;
// The text of a panel with nothing counted.
constexpr const char16_t* kNula = u"0";
// The default message of Prerusit, and the text written into an interrupted entry.
constexpr const char16_t* kPrerusenoUzivatelem = u"Přerušeno uživatelem";

// The rows of one entry are added as one change of the list.
class TJednaZmena {
public:
  // BeginUpdate here and EndUpdate in the destructor stay paired even when adding a row throws.
  explicit TJednaZmena(plat::TListItems& radky) : radky_(radky) { radky_.BeginUpdate(); }
  ~TJednaZmena() { radky_.EndUpdate(); }
  TJednaZmena(const TJednaZmena&) = delete;
  TJednaZmena& operator=(const TJednaZmena&) = delete;

private:
  plat::TListItems& radky_;
};

// Splits a text into lines the way the platform's string list does.
std::vector<String> RadkyTextu(StringView text) {
  plat::TStringList radky;
  radky.SetText(text);
  std::vector<String> vysledek;
  for (int i = 0; i < radky.Count(); ++i) vysledek.push_back(radky[i]);
  return vysledek;
}

// A lone line feed breaks a line too, so it goes with the others.
String NaJedenRadek(StringView text) {
  return plat::StringReplace(ReplaceLineBreaks(text, u" | "), u"\n", u" | ", plat::rfReplaceAll);
}

// The number of the last non-blank line: blank lines at the end need no row.
int PotrebneRadky(const std::vector<String>& radky) {
  // Example: {"a", "", "  "} gives 1; an all-blank text gives 0, which AddRadek raises to one row.
  for (int i = static_cast<int>(radky.size()); i > 0; --i)
    if (!plat::Trim(radky[static_cast<size_t>(i) - 1]).empty()) return i;
  return 0;
}

// The counted states are also the indexes of their status panels and of their pictures.
bool JeStavPocitany(int32_t stav) { return stav >= TAkceList::FStOk && stav <= TAkceList::FStError; }

}  // namespace

// Spust replaces this caption with the run's own.
TAkceList::TAkceList() : plat::TForm(nullptr) {
  SetName(u"AkceList");
  SetCaption(u"xxx");
  SetBorderIcons(plat::biSystemMenu | plat::biMaximize);
  SetBounds(0, 0, 502, 353);
  SetConstraints({.MinWidth = 490, .MinHeight = 310});
  SetParentFont(true);
  SetPosition(plat::poScreenCenter);
  SetScaled(false);
  VytvorOvladace();
  OnCloseQuery = [this](plat::TObject*, bool& canClose) { FormCloseQuery(canClose); };
  OnCreate = [this](plat::TObject*) { FormCreate(); };
  OnDestroy = [this](plat::TObject*) { FormDestroy(); };
}

void TAkceList::VytvorOvladace() {
  // The image list comes first because the menu, toolbar and list take it, and the toolbar's save
  // button needs the menu and its first item.
  ImageList16_16 = new plat::TImageList(this);
  ImageList16_16->SetName(u"ImageList16_16");
  NaplnObrazky();
  VytvorMenuUlozeni();
  VytvorNastrojovouListu();
  VytvorSeznam();
  VytvorStavovyRadek();
}

// Before the first call has loaded the host's icon set, and for an icon the
// host lacks, a picture keeps its index but shows nothing.
void TAkceList::NaplnObrazky() {
  const TDataModuleGlobPLG* ikony = DataModuleGlobPLG();
  for (const char16_t* jmeno : kIkonyObrazku) {
    const int32_t ikona = ikony != nullptr ? ikony->Idx().Ikona(jmeno) : -1;
    ImageList16_16->AddIcon(ikona >= 0 ? ikony->ImageList16_16().Icon(ikona) : 0);
  }
}

void TAkceList::VytvorMenuUlozeni() {
  PopupMenu2 = new plat::TPopupMenu(this);
  PopupMenu2->SetName(u"PopupMenu2");
  PopupMenu2->SetImages(ImageList16_16);
  // Each item saves the rows of its own states; the default item passes an empty list, as the
  // toolbar button does.
  Ulozit1 = PridejPolozkuMenu(u"Ulozit1", {});
  Ulozit1->SetDefault(true);
  Ulozit1->SetImageIndex(kObrazekUlozit);
  Uloitbezchybnpoloky1 = PridejPolozkuMenu(u"Uloitbezchybnpoloky1", {FStOk});
  UlozitChybyUpoz1 = PridejPolozkuMenu(u"UlozitChybyUpoz1", {FStError, FStWarning});
  UlozitChyby1 = PridejPolozkuMenu(u"UlozitChyby1", {FStError});
}

plat::TMenuItem* TAkceList::PridejPolozkuMenu(StringView jmeno, const std::vector<int32_t>& stavy) {
  auto* polozka = new plat::TMenuItem(this);
  polozka->SetName(jmeno);
  // The states are captured by copy, so the handler keeps them after the caller's vector is gone.
  polozka->OnClick = [this, stavy](plat::TObject*) { UlozSeznam(stavy); };
  PopupMenu2->Items().Add(polozka);
  return polozka;
}

void TAkceList::VytvorNastrojovouListu() {
  ToolBar = VytvorOvladac<plat::TToolBar>(*this, *this, u"ToolBar");
  ToolBar->SetList(true);
  ToolBar->SetShowCaptions(true);
  ToolBar->SetImages(ImageList16_16);
  tbSave = VytvorOvladac<plat::TToolButton>(*this, *ToolBar, u"tbSave");
  tbSave->SetStyle(plat::tbsDropDown);
  tbSave->SetImageIndex(kObrazekUlozit);
  tbSave->SetDropdownMenu(PopupMenu2);
  tbSave->SetMenuItem(Ulozit1);
  tbSave->OnClick = [this](plat::TObject*) { UlozSeznam({}); };
  ToolButton1 = VytvorOvladac<plat::TToolButton>(*this, *ToolBar, u"ToolButton1");
  ToolButton1->SetStyle(plat::tbsSeparator);
  tbVypisovaniVysledku = VytvorOvladac<plat::TToolButton>(*this, *ToolBar, u"tbVypisovaniVysledku");
  tbVypisovaniVysledku->SetImageIndex(kObrazekSeznamZobrazen);
  tbVypisovaniVysledku->OnClick = [this](plat::TObject*) { tbVypisovaniVysledkuClick(); };
}

void TAkceList::VytvorSeznam() {
  // The list starts under the toolbar, and the bar and button sit under the list's 241 height; the
  // anchors keep this layout as the window resizes.
  const int32_t horni = ToolBar->Height();
  const int32_t sirka = ClientWidth();
  ListView1 = VytvorOvladac<plat::TListView>(*this, *this, u"ListView1");
  ListView1->SetBounds(0, horni, sirka, 241);
  ListView1->SetAnchors(plat::akLeft | plat::akTop | plat::akRight | plat::akBottom);
  ListView1->SetViewStyle(plat::vsReport);
  ListView1->SetReadOnly(true);
  ListView1->SetRowSelect(true);
  ListView1->SetSmallImages(ImageList16_16);
  ListView1->OnKeyUp = [this](plat::TObject*, uint16_t& key, plat::TShiftState shift) { ListView1KeyUp(key, shift); };
  // This label takes the list's place, size and anchors, and is shown instead of the list when
  // output is switched off.
  LabelVypisIsDead = VytvorOvladac<plat::TLabel>(*this, *this, u"LabelVypisIsDead");
  LabelVypisIsDead->SetAutoSize(false);
  LabelVypisIsDead->SetWordWrap(true);
  LabelVypisIsDead->SetAlignment(plat::taCenter);
  LabelVypisIsDead->SetBounds(ListView1->Left(), ListView1->Top(), ListView1->Width(), ListView1->Height());
  LabelVypisIsDead->SetAnchors(ListView1->Anchors());
  LabelVypisIsDead->SetVisible(false);
  ProgressBar1 = VytvorOvladac<plat::TProgressBar>(*this, *this, u"ProgressBar1");
  ProgressBar1->SetBounds(8, horni + 251, sirka - 99, 17);
  ProgressBar1->SetAnchors(plat::akLeft | plat::akRight | plat::akBottom);
  ButtonOK = VytvorOvladac<plat::TButton>(*this, *this, u"ButtonOK");
  ButtonOK->SetBounds(sirka - 83, horni + 247, 75, 25);
  ButtonOK->SetAnchors(plat::akRight | plat::akBottom);
  ButtonOK->SetCaption(u"Přerušit");
  // As the default button it is pressed by Enter.
  ButtonOK->SetDefault(true);
  ButtonOK->OnClick = [this](plat::TObject*) { ButtonOKClick(); };
}

void TAkceList::VytvorStavovyRadek() {
  StatusBar1 = VytvorOvladac<plat::TStatusBar>(*this, *this, u"StatusBar1");
  // Three owner-drawn panels start at "0"; StatusBar1DrawPanel paints them.
  for (int i = 0; i < 3; ++i) {
    plat::TStatusPanel* panel = StatusBar1->Panels().Add();
    panel->SetStyle(plat::psOwnerDraw);
    panel->SetText(kNula);
    panel->SetWidth(100);
  }
  StatusBar1->OnDrawPanel = [this](plat::TStatusBar& bar, plat::TStatusPanel& panel, const plat::TRect& rect) {
    StatusBar1DrawPanel(bar, panel, rect);
  };
}

// Panels 1 to 3 count the OK, warning and error entries: the state's picture,
// dimmed while nothing is counted, and the number; a non-zero error count in red.
void TAkceList::StatusBar1DrawPanel(plat::TStatusBar& bar, plat::TStatusPanel& panel, const plat::TRect& rect) {
  // The panel's index is taken as the state; a panel whose index is not a counted state is left
  // blank.
  const int32_t stav = bar.Panels().IndexOf(&panel);
  if (!JeStavPocitany(stav)) return;
  // Zero is detected by the panel's text, which is where AddRadek keeps the count.
  const bool nula = panel.Text() == kNula;
  plat::TCanvas& platno = bar.Canvas();
  ImageList16_16->Draw(platno, rect.Left, rect.Top, stav, nula ? plat::dsSelected : plat::dsNormal);
  platno.Font.Color = stav == FStError && !nula ? plat::clRed : plat::clBlack;
  platno.TextOut(rect.Left + kOdsazeniCisla, rect.Top, panel.Text());
}

void TAkceList::FormCreate() {
  Ulozit1->SetCaption(u"Uložit");
  Uloitbezchybnpoloky1->SetCaption(u"Uložit bezchybné položky");
  UlozitChybyUpoz1->SetCaption(u"Uložit chyby a upozornění");
  UlozitChyby1->SetCaption(u"Uložit chyby");
  tbVypisovaniVysledku->SetCaption(u"Vypisování výsledku");
  LabelVypisIsDead->SetCaption(u"Vypisování je dočasně zakázáno.");
  tbSave->SetCaption(u"");
  // Saving stays off while the run goes; setModalAndKill enables it.
  tbSave->SetEnabled(false);
}

TVlastnikOkna<TAkceList> TAkceList::CreateAkce(StringView ACaption, const std::vector<TSloupecAkce>& sloupce,
                                               int32_t min, int32_t max, bool* stop_) {
  // The holder owns the window before Spust, so a start that throws still ends in Kill.
  TVlastnikOkna<TAkceList> akce(plat::TOwned<TAkceList>(new TAkceList()));
  akce->Initialize();
  akce->Spust(ACaption, sloupce, min, max, stop_);
  return akce;
}

void TAkceList::Spust(StringView caption, const std::vector<TSloupecAkce>& sloupce, int32_t min, int32_t max,
                      bool* stop_) {
  const TGeometrie& geometrie = Geometrie();
  // The last closed window's maximized state, or its size, is restored.
  if (geometrie.maximalizovano)
    SetWindowState(plat::wsMaximized);
  else
    SetBounds(Left(), Top(), geometrie.sirka, geometrie.vyska);
  // There is no entry yet, so EditLastRadek and the state queries see an empty list.
  ListViewLast.clear();
  stop = stop_;
  if (stop != nullptr) *stop = false;
  // The others are disabled before Show; FormCloseQuery enables them again.
  WindowList.Zakaz(Handle());
  SetCaption(caption);
  NastavRozsahPruhu(*ProgressBar1, min, max);
  ButtonOK->SetCaption(stop != nullptr ? u"Přerušit" : u"OK");
  // Without a stop flag the button is a disabled OK until the end.
  ButtonOK->SetEnabled(stop != nullptr);
  VytvorSloupce(sloupce);
  Show();
  RepaintAllForms();
}

void TAkceList::VytvorSloupce(const std::vector<TSloupecAkce>& sloupce) {
  plat::TListColumns& sloupceSeznamu = ListView1->Columns();
  // Each element is either a caption, which adds a column of width 0 tagged as hidden, or a width
  // for the column added just before it, which makes that column visible. Example: {"Name", 150,
  // "Path"} gives a Name column 150 wide and a hidden Path column.
  for (const TSloupecAkce& sloupec : sloupce) {
    if (!sloupec.JeSirka()) {
      plat::TListColumn* novy = sloupceSeznamu.Add();
      novy->SetCaption(sloupec.Titulek());
      novy->SetWidth(0);
      novy->SetTag(kSkrytySloupec);
      continue;
    }
    // A width before any caption has no column: the list raises its index error.
    plat::TListColumn* posledni = sloupceSeznamu.Items(sloupceSeznamu.Count() - 1);
    posledni->SetWidth(sloupec.Sirka());
    posledni->SetTag(0);
  }
}

bool TAkceList::JeSloupecSkryty(int sloupec) const {
  // A column counts as hidden by its tag alone, not by its present width.
  return ListView1->Columns().Items(sloupec)->Tag() == kSkrytySloupec;
}

void TAkceList::AddRadek(int32_t Stav, const std::vector<String>& dataS) {
  const int pocetSloupcu = ListView1->Columns().Count();
  // Columns beyond the given data stay empty, and data beyond the columns is dropped. Example with
  // two shown columns and {"a\r\nb", "x"}: two rows, ("a", "x") and ("b", "").
  const int n = std::min(pocetSloupcu, static_cast<int>(dataS.size()));
  std::vector<std::vector<String>> texty(static_cast<size_t>(n));
  // An entry has at least one row, even when every text is blank.
  int pocetRadku = 1;
  for (int c = 0; c < n; ++c) {
    const String& text = dataS[static_cast<size_t>(c)];
    // A hidden column's text is put on one line and repeated on every row of the entry; a shown
    // column's text is split into lines, one per row.
    texty[static_cast<size_t>(c)] = JeSloupecSkryty(c) ? std::vector<String>{NaJedenRadek(text)} : RadkyTextu(text);
    pocetRadku = std::max(pocetRadku, PotrebneRadky(texty[static_cast<size_t>(c)]));
  }
  {
    TJednaZmena zmena(ListView1->Items());
    // The new rows become the latest entry.
    ListViewLast.clear();
    for (int r = 0; r < pocetRadku; ++r) {
      plat::TListItem* radek = ListView1->Items().Add();
      // Only the first row shows the picture; every row carries the state in its data slot.
      radek->SetImageIndex(r == 0 ? Stav : FStNic);
      NastavStavZaznamu(*radek, Stav);
      for (int c = 0; c < pocetSloupcu; ++c) {
        String bunka;
        if (c < n) {
          const std::vector<String>& radky = texty[static_cast<size_t>(c)];
          const size_t i = JeSloupecSkryty(c) ? 0 : static_cast<size_t>(r);
          if (i < radky.size()) bunka = radky[i];
        }
        if (c == 0)
          radek->SetCaption(bunka);
        else
          radek->SubItems().Add(bunka);
      }
      ListViewLast.push_back(radek);
    }
  }
  // Scrolls so that the entry's last row is in view.
  ListViewLast.back()->MakeVisible(false);
  if (JeStavPocitany(Stav)) {
    plat::TStatusPanel* panel = StatusBar1->Panels()[Stav];
    // The count is kept only as the panel's text, which is read back and raised by one.
    panel->SetText(plat::IntToStr(plat::StrToInt(panel->Text()) + 1));
  }
  // Messages are processed only while the list is shown.
  if (ListView1->Visible()) plat::Application().ProcessMessages();
}

void TAkceList::EditLastRadek(int32_t Stav, const std::vector<int>& sloupce, const std::vector<String>& dataS) {
  if (ListViewLast.empty()) return;
  const bool bezi = IsRuning();
  // Builds the texts of a new version of the latest entry. A column listed in sloupce takes the
  // dataS element at the same position; a listed column without one, or any column while the entry
  // still runs, keeps the entry's present text; every other column becomes empty. Example: sloupce
  // {2} with dataS {"done"} sets column 2 and, for a running entry, copies the rest.
  std::vector<String> texty(static_cast<size_t>(ListView1->Columns().Count()));
  for (int c = 0; c < static_cast<int>(texty.size()); ++c) {
    const auto uvedeny = std::find(sloupce.begin(), sloupce.end(), c);
    const size_t i = static_cast<size_t>(uvedeny - sloupce.begin());
    if (uvedeny != sloupce.end() && i < dataS.size())
      texty[static_cast<size_t>(c)] = dataS[i];
    else if (bezi || uvedeny != sloupce.end())
      texty[static_cast<size_t>(c)] = TextPoslednihoZaznamu(c);
  }
  // A running entry is replaced; a finished one stays, and the new version is appended after it.
  if (bezi) SmazPosledniZaznam();
  AddRadek(Stav, texty);
}

String TAkceList::TextPoslednihoZaznamu(int sloupec) const {
  // A hidden column repeats on every row, so the first row's cell is enough.
  if (JeSloupecSkryty(sloupec)) return Bunka(*ListViewLast.front(), sloupec);
  String text;
  for (const plat::TListItem* radek : ListViewLast) {
    // Rows are joined with CR LF, so RadkyTextu splits them back into the same rows.
    if (radek != ListViewLast.front()) text += u"\r\n";
    text += Bunka(*radek, sloupec);
  }
  return text;
}

void TAkceList::SmazPosledniZaznam() {
  TJednaZmena zmena(ListView1->Items());
  // The rows are deleted last to first, as one change of the list.
  for (auto radek = ListViewLast.rbegin(); radek != ListViewLast.rend(); ++radek) (*radek)->Delete();
  ListViewLast.clear();
}

int32_t TAkceList::GetStavLastRadek() const {
  // The state is read from the first row's picture index, and is FStNic when there is no entry.
  return ListViewLast.empty() ? FStNic : ListViewLast.front()->ImageIndex();
}

String TAkceList::GetDataLastRadek(int sloupec) const {
  String data;
  for (const plat::TListItem* radek : ListViewLast) {
    const String bunka = Bunka(*radek, sloupec);
    // For a text split over rows, this gives its non-blank lines joined by CR.
    if (plat::Trim(bunka).empty()) continue;
    if (!data.empty()) data += u'\r';
    data += bunka;
  }
  return data;
}

bool TAkceList::IsRuning() const {
  const int32_t stav = GetStavLastRadek();
  // An entry counts as running while its state is FStNic or FStRuning; with no entry, nothing
  // runs.
  return !ListViewLast.empty() && (stav == FStNic || stav == FStRuning);
}

bool TAkceList::IsRuningOrWarning() const {
  return IsRuning() || (!ListViewLast.empty() && GetStavLastRadek() == FStWarning);
}

bool TAkceList::IsOKOrWarning() const {
  const int32_t stav = GetStavLastRadek();
  return !ListViewLast.empty() && (stav == FStOk || stav == FStWarning);
}

int32_t TAkceList::GetStatistiku(int32_t stav) const {
  // Uncounted states report 0.
  return JeStavPocitany(stav) ? plat::StrToInt(StatusBar1->Panels()[stav]->Text()) : 0;
}

void TAkceList::Progres(int32_t p) {
  SetProgressBarPosition(*ProgressBar1, p);
  plat::Application().ProcessMessages();
}

// Moves one step on from the present position.
void TAkceList::ProgresPlus() { Progres(ProgressBar1->Position() + 1); }

void TAkceList::Prerusit(int aSloupecForMessageStop, StringView aMsg) {
  // The text "_" stands for the default message; an empty message leaves the caption alone.
  const String zprava = aMsg == u"_" ? String(kPrerusenoUzivatelem) : String(aMsg);
  if (stop != nullptr) *stop = true;
  // The bar is paused to show that the run stopped.
  ProgressBar1->SetState(plat::pbsPaused);
  if (!zprava.empty()) SetCaption(Caption() + u"  " + zprava);
  // For a column of 0 or more, the message goes into that column of the latest entry, which keeps
  // its state.
  if (aSloupecForMessageStop >= 0) EditLastRadek(GetStavLastRadek(), {aSloupecForMessageStop}, {kPrerusenoUzivatelem});
}

// Every exception is reported as FStError.
int32_t TAkceList::GetTypChyby(const std::exception&) const { return FStError; }

void TAkceList::ButtonOKClick() {
  // While the run can still be stopped, a click asks first; once setModalAndKill has given the
  // button a modal result, a click closes the window.
  const bool behBezi = stop != nullptr && !*stop && ButtonOK->ModalResult() == plat::mrNone;
  if (behBezi && ShowMessageDlgCz(u"Přerušit akci ?", plat::mtConfirmation, plat::mbYesNoCancel) == plat::mrYes) Prerusit(-1, u"_");
  if (ButtonOK->ModalResult() != plat::mrNone) Close();
}

void TAkceList::ZobrazSeznam(bool zobrazit) {
  ListView1->SetVisible(zobrazit);
  LabelVypisIsDead->SetVisible(!zobrazit);
  // The toolbar picture follows whether the list is shown.
  tbVypisovaniVysledku->SetImageIndex(zobrazit ? kObrazekSeznamZobrazen : kObrazekSeznamSkryt);
}

void TAkceList::tbVypisovaniVysledkuClick() { ZobrazSeznam(!ListView1->Visible()); }

// Ctrl with the keypad's plus makes the platform's list view fit every column
// to its texts, hidden ones included.
void TAkceList::ListView1KeyUp(uint16_t key, plat::TShiftState shift) {
  if (key != plat::VK_ADD || (shift & plat::ssCtrl) == 0) return;
  // The list's fitting widened the hidden columns too, so on key release they are set back to
  // width 0.
  for (int c = 0; c < ListView1->Columns().Count(); ++c)
    if (JeSloupecSkryty(c)) ListView1->Columns().Items(c)->SetWidth(0);
}

void TAkceList::FormCloseQuery(bool& canClose) {
  // Every close is refused until WantClose is set; allowing one enables the other windows again.
  canClose = WantClose;
  if (canClose) WindowList.Povol();
}

// Stored when the window is destroyed, for the next window's Spust.
void TAkceList::FormDestroy() { Geometrie() = TGeometrie{WindowState() == plat::wsMaximized, Height(), Width()}; }

void TAkceList::UkonciBeh() {
  WantClose = true;
  // WantClose is set first, so FormCloseQuery accepts the close.
  Close();
}

void TAkceList::Kill(TVlastnikOkna<TAkceList>& AkceList) {
  if (!AkceList) return;
  // Pending messages are handled first, so the last rows are painted before the window goes.
  plat::Application().ProcessMessages();
  AkceList->UkonciBeh();
  // The holder is emptied, so its destructor's Kill does nothing.
  AkceList.Uvolni();
  RepaintAllForms();
}

void TAkceList::setModalAndKill(TVlastnikOkna<TAkceList>& AkceList, bool GoWhenAllOK) {
  if (!AkceList) return;
  TAkceList& okno = *AkceList;
  // Closing is allowed from here on, so the user can close the window while it waits.
  okno.WantClose = true;
  okno.ButtonOK->SetCaption(u"OK");
  // With Cancel set, Esc presses the button too, and the modal result tells ButtonOKClick that the
  // run is over.
  okno.ButtonOK->SetCancel(true);
  okno.ButtonOK->SetModalResult(plat::mrOk);
  okno.ButtonOK->SetEnabled(true);
  okno.tbSave->SetEnabled(true);
  // The list is now shown for good, so its switch is disabled.
  okno.tbVypisovaniVysledku->SetEnabled(false);
  const bool vseOk = okno.GetStatistiku(FStWarning) == 0 && okno.GetStatistiku(FStError) == 0;
  // With GoWhenAllOK and no warnings or errors, the window closes at once; otherwise it waits in
  // WaitWhileShown with the list shown.
  if (!GoWhenAllOK || !vseOk) {
    okno.ZobrazSeznam(true);
    okno.WaitWhileShown();
  }
  Kill(AkceList);
}

void TAkceList::UlozSeznam(const std::vector<int32_t>& stavy) const {
  // SaveListView gets the states to save and a short label for each counted state.
  SaveListView(*ListView1, stavy, {{FStOk, u"OK"}, {FStWarning, u"Wr"}, {FStError, u"Err"}});
}

// Restores the default size for the next list window.
void ResetGeometrieAkceList() { Geometrie() = TGeometrie(); }

}  // namespace plg
