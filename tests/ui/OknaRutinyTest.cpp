// The window routines: read-only switching by the kind of control, scaling a
// form to its font, the Czech message dialog and the progress bar's jump.
#include <limits>
#include <optional>

#include "platform/ui/Edit.h"
#include "platform/ui/Panels.h"
#include "platform/ui/Progress.h"
#include "platform/win/VirtualKeys.h"
#include "src/controls/OknaRutiny.h"
#include "src/controls/DBEditTV.h"
#include "tests/ui/AkceTestPodpora.h"

namespace plg::testy {
namespace {

// The base supplies Odpovidej and the recorded dotazy_ used by the dialog tests. This class adds a
// form of its own that owns every control made by Pridej.
class OknaRutinyTest : public OknaAkciTest {
protected:
  // A control of a form of the test's own, placed on `rodic` (the form when none).
  template <class T>
  T* Pridej(plat::StringView jmeno, plat::TWinControl* rodic = nullptr) {
    // The form is the owner, so the controls are freed with it. The parent decides where they sit
    // and whose colour the read-only rule can take.
    auto* ovladac = new T(formular_.get());
    ovladac->SetName(jmeno);
    ovladac->SetParent(rodic != nullptr ? rodic : formular_.get());
    return ovladac;
  }

  plat::TOwned<plat::TForm> formular_ = plat::CreateForm<plat::TForm>(nullptr);
};

// Each control first gets kVlastni, then is switched read-only and back. Edits turn clBtnFace,
// then clWindow. TMemo keeps kVlastni. TMemoTv and TDateEditTV take the panel's kRodice. Check
// boxes, radio buttons and BitBtns are disabled rather than made read-only, and a TButton is left
// untouched. A control that is not a TCustomEdit counts as not read-only.
TEST_F(OknaRutinyTest, ReadOnlyFollowsTheKindOfControl) {
  // What a control shows: read-only, enabled, and its colour when the rule
  // changes it.
  struct TStav {
    bool readOnly;
    bool enabled;
    std::optional<plat::TColor> barva;
  };
  struct TPripad {
    plat::TWinControl* ovladac;
    TStav zapnuto;
    TStav vypnuto;
  };
  constexpr plat::TColor kVlastni = 0x123456;
  constexpr plat::TColor kRodice = 0x654321;
  auto* panel = Pridej<plat::TPanel>(u"Panel");
  panel->SetColor(kRodice);
  const TPripad pripady[] = {
      {Pridej<plat::TEdit>(u"Edit", panel), {true, true, plat::clBtnFace}, {false, true, plat::clWindow}},
      // Its own setter turns it to the parent's colour; the explicit colour follows.
      {Pridej<TComboEditTV>(u"Combo", panel), {true, true, plat::clBtnFace}, {false, true, plat::clWindow}},
      {Pridej<plat::TMemo>(u"Memo", panel), {true, true, {}}, {false, true, {}}},
      {Pridej<TMemoTv>(u"MemoTv", panel), {true, true, kRodice}, {false, true, plat::clWindow}},
      {Pridej<TDateEditTV>(u"Datum", panel), {true, true, kRodice}, {false, true, plat::clWindow}},
      {Pridej<plat::TCheckBox>(u"Check", panel), {false, false, {}}, {false, true, {}}},
      {Pridej<plat::TRadioButton>(u"Radio", panel), {false, false, {}}, {false, true, {}}},
      {Pridej<plat::TBitBtn>(u"BitBtn", panel), {false, false, {}}, {false, true, {}}},
      {Pridej<plat::TButton>(u"Button", panel), {false, true, {}}, {false, true, {}}},
  };
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(plat::ToUtf8(pripad.ovladac->Name()));
    pripad.ovladac->SetColor(kVlastni);
    // The read-only pass runs first and the colour is not set again between passes, so the second
    // pass checks what switching back restores.
    for (const auto& [readOnly, ocekavany] : {std::pair{true, pripad.zapnuto}, std::pair{false, pripad.vypnuto}}) {
      SetControlReadOnly(*pripad.ovladac, readOnly);
      const auto* edit = dynamic_cast<const plat::TCustomEdit*>(pripad.ovladac);
      EXPECT_EQ(edit != nullptr && edit->ReadOnly(), ocekavany.readOnly);
      EXPECT_EQ(pripad.ovladac->Enabled(), ocekavany.enabled);
      EXPECT_EQ(pripad.ovladac->Color(), ocekavany.barva.value_or(kVlastni)) << "read-only " << readOnly;
    }
  }
}

class ScaleFormToFontTest : public OknaRutinyTest {
protected:
  // The form follows its parent's font, which is what makes ScaleFormToFont act; turning
  // ParentFont off is the no-change case below.
  void SetUp() override {
    OknaRutinyTest::SetUp();
    formular_->SetParentFont(true);
    formular_->SetBounds(100, 50, 308, 227);  // a client area of 300 x 200
    edit_ = Pridej<plat::TEdit>(u"Edit");
    edit_->SetAutoSize(false);
    edit_->SetBounds(10, 20, 100, 21);
    panel_ = Pridej<plat::TPanel>(u"Panel");
    panel_->SetBounds(0, 100, 300, 100);
    tlacitko_ = Pridej<plat::TButton>(u"Button", panel_);
    tlacitko_->SetBounds(220, 70, 75, 25);
    tlacitko_->SetAnchors(plat::akRight | plat::akBottom);
  }

  // Laid out for characters of 8 pixels: 10 pixels a line, 4 a character;
  // the default font of the test is 13 pixels a line and 5 a character.
  static plat::TFont MensiPismo() {
    plat::TFont pismo;
    pismo.Height = -8;
    return pismo;
  }

  plat::TEdit* edit_ = nullptr;
  plat::TPanel* panel_ = nullptr;
  plat::TButton* tlacitko_ = nullptr;
};

TEST_F(ScaleFormToFontTest, ControlsGrowWithTheFontAndKeepTheirAnchors) {
  ScaleFormToFont(*formular_, MensiPismo());
  EXPECT_EQ(edit_->BoundsRect(), plat::Bounds(12, 26, 125, 27));
  EXPECT_EQ(panel_->BoundsRect(), plat::Bounds(0, 130, 375, 130));
  EXPECT_EQ(tlacitko_->BoundsRect(), plat::Bounds(275, 91, 93, 32)) << "scaled, not moved by its anchors";
  EXPECT_EQ(tlacitko_->Anchors(), plat::akRight | plat::akBottom);
  EXPECT_EQ(edit_->Anchors(), plat::akLeft | plat::akTop);
  EXPECT_EQ(formular_->ClientWidth(), 375);
  EXPECT_EQ(formular_->ClientHeight(), 260);
  EXPECT_EQ(formular_->Left(), 100);
}

// The grown frame is 383×287 (375+8 by 260+27). Placed at 1700,900 it would run past 1920 by 1040,
// so the expected bounds end exactly there.
TEST_F(ScaleFormToFontTest, AGrownFormStaysOnItsMonitor) {
  formular_->SetBounds(1700, 900, 308, 227);
  ScaleFormToFont(*formular_, MensiPismo());
  EXPECT_EQ(formular_->BoundsRect(), plat::Bounds(1920 - 383, 1040 - 287, 383, 287));
}

// With ParentFont off the form keeps its own font, and with the default font the old and new sizes
// are equal. Either way, every bound stays as SetUp made it.
TEST_F(ScaleFormToFontTest, NothingChangesWithoutAReason) {
  struct TPripad {
    const char* nazev;
    bool parentFont;
    plat::TFont stare;
  };
  for (const TPripad& pripad : {TPripad{"its own font", false, MensiPismo()}, TPripad{"the same font", true, {}}}) {
    SCOPED_TRACE(pripad.nazev);
    formular_->SetParentFont(pripad.parentFont);
    ScaleFormToFont(*formular_, pripad.stare);
    EXPECT_EQ(edit_->BoundsRect(), plat::Bounds(10, 20, 100, 21));
    EXPECT_EQ(formular_->BoundsRect(), plat::Bounds(100, 50, 308, 227));
  }
}

// A maximised window keeps its bounds, while its controls still grow by 5/4 and 13/10.
TEST_F(ScaleFormToFontTest, AMaximisedFormOnlyScalesItsControls) {
  formular_->Show();
  formular_->SetWindowState(plat::wsMaximized);
  const plat::TRect pred = formular_->BoundsRect();
  ScaleFormToFont(*formular_, MensiPismo());
  EXPECT_EQ(formular_->BoundsRect(), pred);
  EXPECT_EQ(edit_->BoundsRect(), plat::Bounds(12, 26, 125, 27));
}

// For every kind, the scripted user answers No and one dialog is recorded. Its title is Tarvos, a
// dash and the Czech kind name, which is empty for mtCustom. The buttons come in Yes, No, OK,
// Cancel, Abort order.
TEST_F(OknaRutinyTest, TheMessageDialogSpeaksCzech) {
  struct TPripad {
    plat::TMsgDlgType druh;
    const char* titulek;
  };
  const TPripad pripady[] = {{plat::mtWarning, "Tarvos - Upozornění"},
                             {plat::mtError, "Tarvos - Chyba"},
                             {plat::mtInformation, "Tarvos - Informace"},
                             {plat::mtConfirmation, "Tarvos - Potvrzení"},
                             {plat::mtCustom, "Tarvos - "}};
  Odpovidej(plat::mbNo);
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(pripad.titulek);
    dotazy_.clear();
    EXPECT_EQ(ShowMessageDlgCz(u"Pokračovat?", pripad.druh, plat::mbYes | plat::mbNo | plat::mbOK | plat::mbCancel | plat::mbAbort), plat::mrNo);
    ASSERT_EQ(dotazy_.size(), 1U);
    EXPECT_EQ(dotazy_[0].Titulek, pripad.titulek);
    EXPECT_EQ(dotazy_[0].Text, "Pokračovat?");
    EXPECT_EQ(dotazy_[0].Tlacitka, (std::vector<std::string>{"&Ano", "&Ne", "OK", "&Storno", "&Abort"}));
  }
}

TEST_F(OknaRutinyTest, TheMessageDialogAnswersWithTheButtonPressed) {
  // A title made only of spaces counts as blank, so only the kind name remains. Clearing the
  // window user then makes the dialog cancel.
  plat::Application().SetTitle(u"  ");
  Odpovidej(plat::mbYes);
  EXPECT_EQ(ShowMessageDlgCz(u"Smazat?", plat::mtConfirmation, plat::mbYesNoCancel), plat::mrYes);
  EXPECT_EQ(dotazy_.at(0).Titulek, "Potvrzení") << "a blank title adds no separator";
  plat::SetWindowUser(nullptr);
  EXPECT_EQ(ShowMessageDlgCz(u"Smazat?", plat::mtConfirmation, plat::mbYesNoCancel), plat::mrCancel)
      << "without a user the dialog is cancelled";
  // HostitelPovolen must still hold once both dialogs have returned.
  EXPECT_TRUE(HostitelPovolen());
}

// Enter takes Yes, or OK when there is no Yes. Escape takes Cancel, or No when there is no Cancel.
TEST_F(OknaRutinyTest, EnterAndEscapeAnswerTheDialog) {
  struct TPripad {
    uint16_t klavesa;
    plat::TMsgDlgButtons tlacitka;
    int vysledek;
  };
  const TPripad pripady[] = {{plat::VK_RETURN, plat::mbYesNoCancel, plat::mrYes},
                             {plat::VK_ESCAPE, plat::mbYesNoCancel, plat::mrCancel},
                             {plat::VK_ESCAPE, plat::mbYes | plat::mbNo, plat::mrNo},
                             {plat::VK_RETURN, plat::mbOK | plat::mbCancel, plat::mrOk}};
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(testing::Message() << pripad.klavesa << " on " << pripad.tlacitka);
    plat::SetWindowUser([&](plat::TCustomForm& dialog) { plat::PressKey(dialog, pripad.klavesa); });
    EXPECT_EQ(ShowMessageDlgCz(u"Dál?", plat::mtWarning, pripad.tlacitka), pripad.vysledek);
  }
}

// The position is clamped into [Min, Max]: 15 with max 10 gives 10, and -3 with min 5 gives 5. A
// value equal to the current position stays as it is. The int32 maximum must land exactly on that
// maximum.
TEST_F(OknaRutinyTest, TheBarJumpsToTheValueWithinItsRange) {
  struct TPripad {
    int32_t min;
    int32_t max;
    int32_t pred;
    int32_t hodnota;
    int32_t po;
  };
  constexpr int32_t kNejvetsi = std::numeric_limits<int32_t>::max();
  const TPripad pripady[] = {{0, 10, 3, 7, 7},
                             {0, 10, 3, 10, 10},
                             {0, 10, 3, 15, 10},
                             {0, 10, 7, 2, 2},
                             {5, 10, 7, -3, 5},
                             {0, 10, 4, 4, 4},
                             {0, kNejvetsi, 1, kNejvetsi, kNejvetsi}};
  for (const TPripad& pripad : pripady) {
    SCOPED_TRACE(testing::Message() << pripad.pred << " -> " << pripad.hodnota);
    // Each case gets a new bar, so no position or range carries over between cases.
    const plat::TOwned<plat::TProgressBar> pruh(new plat::TProgressBar(nullptr));
    pruh->SetMax(pripad.max);
    pruh->SetMin(pripad.min);
    pruh->SetPosition(pripad.pred);
    SetProgressBarPosition(*pruh, pripad.hodnota);
    EXPECT_EQ(pruh->Position(), pripad.po);
    EXPECT_EQ(pruh->Min(), pripad.min);
    EXPECT_EQ(pruh->Max(), pripad.max) << "the range is as before";
  }
}

}  // namespace
}  // namespace plg::testy
