/*
 * Builds a borderless progress window in code and shows it through three factories, which differ
 * in how many labels and bars are visible. Zobraz creates the form, and Nastav stores the
 * settings, disables the other windows, lays the controls out and shows the window. The caller
 * then drives it through the Progres and SetProgres methods, each of which processes pending
 * messages so the window repaints and the interrupt button answers. The stop flag belongs to the
 * caller: the window clears it on showing and sets it when the user confirms the interruption.
 * Only Kill lets the close through, by setting FWantClose first.
 */
#include "src/ui/frAkce.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <thread>

#include "platform/core/Format.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Progress.h"
#include "src/controls/OknaRutiny.h"
#include "src/ui/RozsahPruhu.h"
#include "src/ui/VytvorOvladac.h"

namespace plg {

using plat::String;
using plat::StringView;

namespace {

// Top of the label when it is shown alone, as in type 0.
constexpr int32_t kHorniOkrajSamotnehoPopisku = 25;
constexpr int32_t kMezeraPodPopiskem = 5;
constexpr int32_t kMezeraPodPruhem = 15;
constexpr int32_t kOkrajPodTlacitkem = 15;
constexpr int32_t kOkrajBezTlacitka = 30;
constexpr int32_t kNejmensiVyska = 110;
constexpr int32_t kOkrajVpravo = 10;
constexpr auto kPauzaNaKonci = std::chrono::milliseconds(250);

// Bottom edge of a control in its parent's coordinates.
int32_t Spodek(const plat::TControl& ovladac) { return ovladac.Top() + ovladac.Height(); }

}  // namespace

// The form has no owner; the holder returned by the factories frees it.
TAkce::TAkce() : plat::TForm(nullptr) {
  SetName(u"Akce");
  SetCaption(u"Akce");
  SetBorderStyle(plat::bsNone);
  SetBounds(0, 0, 400, kNejmensiVyska);
  SetPosition(plat::poScreenCenter);
  SetParentFont(true);
  SetScaled(false);
  VytvorOvladace();
  OnCloseQuery = [this](plat::TObject*, bool& canClose) { FormCloseQuery(canClose); };
  OnCreate = [this](plat::TObject*) { FormCreate(); };
}

// The tops given here are only starting values; Rozvrhni stacks the labels, bars and button again
// once the texts are set.
void TAkce::VytvorOvladace() {
  Panel1 = VytvorOvladac<plat::TPanel>(*this, *this, u"Panel1");
  Panel1->SetAlign(plat::alClient);
  ImageIQ = VytvorOvladac<plat::TImage>(*this, *Panel1, u"ImageIQ");
  ImageIQ->SetBounds(8, 39, 32, 32);
  ImageIQ->SetCenter(true);
  ImageIQ->SetTransparent(true);
  ImageIQ->SetPicture(plat::TPicture{32, 32, {}});
  Label1 = VytvorOvladac<plat::TLabel>(*this, *Panel1, u"Label1");
  Label1->SetBounds(52, 12, 0, 0);
  ProgressBar1 = VytvorOvladac<plat::TProgressBar>(*this, *Panel1, u"ProgressBar1");
  ProgressBar1->SetBounds(52, 30, 336, 17);
  Label2 = VytvorOvladac<plat::TLabel>(*this, *Panel1, u"Label2");
  Label2->SetBounds(52, 62, 0, 0);
  ProgressBar2 = VytvorOvladac<plat::TProgressBar>(*this, *Panel1, u"ProgressBar2");
  ProgressBar2->SetBounds(52, 80, 336, 17);
  Button1 = VytvorOvladac<plat::TButton>(*this, *Panel1, u"Button1");
  Button1->SetBounds(162, 112, 75, 25);
  Button1->OnClick = [this](plat::TObject*) { Button1Click(); };
}

void TAkce::FormCreate() { Button1->SetCaption(u"Přerušit"); }

// Type 0 sets the range 0 to 100 on the hidden bar, with no pause and no count.
TVlastnikOkna<TAkce> TAkce::CShow0(StringView aLabel1, bool* aStop) {
  return Zobraz({0, aLabel1, u"", 0, 100, aStop, false, false});
}

TVlastnikOkna<TAkce> TAkce::CShow1(StringView aLabel1, int32_t aMin, int32_t aMax, bool* aStop, bool aWaitOnEnd,
                                   bool aZobrazForLabel1_NzN) {
  return Zobraz({1, aLabel1, u"", aMin, aMax, aStop, aWaitOnEnd, aZobrazForLabel1_NzN});
}

TVlastnikOkna<TAkce> TAkce::CShow2(StringView aLabel1, StringView aLabel2, int32_t aMin, int32_t aMax, bool* aStop,
                                   bool aZobrazForLabel1_NzN) {
  return Zobraz({2, aLabel1, aLabel2, aMin, aMax, aStop, true, aZobrazForLabel1_NzN});
}

TVlastnikOkna<TAkce> TAkce::Zobraz(const TNastaveni& nastaveni) {
  // The window is already in its holder when Nastav runs, so if setting up throws, the holder's
  // destructor still kills the window.
  TVlastnikOkna<TAkce> akce(plat::TOwned<TAkce>(new TAkce()));
  akce->Initialize();
  akce->Nastav(nastaveni);
  return akce;
}

void TAkce::Nastav(const TNastaveni& nastaveni) {
  FTyp = nastaveni.typ;
  FStop = nastaveni.stop;
  FWaitOnEnd = nastaveni.waitOnEnd;
  FZobrazForLabel1_NzN = nastaveni.zobrazPocet;
  FWantClose = false;
  // Disabling the others comes before Show, so only this window takes input while it is up;
  // FormCloseQuery enables them again.
  FWindowList.Zakaz(Handle());
  Button1->SetVisible(FStop != nullptr);
  // The caller's flag starts cleared for each run.
  if (FStop != nullptr) *FStop = false;
  ProgressBar1->SetVisible(FTyp >= 1);
  NastavRozsahPruhu(*ProgressBar1, nastaveni.min, nastaveni.max);
  Label2->SetVisible(FTyp == 2);
  ProgressBar2->SetVisible(FTyp == 2);
  // Type 0 has only the label, so the label moves lower; Rozvrhni then stacks the hidden bars
  // beneath it.
  if (FTyp == 0) Label1->SetTop(kHorniOkrajSamotnehoPopisku);
  FTextOfLabel1 = nastaveni.label1;
  ObnovLabel1();
  Label2->SetCaption(nastaveni.label2);
  // The layout comes after the captions, so that Rozvrhni reads the labels' sizes with their texts
  // in place.
  Rozvrhni();
  Show();
  RepaintAllForms();
}

void TAkce::Rozvrhni() {
  // Every control is stacked under the one above, even a hidden one; the loop then keeps the
  // bottom of the last visible control in stacking order. Example for type 1, with a label 13 high
  // at top 12 and the button visible: bar 1 spans 30 to 47, the button spans 62 to 87, and the
  // height is 87 + 15 = 102, raised to 110.
  ProgressBar1->SetTop(Spodek(*Label1) + kMezeraPodPopiskem);
  Label2->SetTop(Spodek(*ProgressBar1) + kMezeraPodPruhem);
  ProgressBar2->SetTop(Spodek(*Label2) + kMezeraPodPopiskem);
  int32_t spodek = 0;
  for (const plat::TControl* ovladac :
       std::initializer_list<const plat::TControl*>{Label1, ProgressBar1, Label2, ProgressBar2})
    if (ovladac->Visible()) spodek = Spodek(*ovladac);
  if (Button1->Visible()) {
    Button1->SetTop(spodek + kMezeraPodPruhem);
    spodek = Spodek(*Button1) + kOkrajPodTlacitkem;
  } else {
    spodek += kOkrajBezTlacitka;
  }
  SetHeight(std::max(spodek, kNejmensiVyska));
  // Centres the picture vertically in the panel, which fills the window's client area.
  ImageIQ->SetTop((Panel1->Height() - ImageIQ->Height()) / 2);
  const int32_t pravyOkraj =
      std::max(Label1->Left() + Label1->Width(), Label2->Left() + Label2->Width()) + kOkrajVpravo;
  // The width only grows: to the right edge of the wider label plus 10, and never past the
  // screen's width.
  if (Width() < pravyOkraj) SetWidth(std::min(pravyOkraj, plat::Screen().Width()));
}

// The label is set only when its text differs, so an unchanged text leaves it alone.
void TAkce::ObnovLabel1() {
  String text = FTextOfLabel1;
  const int32_t maximum = ProgressBar1->Max();
  // Example: at position 3 with maximum 10 the label gets " (4/10)"; at position 10 no count is
  // added.
  if (FZobrazForLabel1_NzN && ProgressBar1->Position() < maximum)
    text += plat::Format(u" (%d/%d)", {std::min(ProgressBar1->Position() + 1, maximum), maximum});
  Label1->SetCaption(text);
}

void TAkce::Progres1(int32_t p, StringView txt) {
  SetProgressBarPosition(*ProgressBar1, p);
  if (!txt.empty()) FTextOfLabel1 = txt;
  ObnovLabel1();
  // The pause lets the full bar be seen before the caller goes on.
  if (FWaitOnEnd && ProgressBar1->Position() == ProgressBar1->Max()) std::this_thread::sleep_for(kPauzaNaKonci);
  // Processing pending messages lets the window repaint and lets the interrupt button be clicked
  // during the caller's work.
  plat::Application().ProcessMessages();
}

void TAkce::Progres2(int32_t p, StringView txt) {
  SetProgressBarPosition(*ProgressBar2, p);
  // An empty text keeps the present caption.
  if (!txt.empty()) Label2->SetCaption(txt);
  plat::Application().ProcessMessages();
}

void TAkce::ProgresTxt(StringView txt) {
  FTextOfLabel1 = txt;
  ObnovLabel1();
  plat::Application().ProcessMessages();
}

void TAkce::SetProgres1(int32_t min1, int32_t max1, StringView txt) {
  // The position also goes back to min1.
  NastavRozsahPruhu(*ProgressBar1, min1, max1);
  if (!txt.empty()) FTextOfLabel1 = txt;
  ObnovLabel1();
  plat::Application().ProcessMessages();
}

void TAkce::SetProgres2(int32_t min2, int32_t max2, StringView txt) {
  NastavRozsahPruhu(*ProgressBar2, min2, max2);
  if (!txt.empty()) Label2->SetCaption(txt);
  plat::Application().ProcessMessages();
}

int32_t TAkce::GetProges1() const { return ProgressBar1->Position(); }

int32_t TAkce::GetProges2() const { return ProgressBar2->Position(); }

void TAkce::ClockGo() {
  // Only a marquee bar has an animation to resume or pause.
  if (ProgressBar1->Style() == plat::pbstMarquee) ProgressBar1->SetState(plat::pbsNormal);
}

void TAkce::ClockStop() {
  if (ProgressBar1->Style() == plat::pbstMarquee) ProgressBar1->SetState(plat::pbsPaused);
}

void TAkce::Button1Click() {
  // No question is asked when there is no flag or the run is already being stopped.
  if (FStop == nullptr || *FStop) return;
  // The marquee pauses while the question is open and runs again whatever the answer.
  ClockStop();
  if (ShowMessageDlgCz(u"Přerušit akci ?", plat::mtConfirmation, plat::mbYesNoCancel) == plat::mrYes) *FStop = true;
  ClockGo();
}

void TAkce::FormCloseQuery(bool& canClose) {
  // Every close request is refused until Kill sets FWantClose; once closing is allowed, the other
  // windows are enabled again.
  canClose = FWantClose;
  if (canClose) FWindowList.Povol();
}

void TAkce::Kill(TVlastnikOkna<TAkce>& akce) {
  if (!akce) return;
  // Pending messages are handled first, so the last updates are painted before the window goes.
  plat::Application().ProcessMessages();
  akce->ClockStop();
  // Setting the flag before Close lets FormCloseQuery accept the close.
  akce->FWantClose = true;
  akce->Close();
  // Freeing empties the holder, so the holder's destructor, which runs Kill again, returns at
  // once.
  akce.Uvolni();
  RepaintAllForms();
}

}  // namespace plg
