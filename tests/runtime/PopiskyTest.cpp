// A control's caption from the host's caption of the attribute it stands for:
// a check box speaks for itself, other controls through their label.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "src/runtime/Popisky.h"
#include "tests/runtime/PomFunkSimHost.h"

namespace plg::pomfunk {
namespace {

// The form owns the edit, the label and the check box. The label's caption "&Cislo:" is there so a
// test can see whether it was rewritten.
class PopiskyTest : public SimHostTest {
protected:
  void SetUp() override {
    SimHostTest::SetUp();
    edit_ = new plat::TEdit(form_.get());
    edit_->SetParent(form_.get());
    label_ = new plat::TLabel(form_.get());
    label_->SetParent(form_.get());
    label_->SetCaption(u"&Cislo:");
    box_ = new plat::TCheckBox(form_.get());
    box_->SetParent(form_.get());
  }

  plat::TOwned<plat::TForm> form_{new plat::TForm(nullptr)};
  plat::TEdit* edit_ = nullptr;
  plat::TLabel* label_ = nullptr;
  plat::TCheckBox* box_ = nullptr;
};

TEST_F(PopiskyTest, TheLabelThatFocusesTheControlTakesTheHostsCaption) {
  // The host caption is returned with its spaces as given, and the test expects the label to get
  // it unchanged.
  host_->AttributeCaptions[u"TabZakazka.Cislo"] = u" Číslo zakázky ";
  label_->SetFocusControl(edit_);
  PrelozPopisek(tarvos_, form_.get(), edit_, u"TabZakazka");
  EXPECT_EQ(label_->Caption(), u" Číslo zakázky ");
}

// The check box's own caption is replaced. The label that focuses it must keep its caption.
TEST_F(PopiskyTest, ACheckBoxWithACaptionSpeaksForItself) {
  host_->AttributeCaptions[u"TabZakazka.Uzavreno"] = u"Uzavřeno";
  box_->SetCaption(u"Uzavreno");
  label_->SetFocusControl(box_);
  PrelozPopisek(tarvos_, form_.get(), box_, u"TabZakazka");
  EXPECT_EQ(box_->Caption(), u"Uzavřeno");
  EXPECT_EQ(label_->Caption(), u"&Cislo:");
}

// No focusing label, a null control, and a host caption of only blanks must each leave the caption
// as it was.
TEST_F(PopiskyTest, WithoutALabelOrAHostCaptionNothingChanges) {
  PrelozPopisek(tarvos_, form_.get(), edit_, u"TabZakazka");
  PrelozPopisek(tarvos_, form_.get(), nullptr, u"TabZakazka");
  host_->AttributeCaptions[u"TabZakazka.Cislo"] = u"  ";
  label_->SetFocusControl(edit_);
  PrelozPopisek(tarvos_, form_.get(), edit_, u"TabZakazka");
  EXPECT_EQ(label_->Caption(), u"&Cislo:");
}

}  // namespace
}  // namespace plg::pomfunk
