/*
 * Builds the translation window entirely in code and runs one transfer each time OK is clicked.
 * ShowModalEx must be used to show it: it stores the host interface and the direction, and shows
 * the folder row only for downloads. bOKClick checks the inputs and refuses bad ones through the
 * host. Otherwise it either reports that there is nothing to send, or logs in to the portal and
 * saves each offered language package as a zip in the chosen folder, writing lines about each step
 * into the result memo. After a transfer without an exception, OK is hidden and Cancel becomes
 * Close.
 */
#include "src/ui/plgPreklady.h"


#include <filesystem>
#include <system_error>

#include "platform/core/Exception.h"
#include "platform/core/FileReplace.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panels.h"
#include "src/controls/DBEditTV.h"
#include "src/runtime/plgKonfig.h"
#include "src/ui/Tarvos.DirDlg.h"
#include "src/ui/VytvorOvladac.h"
#include "src/ui/ZapisSouboru.h"
#include "src/ui/wsTranslationPortal.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

// Numbers of message texts, each read through VratHlasku.
constexpr TplgTxt kHlaskaOK = 1;
constexpr TplgTxt kHlaskaStorno = 2;
constexpr TplgTxt kHlaskaZavrit = 15;
constexpr TplgTxt kHlaskaHeslo = 163;
constexpr TplgTxt kHlaskaZobrazitHeslo = 164;
constexpr TplgTxt kHlaskaAdresar = 165;
constexpr TplgTxt kHlaskaVysledek = 166;
constexpr TplgTxt kHlaskaZadneHlasky = 167;
constexpr TplgTxt kHlaskaChybiHeslo = 168;
constexpr TplgTxt kHlaskaChybiAdresar = 169;
constexpr TplgTxt kHlaskaAdresarNeexistuje = 170;

// The interface version of the portal that this client speaks.
constexpr int32_t kVerzeApi = 2;
// The check box switches between this mask and '\0', which shows the password as plain text.
constexpr char16_t kZnakHesla = u'*';

// The layout in pixels: a 480x360 window, panel rows 48 high, 8-pixel margins and 75x25 buttons.
constexpr int32_t kSirkaOkna = 480;
constexpr int32_t kVyskaOkna = 360;
constexpr int32_t kVyskaPanelu = 48;
constexpr int32_t kOkraj = 8;
constexpr int32_t kSirkaTlacitka = 75;
constexpr int32_t kVyskaTlacitka = 25;

plat::TPanel* VytvorPanel(plat::TCustomForm& okno, StringView jmeno, plat::TAlign zarovnani) {
  auto* panel = VytvorOvladac<plat::TPanel>(okno, okno, jmeno);
  panel->SetAlign(zarovnani);
  // The height matters only for the top and bottom panels; the alClient panel fills whatever is
  // left.
  panel->SetHeight(kVyskaPanelu);
  panel->SetBevelOuter(plat::bvNone);
  return panel;
}

plat::TLabel* VytvorPopisek(plat::TCustomForm& okno, plat::TWinControl& panel, StringView jmeno) {
  auto* popisek = VytvorOvladac<plat::TLabel>(okno, panel, jmeno);
  popisek->SetLeft(kOkraj);
  // The label sits at (8, 4) in its panel, above the control that starts at top 20.
  popisek->SetTop(kOkraj / 2);
  return popisek;
}

// The message text followed by a colon.
String SPopisem(TplgTxt hlaska) { return VratHlasku(hlaska) + u":"; }

bool SlozkaExistuje(StringView slozka) {
  std::error_code chyba;
  // The error_code overload turns a missing or unreadable path into false instead of an exception.
  return std::filesystem::is_directory(plat::ToUtf8(slozka), chyba);
}

// The new package goes in under a temporary name and replaces the old one only
// when it is whole, so a download that fails leaves the package there was.
void UlozBalicek(const String& soubor, std::string_view obsah) {
  const std::filesystem::path cil(plat::ToUtf8(soubor));
  const std::error_code chyba = plat::ReplaceFileWhole(
      cil, [&](const std::filesystem::path& docasny) { ZapisSoubor(plat::FromUtf8(docasny.string()), obsah); });
  // A failed replace is raised as EFCreateError, naming the file and the system's message.
  if (chyba) throw EFCreateError(Format(u"Cannot create file \"%s\". %s", {soubor, plat::FromUtf8(chyba.message())}));
}

// Runs the session's steps and logs off at its end, however it ends. When a
// step fails, its failure is what the user must read, and a logoff that fails
// as well is passed over; after steps that succeeded, a failing logoff fails
// the download like any other operation of the portal.
template <class Kroky>
void SOdhlasenim(wsSoap& sluzba, Kroky&& kroky) {
  try {
    kroky();
  } catch (...) {
    try {
      sluzba.Logoff();
    } catch (...) {
    }
    // The step's own exception is passed on, not the logoff's.
    throw;
  }
  sluzba.Logoff();
}

}  // namespace

TfrmPreklady::TfrmPreklady(plat::TComponent* AOwner) : TfrmPlgPredek(AOwner) {
  SetName(u"frmPreklady");
  SetBounds(0, 0, kSirkaOkna, kVyskaOkna);

  PanelHeslo = VytvorPanel(*this, u"PanelHeslo", plat::alTop);
  lbHeslo = VytvorPopisek(*this, *PanelHeslo, u"lbHeslo");
  EditHeslo = VytvorOvladac<plat::TEdit>(*this, *PanelHeslo, u"EditHeslo");
  EditHeslo->SetBounds(kOkraj, 20, 200, 21);
  EditHeslo->SetPasswordChar(kZnakHesla);
  EditHeslo->SetTabOrder(0);
  lbHeslo->SetFocusControl(EditHeslo);
  chbZobrazitHeslo = VytvorOvladac<plat::TCheckBox>(*this, *PanelHeslo, u"chbZobrazitHeslo");
  chbZobrazitHeslo->SetBounds(220, 22, 200, 17);
  chbZobrazitHeslo->SetTabOrder(1);
  chbZobrazitHeslo->OnClick = [this](plat::TObject* Sender) { chbZobrazitHesloClick(Sender); };

  PanelCesta = VytvorPanel(*this, u"PanelCesta", plat::alTop);
  // Set below the first top panel, so that this row stacks under the password row.
  PanelCesta->SetTop(kVyskaPanelu);
  lbCesta = VytvorPopisek(*this, *PanelCesta, u"lbCesta");
  ceCesta = VytvorOvladac<TComboEditTV>(*this, *PanelCesta, u"ceCesta");
  // 480 - 24 = 456 pixels wide, which leaves 8 pixels on the left and 16 on the right.
  ceCesta->SetBounds(kOkraj, 20, kSirkaOkna - 3 * kOkraj, 21);
  ceCesta->SetTabOrder(0);
  ceCesta->OnButtonClick = [this](plat::TObject* Sender) { ceCestaButtonClick(Sender); };
  lbCesta->SetFocusControl(ceCesta);

  PanelButtons = VytvorPanel(*this, u"PanelButtons", plat::alBottom);
  bOK = VytvorOvladac<plat::TButton>(*this, *PanelButtons, u"bOK");
  // 480 - 2 * (75 + 8) - 8 = 306, so OK spans 306 to 381 and leaves an 8-pixel gap before Cancel
  // at 389.
  bOK->SetBounds(kSirkaOkna - 2 * (kSirkaTlacitka + kOkraj) - kOkraj, kOkraj, kSirkaTlacitka, kVyskaTlacitka);
  bOK->SetDefault(true);
  bOK->OnClick = [this](plat::TObject* Sender) { bOKClick(Sender); };
  bStorno = VytvorOvladac<plat::TButton>(*this, *PanelButtons, u"bStorno");
  bStorno->SetBounds(kSirkaOkna - kSirkaTlacitka - 2 * kOkraj, kOkraj, kSirkaTlacitka, kVyskaTlacitka);
  bStorno->SetCancel(true);
  // Cancel needs no handler: its modal result closes the window, and SetCancel binds it to Esc.
  bStorno->SetModalResult(plat::mrCancel);

  // Created last, so it takes the space left between the top panels and the button panel.
  PanelVysledek = VytvorPanel(*this, u"PanelVysledek", plat::alClient);
  lbVysledek = VytvorPopisek(*this, *PanelVysledek, u"lbVysledek");
  MemoVysledek = VytvorOvladac<TMemoTv>(*this, *PanelVysledek, u"MemoVysledek");
  MemoVysledek->SetBounds(kOkraj, 20, kSirkaOkna - 3 * kOkraj, 180);
  MemoVysledek->SetReadOnly(true);
  MemoVysledek->SetParentColor(true);
  MemoVysledek->SetScrollBars(plat::ssVertical);

  PanelHeslo->SetTabOrder(0);
  PanelCesta->SetTabOrder(1);
  PanelVysledek->SetTabOrder(2);
  // The tab order puts the result panel before the buttons, even though the button panel was
  // created earlier.
  PanelButtons->SetTabOrder(3);
  OnCreate = [this](plat::TObject* Sender) { FormCreate(Sender); };
}

int TfrmPreklady::ShowModalEx(const Tarvos& ATarvos, TplgSmerPrenosuHlasek ASmerPrenosu) {
  FTarvos = ATarvos;
  FSmerPrenosu = ASmerPrenosu;
  // The folder row is shown only for a download into the plug-in (sphDoDLL).
  PanelCesta->SetVisible(FSmerPrenosu == sphDoDLL);
  return ShowModal();
}

void TfrmPreklady::FormCreate(plat::TObject*) {
  SetCaption(PluginKonfig().PluginSystemoveJmeno());
  bOK->SetCaption(VratHlasku(kHlaskaOK));
  bStorno->SetCaption(VratHlasku(kHlaskaStorno));
  lbHeslo->SetCaption(SPopisem(kHlaskaHeslo));
  EditHeslo->Clear();
  chbZobrazitHeslo->SetCaption(VratHlasku(kHlaskaZobrazitHeslo));
  lbCesta->SetCaption(SPopisem(kHlaskaAdresar));
  ceCesta->Clear();
  lbVysledek->SetCaption(SPopisem(kHlaskaVysledek));
  MemoVysledek->Lines().Clear();
}

void TfrmPreklady::chbZobrazitHesloClick(plat::TObject*) {
  EditHeslo->SetPasswordChar(chbZobrazitHeslo->Checked() ? u'\0' : kZnakHesla);
}

void TfrmPreklady::ceCestaButtonClick(plat::TObject*) {
  TDirectoryDialogTv dialog(this);
  dialog.Title = VratHlasku(kHlaskaAdresar);
  // The dialog starts in the typed folder only when a folder has been typed.
  if (!ceCesta->Text().empty()) dialog.DirName = ceCesta->Text();
  if (dialog.Execute()) ceCesta->SetText(dialog.DirName);
}

void TfrmPreklady::bOKClick(plat::TObject*) {
  // A password made only of blanks counts as missing; the untrimmed text is the one sent at login.
  if (plat::Trim(EditHeslo->Text()).empty()) return Odmitni(kHlaskaChybiHeslo, *EditHeslo);
  if (FSmerPrenosu == sphNaWeb) {
    OdesliHlasky();
  } else {
    // The trimmed path is written back, so the check, the download and what the user sees all use
    // the same text.
    ceCesta->SetText(plat::Trim(ceCesta->Text()));
    if (ceCesta->Text().empty()) return Odmitni(kHlaskaChybiAdresar, *ceCesta);
    if (!SlozkaExistuje(ceCesta->Text())) return Odmitni(kHlaskaAdresarNeexistuje, *ceCesta);
    StahniJazykoveBalicky();
  }
  // Reached only when the transfer returned without an exception; an exception skips these lines,
  // so OK stays available for another try.
  bOK->SetVisible(false);
  bStorno->SetCaption(VratHlasku(kHlaskaZavrit));
}

void TfrmPreklady::Odmitni(TplgTxt hlaska, plat::TWinControl& ovladac) {
  FTarvos.ShowError(VratHlasku(hlaska));
  if (ovladac.CanFocus()) ovladac.SetFocus();
}

void TfrmPreklady::StahniJazykoveBalicky() {
  // The trailing delimiter lets the file name be appended directly. Example: folder "C:\Out", name
  // "Abc" and language 5 give "C:\Out\AbcLng5.zip".
  const String slozka = plat::IncludeTrailingPathDelimiter(ceCesta->Text());
  const String jmeno = PluginKonfig().PluginSystemoveJmeno();
  const std::unique_ptr<wsSoap> sluzba = VratSluzbuPrekladu(false, String(), VytvorTransport());
  // Login is outside SOdhlasenim, so a failed login is never followed by a logoff.
  sluzba->Login(jmeno, EditHeslo->Text(), kVerzeApi);
  SOdhlasenim(*sluzba, [&] {
    for (const Language& jazyk : sluzba->GetLanguages()) {
      // The language line is written before its download, so after a failure the memo shows which
      // language the download stopped at.
      PridejRadek(Format(u"%s (%d)", {jazyk.PubName, jazyk.ID}));
      const String soubor = Format(u"%s%sLng%d.zip", {slozka, jmeno, jazyk.ID});
      const std::string obsah = sluzba->GetLanguageFile(jazyk.ID, TypeOfFile::TarvosPelundPluginLangDll);
      UlozBalicek(soubor, obsah);
      // The size is widened to int64_t to match the %d argument.
      PridejRadek(Format(u"%s (%d bytes)", {soubor, static_cast<int64_t>(obsah.size())}));
      PridejRadek(String());
    }
  });
}

// This plug-in has no messages of its own beyond the framework's, so there is
// nothing to hand over.
void TfrmPreklady::OdesliHlasky() { PridejRadek(VratHlasku(kHlaskaZadneHlasky)); }

void TfrmPreklady::PridejRadek(StringView radek) { MemoVysledek->Lines().Add(radek); }

void OtevriPreklady(const Tarvos& aTarvos, TplgSmerPrenosuHlasek ASmerPrenosu) {
  // TOwned frees the window when the function returns, once the modal loop has ended.
  const plat::TOwned<TfrmPreklady> okno = plat::CreateForm<TfrmPreklady>(nullptr);
  okno->ShowModalEx(aTarvos, ASmerPrenosu);
}

}  // namespace plg
