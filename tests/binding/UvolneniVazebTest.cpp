// A window whose change handler frees every binding (ClearSeznam) while a
// binding is in the middle of its own event, or while the binder walks its
// list: the binding stops where it stands and does nothing more, the walk
// ends, and nothing touches freed memory (the sanitizer build checks that).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UserActions.h"
#include "platform/win/VirtualKeys.h"
#include "tests/binding/OknoVazeb.h"

namespace plg::testy {
namespace {

using plat::String;

class UvolneniVazebTest : public VazbaTest {
protected:
  void SetUp() override {
    VazbaTest::SetUp();
    host_->Database.OnExact(kOvereni12, sim::SimResult{{u"ID"}, {{int32_t{15}}}});
    host_->Database.OnPattern(kBlokovani15, sim::SimResult{{u"T", u"B", u"Z", u"U"}, {}});
    host_->Database.OnExact(kNaplneni15, sim::SimResult{{u"CisloOrg", u"Firma"}, {{int32_t{12}, u"Alfa s.r.o."}}});
  }
  void TearDown() override {
    plat::SetWindowUser(nullptr);
    VazbaTest::TearDown();
  }

  // The window's change handler: frees the bindings, and goes on with state
  // of its own afterwards, as a handler may.
  TProcZmena Uvolni(TNapoj& n) {
    return [this, &n] {
      n.ClearSeznam();
      ++uvolneni_;
      sqlPriUvolneni_ = Sql().size();
      vyberuPriUvolneni_ = host_->Selections.size();
    };
  }

  // Freed once, and nothing was asked of the host after that.
  void OverKlid(const TOknoPredka& okno) {
    EXPECT_EQ(uvolneni_, 1);
    EXPECT_EQ(okno.Napoj()->Pocet(), 0);
    EXPECT_EQ(Sql().size(), sqlPriUvolneni_);
    EXPECT_EQ(host_->Selections.size(), vyberuPriUvolneni_);
  }

  int uvolneni_ = 0;
  size_t sqlPriUvolneni_ = 0;
  size_t vyberuPriUvolneni_ = 0;
};

// The user's step that sets a key, then more steps that would reach the
// bindings if they were still there.
struct TUdalost {
  std::string Nazev;
  std::function<void(TNapoj&, plat::TCustomForm&, TOvladaceOkna&, TProcZmena)> Registrace;
  std::function<void(plat::TCustomForm&, TOvladaceOkna&)> Krok;
};

TEST_F(UvolneniVazebTest, ABindingFreedByTheChangeHandlerOfItsOwnEventStopsThere) {
  host_->Database.OnPattern("^IF EXISTS\\(SELECT Doklad,Alt,IDPrikaz FROM TabPrPostup WHERE Doklad=N'500'",
                            sim::SimResult{{u"Doklad", u"Alt", u"IDPrikaz"}, {{int32_t{500}, u"B", int32_t{42}}}});
  TLocalField doklad(plat::Null(), false, {});
  const auto opust = [](plat::TCustomForm& f, TOvladaceOkna& o) {
    plat::TypeText(*o.C1, u"12");
    plat::PressKey(f, plat::VK_TAB);
  };
  const TUdalost udalosti[] = {
      {"the exit check of a typed code",
       [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TProcZmena uvolni) {
         n.napoj_CisOrgDB(&f, 30, u"", u"", o.C1, o.C2, u"Klic", o.Zdroj, std::move(uvolni));
       },
       opust},
      {"a choice in the dialog",
       [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TProcZmena uvolni) {
         n.napoj_CisOrgDB(&f, 30, u"", u"", o.C1, o.C2, u"Klic", o.Zdroj, std::move(uvolni));
       },
       [](plat::TCustomForm& f, TOvladaceOkna& o) {
         plat::Focus(*o.C2);
         plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
       }},
      {"the exit check of an operation, freed by its alternative's handler",
       [&doklad](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TProcZmena uvolni) {
         n.napoj_PrPostupFr(&f, 5, {}, u"", u"", o.C1, o.C2, o.C3, o.Edit, &doklad,
                            new TLocalField(plat::Null(), true, std::move(uvolni)));
       },
       [](plat::TCustomForm& f, TOvladaceOkna& o) {
         plat::TypeText(*o.C1, u"500");
         plat::PressKey(f, plat::VK_TAB);
       }},
  };
  for (const TUdalost& u : udalosti) {
    SCOPED_TRACE(u.Nazev);
    uvolneni_ = 0;
    doklad.clear(true);
    host_->Dialogs.Select = {plat::Variant(u"12")};
    host_->Dialogs.SelectSecond = {plat::Variant(int32_t{15})};
    auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) { u.Registrace(n, f, o, Uvolni(n)); });
    plat::SetWindowUser([&](plat::TCustomForm& f) {
      u.Krok(f, o_);
      ASSERT_EQ(uvolneni_, 1);
      opust(f, o_);
      plat::Focus(*o_.C1);
      plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
      plat::PressKey(f, plat::VK_DELETE, plat::ssCtrl);
      plat::Click(*o_.Storno);
    });
    okno->ShowModal();
    OverKlid(*okno);
  }
}

// The window's show refills every binding: the first drops the key of a
// deleted record, its handler frees both, and the second is never refilled.
// The goods binding goes on with its variant button after clearing its
// combos, so it must stop there too.
TEST_F(UvolneniVazebTest, TheRefillOnShowEndsWhenAHandlerFreesTheBindings) {
  struct TPrvni {
    std::string Nazev;
    String Naplneni;
    std::function<void(TNapoj&, plat::TCustomForm&, TOvladaceOkna&, TProcZmena)> Registrace;
  };
  const TPrvni prvni[] = {
      {"an organisation", u"SELECT CisloOrg FROM TabCisOrg WHERE ID=16 ",
       [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TProcZmena uvolni) {
         n.napoj_CisOrgDB(&f, 30, u"", u"", o.C1, nullptr, u"Klic", o.Zdroj, std::move(uvolni));
       }},
      {"goods with their variant button", u"SELECT SkupZbo FROM TabKmenZbozi WHERE ID=16 ",
       [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TProcZmena uvolni) {
         n.napoj_KmenZboziDB(&f, 30, u"", u"", o.C1, nullptr, nullptr, nullptr, o.Varianty, u"Klic", o.Zdroj, jzvAno,
                             std::move(uvolni));
       }},
  };
  for (const TPrvni& p : prvni) {
    SCOPED_TRACE(p.Nazev);
    uvolneni_ = 0;
    host_->Database.OnExact(p.Naplneni, sim::SimResult{{u"Kod"}, {}});
    TLocalField druhy(plat::Variant(int32_t{15}), false, {});
    auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
      o.Klic->SetAsInteger(16);
      p.Registrace(n, f, o, Uvolni(n));
      n.napoj_CisOrgFr(&f, 30, u"", u"", o.C2, nullptr, &druhy);
    });
    host_->Log.Clear();
    okno->ShowModal();
    OverKlid(*okno);
    EXPECT_EQ(Sql(), std::vector<String>{p.Naplneni});
  }
}

// Reloading the keys tells the window of a changed field; its handler frees
// the bindings with their bound values, and the reload goes no further.
TEST_F(UvolneniVazebTest, AReloadEndsWhenTheHandlerFreesTheBindings) {
  TLocalField druhy(plat::Variant(int32_t{15}), false, {});
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    o.Klic->SetAsInteger(15);
    n.napoj_CisOrgDB(&f, 30, u"", u"", o.C1, o.C2, u"Klic", o.Zdroj, Uvolni(n));
    n.napoj_CisOrgFr(&f, 30, u"", u"", o.C3, nullptr, &druhy);
  });
  host_->Log.Clear();
  o_.Klic->SetAsInteger(20);
  okno->Napoj()->UpdateAndNaplnAll(true, true, true);
  OverKlid(*okno);
  EXPECT_TRUE(Sql().empty());
}

}  // namespace
}  // namespace plg::testy
