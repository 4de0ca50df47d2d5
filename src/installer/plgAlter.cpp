/*
 * Builds the window that lists pending database changes as a tree and runs their scripts through
 * the host. The constructor creates the controls and actions, then fills the tree from the table
 * list and the program list. Each change node points to a TUzel owned by uzly_, which holds its
 * script holder and its check state. After Alt+C, unchecked changes have their scripts deleted
 * from the caller's list before ButtonProvestClick runs every remaining script in order through
 * Tarvos::ExecSql. In silent mode the first activation posts WM_TICHE_POTVRZENI, which clicks
 * Provest, and the Zobraz routines turn a failure with its text into an exception.
 */
#include "src/installer/plgAlter.h"

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Progress.h"
#include "platform/ui/ShortCut.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/WindowSystem.h"
#include "src/definitions/DotazyKatalogu.h"
#include "src/installer/IkonaZmenyDB.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/TichyRezim.h"
#include "src/runtime/plgKonfig.h"
#include "src/runtime/plgVerze.h"
#include "src/ui/VytvorOvladac.h"
#include "src/ui/plgDmGlob.h"

namespace plg {

using plat::String;
using plat::StringView;
using plat::TStringList;
using plat::TTreeNode;

namespace {

constexpr TplgTxt HlZmenaStruktury = 36;
constexpr TplgTxt HlChybejiTabulky = 37;
constexpr TplgTxt HlRegistrace = 38;
constexpr TplgTxt HlTitulek = 39;
constexpr TplgTxt HlOpravdu = 40;
constexpr TplgTxt HlZaloha = 41;
constexpr TplgTxt HlZalohovani = 42;
constexpr TplgTxt HlProvest = 43;
constexpr TplgTxt HlStorno = 2;
constexpr TplgTxt HlUkazSkript = 44;
constexpr uint8_t DruhVerzeZobrazeni = 5;

constexpr int32_t PrehledZaloh = 138;
// The window opens at its minimum size and the constraints keep it from being made smaller.
constexpr int32_t NejmensiSirka = 433;
constexpr int32_t NejmensiVyska = 462;

// Markers are compared without regard to case. Trigger and rights entries carry their marker at
// the front, while group entries carry theirs at the end.
constexpr StringView ZnackaTriggeru = u"$TRIGGER$";
constexpr StringView ZnackaPrav = u"$PRAVA$";
constexpr StringView ZnackaSkupiny = u"$INFO$";

// ZacinaNa and KonciNa compare case-insensitively; a text shorter than the marker never matches.
bool ZacinaNa(StringView text, StringView znacka) {
  return text.size() >= znacka.size() && plat::SameText(text.substr(0, znacka.size()), znacka);
}

bool KonciNa(StringView text, StringView znacka) {
  return text.size() >= znacka.size() && plat::SameText(text.substr(text.size() - znacka.size()), znacka);
}

// Without the data module, a default-constructed index set is returned, so tree building still
// works.
const TImageIndexes& Ikony() {
  static const TImageIndexes zadne;
  return DataModuleGlobPLG() != nullptr ? DataModuleGlobPLG()->Idx() : zadne;
}

// The kind markers of the program-object entries, tested in this order.
struct TZnackaDruhu {
  StringView Znacka;
  // Names which icon of the set to use; it is read through Ikony() at lookup time.
  int32_t TImageIndexes::*Obrazek;
};
constexpr TZnackaDruhu ZnackyDruhu[] = {
    {u"$VIEW$", &TImageIndexes::iiSestavy},  {u"$AKCE$", &TImageIndexes::iiSystem},
    {u"$VZTAH$", &TImageIndexes::iiSystem},  {u"$EXATR$", &TImageIndexes::iiSystem},
    {u"$SOUDEK$", &TImageIndexes::iiDatabaseExt}, {u"$HLASKY$", &TImageIndexes::iiChar},
    {u"$VLASTNI$", &TImageIndexes::iiSystem},
};

// Returns null for a null object or an object that is not a string list; callers then skip
// children or leave the node without a script.
const TStringList* Seznam(const plat::TObject* objekt) { return dynamic_cast<const TStringList*>(objekt); }

// Works on a copy of the font and sets it back, adding bold to the existing style.
void Zvyrazni(plat::TControl& ovladac) {
  plat::TFont pismo = ovladac.Font();
  pismo.Style |= plat::fsBold;
  ovladac.SetFont(pismo);
}

}  // namespace

// What the window knows of a node: the root, a change with its script holder
// and its check state, or a node that only groups others.
struct TsqAlterForm::TUzel {
  // True only for the root node, which is drawn bold and can never be checked.
  bool Koren = false;
  // Null for nodes that only group others; such nodes can't be checked or shown as script.
  const TStringList* Skript = nullptr;
  // Starts true, so every change runs unless it is unchecked after Alt+C.
  bool Zaskrtnuto = true;
};

TsqAlterForm::TsqAlterForm(plat::TComponent* AOwner, const Tarvos& ATarvos, const TStringList* ASL_Tab,
                           const TStringList* ASL_UProc, TStringList& AXSL, StringView APomText)
    : plat::TForm(AOwner), FTarvos(ATarvos), FXSL(AXSL) {
  SetName(u"sqAlterForm");
  SetBorderStyle(plat::bsSizeable);
  SetBorderIcons(plat::biSystemMenu | plat::biMaximize);
  SetBounds(0, 0, NejmensiSirka, NejmensiVyska);
  SetConstraints(plat::TSizeConstraints{NejmensiSirka, NejmensiVyska, 0, 0});
  SetPosition(plat::poScreenCenter);
  // Controls are created before actions, because VytvorAkce attaches the popup menu to TreeView1.
  VytvorOvladace();
  VytvorAkce();
  OnCreate = [this](plat::TObject*) { FormCreate(); };
  OnActivate = [this](plat::TObject*) { FormActivate(); };
  OnClose = [this](plat::TObject*, plat::TCloseAction& action) { FormClose(action); };
  OnPaint = [this](plat::TObject*) { FormPaint(); };
  Initialize();

  SetCaption(VratHlasku(HlTitulek));
  Label1->SetCaption(APomText.empty() ? VratHlasku(HlZmenaStruktury) : String(APomText));
  lbVerze->SetCaption(VratVerziPluginu(DruhVerzeZobrazeni));
  // The root's data marks it as root and gives it no script, so clicks, Alt+C and script display
  // all skip it.
  uzly_.push_back(std::make_unique<TUzel>(TUzel{true, nullptr, false}));
  TTreeNode* koren = PridejUzel(nullptr, PluginKonfig().PluginSystemoveJmeno(), Ikony().iiDatabase, uzly_.back().get());
  if (ASL_Tab != nullptr) NaplnTabulky(*ASL_Tab, koren);
  if (ASL_UProc != nullptr) NaplnProgramy(*ASL_UProc, koren);
  koren->Expand(false);
  // Only direct children with the info icon are expanded, that is, the groups opened by "$INFO$"
  // entries.
  for (TTreeNode* skupina = koren->GetFirstChild(); skupina != nullptr; skupina = skupina->GetNextSibling()) {
    if (skupina->ImageIndex() == Ikony().iiInfo) skupina->Expand(false);
  }
}

TsqAlterForm::~TsqAlterForm() = default;

// Positions are fixed. PanelZaloha covers the same area as ProgressBar and MemoSkript and is
// hidden when the run starts.
void TsqAlterForm::VytvorOvladace() {
  Label1 = VytvorOvladac<plat::TLabel>(*this, *this, u"Label1");
  Label1->SetBounds(56, 8, 360, 40);
  Label1->SetWordWrap(true);
  TreeView1 = VytvorOvladac<plat::TTreeView>(*this, *this, u"TreeView1");
  TreeView1->SetBounds(8, 56, 409, 250);
  TreeView1->SetReadOnly(true);
  TreeView1->SetShowRoot(false);
  TreeView1->SetIndent(19);
  TreeView1->OnClick = [this](plat::TObject*) { TreeView1Click(); };
  TreeView1->OnCustomDrawItem = [this](const plat::TTreeView& Sender, TTreeNode& Node, plat::TCustomDrawState,
                                       bool&) { TreeView1CustomDrawItem(Sender, Node); };
  Label3 = VytvorOvladac<plat::TLabel>(*this, *this, u"Label3");
  Label3->SetBounds(8, 312, 409, 16);
  PanelZaloha = VytvorOvladac<plat::TPanel>(*this, *this, u"PanelZaloha");
  PanelZaloha->SetBounds(8, 334, 409, 56);
  lbZalohaInfo = VytvorOvladac<plat::TLabel>(*this, *PanelZaloha, u"lbZalohaInfo");
  lbZalohaInfo->SetBounds(8, 8, 300, 16);
  B_Zal = VytvorOvladac<plat::TButton>(*this, *PanelZaloha, u"B_Zal");
  B_Zal->SetBounds(300, 24, 100, 25);
  B_Zal->OnClick = [this](plat::TObject*) { B_ZalClick(); };
  ProgressBar = VytvorOvladac<plat::TProgressBar>(*this, *this, u"ProgressBar");
  ProgressBar->SetBounds(8, 334, 409, 16);
  ProgressBar->SetSmooth(true);
  ProgressBar->SetStep(1);
  MemoSkript = VytvorOvladac<plat::TMemo>(*this, *this, u"MemoSkript");
  MemoSkript->SetBounds(8, 352, 409, 38);
  MemoSkript->SetReadOnly(true);
  MemoSkript->SetScrollBars(plat::ssVertical);
  MemoSkript->SetParentColor(true);
  lbVerze = VytvorOvladac<plat::TLabel>(*this, *this, u"lbVerze");
  lbVerze->SetBounds(8, 404, 150, 16);
  ButtonProvest = VytvorOvladac<plat::TButton>(*this, *this, u"ButtonProvest");
  ButtonProvest->SetBounds(256, 400, 75, 25);
  ButtonProvest->SetDefault(true);
  ButtonProvest->OnClick = [this](plat::TObject*) { ButtonProvestClick(); };
  ButtonStorno = VytvorOvladac<plat::TButton>(*this, *this, u"ButtonStorno");
  ButtonStorno->SetBounds(342, 400, 75, 25);
  ButtonStorno->SetCancel(true);
  // Storno closes the modal window through its modal result alone, without a click handler.
  ButtonStorno->SetModalResult(plat::mrCancel);
}

void TsqAlterForm::VytvorAkce() {
  ActionList1 = new plat::TActionList(this);
  ActionList1->SetName(u"ActionList1");
  // Creates an action owned by the form that calls the given member. A null member would be called
  // as is, so A_AltB replaces OnExecute right after creation.
  const auto akce = [this](StringView jmeno, plat::TShortCut klavesa, void (TsqAlterForm::*obsluha)()) {
    auto* a = new plat::TAction(this);
    a->SetName(jmeno);
    a->SetShortCut(klavesa);
    a->OnExecute = [this, obsluha](plat::TObject*) { (this->*obsluha)(); };
    a->SetActionList(ActionList1);
    return a;
  };
  A = akce(u"A", plat::scNone, &TsqAlterForm::AExecute);
  // Show the script is enabled only while a change node with a script holder is selected.
  A->OnUpdate = [this](plat::TObject*) { AUpdate(); };
  A_AltC = akce(u"A_AltC", plat::ShortCut(u'C', plat::ssAlt), &TsqAlterForm::A_AltCExecute);
  A_AltC->SetVisible(false);
  A_UnselAll = akce(u"A_UnselAll", plat::ShortCut(u'D', plat::ssCtrl), &TsqAlterForm::A_UnselAllExecute);
  A_UnselAll->SetCaption(u"Odznač vše");
  // Hidden and disabled until Alt+C finds at least one change node.
  A_UnselAll->SetEnabled(false);
  A_UnselAll->SetVisible(false);
  // Alt+B has no effect: the shortcut is only kept from reaching the tree.
  A_AltB = akce(u"A_AltB", plat::ShortCut(u'B', plat::ssAlt), nullptr);
  A_AltB->OnExecute = [](plat::TObject*) {};
  PopupMenuTree = new plat::TPopupMenu(this);
  PopupMenuTree->SetName(u"PopupMenuTree");
  // M_SQL is bound to A and Oznave1 to A_UnselAll; each item takes its caption and state from its
  // action.
  for (auto [jmeno, cil] : {std::pair<StringView, plat::TAction*>{u"M_SQL", A}, {u"Oznave1", A_UnselAll}}) {
    auto* polozka = new plat::TMenuItem(this);
    polozka->SetName(jmeno);
    polozka->SetAction(cil);
    PopupMenuTree->Items().Add(polozka);
  }
  TreeView1->SetPopupMenu(PopupMenuTree);
}

void TsqAlterForm::FormCreate() {
  // The image list is set only when the data module exists.
  if (DataModuleGlobPLG() != nullptr) TreeView1->SetImages(&DataModuleGlobPLG()->ImageList16_16());
  Label1->SetCaption(u"");
  Label3->SetCaption(VratHlasku(HlOpravdu));
  Zvyrazni(*Label3);
  lbZalohaInfo->SetCaption(VratHlasku(HlZaloha));
  Zvyrazni(*lbZalohaInfo);
  B_Zal->SetCaption(VratHlasku(HlZalohovani));
  ButtonStorno->SetCaption(VratHlasku(HlStorno));
  ButtonProvest->SetCaption(VratHlasku(HlProvest));
  A->SetCaption(VratHlasku(HlUkazSkript));
  plat::SetForegroundWindow(Handle());
}

void TsqAlterForm::FormPaint() { NakresliIkonuZmenyDB(Canvas()); }

void TsqAlterForm::TreeView1CustomDrawItem(const plat::TTreeView& Sender, const TTreeNode& Node) const {
  const TUzel* data = Data(&Node);
  if (data != nullptr && data->Koren) Sender.Canvas().Font.Style |= plat::fsBold;
}

// The node keeps a raw pointer to its data; ownership stays in uzly_, which lives as long as the
// form.
TTreeNode* TsqAlterForm::PridejUzel(TTreeNode* rodic, StringView text, int32_t obrazek, TUzel* data) {
  TTreeNode* uzel = TreeView1->Items().AddChildObject(rodic, text, data);
  uzel->SetImageIndex(obrazek);
  uzel->SetSelectedIndex(obrazek);
  return uzel;
}

// Each line becomes a node whose data holds the script holder from Objects(i). When znackaPrav is
// non-empty and starts the line, it is stripped and the node takes obrazekZnacky. For example,
// "$PRAVA$X" becomes node "X" with the lock icon.
void TsqAlterForm::PridejZmeny(TTreeNode* rodic, const TStringList& zmeny, StringView znackaPrav,
                               int32_t obrazekZnacky) {
  for (int i = 0; i < zmeny.Count(); ++i) {
    StringView text = zmeny[i];
    int32_t obrazek = Ikony().iiChange;
    if (!znackaPrav.empty() && ZacinaNa(text, znackaPrav)) {
      text.remove_prefix(znackaPrav.size());
      obrazek = obrazekZnacky;
    }
    // A line without a string-list object gets a node with a null Skript, which can be neither
    // checked nor shown.
    uzly_.push_back(std::make_unique<TUzel>(TUzel{false, Seznam(zmeny.Objects(i)), true}));
    PridejUzel(rodic, text, obrazek, uzly_.back().get());
  }
}

// Table and item nodes carry no data; only the change nodes added by PridejZmeny can be checked or
// shown.
void TsqAlterForm::NaplnTabulky(const TStringList& tabulky, TTreeNode* koren) {
  for (int t = 0; t < tabulky.Count(); ++t) {
    TTreeNode* tabulka = PridejUzel(koren, tabulky[t], Ikony().iiTabulka, nullptr);
    const TStringList* polozky = Seznam(tabulky.Objects(t));
    if (polozky == nullptr) continue;
    for (int p = 0; p < polozky->Count(); ++p) {
      const String& text = (*polozky)[p];
      TTreeNode* polozka = ZacinaNa(text, ZnackaTriggeru)
                               ? PridejUzel(tabulka, text.substr(ZnackaTriggeru.size()), Ikony().iiTrigger, nullptr)
                               : PridejUzel(tabulka, text, Ikony().iiAtribut, nullptr);
      if (const TStringList* zmeny = Seznam(polozky->Objects(p))) PridejZmeny(polozka, *zmeny, u"", -1);
    }
  }
}

// An entry ending in "$INFO$" opens a group, and later entries go under the latest group, or under
// the root before the first one. For example, "Views$INFO$" followed by "X$VIEW$" gives group
// "Views" holding "X" with the reports icon. An entry with no known marker keeps the
// stored-procedure icon.
void TsqAlterForm::NaplnProgramy(const TStringList& programy, TTreeNode* koren) {
  TTreeNode* skupina = nullptr;
  for (int i = 0; i < programy.Count(); ++i) {
    String text = programy[i];
    if (KonciNa(text, ZnackaSkupiny)) {
      text.resize(text.size() - ZnackaSkupiny.size());
      skupina = PridejUzel(koren, text, Ikony().iiInfo, nullptr);
      continue;
    }
    int32_t obrazek = Ikony().iiStoredProc;
    for (const TZnackaDruhu& druh : ZnackyDruhu) {
      if (!KonciNa(text, druh.Znacka)) continue;
      text.resize(text.size() - druh.Znacka.size());
      obrazek = Ikony().*druh.Obrazek;
      break;
    }
    TTreeNode* uzel = PridejUzel(skupina != nullptr ? skupina : koren, text, obrazek, nullptr);
    if (const TStringList* zmeny = Seznam(programy.Objects(i))) PridejZmeny(uzel, *zmeny, ZnackaPrav, Ikony().iiLock);
  }
}

// A static_cast is enough because every node's data is either null or a TUzel from uzly_.
TsqAlterForm::TUzel* TsqAlterForm::Data(const TTreeNode* uzel) const {
  return uzel != nullptr ? static_cast<TUzel*>(uzel->Data()) : nullptr;
}

bool TsqAlterForm::Zaskrtnuto(const TTreeNode& uzel) const {
  const TUzel* data = Data(&uzel);
  return data != nullptr && !data->Koren && data->Zaskrtnuto;
}

void TsqAlterForm::ZobrazStav(TTreeNode& uzel) {
  uzel.SetStateIndex(Zaskrtnuto(uzel) ? Ikony().iiChecked : Ikony().iiNotChecked);
}

// The private message clicks Provest just as the user would, running all the scripts.
void TsqAlterForm::WndProc(plat::TMessage& message) {
  if (message.Msg == WM_TICHE_POTVRZENI) {
    ButtonProvest->Click();
    return;
  }
  plat::TForm::WndProc(message);
}

// Acts only on the first activation. Posting lets the click happen after the activation has
// finished, once the window is showing.
void TsqAlterForm::FormActivate() {
  if (FByloOnActivate) return;
  FByloOnActivate = true;
  if (JeTichyRezim()) plat::PostMessage(Handle(), WM_TICHE_POTVRZENI, 0, 0);
}

// Closing is refused while scripts are running.
void TsqAlterForm::FormClose(plat::TCloseAction& action) {
  if (FBezim) action = plat::caNone;
}

void TsqAlterForm::TreeView1Click() {
  const plat::TTreeClick& klik = TreeView1->LastClick();
  // Toggles only on a click on the state icon, and only after Alt+C has turned on check boxes.
  if ((klik.HitTests & plat::htOnStateIcon) == 0 || !FVolbaZmen) return;
  TUzel* data = Data(klik.Node);
  if (data == nullptr || data->Koren || data->Skript == nullptr) return;
  data->Zaskrtnuto = !data->Zaskrtnuto;
  ZobrazStav(*klik.Node);
}

void TsqAlterForm::AUpdate() {
  const TUzel* data = Data(TreeView1->Selected());
  A->SetEnabled(data != nullptr && !data->Koren && data->Skript != nullptr);
}

void TsqAlterForm::AExecute() {
  const TUzel* data = Data(TreeView1->Selected());
  if (data != nullptr && data->Skript != nullptr) FTarvos.ShowMessage(data->Skript->Text());
}

// Sets the state images, shows a check state on every change node and expands its parents.
// A_UnselAll becomes usable only if at least one change node exists.
void TsqAlterForm::A_AltCExecute() {
  FVolbaZmen = true;
  if (DataModuleGlobPLG() != nullptr) TreeView1->SetStateImages(&DataModuleGlobPLG()->ImageList16_16());
  bool nejakyStav = false;
  for (TTreeNode* uzel = TreeView1->Items().GetFirstNode(); uzel != nullptr; uzel = uzel->GetNext()) {
    const TUzel* data = Data(uzel);
    if (data == nullptr || data->Koren || data->Skript == nullptr) continue;
    ZobrazStav(*uzel);
    uzel->MakeVisible();
    nejakyStav = true;
  }
  A_UnselAll->SetEnabled(nejakyStav);
  A_UnselAll->SetVisible(nejakyStav);
}

// Unchecks every change node; nothing here checks them again, but single clicks still can.
void TsqAlterForm::A_UnselAllExecute() {
  for (TTreeNode* uzel = TreeView1->Items().GetFirstNode(); uzel != nullptr; uzel = uzel->GetNext()) {
    TUzel* data = Data(uzel);
    if (data == nullptr || data->Koren || data->Skript == nullptr) continue;
    data->Zaskrtnuto = false;
    ZobrazStav(*uzel);
  }
}

void TsqAlterForm::B_ZalClick() {
  // Opens the host's browse PrehledZaloh filtered to rows whose database_name equals this
  // database's name, quoted by QuotedStrN.
  FTarvos.OpenBrowse(PrehledZaloh, plat::Format(u"#TabZalohy.database_name=%s", {QuotedStrN(VratJmenoDB(FTarvos))}));
}

// Only changes left out after Alt+C are dropped; scripts without a node of
// their own (version records, group comments) always run.
void TsqAlterForm::VynechNezaskrtnute() {
  for (TTreeNode* uzel = TreeView1->Items().GetFirstNode(); uzel != nullptr; uzel = uzel->GetNext()) {
    const TUzel* data = Data(uzel);
    if (data == nullptr || data->Koren || data->Skript == nullptr || data->Zaskrtnuto) continue;
    if (data->Skript->Count() == 0) continue;
    // IndexOf finds the first equal line, so each unchecked node removes one entry; a script no
    // longer in the list is skipped.
    const int at = FXSL.IndexOf((*data->Skript)[0]);
    if (at >= 0) FXSL.Delete(at);
  }
}

// Disables input and sets FBezim so the window can't close mid-run. An abort cancels the window
// and is rethrown. Any other failure leaves only the tree and Storno enabled again, because
// UkonciBeh does not re-enable Provest.
void TsqAlterForm::ButtonProvestClick() {
  TreeView1->SetEnabled(false);
  ButtonProvest->SetEnabled(false);
  ButtonStorno->SetEnabled(false);
  B_Zal->SetEnabled(false);
  PanelZaloha->SetVisible(false);
  FBezim = true;
  FChyba.clear();
  try {
    if (FVolbaZmen) VynechNezaskrtnute();
    ProvedSkripty();
  } catch (const plat::EAbort&) {
    UkonciBeh();
    SetModalResult(plat::mrCancel);
    throw;
  } catch (const plat::Exception& e) {
    UkonciBeh();
    // The memo still holds the failing script, because ProvedSkripty clears it only after a script
    // succeeds.
    FChyba = e.Message() + u"\r\r" + MemoSkript->Lines().Text();
    // Nobody is there to read the text and cancel: the window gives up, and
    // its caller fails the call with the text.
    if (JeTichyRezim()) {
      SetModalResult(plat::mrCancel);
      return;
    }
    throw plat::Exception(FChyba);
  }
  UkonciBeh();
  // mrOk is reached only when every script has run without raising.
  SetModalResult(plat::mrOk);
}

// A blank script is counted but not sent: the host has nothing to run.
void TsqAlterForm::ProvedSkripty() {
  // The bar steps once per script before it runs, so it reaches its end with the last script.
  // ProcessMessages repaints the memo and the bar during long runs.
  ProgressBar->SetMax(FXSL.Count());
  ProgressBar->SetPosition(0);
  for (int i = 0; i < FXSL.Count(); ++i) {
    const String skript = FXSL[i];
    ProgressBar->StepIt();
    MemoSkript->SetText(skript);
    plat::Application().ProcessMessages();
    if (!plat::Trim(skript).empty()) FTarvos.ExecSql(skript);
    MemoSkript->SetText(u"");
  }
}

// Clears FBezim so the window may close again.
void TsqAlterForm::UkonciBeh() {
  FBezim = false;
  TreeView1->SetEnabled(true);
  ButtonStorno->SetEnabled(true);
}

namespace {

bool Zobraz(const Tarvos& tarvos, const TStringList* tabulky, const TStringList* programy, TStringList& skripty,
            StringView nadpis) {
  // TOwned destroys the window when the routine exits, whether it returns or throws.
  const plat::TOwned<TsqAlterForm> okno(new TsqAlterForm(nullptr, tarvos, tabulky, programy, skripty, nadpis));
  const bool provedeno = okno->ShowModal() == plat::mrOk;
  // In interactive mode, after a failure the user cancels with the text already shown, so the
  // routine returns false. In silent mode the same text is raised instead.
  if (!provedeno && !okno->Chyba().empty() && JeTichyRezim()) throw plat::Exception(okno->Chyba());
  return provedeno;
}

}  // namespace

// The title becomes a single node without children or scripts, so no change can be left out and
// every script runs.
bool ZobrazZmenoveSkripty(const Tarvos& tarvos, StringView nadpis, TStringList& skripty) {
  TStringList radek;
  radek.Add(nadpis);
  return Zobraz(tarvos, &radek, nullptr, skripty, u"");
}

bool ZobrazChybejiciTabulky(const Tarvos& tarvos, const TStringList& tabulky, TStringList& skripty) {
  // The label joins two messages with \r, giving the structure-change line and then the
  // missing-tables line.
  return Zobraz(tarvos, &tabulky, nullptr, skripty,
                VratHlasku(HlZmenaStruktury) + u"\r" + VratHlasku(HlChybejiTabulky));
}

bool ZobrazZmenyStruktury(const Tarvos& tarvos, TStringList& FSL_Tab, TStringList& FSL_UProc, TStringList& XSL) {
  return Zobraz(tarvos, &FSL_Tab, &FSL_UProc, XSL, u"");
}

bool ZobrazRegistrace(const Tarvos& tarvos, const TStringList& zobrazeni, TStringList& skripty) {
  // Only the program list is shown, under a label with the registration message.
  return Zobraz(tarvos, nullptr, &zobrazeni, skripty, VratHlasku(HlRegistrace));
}

}  // namespace plg
