/*
 * Builds the About dialog's controls in code: an OK button, a page control with four pages, an
 * information list, a logo image, two read-only memos and one Alt+digit action per page.
 * FormCreate sets the captions and fonts and centres the logo. Napln, which ShowModalEx runs with
 * the plug-in's own configuration, fills the list and the two text pages. Every list row gets a
 * marker in FZnacky at the same index as the row; drawing, double clicks and copying read the
 * row's marker. Ctrl+C, Ctrl+Insert or the copy button puts the list on the clipboard as
 * tab-separated text.
 */
#include "src/ui/plgAbout.h"

#include "host/Tarvos.h"
#include "platform/com/Guid.h"
#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ShortCut.h"
#include "platform/win/Clipboard.h"
#include "platform/win/Messages.h"
#include "platform/win/Shell.h"
#include "platform/win/VirtualKeys.h"
#include "src/runtime/CestaModulu.h"
#include "src/runtime/Hlasky.h"
#include "src/runtime/TeckovyFormat.h"
#include "src/runtime/Uklid.h"
#include "src/runtime/plgKonfig.h"
#include "src/runtime/plgVerze.h"
#include "src/ui/VytvorOvladac.h"
#include "src/ui/plgDmGlob.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

// Message numbers passed to VratHlasku for the dialog's texts.
constexpr TplgTxt kHlaskaOK = 1;
constexpr TplgTxt kHlaskaOPluginu = 49;
constexpr TplgTxt kHlaskaKopirovat = 50;
constexpr TplgTxt kHlaskaNazev = 51;
constexpr TplgTxt kHlaskaHodnota = 52;
constexpr TplgTxt kHlaskaVerze = 53;
constexpr TplgTxt kHlaskaVyrobce = 54;
constexpr TplgTxt kHlaskaMinVerze = 55;
constexpr TplgTxt kHlaskaJadro = 56;
constexpr TplgTxt kHlaskaAno = 84;
constexpr TplgTxt kHlaskaZakladniInformace = 97;
constexpr TplgTxt kHlaskaTechnickyPopis = 98;
constexpr TplgTxt kHlaskaMinVerzeSQLServeru = 99;
constexpr TplgTxt kHlaskaNeinstalovano = 100;
constexpr TplgTxt kHlaskaInstalovanaVerze = 101;
constexpr TplgTxt kHlaskaUmisteni = 102;
constexpr TplgTxt kHlaskaIdentifikator = 114;
constexpr TplgTxt kHlaskaNepouzito = 115;
constexpr TplgTxt kHlaskaLogo = 116;
constexpr TplgTxt kHlaskaIdentifikaceVyrobce = 119;
constexpr TplgTxt kHlaskaHistorieVerzi = 120;
constexpr TplgTxt kHlaskaTichaInstalace = 171;

// NactiVerziZDB's result equal to this means the database holds no installed version; it has the
// length that kDelkaVerzeVDB requires.
constexpr char16_t kNeinstalovano[] = u"000000000000";
constexpr size_t kDelkaVerzeVDB = 12;

// Layout sizes in pixels: window, margin, button, icon square and the two list column widths.
constexpr int32_t kSirkaOkna = 600;
constexpr int32_t kVyskaOkna = 440;
constexpr int32_t kOkraj = 8;
constexpr int32_t kSirkaTlacitka = 75;
constexpr int32_t kVyskaTlacitka = 25;
constexpr int32_t kVelikostIkony = 32;
constexpr int32_t kSirkaNazvu = 200;
constexpr int32_t kSirkaHodnoty = 350;

// The tags of the page actions, in the order of the pages.
enum TZalozka : int32_t { zInfo = 1, zLogo = 2, zTechPopis = 3, zHistorieVerzi = 4 };

// A page caption is its tag and its title, so the page whose caption starts with 1 is the one
// reached by Alt+1.
const char16_t kJmenoStranky[] = u"%d - %s";
const char16_t kHostitel[] = u"Tarvos";

// The folder of a file: its last path component removed, a root folder keeping
// its delimiter.
String SlozkaSouboru(const String& soubor) {
  // For "C:\dir\a.dll" the delimiter is at 6, giving "C:\dir". For "C:\a.dll" it is at 2 after a
  // colon, giving "C:\". For "/a" it gives "/". A bare "a.dll" gives an empty text.
  const size_t oddelovac = soubor.find_last_of(u"\\/");
  if (oddelovac == String::npos) return String();
  const bool koren = oddelovac == 0 || (oddelovac == 2 && soubor[1] == u':');
  return soubor.substr(0, koren ? oddelovac + 1 : oddelovac);
}

bool JeVerzeVDB(const String& verze) {
  // The value must have exactly kDelkaVerzeVDB characters, each a hexadecimal digit of either
  // case.
  if (verze.size() != kDelkaVerzeVDB) return false;
  for (const char16_t znak : verze)
    if (!((znak >= u'0' && znak <= u'9') || (znak >= u'A' && znak <= u'F') || (znak >= u'a' && znak <= u'f')))
      return false;
  return true;
}

// The recorded 12 hexadecimal digits as a dotted version: major and minor as
// the decimals they are written with, then the two halves of the build.
String VerzeVDBTeckami(const String& verze) {
  // For "0102000A000B" the result is "1.2.000A.000B". A first pair that does not parse falls back
  // to 1, a second pair to 0, and the build halves are copied as text.
  return Format(u"%d.%d.%s.%s", {plat::StrToIntDef(verze.substr(0, 2), 1), plat::StrToIntDef(verze.substr(2, 2), 0),
                                  verze.substr(4, 4), verze.substr(8, 4)});
}

// A value that is not 12 hexadecimal digits is no version: it is shown as the
// database holds it, as a fault.
void InstalovanaVerze(const Tarvos& aTarvos, String& hodnota, TZnackaRadku& znacka) {
  bool zmenyOK = false;
  // NactiVerziZDB also sets zmenyOK. The checks run in a fixed order: not installed, then
  // malformed, then zmenyOK decides between OK and ERROR.
  const String verze = NactiVerziZDB(aTarvos, zmenyOK);
  znacka = zrBezny;
  if (verze == kNeinstalovano) {
    hodnota = VratHlasku(kHlaskaNeinstalovano);
  } else if (!JeVerzeVDB(verze)) {
    hodnota = Format(u"%s (ERROR)", {verze});
    znacka = zrChyba;
  } else if (zmenyOK) {
    hodnota = Format(u"%s (%s)", {VerzeVDBTeckami(verze), VratHlasku(kHlaskaOK)});
  } else {
    hodnota = Format(u"%s (ERROR)", {VerzeVDBTeckami(verze)});
    znacka = zrChyba;
  }
}

TZnackaRadku ChybaKdyz(bool chyba) { return chyba ? zrChyba : zrBezny; }

// The interface level with a decimal point, whatever the user's settings say.
String VerzeRozhraniText() {
  // Kept alive until the return, so the Format call runs while it is in effect.
  const TTeckovyFormat teckovy;
  return Format(u"%.1f", {static_cast<double>(VerzeRozhrani)});
}

plat::TTabSheet* VytvorStranku(plat::TCustomForm& okno, plat::TPageControl& stranky, StringView jmeno) {
  auto* stranka = new plat::TTabSheet(&okno);
  stranka->SetName(jmeno);
  // Pages join the control in creation order, which must match the TZalozka tags.
  stranka->SetPageControl(&stranky);
  return stranka;
}

plat::TMemo* VytvorMemo(plat::TCustomForm& okno, plat::TTabSheet& stranka, StringView jmeno) {
  auto* memo = VytvorOvladac<plat::TMemo>(okno, stranka, jmeno);
  memo->SetAlign(plat::alClient);
  memo->SetReadOnly(true);
  memo->SetScrollBars(plat::ssVertical);
  return memo;
}

}  // namespace

TLogoInstalace& LogoInstalace() {
  // A single slot shared by the whole process, created on the first call and empty until a routine
  // is assigned.
  static TLogoInstalace logo;
  return logo;
}

TfrmAbout::TfrmAbout(plat::TComponent* AOwner) : TfrmPlgPredek(AOwner) {
  SetName(u"frmAbout");
  SetKeyPreview(true);
  SetBorderStyle(plat::bsDialog);
  SetBounds(0, 0, kSirkaOkna, kVyskaOkna);
  OnCreate = [this](plat::TObject* Sender) { FormCreate(Sender); };
  OnKeyDown = [this](plat::TObject* Sender, uint16_t& Key, plat::TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };

  bOK = VytvorOvladac<plat::TButton>(*this, *this, u"bOK");
  bOK->SetCaption(u"OK");
  bOK->SetDefault(true);
  // Default and cancel at once, so Enter and Esc both close the dialog with mrOk.
  bOK->SetCancel(true);
  bOK->SetModalResult(plat::mrOk);
  // Placed before the pages are built, because the page control's height is taken from the
  // button's top.
  bOK->SetBounds(ClientWidth() - kOkraj - kSirkaTlacitka, ClientHeight() - kOkraj - kVyskaTlacitka, kSirkaTlacitka,
                 kVyskaTlacitka);
  VytvorStranky();
  VytvorAkce();
}

void TfrmAbout::VytvorStranky() {
  PageControlMain = VytvorOvladac<plat::TPageControl>(*this, *this, u"PageControlMain");
  tsInfo = VytvorStranku(*this, *PageControlMain, u"tsInfo");
  tsLogo = VytvorStranku(*this, *PageControlMain, u"tsLogo");
  tsTechPopis = VytvorStranku(*this, *PageControlMain, u"tsTechPopis");
  tsHistorieVerzi = VytvorStranku(*this, *PageControlMain, u"tsHistorieVerzi");
  // Sized once its pages are on it, so that they fill it.
  PageControlMain->SetBounds(kOkraj, kOkraj, ClientWidth() - 2 * kOkraj, bOK->Top() - 2 * kOkraj);
  PageControlMain->SetActivePage(tsInfo);

  PaintBoxInfo = VytvorOvladac<plat::TPaintBox>(*this, *tsInfo, u"PaintBoxInfo");
  PaintBoxInfo->SetBounds(kOkraj, kOkraj, kVelikostIkony, kVelikostIkony);
  PaintBoxInfo->OnPaint = [this](plat::TObject* Sender) { PaintBoxInfoPaint(Sender); };

  // Leaves room for the icon beside the list: 2 * 8 + 32 = 48.
  const int32_t vlevo = 2 * kOkraj + kVelikostIkony;
  bCopy = VytvorOvladac<plat::TButton>(*this, *tsInfo, u"bCopy");
  // Placed before the list, because the list's height ends at the copy button's top.
  bCopy->SetBounds(vlevo, tsInfo->ClientHeight() - kOkraj - kVyskaTlacitka, kSirkaTlacitka, kVyskaTlacitka);
  bCopy->OnClick = [this](plat::TObject* Sender) { bCopyClick(Sender); };

  LV_Info = VytvorOvladac<plat::TListView>(*this, *tsInfo, u"LV_Info");
  LV_Info->SetBounds(vlevo, kOkraj, tsInfo->ClientWidth() - vlevo - kOkraj, bCopy->Top() - 2 * kOkraj);
  LV_Info->SetViewStyle(plat::vsReport);
  LV_Info->SetGridLines(true);
  LV_Info->SetReadOnly(true);
  LV_Info->SetRowSelect(true);
  // Name in the caption, value in the first sub-item, as PridejRadek fills them.
  LV_Info->Columns().Add()->SetWidth(kSirkaNazvu);
  LV_Info->Columns().Add()->SetWidth(kSirkaHodnoty);
  LV_Info->OnCustomDrawItem = [this](const plat::TListView& Sender, plat::TListItem& Item, uint32_t State,
                                     bool& DefaultDraw) { LV_InfoCustomDrawItem(Sender, Item, State, DefaultDraw); };
  LV_Info->OnDblClick = [this](plat::TObject* Sender) { LV_InfoDblClick(Sender); };

  ImageLogoAbout = VytvorOvladac<plat::TImage>(*this, *tsLogo, u"ImageLogoAbout");
  ImageLogoAbout->SetAutoSize(true);
  ImageLogoAbout->SetTransparent(true);
  MemoTechPopis = VytvorMemo(*this, *tsTechPopis, u"MemoTechPopis");
  MemoHistorieVerzi = VytvorMemo(*this, *tsHistorieVerzi, u"MemoHistorieVerzi");
}

void TfrmAbout::VytvorAkce() {
  ActionList1 = new plat::TActionList(this);
  ActionList1->SetName(u"ActionList1");
  // Tags 1 to 4 give shortcuts Alt+1 to Alt+4 through u'0' + tag. All four actions share one
  // handler, which finds the page by its tag.
  for (int32_t zalozka = zInfo; zalozka <= zHistorieVerzi; ++zalozka) {
    auto* akce = new plat::TAction(this);
    akce->SetName(Format(u"A_Zalozka%d", {zalozka}));
    akce->SetTag(zalozka);
    akce->SetShortCut(plat::ShortCut(static_cast<uint16_t>(u'0' + zalozka), plat::ssAlt));
    akce->OnExecute = [this](plat::TObject* Sender) { A_Zalozka_X_Execute(Sender); };
    akce->SetActionList(ActionList1);
  }
}

void TfrmAbout::FormCreate(plat::TObject*) {
  plat::TFont pismo = LV_Info->Font();
  // The font is edited on a copy and set back, with its name passed through NahradFont.
  pismo.Name = NahradFont(pismo.Name);
  LV_Info->SetFont(pismo);

  bCopy->SetCaption(VratHlasku(kHlaskaKopirovat));
  tsInfo->SetCaption(Format(kJmenoStranky, {static_cast<int>(zInfo), VratHlasku(kHlaskaZakladniInformace)}));
  tsLogo->SetCaption(Format(kJmenoStranky, {static_cast<int>(zLogo), VratHlasku(kHlaskaLogo)}));
  tsTechPopis->SetCaption(Format(kJmenoStranky, {static_cast<int>(zTechPopis), VratHlasku(kHlaskaTechnickyPopis)}));
  tsHistorieVerzi->SetCaption(
      Format(kJmenoStranky, {static_cast<int>(zHistorieVerzi), VratHlasku(kHlaskaHistorieVerzi)}));
  LV_Info->Columns().Items(0)->SetCaption(VratHlasku(kHlaskaNazev));
  LV_Info->Columns().Items(1)->SetCaption(VratHlasku(kHlaskaHodnota));
  for (plat::TMemo* memo : {MemoTechPopis, MemoHistorieVerzi}) {
    plat::TFont pevne = memo->Font();
    // A fixed-pitch font for the description and history texts.
    pevne.Name = u"Courier New";
    memo->SetFont(pevne);
  }

  // The supplied routine is called only when one is set; the logo is centred either way.
  if (LogoInstalace()) ImageLogoAbout->SetPicture(LogoInstalace()());
  UmistiLogo();
}

void TfrmAbout::UmistiLogo() {
  // Integer halving: a 576-wide page with a 200-wide image gives a left edge of 188.
  ImageLogoAbout->SetLeft((tsLogo->Width() - ImageLogoAbout->Width()) / 2);
  ImageLogoAbout->SetTop((tsLogo->Height() - ImageLogoAbout->Height()) / 2);
}

int TfrmAbout::ShowModalEx(const Tarvos& aTarvos) {
  // Uses the plug-in's own configuration; Napln accepts any other.
  Napln(aTarvos, PluginKonfig());
  return ShowModal();
}

void TfrmAbout::Napln(const Tarvos& aTarvos, const TPluginKonfigBase& konfig) {
  // Each fill starts again on the information page.
  PageControlMain->SetActivePage(tsInfo);
  SetCaption(Format(u"%s [%s]", {VratHlasku(kHlaskaOPluginu), konfig.PluginVerejneJmeno()}));
  LV_Info->Items().BeginUpdate();
  // BeginUpdate is paired with EndUpdate through SUklidem around the fill.
  SUklidem([&] { NaplnSeznam(aTarvos, konfig); }, [&] { LV_Info->Items().EndUpdate(); });
  // A page whose text is empty loses its tab.
  NaplnStranku(*tsTechPopis, *MemoTechPopis, konfig.PluginTechnickyPopis());
  NaplnStranku(*tsHistorieVerzi, *MemoHistorieVerzi, konfig.PluginHistorieVerzi());
}

void TfrmAbout::NaplnSeznam(const Tarvos& aTarvos, const TPluginKonfigBase& konfig) {
  // The rows and their markers are cleared together, so a marker's index stays equal to its row's
  // index.
  LV_Info->Items().Clear();
  FZnacky.clear();
  const String minVerzeTarvosu = Format(VratHlasku(kHlaskaMinVerze), {kHostitel});
  const String verze = VratHlasku(kHlaskaVerze);

  PridejRadek(u"PLUGIN", String(), zrNadpis);
  PridejRadek(VratHlasku(kHlaskaNazev), konfig.PluginVerejneJmeno(), zrBezny);
  PridejRadek(verze, VratVerziPluginu(5) + u" (beta)", zrBezny);
  const int64_t minimum = konfig.PluginMinimalniPozadovanaVerzeTarvosu();
  // The row turns red when the host's version is below the plug-in's minimum.
  PridejRadek(minVerzeTarvosu, FormatujVerzi(4, minimum), ChybaKdyz(JeVerzeNizsi(aTarvos.GetVersion(), minimum)));
  const int32_t minimumSQL = konfig.PluginMinimalniPozadovanaVerzeSQLServeru();
  PridejRadek(VratHlasku(kHlaskaMinVerzeSQLServeru), JmenoSQLServeru(minimumSQL),
              ChybaKdyz(aTarvos.GetSqlServerVersion() < minimumSQL));
  String instalovana;
  TZnackaRadku znackaInstalace = zrBezny;
  InstalovanaVerze(aTarvos, instalovana, znackaInstalace);
  PridejRadek(VratHlasku(kHlaskaInstalovanaVerze), instalovana, znackaInstalace);
  // Blank rows separate the sections.
  PridejPrazdnyRadek();

  const String vyrobce = VratHlasku(kHlaskaVyrobce);
  PridejRadek(plat::AnsiUpperCase(vyrobce), String(), zrNadpis);
  PridejRadek(vyrobce, konfig.PluginCopyrightVyrobce(), zrBezny);
  PridejRadek(VratHlasku(kHlaskaIdentifikaceVyrobce), konfig.PartnerIdentification(), zrBezny);
  PridejPrazdnyRadek();

  PridejRadek(u"PLUGIN (SYS)", String(), zrNadpis);
  PridejRadek(u"ClassID", plat::GUIDToString(konfig.PluginClass_ID()), zrBezny);
  PridejRadek(u"SysName", konfig.PluginSystemoveJmeno(), zrBezny);
  PridejRadek(u"ClassName", konfig.PluginClassName(), zrBezny);
  const String& identifikator = konfig.PluginIdentifikator();
  PridejRadek(VratHlasku(kHlaskaIdentifikator),
              identifikator.empty() ? VratHlasku(kHlaskaNepouzito) : identifikator, zrBezny);
  // Only this marker lets a double click open the folder.
  PridejRadek(VratHlasku(kHlaskaUmisteni), CestaModulu(), zrUmisteni);
  PridejPrazdnyRadek();

  PridejRadek(VratHlasku(kHlaskaJadro), String(), zrNadpis);
  PridejRadek(verze, FormatujVerzi(5, VerzeJadra) + u" / ITvPlugin3 / " + VerzeRozhraniText(), zrBezny);
  PridejRadek(minVerzeTarvosu, FormatujVerzi(4, PodlahaTarvosuPred3),
              ChybaKdyz(JeVerzeNizsi(aTarvos.GetVersion(), PodlahaTarvosuPred3)));
  PridejRadek(VratHlasku(kHlaskaTichaInstalace), VratHlasku(kHlaskaAno), zrBezny);
}

void TfrmAbout::NaplnStranku(plat::TTabSheet& stranka, plat::TMemo& memo, const String& text) {
  if (text.empty()) {
    stranka.SetTabVisible(false);
    return;
  }
  memo.SetText(text);
}

void TfrmAbout::PridejRadek(StringView popis, StringView hodnota, TZnackaRadku znacka) {
  plat::TListItem* radek = LV_Info->Items().Add();
  radek->SetCaption(popis);
  radek->SubItems().Add(String(hodnota));
  // One marker is added for each row added.
  FZnacky.push_back(znacka);
}

void TfrmAbout::PridejPrazdnyRadek() { PridejRadek(String(), String(), zrBezny); }

TZnackaRadku TfrmAbout::Znacka(const plat::TListItem& radek) const {
  const int index = radek.Index();
  // A row with no marker, such as an index outside FZnacky, counts as an ordinary row.
  return index >= 0 && static_cast<size_t>(index) < FZnacky.size() ? FZnacky[static_cast<size_t>(index)] : zrBezny;
}

void TfrmAbout::PaintBoxInfoPaint(plat::TObject*) {
  // Without the data module, no icon is drawn.
  if (const TDataModuleGlobPLG* ikony = DataModuleGlobPLG())
    ikony->ImageList32_32().Draw(PaintBoxInfo->Canvas(), 0, 0, ikony->Idx().iiInfo);
}

void TfrmAbout::A_Zalozka_X_Execute(plat::TObject* Sender) {
  const auto* akce = dynamic_cast<const plat::TComponent*>(Sender);
  if (akce == nullptr) return;
  plat::TTabSheet* stranky[] = {tsInfo, tsLogo, tsTechPopis, tsHistorieVerzi};
  const int32_t zalozka = akce->Tag();
  // A sender that is not a component, or a tag outside 1 to 4, does nothing.
  if (zalozka < zInfo || zalozka > zHistorieVerzi) return;
  plat::TTabSheet* stranka = stranky[zalozka - zInfo];
  // A hidden page, one whose text was empty, cannot be selected.
  if (stranka->TabVisible()) PageControlMain->SetActivePage(stranka);
}

void TfrmAbout::LV_InfoCustomDrawItem(const plat::TListView& Sender, plat::TListItem& Item, uint32_t, bool&) {
  // Only the canvas font changes, and only for header and fault rows; DefaultDraw is left as it
  // is.
  switch (Znacka(Item)) {
    case zrNadpis: Sender.Canvas().Font.Style |= plat::fsBold; break;
    case zrChyba: Sender.Canvas().Font.Color = plat::clRed; break;
    default: break;
  }
}

void TfrmAbout::LV_InfoDblClick(plat::TObject*) {
  const plat::TListItem* radek = LV_Info->Selected();
  // Acts only on the location row, and only when it has a value.
  if (radek == nullptr || Znacka(*radek) != zrUmisteni || radek->SubItems().Count() == 0) return;
  const String slozka = SlozkaSouboru(radek->SubItems()[0]);
  if (slozka.empty()) return;
  plat::ShellExecute({Handle(), u"open", slozka, String(), String(), plat::SW_SHOWNORMAL});
}

void TfrmAbout::FormKeyDown(plat::TObject* Sender, uint16_t& Key, plat::TShiftState Shift) {
  // Works only on the information page with Ctrl held, for C or Insert. Key = 0 then stops the key
  // going further.
  if (PageControlMain->ActivePage() != tsInfo || (Shift & plat::ssCtrl) == 0) return;
  if (Key != 'C' && Key != plat::VK_INSERT) return;
  bCopyClick(Sender);
  Key = 0;
}

void TfrmAbout::bCopyClick(plat::TObject*) {
  String text;
  for (int i = 0; i < LV_Info->Items().Count(); ++i) {
    const plat::TListItem* radek = LV_Info->Items()[i];
    // Rows are joined by CR LF with none after the last; a blank separator row becomes a lone tab.
    if (i > 0) text += u"\r\n";
    text += radek->Caption() + u"\t" + (radek->SubItems().Count() > 0 ? radek->SubItems()[0] : String());
  }
  plat::Clipboard().SetAsText(text);
}

}  // namespace plg
