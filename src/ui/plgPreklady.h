// The translation window of the host's plug-in list: downloads the language
// packages that the translation portal offers for this plug-in into a folder
// the user chooses, or hands the plug-in's own messages to the portal. A
// finished transfer leaves the window open with its result list and a single
// close button; a failed step leaves it ready for another try.
#pragma once

#include "host/Tarvos.h"
#include "src/runtime/Hlasky.h"
#include "src/ui/plgForm.h"

namespace plat {
class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TPanel;
}  // namespace plat

namespace plg {

class TComboEditTV;
class TMemoTv;

enum TplgSmerPrenosuHlasek { sphNaWeb, sphDoDLL };

class TfrmPreklady : public TfrmPlgPredek {
public:
  explicit TfrmPreklady(plat::TComponent* AOwner);

  int ShowModalEx(const Tarvos& ATarvos, TplgSmerPrenosuHlasek ASmerPrenosu);

  plat::TPanel* PanelHeslo;
  plat::TLabel* lbHeslo;
  plat::TEdit* EditHeslo;
  plat::TCheckBox* chbZobrazitHeslo;
  plat::TPanel* PanelCesta;
  plat::TLabel* lbCesta;
  TComboEditTV* ceCesta;
  plat::TPanel* PanelVysledek;
  plat::TLabel* lbVysledek;
  TMemoTv* MemoVysledek;
  plat::TPanel* PanelButtons;
  plat::TButton* bOK;
  plat::TButton* bStorno;

  void FormCreate(plat::TObject* Sender);
  void chbZobrazitHesloClick(plat::TObject* Sender);
  void ceCestaButtonClick(plat::TObject* Sender);
  void bOKClick(plat::TObject* Sender);

private:
  void StahniJazykoveBalicky();
  void OdesliHlasky();
  void PridejRadek(plat::StringView radek);
  // A refused input: the error through the host, the focus to the control.
  void Odmitni(TplgTxt hlaska, plat::TWinControl& ovladac);

  Tarvos FTarvos;
  TplgSmerPrenosuHlasek FSmerPrenosu = sphDoDLL;
};

// Creates the window, shows it for the direction and frees it.
void OtevriPreklady(const Tarvos& aTarvos, TplgSmerPrenosuHlasek ASmerPrenosu);

}  // namespace plg
