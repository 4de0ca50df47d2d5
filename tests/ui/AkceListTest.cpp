// The result list window: its columns, entries and rows, the statistics, the
// interrupt question, and how it ends and gives the other windows back.
#include <stdexcept>

#include "platform/ui/FormText.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Progress.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/win/VirtualKeys.h"
#include "tests/support/SadaIkon.h"
#include "tests/ui/AkceTestPodpora.h"

namespace plg::testy {
namespace {

using plat::String;

// Short names for the entry states. In the rows below, kOk draws picture 0, kVarovani 1, kChyba 2
// and kBezi 3.
constexpr int32_t kNic = TAkceList::FStNic;
constexpr int32_t kOk = TAkceList::FStOk;
constexpr int32_t kVarovani = TAkceList::FStWarning;
constexpr int32_t kChyba = TAkceList::FStError;
constexpr int32_t kBezi = TAkceList::FStRuning;

// Each row as its picture and its cells, separated by "|".
std::vector<std::string> Radky(const TAkceList& okno) {
  // The rows are read from the list view itself, so the helper also sees the continuation rows of
  // each entry.
  const auto& seznam = plat::FindControl<plat::TListView>(okno, u"ListView1");
  std::vector<std::string> radky;
  for (int i = 0; i < seznam.Items().Count(); ++i) {
    const plat::TListItem& radek = *seznam.Items()[i];
    // The row's picture index comes first. -1 marks a continuation row, which has no picture.
    std::string text = std::to_string(radek.ImageIndex()) + "|" + plat::ToUtf8(radek.Caption());
    for (int j = 0; j < radek.SubItems().Count(); ++j) text += "|" + plat::ToUtf8(radek.SubItems()[j]);
    radky.push_back(text);
  }
  return radky;
}

class AkceListTest : public OknaAkciTest {
protected:
  // Two visible columns and a hidden one.
  static TVlastnikOkna<TAkceList> Vytvor(bool* stop = nullptr) {
    // Captions and widths alternate. The last caption has no width after it, and its column is
    // created with width 0, which hides it. The bar runs from 0 to 10.
    return TAkceList::CreateAkce(u"Export", {u"Projekt", 200, u"Průběh", 500, u"Poznámka"}, 0, 10, stop);
  }
};

TEST_F(AkceListTest, ShowsTheRunWithItsColumnsAndDisablesTheOtherWindows) {
  // The flag starts true so that the test shows CreateAkce clears it.
  bool stop = true;
  TVlastnikOkna<TAkceList> okno = Vytvor(&stop);
  EXPECT_FALSE(stop) << "the stop flag is cleared for the new run";
  // The other windows are disabled as soon as the window exists, before any modal showing.
  EXPECT_FALSE(HostitelPovolen());
  EXPECT_TRUE(plat::IsWindowEnabled(okno->Handle()));
  EXPECT_EQ(plat::ToUtf8(plat::FormToText(*okno)),
            "TAkceList AkceList \"Export\" 709,363 502x353\n"
            "  TToolBar ToolBar\n"
            "    TToolButton tbSave \"\" image=4 drop-down disabled\n"
            "    TToolButton ToolButton1 separator\n"
            "    TToolButton tbVypisovaniVysledku \"Vypisování výsledku\" image=5\n"
            "  TListView ListView1 read-only\n"
            "    column \"Projekt\" width=200\n"
            "    column \"Průběh\" width=500\n"
            "    column \"Poznámka\" width=0\n"
            "  TProgressBar ProgressBar1 position=0 range=0..10\n"
            "  TButton ButtonOK \"Přerušit\" default\n"
            "  TStatusBar StatusBar1\n"
            "    panel \"0\" width=100\n"
            "    panel \"0\" width=100\n"
            "    panel \"0\" width=100\n");
  // The four items of the save menu, each by name and caption.
  const std::pair<const char16_t*, const char16_t*> polozky[] = {{u"Ulozit1", u"Uložit"},
                                                                 {u"Uloitbezchybnpoloky1", u"Uložit bezchybné položky"},
                                                                 {u"UlozitChybyUpoz1", u"Uložit chyby a upozornění"},
                                                                 {u"UlozitChyby1", u"Uložit chyby"}};
  for (const auto& [jmeno, titulek] : polozky) EXPECT_EQ(Najdi<plat::TMenuItem>(*okno, jmeno).Caption(), titulek);
  EXPECT_EQ(Najdi<plat::TLabel>(*okno, u"LabelVypisIsDead").Caption(), u"Vypisování je dočasně zakázáno.");
}

TEST_F(AkceListTest, WithoutAStopFlagTheButtonIsADisabledOk) {
  // One caption with no width. The bar starts at the given minimum of 5 within the range 5..8.
  TVlastnikOkna<TAkceList> okno = TAkceList::CreateAkce(u"Běh", {u'#'}, 5, 8, nullptr);
  const auto& tlacitko = Najdi<plat::TButton>(*okno, u"ButtonOK");
  EXPECT_EQ(tlacitko.Caption(), u"OK");
  EXPECT_FALSE(tlacitko.Enabled());
  const auto& seznam = Najdi<plat::TListView>(*okno, u"ListView1");
  ASSERT_EQ(seznam.Columns().Count(), 1);
  EXPECT_EQ(seznam.Columns().Items(0)->Caption(), u"#");
  EXPECT_EQ(Najdi<plat::TProgressBar>(*okno, u"ProgressBar1").Position(), 5);
}

TEST_F(AkceListTest, AWidthBeforeAnyCaptionFailsWithoutLeavingAWindow) {
  // A width with no caption before it throws. An enabled host and a single form show that nothing
  // was left half-built.
  EXPECT_THROW(TAkceList::CreateAkce(u"Běh", {100, u"A"}, 0, 1, nullptr), plat::EInvalidOperation);
  EXPECT_TRUE(HostitelPovolen());
  EXPECT_EQ(plat::Screen().FormCount(), 1);
}

struct TPripadRadku {
  const char* nazev;
  std::vector<String> texty;
  std::vector<std::string> radky;
};

// Each line of a visible column takes its own row, while a hidden column shows all its lines
// joined with " | " on every row of the entry. Trailing blank lines are dropped, but blank lines
// inside a text keep a row.
TEST_F(AkceListTest, AnEntryTakesAsManyRowsAsItsLongestVisibleText) {
  const TPripadRadku pripady[] = {
      {"lines of a visible column spread over rows, the hidden text repeats",
       {u"P1", u"a\r\nb\r\nc", u"h1\r\nh2"},
       {"0|P1|a|h1 | h2", "-1||b|h1 | h2", "-1||c|h1 | h2"}},
      {"blank lines at the end need no row", {u"P1", u"a\r\n\r\n  \r\n"}, {"0|P1|a|"}},
      {"a blank line inside keeps its row", {u"P1", u"a\r\n\r\nb"}, {"0|P1|a|", "-1|||", "-1||b|"}},
      {"an entry of blank texts still has its row", {u"", u" "}, {"0|| |"}},
      {"missing texts leave their columns empty", {u"P1"}, {"0|P1||"}},
      {"texts beyond the columns are dropped", {u"P1", u"x", u"h", u"navíc"}, {"0|P1|x|h"}},
      {"a line feed alone breaks lines too", {u"a\nb", u"", u"c\nd"}, {"0|a||c | d", "-1|b||c | d"}},
  };
  // Each case gets a fresh window, so the rows of one case never mix with those of another.
  for (const TPripadRadku& pripad : pripady) {
    SCOPED_TRACE(pripad.nazev);
    TVlastnikOkna<TAkceList> okno = TAkceList::CreateAkce(u"Export", {u"A", 100, u"B", 200, u"C"}, 0, 10, nullptr);
    okno->AddRadek(kOk, pripad.texty);
    EXPECT_EQ(Radky(*okno), pripad.radky);
    EXPECT_EQ(okno->GetStavLastRadek(), kOk);
  }
}

TEST_F(AkceListTest, TheStatusBarCountsOkWarningAndErrorEntries) {
  TVlastnikOkna<TAkceList> okno = Vytvor();
  // Each entry spans two rows, so counting rows would double the numbers. The kBezi and kNic
  // entries are listed but not counted.
  for (int32_t stav : {kOk, kVarovani, kVarovani, kChyba, kBezi, kNic}) okno->AddRadek(stav, {u"P", u"1\r\n2"});
  EXPECT_EQ(okno->GetStatistiku(kOk), 1);
  EXPECT_EQ(okno->GetStatistiku(kVarovani), 2) << "entries are counted, not rows";
  EXPECT_EQ(okno->GetStatistiku(kChyba), 1);
  EXPECT_EQ(okno->GetStatistiku(kBezi), 0);
  EXPECT_EQ(okno->GetStatistiku(kNic), 0);
  const auto& panely = Najdi<plat::TStatusBar>(*okno, u"StatusBar1").Panels();
  // The panels count in the order ok, warning, error.
  EXPECT_EQ(panely[0]->Text(), u"1");
  EXPECT_EQ(panely[1]->Text(), u"2");
  EXPECT_EQ(panely[2]->Text(), u"1");
}

// Each panel shows its state's picture at its left edge, dimmed while it
// counts nothing, and its count 20 pixels to the right: red only for errors
// that were counted.
TEST_F(AkceListTest, TheStatusPanelsDrawTheStatesPictureAndItsCount) {
  // The icon set is loaded for this test only. Without it the panels draw no pictures, as the next
  // test shows.
  const TNactenaSadaIkon sada;
  const TImageListTv& ikony = sada.Ikony().ImageList16_16();
  TVlastnikOkna<TAkceList> okno = Vytvor();
  auto& lista = Najdi<plat::TStatusBar>(*okno, u"StatusBar1");
  struct TPanel {
    const char16_t* ikona;
    const char16_t* cislo;
    bool ztlumeny;
    plat::TColor barva;
  };
  struct TPripad {
    const char* nazev;
    std::vector<int32_t> zaznamy;
    TPanel panely[3];
  } const pripady[] = {
      {"nothing counted yet",
       {},
       {{u"X_OK", u"0", true, plat::clBlack},
        {u"X__VYKRICNIK", u"0", true, plat::clBlack},
        {u"X_KRIZ", u"0", true, plat::clBlack}}},
      {"an OK entry and an error",
       {kOk, kChyba, kBezi},
       {{u"X_OK", u"1", false, plat::clBlack},
        {u"X__VYKRICNIK", u"0", true, plat::clBlack},
        {u"X_KRIZ", u"1", false, plat::clRed}}},
      {"then two warnings and another error",
       {kVarovani, kVarovani, kChyba},
       {{u"X_OK", u"1", false, plat::clBlack},
        {u"X__VYKRICNIK", u"2", false, plat::clBlack},
        {u"X_KRIZ", u"2", false, plat::clRed}}},
  };
  // The cases run in order on one window, so the counts accumulate: the third case adds to the
  // entries of the second.
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(pripad.nazev);
    for (const int32_t stav : pripad.zaznamy) okno->AddRadek(stav, {u"P"});
    lista.Paint();
    const plat::TCanvas& platno = lista.Canvas();
    ASSERT_EQ(platno.Texts().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const TPanel& panel = pripad.panely[i];
      SCOPED_TRACE(i);
      // Each panel is 100 pixels wide, so panel i starts at 100 * i.
      const int32_t vlevo = 100 * i;
      const int32_t ikona = sada.Ikony().Idx().Ikona(panel.ikona);
      // This guards the test itself. If dimmed and normal drawing gave the same pixel, the check
      // of ztlumeny below could not tell them apart.
      ASSERT_NE(BodObrazku(ikony, ikona, 8, 8, plat::dsSelected), BodObrazku(ikony, ikona, 8, 8))
          << "a dimmed picture is told apart";
      // The point (8, 8) lies inside the picture drawn at the panel's left edge.
      EXPECT_EQ(platno.Pixel(vlevo + 8, 8),
                BodObrazku(ikony, ikona, 8, 8, panel.ztlumeny ? plat::dsSelected : plat::dsNormal));
      // The canvas records the texts in the order they were painted, one per panel.
      const plat::TDrawnText& cislo = platno.Texts()[static_cast<size_t>(i)];
      EXPECT_EQ(cislo.Text, panel.cislo);
      EXPECT_EQ(cislo.Place, (plat::TPoint{vlevo + 20, 0}));
      EXPECT_EQ(cislo.Font.Color, panel.barva);
    }
  }
}

TEST_F(AkceListTest, WithoutTheHostsIconsThePanelsDrawOnlyTheirCounts) {
  TVlastnikOkna<TAkceList> okno = Vytvor();
  auto& lista = Najdi<plat::TStatusBar>(*okno, u"StatusBar1");
  lista.Paint();
  // Compares a point inside the picture's place with one further along the same panel.
  EXPECT_EQ(lista.Canvas().Pixel(8, 8), lista.Canvas().Pixel(50, 8)) << "the picture's place keeps the background";
  EXPECT_EQ(lista.Canvas().Texts().size(), 3u);
}

TEST_F(AkceListTest, TheLastEntrysStateAnswersTheQuestions) {
  struct TPripad {
    int32_t stav;
    bool bezi;
    bool beziNeboVarovani;
    bool okNeboVarovani;
  };
  // As the last entry's state, kNic is treated like kBezi. With no entry at all, however, the
  // window answers false to all three questions.
  const TPripad pripady[] = {{kNic, true, true, false},
                             {kBezi, true, true, false},
                             {kVarovani, false, true, true},
                             {kOk, false, false, true},
                             {kChyba, false, false, false}};
  TVlastnikOkna<TAkceList> okno = Vytvor();
  EXPECT_EQ(okno->GetStavLastRadek(), kNic);
  EXPECT_FALSE(okno->IsRuning() || okno->IsRuningOrWarning() || okno->IsOKOrWarning()) << "no entry yet";
  EXPECT_EQ(okno->GetDataLastRadek(0), u"");
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(pripad.stav);
    okno->AddRadek(pripad.stav, {u"P"});
    EXPECT_EQ(okno->GetStavLastRadek(), pripad.stav);
    EXPECT_EQ(okno->IsRuning(), pripad.bezi);
    EXPECT_EQ(okno->IsRuningOrWarning(), pripad.beziNeboVarovani);
    EXPECT_EQ(okno->IsOKOrWarning(), pripad.okNeboVarovani);
  }
  // Any exception is classed as an error state.
  EXPECT_EQ(okno->GetTypChyby(std::runtime_error("x")), kChyba);
}

TEST_F(AkceListTest, TheLastEntrysTextsAreItsNonBlankLines) {
  TVlastnikOkna<TAkceList> okno = Vytvor();
  okno->AddRadek(kOk, {u"staré", u"x"});
  okno->AddRadek(kChyba, {u"P2", u"a\r\n \r\nb\r\nc"});
  // Blank lines are dropped, and the remaining lines are joined with a single carriage return.
  EXPECT_EQ(okno->GetDataLastRadek(1), u"a\rb\rc");
  // Column 0 is read from the entry's first row, which is the only row that carries it.
  EXPECT_EQ(okno->GetDataLastRadek(0), u"P2") << "only the entry's first row has it";
}

TEST_F(AkceListTest, EditingARunningEntryReplacesIt) {
  TVlastnikOkna<TAkceList> okno = Vytvor();
  okno->AddRadek(kOk, {u"P1", u"hotovo"});
  okno->AddRadek(kBezi, {u"P2", u"krok 1\r\nkrok 2", u"pozn"});
  // The last entry is still running, so the edit replaces its text in column 1. The two-line step
  // text collapses to one row, the picture becomes the error's, and the hidden column keeps
  // "pozn".
  okno->EditLastRadek(kChyba, {1}, {u"selhalo"});
  EXPECT_EQ(Radky(*okno), (std::vector<std::string>{"0|P1|hotovo|", "2|P2|selhalo|pozn"}));
  okno->AddRadek(kNic, {u"P3", u"a\r\nb", u"h"});
  // An empty text list still sets the state. The entry becomes ok and is counted as ok, while
  // column 2 keeps "h".
  okno->EditLastRadek(kOk, {2}, {});
  EXPECT_EQ(Radky(*okno), (std::vector<std::string>{"0|P1|hotovo|", "2|P2|selhalo|pozn", "0|P3|a|h", "-1||b|h"}))
      << "a listed column without a text keeps its old text";
  // Edited entries are counted under their new states: P1 and P3 as ok, P2 as an error.
  EXPECT_EQ(okno->GetStatistiku(kOk), 2);
  EXPECT_EQ(okno->GetStatistiku(kChyba), 1);
}

TEST_F(AkceListTest, EditingAnEndedEntryAddsOneWithOnlyTheListedTexts) {
  TVlastnikOkna<TAkceList> okno = Vytvor();
  // With no entry yet, the edit does nothing.
  okno->EditLastRadek(kOk, {0}, {u"nic"});
  EXPECT_TRUE(Radky(*okno).empty()) << "no entry to edit";
  okno->AddRadek(kOk, {u"P1", u"hotovo", u"pozn"});
  // The last entry is ok rather than running, so the edit appends a new entry with only column 1
  // filled and leaves P1 as it was.
  okno->EditLastRadek(kVarovani, {1}, {u"pozor"});
  EXPECT_EQ(Radky(*okno), (std::vector<std::string>{"0|P1|hotovo|pozn", "1||pozor|"}));
  EXPECT_EQ(okno->GetStatistiku(kOk), 1);
  EXPECT_EQ(okno->GetStatistiku(kVarovani), 1);
}

TEST_F(AkceListTest, TheUserInterruptsTheRunOnlyWhenHeConfirms) {
  // Every answer but yes, including a dialog closed with no button (0), must leave the run going.
  for (plat::TMsgDlgButtons odpoved : {plat::mbNo, plat::mbCancel, plat::TMsgDlgButtons{0}, plat::mbYes}) {
    SCOPED_TRACE(odpoved);
    // dotazy_ records every question shown. It is cleared for each answer so that the counts below
    // refer to this window only.
    dotazy_.clear();
    Odpovidej(odpoved);
    bool stop = false;
    TVlastnikOkna<TAkceList> okno = Vytvor(&stop);
    okno->AddRadek(kBezi, {u"P1"});
    plat::Click(Najdi<plat::TButton>(*okno, u"ButtonOK"));
    ASSERT_EQ(dotazy_.size(), 1U);
    EXPECT_EQ(dotazy_[0].Titulek, "Tarvos - Potvrzení");
    EXPECT_EQ(dotazy_[0].Text, "Přerušit akci ?");
    EXPECT_EQ(dotazy_[0].Tlacitka, (std::vector<std::string>{"&Ano", "&Ne", "&Storno"}));
    const bool potvrdil = odpoved == plat::mbYes;
    EXPECT_EQ(stop, potvrdil);
    EXPECT_EQ(okno->Caption(), potvrdil ? u"Export  Přerušeno uživatelem" : u"Export");
    EXPECT_EQ(Najdi<plat::TProgressBar>(*okno, u"ProgressBar1").State(), potvrdil ? plat::pbsPaused : plat::pbsNormal);
    // The window leaves the running entry as it is and only sets the stop flag.
    EXPECT_EQ(Radky(*okno), std::vector<std::string>{"3|P1||"}) << "the worker ends the entry itself";
    EXPECT_TRUE(okno->Visible()) << "the window waits for the worker to stop";
    plat::Click(Najdi<plat::TButton>(*okno, u"ButtonOK"));
    // After a confirmed interrupt the button no longer asks; after a refusal it asks again.
    EXPECT_EQ(dotazy_.size(), potvrdil ? 1U : 2U) << "an interrupted run is not asked again";
  }
}

TEST_F(AkceListTest, AnInterruptWritesItsMessage) {
  bool stop = false;
  TVlastnikOkna<TAkceList> okno = Vytvor(&stop);
  okno->AddRadek(kBezi, {u"P1", u"krok"});
  // Prerusit sets the stop flag without asking and puts its message into the caption. It also
  // writes the interrupt text into column 1 of the running entry.
  okno->Prerusit(1, u"Spojení ztraceno");
  EXPECT_TRUE(stop);
  EXPECT_EQ(okno->Caption(), u"Export  Spojení ztraceno");
  EXPECT_EQ(Radky(*okno), std::vector<std::string>{"3|P1|Přerušeno uživatelem|"});
  // A second call with an empty message leaves the caption and the counts as they were.
  okno->Prerusit(-1, u"");
  EXPECT_EQ(okno->Caption(), u"Export  Spojení ztraceno");
  EXPECT_EQ(okno->GetStatistiku(kOk), 0);
}

TEST_F(AkceListTest, OnlyItsEndingOperationsCloseTheWindow) {
  bool stop = false;
  TVlastnikOkna<TAkceList> okno = Vytvor(&stop);
  // Closing the window or pressing Escape is ignored, so only Kill and setModalAndKill end the
  // window.
  plat::CloseWindow(*okno);
  plat::PressKey(*okno, plat::VK_ESCAPE);
  EXPECT_TRUE(okno->Visible());
  EXPECT_FALSE(HostitelPovolen());
  // A message is queued before Kill to show that Kill processes it before it destroys the window.
  hostitel_->PosliZpravu();
  TAkceList::Kill(okno);
  EXPECT_EQ(hostitel_->DoruceneZpravy(), 1) << "what was pending is processed first";
  // Kill empties the owner, enables the host again, and leaves only the main form.
  EXPECT_FALSE(okno);
  EXPECT_TRUE(HostitelPovolen());
  EXPECT_EQ(plat::Screen().FormCount(), 1);
  // Both calls do nothing on an owner that is already empty, so they may be repeated.
  TAkceList::Kill(okno);
  TAkceList::setModalAndKill(okno, false);
}

TEST_F(AkceListTest, AFailingActionStillEndsTheWindow) {
  // Here the window is dropped during stack unwinding, and its owner must still enable the host
  // again and destroy the form.
  EXPECT_THROW(
      {
        TVlastnikOkna<TAkceList> okno = Vytvor();
        okno->AddRadek(kBezi, {u"P1"});
        throw std::runtime_error("akce selhala");
      },
      std::runtime_error);
  EXPECT_TRUE(HostitelPovolen());
  EXPECT_EQ(plat::Screen().FormCount(), 1);
}

TEST_F(AkceListTest, AnEndedRunWithoutWarningsMayCloseAtOnce) {
  // Odpovidej(0) makes any modal showing return at once. A waiting count of 0 shows that no modal
  // showing took place.
  Odpovidej(0);
  TVlastnikOkna<TAkceList> okno = Vytvor();
  okno->AddRadek(kOk, {u"P1"});
  // With goWhenAllOk true and only ok entries, the window ends without waiting.
  TAkceList::setModalAndKill(okno, true);
  EXPECT_FALSE(okno);
  EXPECT_EQ(cekajiciOkna_, 0);
  EXPECT_TRUE(HostitelPovolen());
}

TEST_F(AkceListTest, AnEndedRunWaitsForTheUsersOk) {
  struct TPripad {
    const char* nazev;
    int32_t stav;
    bool goWhenAllOk;
  };
  // A warning with goWhenAllOk true, or goWhenAllOk false with every entry ok, each make the
  // window wait modally.
  for (const TPripad& pripad : {TPripad{"a warning", kVarovani, true}, TPripad{"asked to wait", kOk, false}}) {
    SCOPED_TRACE(pripad.nazev);
    cekajiciOkna_ = 0;
    std::string videl;
    // The handler records the form as it is shown and clicks OK to end the modal wait.
    Odpovidej(0, [&](plat::TCustomForm& okno) {
      videl = plat::ToUtf8(plat::FormToText(okno));
      plat::Click(Najdi<plat::TButton>(okno, u"ButtonOK"));
    });
    TVlastnikOkna<TAkceList> okno = Vytvor();
    okno->AddRadek(pripad.stav, {u"P1"});
    // The list is hidden before the end so that the test can see setModalAndKill show it again.
    plat::Click(Najdi<plat::TToolButton>(*okno, u"tbVypisovaniVysledku"));
    TAkceList::setModalAndKill(okno, pripad.goWhenAllOk);
    EXPECT_EQ(cekajiciOkna_, 1);
    EXPECT_FALSE(okno);
    EXPECT_TRUE(HostitelPovolen());
    // In the modal state the save button is enabled and the list toggle is disabled. The interrupt
    // button has become a default OK that also cancels and returns 1.
    EXPECT_NE(videl.find("tbSave \"\" image=4 drop-down\n"), std::string::npos) << videl;
    EXPECT_NE(videl.find("tbVypisovaniVysledku \"Vypisování výsledku\" image=5 disabled\n"), std::string::npos)
        << "the list is shown again: " << videl;
    EXPECT_NE(videl.find("TListView ListView1"), std::string::npos) << videl;
    EXPECT_NE(videl.find("TButton ButtonOK \"OK\" default cancel modal=1\n"), std::string::npos) << videl;
  }
}

// Each new window opens with the size and window state the last closed one had, so the order of
// the steps below matters.
TEST_F(AkceListTest, TheNextWindowOpensAsTheLastOneClosed) {
  TVlastnikOkna<TAkceList> prvni = Vytvor();
  EXPECT_EQ(prvni->Width(), 502);
  EXPECT_EQ(prvni->Height(), 353);
  EXPECT_EQ(prvni->WindowState(), plat::wsNormal);
  prvni->SetBounds(prvni->Left(), prvni->Top(), 640, 480);
  TAkceList::Kill(prvni);
  TVlastnikOkna<TAkceList> druhe = Vytvor();
  EXPECT_EQ(druhe->Width(), 640);
  EXPECT_EQ(druhe->Height(), 480);
  druhe->SetWindowState(plat::wsMaximized);
  TAkceList::Kill(druhe);
  TVlastnikOkna<TAkceList> treti = Vytvor();
  EXPECT_EQ(treti->WindowState(), plat::wsMaximized);
}

// While the list is hidden, AddRadek and EditLastRadek skip processing pending messages, but
// Progres still processes them.
TEST_F(AkceListTest, AHiddenListLetsTheRunGoFaster) {
  TVlastnikOkna<TAkceList> okno = Vytvor();
  auto& prepinac = Najdi<plat::TToolButton>(*okno, u"tbVypisovaniVysledku");
  plat::Click(prepinac);
  EXPECT_FALSE(Najdi<plat::TListView>(*okno, u"ListView1").Visible());
  EXPECT_TRUE(Najdi<plat::TLabel>(*okno, u"LabelVypisIsDead").Visible());
  // The toggle's picture shows the list's state: 6 while the list is hidden, 5 while it is shown.
  EXPECT_EQ(prepinac.ImageIndex(), 6);
  hostitel_->PosliZpravu();
  okno->AddRadek(kOk, {u"P1"});
  okno->EditLastRadek(kOk, {1}, {u"x"});
  EXPECT_EQ(hostitel_->DoruceneZpravy(), 0) << "no messages processed while the list is hidden";
  okno->Progres(4);
  EXPECT_EQ(hostitel_->DoruceneZpravy(), 1) << "the bar still keeps the application alive";
  plat::Click(prepinac);
  EXPECT_EQ(prepinac.ImageIndex(), 5);
  EXPECT_FALSE(Najdi<plat::TLabel>(*okno, u"LabelVypisIsDead").Visible());
  hostitel_->PosliZpravu();
  okno->AddRadek(kOk, {u"P2"});
  // The count is cumulative, so the second message brings it to 2.
  EXPECT_EQ(hostitel_->DoruceneZpravy(), 2);
}

TEST_F(AkceListTest, TheBarMovesWithinItsRange) {
  // The range is 200..210, and the bar starts at its minimum.
  TVlastnikOkna<TAkceList> okno = TAkceList::CreateAkce(u"Běh", {u"A", 10}, 200, 210, nullptr);
  const auto& pruh = Najdi<plat::TProgressBar>(*okno, u"ProgressBar1");
  EXPECT_EQ(pruh.Min(), 200);
  EXPECT_EQ(pruh.Position(), 200);
  okno->ProgresPlus();
  EXPECT_EQ(pruh.Position(), 201);
  // A position beyond the maximum is held at 210.
  okno->Progres(500);
  EXPECT_EQ(pruh.Position(), 210);
  EXPECT_EQ(pruh.Max(), 210);
}

TEST_F(AkceListTest, SizingTheColumnsKeepsHiddenColumnsHidden) {
  TVlastnikOkna<TAkceList> okno = Vytvor();
  auto& seznam = Najdi<plat::TListView>(*okno, u"ListView1");
  // What the platform's list view does on Ctrl with the keypad's plus.
  for (int c = 0; c < seznam.Columns().Count(); ++c) seznam.Columns().Items(c)->SetWidth(80);
  plat::Focus(seznam);
  // Ctrl with the keypad's plus makes the window size the columns itself. The visible columns keep
  // 80, and the hidden one must stay at width 0.
  plat::PressKey(*okno, plat::VK_ADD, plat::ssCtrl);
  EXPECT_EQ(seznam.Columns().Items(0)->Width(), 80);
  EXPECT_EQ(seznam.Columns().Items(1)->Width(), 80);
  EXPECT_EQ(seznam.Columns().Items(2)->Width(), 0);
}

}  // namespace
}  // namespace plg::testy
