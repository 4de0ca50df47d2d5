// The simple progress window: its layout by kind, the label with its count,
// the bars, the interrupt question and how it ends.
#include <chrono>
#include <functional>
#include <stdexcept>

#include "platform/ui/FormText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Progress.h"
#include "src/ui/frAkce.h"
#include "tests/ui/AkceTestPodpora.h"

namespace plg::testy {
namespace {

using plat::String;

// Helpers that find the first label and a bar by name.
class AkceTest : public OknaAkciTest {
protected:
  static const plat::TLabel& Label1(const TAkce& okno) { return Najdi<plat::TLabel>(okno, u"Label1"); }
  static plat::TProgressBar& Pruh(const TAkce& okno, plat::StringView jmeno = u"ProgressBar1") {
    return Najdi<plat::TProgressBar>(okno, jmeno);
  }
};

// With only the label, the window is 110 high, so the 32-pixel picture is at (110 - 32) / 2 = 39.
TEST_F(AkceTest, TheLabelAloneMakesTheSmallestWindow) {
  TVlastnikOkna<TAkce> okno = TAkce::CShow0(u"Generuji plán", nullptr);
  EXPECT_EQ(plat::ToUtf8(plat::FormToText(*okno)),
            "TAkce Akce \"Akce\" 760,485 400x110\n"
            "  TPanel Panel1\n"
            "    TImage ImageIQ picture=32x32\n"
            "    TLabel Label1 \"Generuji plán\"\n");
  EXPECT_EQ(okno->BorderStyle(), plat::bsNone);
  EXPECT_EQ(Label1(*okno).Top(), 25);
  EXPECT_EQ(Najdi<plat::TImage>(*okno, u"ImageIQ").Top(), 39) << "the picture is centred vertically";
  EXPECT_EQ(Pruh(*okno).Max(), 100);
  // The host stays disabled while the window is shown.
  EXPECT_FALSE(HostitelPovolen());
}

TEST_F(AkceTest, ItsHeightFollowsTheVisibleElements) {
  struct TPripad {
    const char* nazev;
    bool dvaPruhy;
    bool stop;
    int32_t vyska;
    int32_t horniTlacitka;
  };
  // Each case gives the expected window height and the button top; -1 marks a hidden button, whose
  // top is never checked.
  const TPripad pripady[] = {{"one bar with the button", false, true, 110, 62},
                             {"one bar alone", false, false, 110, -1},
                             {"two bars with the button", true, true, 152, 112},
                             {"two bars alone", true, false, 127, -1}};
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(pripad.nazev);
    // The flag starts set, so its clearing by the window shows.
    bool stop = true;
    // Without a flag pointer, the stop button is hidden.
    bool* const priznak = pripad.stop ? &stop : nullptr;
    TVlastnikOkna<TAkce> okno = pripad.dvaPruhy ? TAkce::CShow2(u"Jedna", u"Dvě", 0, 5, priznak, false)
                                                : TAkce::CShow1(u"Jedna", 0, 5, priznak, false, false);
    EXPECT_EQ(okno->Height(), pripad.vyska);
    EXPECT_EQ(Pruh(*okno).Top(), 30) << "5 below the label";
    // For example, a height of 152 puts the picture at 60.
    EXPECT_EQ(Najdi<plat::TImage>(*okno, u"ImageIQ").Top(), (pripad.vyska - 32) / 2);
    const auto& tlacitko = Najdi<plat::TButton>(*okno, u"Button1");
    EXPECT_EQ(tlacitko.Visible(), pripad.stop);
    if (pripad.stop) {
      EXPECT_EQ(tlacitko.Top(), pripad.horniTlacitka);
      EXPECT_FALSE(stop) << "the stop flag is cleared";
    }
  }
}

TEST_F(AkceTest, TheSecondBarHasItsOwnLabelAndRange) {
  TVlastnikOkna<TAkce> okno = TAkce::CShow2(u"Projekty", u"Etapy", 0, 3, nullptr, false);
  // Label2 is at 62 and its bar at 80.
  EXPECT_EQ(Najdi<plat::TLabel>(*okno, u"Label2").Top(), 62) << "15 below the first bar";
  EXPECT_EQ(Pruh(*okno, u"ProgressBar2").Top(), 80) << "5 below its label";
  // Progres2 with an empty text keeps the caption set by SetProgres2.
  okno->SetProgres2(200, 300, u"Etapa 1");
  okno->Progres2(250, u"");
  EXPECT_EQ(okno->GetProges2(), 250);
  EXPECT_EQ(Pruh(*okno, u"ProgressBar2").Min(), 200);
  EXPECT_EQ(Najdi<plat::TLabel>(*okno, u"Label2").Caption(), u"Etapa 1");
  // An empty text also leaves the first label as it was.
  okno->SetProgres1(50, 60, u"");
  EXPECT_EQ(okno->GetProges1(), 50) << "a new range starts at its minimum";
  EXPECT_EQ(Label1(*okno).Caption(), u"Projekty");
}

TEST_F(AkceTest, TheFirstLabelCountsTheSteps) {
  // The last argument turns the count on; the count shows position + 1 over the range.
  TVlastnikOkna<TAkce> okno = TAkce::CShow1(u"Krok", 0, 10, nullptr, false, true);
  EXPECT_EQ(Label1(*okno).Caption(), u"Krok (1/10)");
  okno->Progres1(2, u"");
  // Progres1(2) on the range 0 to 10 shows 3/10.
  EXPECT_EQ(Label1(*okno).Caption(), u"Krok (3/10)");
  okno->ProgresTxt(u"Krok");
  EXPECT_EQ(Label1(*okno).Caption(), u"Krok (3/10)") << "the same text keeps the count";
  okno->Progres1(9, u"Poslední");
  // Position 9 shows 10/10; at 10, which is the maximum, the count disappears.
  EXPECT_EQ(Label1(*okno).Caption(), u"Poslední (10/10)");
  okno->Progres1(10, u"");
  EXPECT_EQ(Label1(*okno).Caption(), u"Poslední") << "no count once the bar is full";
  okno->SetProgres1(0, 4, u"");
  // A new range counts again from 1, with the last text kept.
  EXPECT_EQ(Label1(*okno).Caption(), u"Poslední (1/4)");
  TVlastnikOkna<TAkce> bezPoctu = TAkce::CShow1(u"Krok", 0, 10, nullptr, false, false);
  bezPoctu->Progres1(2, u"");
  EXPECT_EQ(Label1(*bezPoctu).Caption(), u"Krok");
}

TEST_F(AkceTest, ALongLabelWidensTheWindowUpToTheScreen) {
  // Ten characters keep the minimum of 400, a hundred give 52 + 500 + 10 = 562, and a thousand are
  // capped at 1920, the screen width here.
  const std::pair<int, int32_t> pripady[] = {{10, 400}, {100, 52 + 500 + 10}, {1000, 1920}};
  for (const auto& [delka, sirka] : pripady) {
    SCOPED_TRACE(delka);
    TVlastnikOkna<TAkce> okno = TAkce::CShow0(String(static_cast<size_t>(delka), u'x'), nullptr);
    EXPECT_EQ(okno->Width(), sirka);
  }
}

TEST_F(AkceTest, TheProgressOperationsKeepTheApplicationAlive) {
  const std::pair<const char*, std::function<void(TAkce&)>> operace[] = {
      {"Progres1", [](TAkce& a) { a.Progres1(1, u""); }},
      {"Progres2", [](TAkce& a) { a.Progres2(1, u""); }},
      {"ProgresTxt", [](TAkce& a) { a.ProgresTxt(u"x"); }},
      {"SetProgres1", [](TAkce& a) { a.SetProgres1(0, 9, u""); }},
      {"SetProgres2", [](TAkce& a) { a.SetProgres2(0, 9, u""); }},
  };
  TVlastnikOkna<TAkce> okno = TAkce::CShow2(u"Jedna", u"Dvě", 0, 5, nullptr, false);
  for (const auto& [nazev, provest] : operace) {
    SCOPED_TRACE(nazev);
    // One message is posted before each operation, and each operation must deliver exactly that
    // one.
    const int pred = hostitel_->DoruceneZpravy();
    hostitel_->PosliZpravu();
    provest(*okno);
    EXPECT_EQ(hostitel_->DoruceneZpravy(), pred + 1);
  }
}

TEST_F(AkceTest, AFullBarPausesWhenAsked) {
  using Hodiny = std::chrono::steady_clock;
  // The fifth argument asks for the pause once the bar reaches its maximum.
  TVlastnikOkna<TAkce> okno = TAkce::CShow1(u"Krok", 0, 2, nullptr, true, false);
  okno->Progres1(1, u"");
  const Hodiny::time_point zacatek = Hodiny::now();
  okno->Progres1(2, u"");
  // Reaching the maximum of 2 must take at least 250 ms.
  EXPECT_GE(Hodiny::now() - zacatek, std::chrono::milliseconds(250));
}

TEST_F(AkceTest, TheUserInterruptsOnlyWhenHeConfirms) {
  for (plat::TMsgDlgButtons odpoved : {plat::mbNo, plat::mbCancel, plat::mbYes}) {
    SCOPED_TRACE(odpoved);
    // The recorded questions are cleared for each answer, so the counts below refer to this case
    // alone.
    dotazy_.clear();
    Odpovidej(odpoved);
    bool stop = false;
    TVlastnikOkna<TAkce> okno = TAkce::CShow1(u"Generuji", 0, 5, &stop, false, false);
    plat::Click(Najdi<plat::TButton>(*okno, u"Button1"));
    ASSERT_EQ(dotazy_.size(), 1U);
    EXPECT_EQ(dotazy_[0].Titulek, "Tarvos - Potvrzení");
    EXPECT_EQ(dotazy_[0].Text, "Přerušit akci ?");
    EXPECT_EQ(dotazy_[0].Tlacitka, (std::vector<std::string>{"&Ano", "&Ne", "&Storno"}));
    // Only Yes sets the stop flag; No and Cancel leave it unset, so the second click asks again.
    EXPECT_EQ(stop, odpoved == plat::mbYes);
    plat::Click(Najdi<plat::TButton>(*okno, u"Button1"));
    EXPECT_EQ(dotazy_.size(), odpoved == plat::mbYes ? 1U : 2U) << "a set flag is not asked again";
  }
}

TEST_F(AkceTest, TheMarqueeRestsWhileTheQuestionIsAsked) {
  bool stop = false;
  TVlastnikOkna<TAkce> okno = TAkce::CShow1(u"Generuji", 0, 5, &stop, false, false);
  plat::TProgressBar& pruh = Pruh(*okno);
  pruh.SetStyle(plat::pbstMarquee);
  std::vector<plat::TProgressBarState> stavy;
  // The dialog handler records the bar state while the question is open and then answers No.
  plat::SetWindowUser([&](plat::TCustomForm& dialog) {
    stavy.push_back(pruh.State());
    plat::Click(*dynamic_cast<plat::TMessageForm&>(dialog).Button(plat::mbNo));
  });
  plat::Click(Najdi<plat::TButton>(*okno, u"Button1"));
  // The marquee is paused while the question is open and returns to normal afterwards.
  EXPECT_EQ(stavy, std::vector<plat::TProgressBarState>{plat::pbsPaused});
  EXPECT_EQ(pruh.State(), plat::pbsNormal);
}

TEST_F(AkceTest, OnlyKillClosesTheWindow) {
  TVlastnikOkna<TAkce> okno = TAkce::CShow0(u"Generuji plán", nullptr);
  // Closing the window the usual way leaves it shown.
  plat::CloseWindow(*okno);
  EXPECT_TRUE(okno->Visible());
  hostitel_->PosliZpravu();
  // Kill handles the pending message first, empties the owner, enables the host again and leaves
  // only one form on the screen.
  TAkce::Kill(okno);
  EXPECT_EQ(hostitel_->DoruceneZpravy(), 1) << "what was pending is processed first";
  EXPECT_FALSE(okno);
  EXPECT_TRUE(HostitelPovolen());
  EXPECT_EQ(plat::Screen().FormCount(), 1);
  // A second Kill on the emptied owner is accepted.
  TAkce::Kill(okno);
}

TEST_F(AkceTest, AFailingActionStillEndsTheWindow) {
  // The owner's destruction during the exception still enables the host again and removes the
  // window.
  EXPECT_THROW(
      {
        TVlastnikOkna<TAkce> okno = TAkce::CShow1(u"Generuji", 0, 5, nullptr, false, false);
        okno->Progres1(3, u"");
        throw std::runtime_error("generování selhalo");
      },
      std::runtime_error);
  EXPECT_TRUE(HostitelPovolen());
  EXPECT_EQ(plat::Screen().FormCount(), 1);
}

}  // namespace
}  // namespace plg::testy
