// The About dialog: which plug-in this is, which version runs and which one the
// database holds, whether the host and the SQL Server are new enough, where
// the plug-in's file lies and which framework and interface level it was built
// with; with the plug-in's logo, technical description and version history.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/ControlTypes.h"
#include "platform/ui/Image.h"
#include "src/ui/plgForm.h"

namespace plat {
class TAction;
class TActionList;
class TButton;
class TListItem;
class TListView;
class TMemo;
class TPageControl;
class TTabSheet;
}  // namespace plat

namespace plg {

class Tarvos;
class TPluginKonfigBase;

// The installer window's logo. The installer lies above this layer, so the
// front door supplies a routine that builds the installer window, copies its
// logo and frees the window again; while none is supplied the logo page stays
// empty.
using TLogoInstalace = std::function<plat::TPicture()>;
TLogoInstalace& LogoInstalace();

// How a row of the information list is drawn and what a double click does.
enum TZnackaRadku : int32_t {
  zrBezny = 0,
  zrNadpis = -1,    // a section header, in bold
  zrChyba = -2,     // a fault, in red
  zrUmisteni = -3,  // the plug-in's file: a double click opens its folder
};

class TfrmAbout : public TfrmPlgPredek {
public:
  explicit TfrmAbout(plat::TComponent* AOwner);

  // Fills the dialog from the plug-in's configuration and shows it modally.
  int ShowModalEx(const Tarvos& aTarvos);
  // The filling alone, from any configuration.
  void Napln(const Tarvos& aTarvos, const TPluginKonfigBase& konfig);

  plat::TButton* bOK;
  plat::TPageControl* PageControlMain;
  plat::TTabSheet* tsInfo;
  plat::TPaintBox* PaintBoxInfo;
  plat::TListView* LV_Info;
  plat::TButton* bCopy;
  plat::TTabSheet* tsLogo;
  plat::TImage* ImageLogoAbout;
  plat::TTabSheet* tsTechPopis;
  plat::TMemo* MemoTechPopis;
  plat::TTabSheet* tsHistorieVerzi;
  plat::TMemo* MemoHistorieVerzi;
  plat::TActionList* ActionList1;

  void FormCreate(plat::TObject* Sender);
  void PaintBoxInfoPaint(plat::TObject* Sender);
  void A_Zalozka_X_Execute(plat::TObject* Sender);
  void LV_InfoCustomDrawItem(const plat::TListView& Sender, plat::TListItem& Item, uint32_t State,
                             bool& DefaultDraw);
  void LV_InfoDblClick(plat::TObject* Sender);
  void FormKeyDown(plat::TObject* Sender, uint16_t& Key, plat::TShiftState Shift);
  void bCopyClick(plat::TObject* Sender);

  // The marker of a row of the information list.
  TZnackaRadku Znacka(const plat::TListItem& radek) const;

private:
  void PridejRadek(plat::StringView popis, plat::StringView hodnota, TZnackaRadku znacka);
  void PridejPrazdnyRadek();
  void NaplnSeznam(const Tarvos& aTarvos, const TPluginKonfigBase& konfig);
  void NaplnStranku(plat::TTabSheet& stranka, plat::TMemo& memo, const plat::String& text);
  void VytvorStranky();
  void VytvorAkce();
  void UmistiLogo();

  std::vector<TZnackaRadku> FZnacky;
};

}  // namespace plg
