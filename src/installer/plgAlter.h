// The review window: every script the installer sends to change the host's
// database passes through it. It shows what is about to change as a tree,
// offers a backup first and, when confirmed, runs the scripts one by one
// through the host. Unattended it confirms itself. Alt+C reveals check boxes
// by which single changes can be left out.
//
// A node that stands for a change carries its script holder: a string list
// whose first line is the script exactly as it stands in the script list and
// whose whole text is what "show the script" displays.
#pragma once

#include <memory>
#include <vector>

#include "host/Tarvos.h"
#include "platform/core/StringList.h"
#include "platform/ui/Form.h"

namespace plat {
class TAction;
class TActionList;
class TButton;
class TLabel;
class TMemo;
class TPanel;
class TPopupMenu;
class TProgressBar;
class TTreeNode;
class TTreeView;
}  // namespace plat

namespace plg {

// The private message by which the installer's windows confirm themselves.
constexpr plat::UINT WM_TICHE_POTVRZENI = plat::WM_USER + 100;

class TsqAlterForm : public plat::TForm {
 public:
  // ASL_Tab: tables -> items ("$TRIGGER$" + trigger) -> changes with their
  // script holders; ASL_UProc: entries with a kind marker at the end (a
  // "$INFO$" entry opens a group) -> changes ("$PRAVA$" + rights change).
  // Both may be missing. AXSL is the caller's list; leaving changes out
  // deletes their scripts from it.
  TsqAlterForm(plat::TComponent* AOwner, const Tarvos& ATarvos, const plat::TStringList* ASL_Tab,
               const plat::TStringList* ASL_UProc, plat::TStringList& AXSL, plat::StringView APomText);
  ~TsqAlterForm() override;

  // The host's text of the script that stopped the execution, then the
  // script; empty while none has failed.
  const plat::String& Chyba() const { return FChyba; }

  // Whether a change node is checked; false for any other node.
  bool Zaskrtnuto(const plat::TTreeNode& uzel) const;

 protected:
  void WndProc(plat::TMessage& message) override;

 private:
  struct TUzel;

  void VytvorOvladace();
  void VytvorAkce();
  void FormCreate();
  void FormPaint();
  void TreeView1CustomDrawItem(const plat::TTreeView& Sender, const plat::TTreeNode& Node) const;
  void NaplnTabulky(const plat::TStringList& tabulky, plat::TTreeNode* koren);
  void NaplnProgramy(const plat::TStringList& programy, plat::TTreeNode* koren);
  void PridejZmeny(plat::TTreeNode* rodic, const plat::TStringList& zmeny, plat::StringView znackaPrav,
                   int32_t obrazekZnacky);
  plat::TTreeNode* PridejUzel(plat::TTreeNode* rodic, plat::StringView text, int32_t obrazek, TUzel* data);
  TUzel* Data(const plat::TTreeNode* uzel) const;
  void ZobrazStav(plat::TTreeNode& uzel);

  void FormActivate();
  void FormClose(plat::TCloseAction& action);
  void TreeView1Click();
  void AExecute();
  void AUpdate();
  void A_AltCExecute();
  void A_UnselAllExecute();
  void B_ZalClick();
  void ButtonProvestClick();
  void VynechNezaskrtnute();
  void ProvedSkripty();
  void UkonciBeh();

  plat::TLabel* Label1;
  plat::TTreeView* TreeView1;
  plat::TLabel* Label3;
  plat::TPanel* PanelZaloha;
  plat::TLabel* lbZalohaInfo;
  plat::TButton* B_Zal;
  plat::TProgressBar* ProgressBar;
  plat::TMemo* MemoSkript;
  plat::TLabel* lbVerze;
  plat::TButton* ButtonProvest;
  plat::TButton* ButtonStorno;
  plat::TPopupMenu* PopupMenuTree;
  plat::TActionList* ActionList1;
  plat::TAction* A;
  plat::TAction* A_AltC;
  plat::TAction* A_UnselAll;
  plat::TAction* A_AltB;

  Tarvos FTarvos;
  plat::TStringList& FXSL;
  bool FBezim = false;
  bool FByloOnActivate = false;
  bool FVolbaZmen = false;  // Alt+C showed the check boxes
  plat::String FChyba;
  std::vector<std::unique_ptr<TUzel>> uzly_;
};

// The entry routines; each shows the window modally and is true exactly when
// every script ran. An unattended run whose script fails raises the host's
// text instead, so that the caller's call fails with it.
bool ZobrazZmenoveSkripty(const Tarvos& tarvos, plat::StringView nadpis, plat::TStringList& skripty);
bool ZobrazChybejiciTabulky(const Tarvos& tarvos, const plat::TStringList& tabulky, plat::TStringList& skripty);
bool ZobrazZmenyStruktury(const Tarvos& tarvos, plat::TStringList& FSL_Tab, plat::TStringList& FSL_UProc,
                          plat::TStringList& XSL);
bool ZobrazRegistrace(const Tarvos& tarvos, const plat::TStringList& zobrazeni, plat::TStringList& skripty);

}  // namespace plg
