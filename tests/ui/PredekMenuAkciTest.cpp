// The action menu of a window on the maker's base: built from the window's
// action list, behind a small button that opens it at the mouse cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ActnList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/UserActions.h"
#include "platform/win/Windows.h"
#include "tests/ui/PredekPodpora.h"

namespace plg::testy {
namespace {

using plat::String;

// One action for the window's action list. An empty category leaves the action at the top level of
// the menu, and KategorieMimoMenu keeps it out of the menu, as the cases below expect.
struct Akce {
  String popisek;
  String kategorie;
};

// "A; B[C, D]" for a menu with the item A and the submenu B holding C and D.
String Popis(const plat::TMenuItem& polozka, plat::StringView oddelovac = u"; ") {
  // Children are walked in order. A child that has children of its own is described recursively
  // inside brackets, with ", " between its items, so only the top level uses the caller's
  // separator.
  String text;
  for (int i = 0; i < polozka.Count(); ++i) {
    const plat::TMenuItem& dalsi = *polozka.Items(i);
    if (i > 0) text += oddelovac;
    text += dalsi.Caption();
    if (dalsi.Count() > 0) text += u"[" + Popis(dalsi, u", ") + u"]";
  }
  return text;
}

class PredekMenuAkciTest : public PredekTest {
protected:
  // The actions are made and put into ActionListEdit while the window is designed, so they exist
  // before the base builds PopupMenuEdit from that list. Each handler appends its caption to
  // zaznam_, which records which actions ran and in what order.
  plat::TOwned<TOknoPredka> Okno(const std::vector<Akce>& akce) {
    TNavrhOkna navrh;
    navrh.Navrh = [&](TOknoPredka& okno) {
      for (const Akce& a : akce) {
        auto* nova = new plat::TAction(&okno);
        nova->SetCaption(a.popisek);
        nova->SetCategory(a.kategorie);
        nova->SetActionList(okno.ActionListEdit);
        nova->OnExecute = [this, popisek = a.popisek](plat::TObject*) { zaznam_.push_back(plat::ToUtf8(popisek)); };
      }
    };
    return plat::CreateForm<TOknoPredka>(tarvos_, navrh);
  }
};

// The first action of a category gives the submenu its caption, and the following actions of that
// category become its items. In the second case, the hidden action between two P actions does not
// split category P.
TEST_F(PredekMenuAkciTest, CategoriesBecomeSubmenusNamedByTheirFirstAction) {
  struct Pripad {
    const char* nazev;
    std::vector<Akce> akce;
    String menu;
  };
  const Pripad pripady[] = {
      {"three actions of one category",
       {{u"Tisk", u"T"}, {u"Sestava", u"T"}, {u"Štítky", u"T"}},
       u"Tisk[Sestava, Štítky]"},
      {"top-level actions around a category and a hidden action",
       {{u"F2 - Přidat", u""},
        {u"Plány", u"P"},
        {u"Smazat", u"P"},
        {u"Skrytá", KategorieMimoMenu},
        {u"Přednabídnout plány", u"P"},
        {u"Obnovit", u""}},
       u"F2 - Přidat; Plány[Smazat, Přednabídnout plány]; Obnovit"},
      {"two categories in a row", {{u"K1", u"X"}, {u"A", u"X"}, {u"K2", u"Y"}, {u"B", u"Y"}}, u"K1[A]; K2[B]"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    auto okno = Okno(p.akce);
    EXPECT_EQ(Popis(okno->PopupMenuEdit->Items()), p.menu);
    EXPECT_TRUE(okno->SpeedButtonAkce->Visible());
  }
}

// An empty list and a list that holds only a hidden action both leave the menu empty, and the
// expectations require the button to be hidden in both cases.
TEST_F(PredekMenuAkciTest, TheButtonHidesWhenTheMenuIsEmpty) {
  const std::vector<Akce> pripady[] = {{}, {{u"Skrytá", KategorieMimoMenu}}};
  for (const auto& akce : pripady) {
    auto okno = Okno(akce);
    EXPECT_EQ(okno->PopupMenuEdit->Items().Count(), 0);
    EXPECT_FALSE(okno->SpeedButtonAkce->Visible());
  }
}

TEST_F(PredekMenuAkciTest, TheButtonOpensTheMenuAtTheMouseCursorAndItsItemsRunTheirActions) {
  auto okno = Okno({{u"F2 - Přidat", u""}, {u"Plány", u"P"}, {u"Smazat", u"P"}});
  plat::SetCursorPos(300, 420);
  plat::SetWindowUser([&](plat::TCustomForm&) {
    plat::Click(*okno->SpeedButtonAkce);
    // Items(1)->Items(0) is "Smazat" under the submenu "Plány", and Items(0) is "F2 - Přidat".
    // zaznam_ must therefore follow this order of choosing.
    plat::ChooseMenuItem(*okno->PopupMenuEdit->Items().Items(1)->Items(0));
    plat::ChooseMenuItem(*okno->PopupMenuEdit->Items().Items(0));
  });
  okno->ShowModal();
  // A single click opened the menu exactly once, at the cursor position set before the window was
  // shown, not at the button.
  EXPECT_EQ(okno->PopupMenuEdit->PopupCount(), 1);
  EXPECT_EQ(okno->PopupMenuEdit->PopupPoint(), (plat::TPoint{300, 420}));
  EXPECT_EQ(zaznam_, (std::vector<std::string>{"Smazat", "F2 - Přidat"}));
}

}  // namespace
}  // namespace plg::testy
