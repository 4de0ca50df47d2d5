/*
 * Runs the plug-in's installation behind a small window with a logo, title, current step and
 * progress bar. ShowModalEx is the entry: it sets the host connection and the legislation and
 * registers the steps before the modal loop. OK runs Beh through BehSUklidem, which finishes with
 * Ukonci on every path. Beh runs the steps in order, two ranges of them through ProvedKrokyTx
 * against the target databases. It then runs the plug-in's own procedure, marks the version
 * complete, journals the result and offers the auto-import. In silent mode the first activation
 * posts a message that presses OK, and any failure is kept in FChybaBehu and thrown by ShowModalEx
 * after the loop ends.
 */
#include "src/installer/plgInstalace.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Progress.h"
#include "src/definitions/plgAccessors.h"
#include "src/definitions/plgDeclarationStore.h"
#include "src/definitions/plgKontrolaAkci.h"
#include "src/installer/DoplnConstraints.h"
#include "src/installer/Platnost.h"
#include "src/installer/SkriptyInstalace.h"
#include "src/installer/SkriptyVerze.h"
#include "src/installer/Tx.h"
#include "src/installer/plgAlter.h"
#include "src/installer/plgAutoImp.h"
#include "src/runtime/THGlob.h"
#include "src/runtime/TichyRezim.h"
#include "src/runtime/Zurnal.h"
#include "src/runtime/plgKonfig.h"
#include "src/runtime/plgVerze.h"
#include "src/ui/VytvorOvladac.h"
#include "src/ui/plgForm.h"

namespace plg {

using plat::Format;
using plat::String;
using plat::StringView;

namespace {

constexpr TplgTxt HlNadpis = 18;
constexpr TplgTxt HlSpustit = 19;
constexpr TplgTxt HlStorno = 2;
constexpr TplgTxt HlHotovo = 34;
constexpr TplgTxt HlAplikaceSkonci = 35;
constexpr TplgTxt HlInstalace = 96;
constexpr TplgTxt HlImport = 30;
constexpr TplgTxt HlVlastniInstalace = 138;
constexpr TplgTxt HlHotovoMale = 139;

constexpr uint8_t DruhVerzeZobrazeni = 5;
// Version kind recorded once the run succeeds; DruhVerzeZobrazeni is the one shown in texts.
constexpr uint8_t DruhVerzeZaznamu = 6;
// Recorded before the steps; ZmenyDokonceny is recorded only after a full run, so an interrupted
// run leaves the incomplete mark.
constexpr uint8_t ZmenyNedokonceny = 0;
constexpr uint8_t ZmenyDokonceny = 1;
constexpr int32_t KodVysledkuInstalace = 77;

constexpr int32_t MaximumPruhu = 13;  // a unit per step and one for the auto-import
constexpr plat::TColor BarvaPruhu = 9736464;
// A configured bar colour equal to this keeps BarvaPruhu.
constexpr plat::TColor BezBarvy = 16777215;
// Size of the logo area until a configured logo replaces the picture.
constexpr plat::TPicture VychoziLogo{120, 60, {}};

int SirkaKlienta(const plat::TControl& ovladac) { return ovladac.ClientRect().Width(); }

}  // namespace

// The controls exist before the handlers are set; Initialize comes last.
TfrmInstalace::TfrmInstalace(plat::TComponent* AOwner) : plat::TForm(AOwner) {
  SetName(u"frmInstalace");
  SetBorderStyle(plat::bsNone);
  SetBorderIcons(plat::biSystemMenu);
  SetBounds(0, 0, 320, 150);
  VytvorOvladace();
  OnCreate = [this](plat::TObject*) { FormCreate(); };
  OnClose = [this](plat::TObject*, plat::TCloseAction& action) { FormClose(action); };
  OnActivate = [this](plat::TObject*) { FormActivate(); };
  Initialize();
}

TfrmInstalace::~TfrmInstalace() = default;

// OK has no modal result; its click runs the installation, and the window closes through Ukonci.
void TfrmInstalace::VytvorOvladace() {
  PanelPodklad = VytvorOvladac<plat::TPanel>(*this, *this, u"PanelPodklad");
  PanelPodklad->SetAlign(plat::alClient);
  PanelPodklad->SetColor(plat::clWhite);
  PanelPodklad->SetBevelInner(plat::bvLowered);
  PanelPodklad->SetBevelWidth(2);
  ImageLogo = VytvorOvladac<plat::TImage>(*this, *PanelPodklad, u"ImageLogo");
  ImageLogo->SetBounds(100, 8, VychoziLogo.Width, VychoziLogo.Height);
  ImageLogo->SetAutoSize(true);
  ImageLogo->SetTransparent(true);
  ImageLogo->SetPicture(VychoziLogo);
  LabelPrihlaseni = VytvorOvladac<plat::TLabel>(*this, *PanelPodklad, u"LabelPrihlaseni");
  LabelPrihlaseni->SetBounds(8, 8, 300, 16);
  LabelPrihlaseni->SetAlignment(plat::taCenter);
  plat::TFont tucne = LabelPrihlaseni->Font();
  tucne.Style |= plat::fsBold;
  tucne.Height = -13;
  LabelPrihlaseni->SetFont(tucne);
  LabelCoTestuji = VytvorOvladac<plat::TLabel>(*this, *PanelPodklad, u"LabelCoTestuji");
  LabelCoTestuji->SetBounds(8, 32, 300, 16);
  LabelCoTestuji->SetAlignment(plat::taCenter);
  PanelProcPruh = VytvorOvladac<plat::TPanel>(*this, *PanelPodklad, u"PanelProcPruh");
  PanelProcPruh->SetBounds(8, 56, 300, 20);
  PanelProcPruh->SetBevelOuter(plat::bvLowered);
  ProcPruh = VytvorOvladac<plat::TGauge>(*this, *PanelProcPruh, u"ProcPruh");
  ProcPruh->SetAlign(plat::alClient);
  ProcPruh->SetShowText(false);
  bOK = VytvorOvladac<plat::TButton>(*this, *PanelPodklad, u"bOK");
  bOK->SetBounds(80, 84, 75, 25);
  bOK->SetDefault(true);
  bOK->OnClick = [this](plat::TObject*) { bOKClick(); };
  bStorno = VytvorOvladac<plat::TButton>(*this, *PanelPodklad, u"bStorno");
  bStorno->SetBounds(165, 84, 75, 25);
  bStorno->SetCancel(true);
  bStorno->SetModalResult(plat::mrCancel);
}

// The four text controls get their font names through NahradFont. The bar's range starts at
// MaximumPruhu, and Beh widens it. The bar colour is overridden only inside the logo branch. The
// final constraints fix the size reached after Rozvrhni.
void TfrmInstalace::FormCreate() {
  for (plat::TControl* ovladac : {static_cast<plat::TControl*>(LabelPrihlaseni), static_cast<plat::TControl*>(LabelCoTestuji),
                                  static_cast<plat::TControl*>(bOK), static_cast<plat::TControl*>(bStorno)}) {
    plat::TFont pismo = ovladac->Font();
    pismo.Name = NahradFont(pismo.Name);
    ovladac->SetFont(pismo);
  }
  LabelCoTestuji->SetCaption(u"");
  bOK->SetCaption(VratHlasku(HlSpustit));
  bStorno->SetCaption(VratHlasku(HlStorno));
  PanelPodklad->SetParentBackground(false);
  PanelProcPruh->SetParentBackground(false);
  ProcPruh->SetMinValue(0);
  ProcPruh->SetMaxValue(MaximumPruhu);
  ProcPruh->SetProgress(0);
  ProcPruh->SetForeColor(BarvaPruhu);
  const TPluginKonfig& konfig = PluginKonfig();
  LabelPrihlaseni->SetCaption(
      Format(VratHlasku(HlNadpis), {konfig.PluginVerejneJmeno(), VratVerziPluginu(DruhVerzeZobrazeni)}));
  if (const plat::TImage* logo = konfig.PluginLogo()) {
    ImageLogo->SetPicture(logo->Picture());
    if (konfig.PluginProgressBarColor() != BezBarvy) ProcPruh->SetForeColor(konfig.PluginProgressBarColor());
  }
  Rozvrhni();
  VycentrujFormular(*this);
  SetConstraints(plat::TSizeConstraints{Width(), Height(), Width(), Height()});
}

// The window widens to the title or the logo, whichever is wider, and grows
// by the logo's height.
void TfrmInstalace::Rozvrhni() {
  const int32_t sirka = std::max(LabelPrihlaseni->Width(), ImageLogo->Width());
  // Example: bar panel 300 wide, title 380, so the window widens by 80 and the panel fills the
  // client area minus its left margin on both sides.
  if (PanelProcPruh->Width() < sirka) {
    SetWidth(Width() + sirka - PanelProcPruh->Width());
    PanelProcPruh->SetWidth(SirkaKlienta(*this) - 2 * PanelProcPruh->Left());
  }
  // Without auto-size, the title keeps the panel's width, and its centring spans it.
  LabelPrihlaseni->SetAutoSize(false);
  LabelPrihlaseni->SetWidth(PanelProcPruh->Width());
  ImageLogo->SetLeft((SirkaKlienta(*PanelPodklad) - ImageLogo->Width()) / 2);
  // Example: a 60-high logo at top 8 against the bar at 56 gives 60+16−56 = 20 more pixels; a
  // smaller logo adds nothing.
  SetHeight(Height() + std::max(0, ImageLogo->Height() + 2 * ImageLogo->Top() - PanelProcPruh->Top()));
}

const plat::TPicture& TfrmInstalace::Logo() const { return ImageLogo->Picture(); }

// While steps run, the window refuses to close; Ukonci clears FPracuji before Close.
void TfrmInstalace::FormClose(plat::TCloseAction& action) {
  if (FPracuji) action = plat::caNone;
}

// Only the first activation counts. The posted message is handled inside the running modal loop,
// after the window is shown.
void TfrmInstalace::FormActivate() {
  if (FByloOnActivate) return;
  FByloOnActivate = true;
  if (JeTichyRezim()) plat::PostMessage(Handle(), WM_TICHE_POTVRZENI, 0, 0);
}

// The posted message presses OK as a user would.
void TfrmInstalace::WndProc(plat::TMessage& message) {
  if (message.Msg == WM_TICHE_POTVRZENI) {
    bOK->Click();
    return;
  }
  plat::TForm::WndProc(message);
}

// Steps are numbered from 1, so index 0 of FlbKroky stays unused. More than PocetKroku steps
// throws.
void TfrmInstalace::PridejKrok(TplgTxt hlaska, TplgJednaKontrola akce) {
  if (FPocetKroku >= PocetKroku) throw plat::Exception(u"Chybny pocet kroku !!");
  ++FPocetKroku;
  FlbKroky[FPocetKroku] = {VratHlasku(hlaska), akce};
}

// Registration order is run order. Each range marker reads the count just after a PridejKrok, so
// it is that step's index: the first transaction covers steps 3–9 (tables to indexes), the second
// 11–12, and steps 1, 2 and 10 run alone. MaximumPruhu counts these steps, so another step needs
// it raised.
void TfrmInstalace::RegistrujKroky() {
  FPocetKroku = 0;
  PridejKrok(20, &TfrmInstalace::KrokZmenoveSkripty);
  PridejKrok(111, &TfrmInstalace::KrokExterniAtributy);
  PridejKrok(21, &TfrmInstalace::KrokTabulky);
  FKrokStartTx1 = FPocetKroku;
  PridejKrok(22, &TfrmInstalace::KrokAtributy);
  PridejKrok(23, &TfrmInstalace::KrokUnikatniKlice);
  PridejKrok(24, &TfrmInstalace::KrokIntegritniOmezeni);
  PridejKrok(25, &TfrmInstalace::KrokCiziKlice);
  PridejKrok(27, &TfrmInstalace::KrokTriggery);
  PridejKrok(28, &TfrmInstalace::KrokIndexy);
  FKrokKonecTx1 = FPocetKroku;
  PridejKrok(29, &TfrmInstalace::KrokPrehledyAAkce);
  PridejKrok(26, &TfrmInstalace::KrokUlozeneProcedury);
  FKrokStartTx2 = FPocetKroku;
  PridejKrok(133, &TfrmInstalace::KrokUzivatelskeFunkce);
  FKrokKonecTx2 = FPocetKroku;
}

// The legislation is set before the steps are registered and shown, since the steps filter
// declarations by it. An error kept during a silent run is thrown only after the modal loop ends.
int TfrmInstalace::ShowModalEx(const Tarvos& aTarvos) {
  FTarvos = aTarvos;
  NastavLegislativuInstalatoru(LegislativaTabHGlob(FTarvos));
  RegistrujKroky();
  const int vysledek = ShowModal();
  if (!FChybaBehu.empty()) throw plat::Exception(FChybaBehu);
  return vysledek;
}

// Pumps messages first, so the window repaints between statements.
void TfrmInstalace::ProvedSql(const String& text) {
  plat::Application().ProcessMessages();
  FTarvos.ExecSql(text);
}

// Buttons are disabled and FPracuji set before anything runs. A failed interactive run leaves its
// journal entry and the window only; a silent one also gets an error text for ShowModalEx.
void TfrmInstalace::bOKClick() {
  VytvorSeznamGUIDAkci();
  bOK->SetEnabled(false);
  bStorno->SetEnabled(false);
  FPracuji = true;
  try {
    if (BehSUklidem()) {
      Dokonceno();
    } else if (JeTichyRezim()) {
      FChybaBehu =
          Format(u"%s %s - %s", {VratHlasku(HlInstalace), u"ERROR", VratVerziPluginu(DruhVerzeZobrazeni)});
    }
  } catch (const plat::Exception& e) {
    // Unattended nobody reads the host's dialog: the call fails instead.
    if (!JeTichyRezim()) throw;
    FChybaBehu = e.Message();
  }
}

// Ukonci runs on both the normal and the exception path; the exception is then passed on.
bool TfrmInstalace::BehSUklidem() {
  bool uspech = false;
  try {
    uspech = Beh();
  } catch (...) {
    Ukonci();
    throw;
  }
  Ukonci();
  return uspech;
}

// The range is inclusive; an empty one (od > po) succeeds.
bool TfrmInstalace::ProvedKroky(int od, int po) {
  for (int krok = od; krok <= po; ++krok) {
    if (!ProvedKrok(krok)) return false;
  }
  return true;
}

// The bar gains one unit per transactional step for each target database beyond the first.
// Example: two databases and ranges of 7 and 2 steps give 13 + 9 = 22. The version is recorded as
// unfinished before any step.
bool TfrmInstalace::Beh() {
  DoplnConstraints();
  bool zmenyOK = false;
  FAktVerze = NactiVerziZDB(FTarvos, zmenyOK);
  ProvedSql(SkriptVerzePluginu(FAktVerze, ZmenyNedokonceny));
  FAktDB = plat::VarToStr(FTarvos.OpenSql(u"SELECT DB_NAME()").GetValue(0));
  SestavCiloveDatabaze();
  const int delkaRozsahu = (FKrokKonecTx1 - FKrokStartTx1 + 1) + (FKrokKonecTx2 - FKrokStartTx2 + 1);
  ProcPruh->SetMaxValue((FCiloveDB.Count() - 1) * delkaRozsahu + ProcPruh->MaxValue());
  PanelProcPruh->SetVisible(true);
  if (!ProvedKroky(1, FKrokStartTx1 - 1)) return false;
  if (!ProvedKrokyTx(FKrokStartTx1, FKrokKonecTx1)) return false;
  if (!ProvedKroky(FKrokKonecTx1 + 1, FKrokStartTx2 - 1)) return false;
  if (!ProvedKrokyTx(FKrokStartTx2, FKrokKonecTx2)) return false;
  // The target list is emptied before the plug-in's own procedure runs.
  FCiloveDB.Clear();
  LabelCoTestuji->SetCaption(VratHlasku(HlVlastniInstalace));
  if (!PluginKonfig().VlastniInstalacniProcedura(FTarvos)) return false;
  LabelCoTestuji->SetCaption(VratHlasku(HlHotovo));
  ProvedSql(SkriptVerzePluginu(VratVerziPluginu(DruhVerzeZaznamu), ZmenyDokonceny));
  ZapisVysledekInstalace(true);
  LabelCoTestuji->SetCaption(VratHlasku(HlImport));
  // The auto-import's own unit of the bar.
  ProcPruh->AddProgress(1);
  AutoImport(this, FTarvos);
  LabelCoTestuji->SetCaption(Format(u"===  %s  ===", {VratHlasku(HlHotovoMale)}));
  return true;
}

// Whatever the outcome: the window can be closed again and closes.
void TfrmInstalace::Ukonci() {
  FCiloveDB.Clear();
  FPracuji = false;
  bStorno->SetEnabled(true);
  ZrusSeznamGUIDAkci();
  Close();
}

// Interactive: after the message the whole application ends. Silent: the host is restarted only
// when the configuration asks for it.
void TfrmInstalace::Dokonceno() {
  if (!JeTichyRezim()) {
    FTarvos.ShowMessage(Format(VratHlasku(HlAplikaceSkonci), {u"Tarvos"}));
    plat::Application().Terminate();
  } else if (PluginKonfig().PluginJeVyzadovanRestartTarvosu()) {
    FTarvos.ExecSql(SkriptRestartu());
  }
}

// Without a first table index the list stays unchanged. Tables of another legislation are skipped,
// an empty database name means VychoziDB, and a database already listed is not added again.
void TfrmInstalace::CiloveDatabaze(StringView VychoziDB, plat::TStringList& seznam) const {
  uint8_t prvni = 0;
  if (!PrvniIndexTabulky(prvni)) return;
  const auto& tabulky = Declarations().GplgTabulky;
  for (size_t i = prvni; i < tabulky.size(); ++i) {
    const TplgTabulkaDef* tabulka = tabulky[i].get();
    if (tabulka == nullptr || !PlatiProInstalator(tabulka->Legislativa)) continue;
    const String cil = tabulka->Databaze.empty() ? String(VychoziDB) : tabulka->Databaze;
    if (seznam.IndexOf(cil) < 0) seznam.Add(cil);
  }
}

// Stored procedures and user functions add their own databases. A valid external trigger adds only
// the current one, so the loop stops at the first.
void TfrmInstalace::SestavCiloveDatabaze() {
  FCiloveDB.Clear();
  CiloveDatabaze(FAktDB, FCiloveDB);
  const auto pridej = [this](const String& databaze) {
    const String cil = databaze.empty() ? FAktDB : databaze;
    if (FCiloveDB.IndexOf(cil) < 0) FCiloveDB.Add(cil);
  };
  for (int i = 1; const TplgUlozenaProcedura* p = VratUlozenouProceduru(i); ++i) {
    if (PlatiProInstalator(p->Legislativa)) pridej(p->Databaze);
  }
  for (int i = 1; const TplgUzivatelskaFunkce* f = VratUzivatelskouFunkci(i); ++i) {
    if (PlatiProInstalator(f->Legislativa)) pridej(f->Databaze);
  }
  for (int i = 1; const TplgExterniTrigger* t = VratExtTrigger(i); ++i) {
    if (PlatiProInstalator(t->Legislativa)) {
      pridej(FAktDB);
      break;
    }
  }
  FPrepinani = FAktDB;
  // Only the current database is targeted, so ZapisVysledekInstalace needs no switch back.
  if (FCiloveDB.Count() == 1 && plat::SameText(FCiloveDB[0], FAktDB)) FPrepinani.clear();
}

bool TfrmInstalace::ProvedKrok(int krok) {
  const TplgKrokKontroly& k = FlbKroky[static_cast<size_t>(krok)];
  LabelCoTestuji->SetCaption(k.nazev);
  ProcPruh->AddProgress(1);
  // The step's name is sent to the host as an SQL comment before its action.
  ProvedSql(Format(u"/* %s */", {k.nazev}));
  // A step without an action succeeds; a failed one journals ERROR.
  if (k.akce != nullptr && !(this->*k.akce)()) {
    ZapisVysledekInstalace(false);
    return false;
  }
  plat::Application().ProcessMessages();
  return true;
}

// Switches back to the database in FPrepinani before journaling, then clears it so a later call
// does not switch again.
void TfrmInstalace::ZapisVysledekInstalace(bool OK) {
  ProvedUse(FTarvos, FPrepinani);
  FPrepinani.clear();
  ZapisDoZurnalu(FTarvos, 0, KodVysledkuInstalace,
                 Format(u"%s %s - %s", {VratHlasku(HlInstalace), OK ? u"OK" : u"ERROR", VratVerziPluginu(DruhVerzeZobrazeni)}));
}

// No owner: the TOwned wrapper frees the window when the call returns.
void ZobrazInstalaci(const Tarvos& tarvos) {
  const plat::TOwned<TfrmInstalace> okno(new TfrmInstalace(nullptr));
  okno->ShowModalEx(tarvos);
}

}  // namespace plg
