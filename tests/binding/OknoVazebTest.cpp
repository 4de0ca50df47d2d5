// A window bound to the organisations list through the real factory, driven
// as a user drives it: typing a number and leaving the combo, choosing in the
// host's dialog, confirming and cancelling, against the simulated host.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/UserActions.h"
#include "platform/win/Application.h"
#include "platform/win/VirtualKeys.h"
#include "tests/binding/OknoVazeb.h"

namespace plg::testy {
namespace {

using plat::String;

sim::SimResult Id(int32_t id) { return sim::SimResult{{u"ID"}, {{id}}}; }

class OknoVazebTest : public VazbaTest {
protected:
  void SetUp() override {
    VazbaTest::SetUp();
    host_->Database.OnExact(kNaplneni15, sim::SimResult{{u"CisloOrg", u"Firma"}, {{int32_t{12}, u"Alfa s.r.o."}}});
    host_->Database.OnPattern(kBlokovani15, sim::SimResult{{u"T", u"B", u"Z", u"U"}, {}});
  }
  void TearDown() override {
    plat::SetWindowUser(nullptr);
    VazbaTest::TearDown();
  }

  // The organisation bound to the window's value; OK asks the binder.
  plat::TOwned<TOknoPredka> OknoOrganizace() {
    auto okno = Okno([this](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
      n.napoj_CisOrgFr(&f, 30, u"", u"Organizace", o.C1, o.C2, &klic_, {}, {});
      auto& predek = static_cast<TOknoPredka&>(f);
      o.OK->OnClick = [&predek, &o](plat::TObject*) {
        if (predek.Validace(o.OK)) predek.SetModalResult(plat::mrOk);
      };
    });
    return okno;
  }
  std::vector<String> Hlaseni() const { return host_->Log.Texts(sim::SimEventKind::ShowMessage); }

  TLocalField klic_{plat::Null(), false, [this] { ++zmen_; }};
  int zmen_ = 0;
};

TEST_F(OknoVazebTest, ATypedNumberThatFindsOneRecordIsTakenAndShown) {
  host_->Database.OnExact(kOvereni12, Id(15));
  auto okno = OknoOrganizace();
  EXPECT_EQ(o_.C1->Caption(), u"");  // no label: nothing to translate
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::TypeText(*o_.C1, u" 12");
    plat::PressKey(f, plat::VK_TAB);
    plat::Click(*o_.OK);
  });
  EXPECT_EQ(okno->ShowModal(), plat::mrOk);
  EXPECT_EQ(klic_.AsInteger(), 15);
  EXPECT_EQ(o_.C1->Text(), u"12");
  EXPECT_EQ(o_.C2->Text(), u"Alfa s.r.o.");
  EXPECT_GE(zmen_, 1);
  EXPECT_TRUE(Hlaseni().empty());
  const auto sql = Sql();
  ASSERT_GE(sql.size(), 3u);
  EXPECT_EQ(sql[sql.size() - 3], kOvereni12);
  EXPECT_EQ(sql.back(), kNaplneni15);
}

// Two records begin with 12: the dialog opens on the normalised text; the
// user cancels, the typed text stays, OK refuses, Cancel closes without
// another dialog.
TEST_F(OknoVazebTest, AnAmbiguousNumberOpensTheDialogAndCancellingKeepsTheWindowFromConfirming) {
  host_->Database.OnExact(kOvereni12, sim::SimResult{{u"ID"}, {{int32_t{15}}, {int32_t{16}}}});
  host_->Dialogs.Select = {std::nullopt};
  auto okno = OknoOrganizace();
  size_t vyberu = 0;
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::TypeText(*o_.C1, u"12 ");
    plat::PressKey(f, plat::VK_TAB);
    EXPECT_EQ(o_.C1->Text(), u"12 ");
    EXPECT_TRUE(klic_.isNull());
    plat::Click(*o_.OK);
    EXPECT_TRUE(f.ModalResult() == plat::mrNone);
    vyberu = host_->Selections.size();
    plat::Click(*o_.Storno);
  });
  EXPECT_EQ(okno->ShowModal(), plat::mrCancel);
  EXPECT_EQ(host_->Selections.size(), vyberu);
  ASSERT_GE(host_->Selections.size(), 1u);
  const sim::SimSelection& v = host_->Selections[0];
  EXPECT_EQ(v.BrowseId, 30);
  EXPECT_EQ(v.Column1, u"CisloOrg");
  EXPECT_EQ(v.Column2, u"ID");
  EXPECT_EQ(v.Value1.AsString(), u"12");
  EXPECT_TRUE(plat::VarIsNull(v.Value2));
  EXPECT_EQ(v.Caption, u"Organizace");
  EXPECT_EQ(v.Mode, 1);
  EXPECT_FALSE(v.MultiSelect);
  EXPECT_FALSE(v.ReadOnly);
  EXPECT_TRUE(klic_.isNull());
  EXPECT_EQ(Hlaseni(), std::vector<String>{u"Údaje nejsou korektně zadány."});
}

// Ctrl+Enter chooses in the dialog; the chosen ID refills the display. Ctrl+Del
// then empties the combo and the key.
TEST_F(OknoVazebTest, TheDialogsChoiceIsTakenAndCtrlDeleteEmptiesIt) {
  host_->Dialogs.Select = {plat::Variant(u"12")};
  host_->Dialogs.SelectSecond = {plat::Variant(int32_t{15})};
  auto okno = OknoOrganizace();
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::Focus(*o_.C2);
    plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
    EXPECT_EQ(klic_.AsInteger(), 15);
    EXPECT_EQ(o_.C2->Text(), u"Alfa s.r.o.");
    plat::Focus(*o_.C1);
    plat::PressKey(f, plat::VK_DELETE, plat::ssCtrl);
    plat::Click(*o_.Storno);
  });
  okno->ShowModal();
  ASSERT_EQ(host_->Selections.size(), 1u);
  EXPECT_EQ(host_->Selections[0].Column1, u"Firma");
  EXPECT_EQ(o_.C1->Text(), u"");
  EXPECT_EQ(o_.C2->Text(), u"");
  EXPECT_TRUE(klic_.isNull());
  EXPECT_NE(o_.C1->Hint().find(u"Návazný číselník = "), String::npos);
}

// A closed organisation is refused by the blocked-record check: the key stays
// empty.
TEST_F(OknoVazebTest, AClosedRecordIsNotTaken) {
  host_->Database.OnExact(kOvereni12, Id(15));
  host_->Database.OnPattern(kBlokovani15,
                            sim::SimResult{{u"T", u"B", u"Z", u"U"}, {{u"12 Alfa", int32_t{0}, int32_t{1}, plat::Null()}}});
  auto okno = OknoOrganizace();
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::TypeText(*o_.C1, u"12");
    plat::PressKey(f, plat::VK_TAB);
    EXPECT_TRUE(klic_.isNull());
    EXPECT_EQ(Hlaseni().size(), 1u);
    plat::Click(*o_.Storno);
  });
  okno->ShowModal();
  EXPECT_TRUE(klic_.isNull());
}

// The window's show refills every binding; a key whose record is gone is
// dropped.
TEST_F(OknoVazebTest, AKeyOfADeletedRecordIsClearedWhenTheWindowIsShown) {
  klic_.SetAsInteger(16);
  host_->Database.OnExact(u"SELECT CisloOrg,Firma FROM TabCisOrg WHERE ID=16 ", sim::SimResult{{u"CisloOrg", u"Firma"}, {}});
  auto okno = OknoOrganizace();
  okno->ShowModal();
  EXPECT_TRUE(klic_.isNull());
}

// Freed bindings leave their controls: typing afterwards reaches no binding.
TEST_F(OknoVazebTest, AFreedBindingHearsNoMoreOfItsControls) {
  auto okno = OknoOrganizace();
  okno->Napoj()->ClearSeznam();
  EXPECT_EQ(klic_.ObjectNapojTab, nullptr);
  host_->Log.Clear();
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::TypeText(*o_.C1, u"12");
    plat::PressKey(f, plat::VK_TAB);
    plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
    plat::Click(*o_.Storno);
  });
  okno->ShowModal();
  EXPECT_TRUE(Sql().empty());
  EXPECT_TRUE(host_->Selections.empty());
}

// A uniqueness condition that answers nothing would let a code match under
// every parent record: the refill on show, the exit check and the dialog are
// each refused with the binding's text (once), and neither the database nor
// the dialog is asked.
TEST_F(OknoVazebTest, AnEmptyUniquenessConditionRefusesEveryLookup) {
  struct TPripad {
    const char* Nazev;
    plat::Variant Klic;
    plat::TWindowUser Uzivatel;
  };
  const TPripad pripady[] = {
      {"refill when shown", plat::Variant(u"CZ1"), nullptr},
      {"typed code checked", plat::Null(),
       [this](plat::TCustomForm& f) {
         plat::TypeText(*o_.C1, u"CZ1");
         plat::PressKey(f, plat::VK_TAB);
         plat::Click(*o_.Storno);
       }},
      {"dialog opened", plat::Null(),
       [this](plat::TCustomForm& f) {
         plat::Focus(*o_.C1);
         plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
         plat::Click(*o_.Storno);
       }},
  };
  std::vector<String> chyby;
  plat::Application().SetOnException([&chyby](const plat::Exception& e) { chyby.push_back(e.Message()); });
  for (const TPripad& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    chyby.clear();
    TLocalField klic(p.Klic, false, {});
    auto okno = Okno([&klic](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
      n.napoj_DICOrgFr(&f, 30, [] { return String(u" "); }, u"", u"", o.C1, &klic);
    });
    host_->Log.Clear();
    plat::SetWindowUser(p.Uzivatel);
    try {
      okno->ShowModal();
    } catch (const plat::Exception& e) {  // the window's show handler passes it on
      chyby.push_back(e.Message());
    }
    EXPECT_EQ(chyby, std::vector<String>{u"Napojení na TabDICOrg má prázdnou doplňující podmínku jednoznačnosti."});
    EXPECT_TRUE(Sql().empty());
    EXPECT_TRUE(host_->Selections.empty());
  }
}

}  // namespace
}  // namespace plg::testy
