// Accelerator letters given when a window on the maker's base is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panels.h"
#include "tests/ui/PredekPodpora.h"

namespace plg::testy {
namespace {

using plat::String;

enum class Druh { Popisek, PopisekBezOvladace, Tlacitko, Zalozka, Zaskrtavatko, Prepinac, SkupinaPrepinacu };

// A control of the window; a radio group's items are separated by "|".
struct Prvek {
  Druh druh;
  String text;
};

// zakazane lists letters the window must never give; they are set after creation. By default it
// lists none.
struct Pripad {
  const char* nazev;
  std::vector<Prvek> prvky;
  std::vector<String> ocekavane;
  String zakazane{};
};

String Polozky(const plat::TRadioGroup& skupina) {
  String text;
  for (int i = 0; i < skupina.Items().Count(); ++i) text += (i > 0 ? u"|" : u"") + skupina.Items()[i];
  return text;
}

// Builds each Prvek on the window being designed, naming the controls PA, PB and so on in creation
// order. All tab sheets share one page control, made on first use.
class Navrhar {
public:
  explicit Navrhar(TOknoPredka& okno) : okno_(okno) {}

  plat::TControl* Vytvor(const Prvek& p) {
    const String jmeno = u"P" + plat::String(1, static_cast<char16_t>(u'A' + pocet_++));
    switch (p.druh) {
      case Druh::Popisek:
      case Druh::PopisekBezOvladace: {
        auto* popisek = okno_.Pridej<plat::TLabel>(jmeno);
        // Only this kind gets an edit as its focus control, which is what lets a label take part.
        if (p.druh == Druh::Popisek) popisek->SetFocusControl(okno_.Pridej<plat::TEdit>(jmeno + u"Edit"));
        return S(popisek, p);
      }
      case Druh::Tlacitko:
        return S(okno_.Pridej<plat::TButton>(jmeno), p);
      case Druh::Zaskrtavatko:
        return S(okno_.Pridej<plat::TCheckBox>(jmeno), p);
      case Druh::Prepinac:
        return S(okno_.Pridej<plat::TRadioButton>(jmeno), p);
      case Druh::Zalozka: {
        auto* zalozka = new plat::TTabSheet(&okno_);
        zalozka->SetName(jmeno);
        zalozka->SetPageControl(Stranky());
        return S(zalozka, p);
      }
      case Druh::SkupinaPrepinacu: {
        auto* skupina = okno_.Pridej<plat::TRadioGroup>(jmeno);
        // The items are set as lines from the |-separated text. The group's own caption is not
        // set.
        skupina->Items().SetText(plat::StringReplace(p.text, u"|", u"\r\n", plat::rfReplaceAll));
        return skupina;
      }
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
  }

private:
  static plat::TControl* S(plat::TControl* ovladac, const Prvek& p) {
    ovladac->SetCaption(p.text);
    return ovladac;
  }
  plat::TPageControl* Stranky() {
    if (stranky_ == nullptr) stranky_ = okno_.Pridej<plat::TPageControl>(u"PageControl");
    return stranky_;
  }

  TOknoPredka& okno_;
  plat::TPageControl* stranky_ = nullptr;
  int pocet_ = 0;
};

// Radio groups are compared by their items joined with |, the way the cases write them.
String Zobrazeny(const plat::TControl& ovladac) {
  const auto* skupina = dynamic_cast<const plat::TRadioGroup*>(&ovladac);
  return skupina != nullptr ? Polozky(*skupina) : ovladac.Caption();
}

using PredekAkceleratoryTest = PredekTest;

// Captions are handled in component order, but marks already present claim their letters first,
// and letters are compared without case. In the first case &Cancel holds C, so Číslo skips Č and í
// and takes s, and Cena skips the taken C and takes e. In the last case S is forbidden, so Číslo
// takes l.
TEST_F(PredekAkceleratoryTest, EachLabelledControlGetsALetterOfItsOwn) {
  const Pripad pripady[] = {
      // Č and í are no letters A-Z; the button's C is taken although it comes later.
      {"Číslo and Cena beside a button that marks C",
       {{Druh::Popisek, u"Číslo"}, {Druh::Popisek, u"Cena"}, {Druh::Tlacitko, u"&Cancel"}},
       {u"Čí&slo", u"C&ena", u"&Cancel"}},
      {"radio group items", {{Druh::SkupinaPrepinacu, u"Ano|Ne"}}, {u"&Ano|&Ne"}},
      {"radio group items with A and N taken",
       {{Druh::Tlacitko, u"&Akce"}, {Druh::Zaskrtavatko, u"&Nový"}, {Druh::SkupinaPrepinacu, u"Ano|Ne"}},
       {u"&Akce", u"&Nový", u"An&o|N&e"}},
      {"a marked caption keeps its mark, even on no letter A-Z",
       {{Druh::Tlacitko, u"Ulo&žit"}, {Druh::SkupinaPrepinacu, u"&Ano|Ne"}, {Druh::Popisek, u"Uložit jako"}},
       {u"Ulo&žit", u"&Ano|&Ne", u"&Uložit jako"}},
      {"a lower-case mark takes the letter",
       {{Druh::Tlacitko, u"&cancel"}, {Druh::Popisek, u"Cena"}},
       {u"&cancel", u"C&ena"}},
      {"no letter left: digits and diacritics never serve",
       {{Druh::Tlacitko, u"&A"}, {Druh::Popisek, u"aA 12 Žž"}},
       {u"&A", u"aA 12 Žž"}},
      {"a label without a focus control takes no part",
       {{Druh::PopisekBezOvladace, u"Akce"}, {Druh::Tlacitko, u"Akce"}},
       {u"Akce", u"&Akce"}},
      {"tab sheets, check boxes and radio buttons in component order",
       {{Druh::Zalozka, u"Obecné"}, {Druh::Zaskrtavatko, u"Obecně"}, {Druh::Prepinac, u"Oba"}},
       {u"&Obecné", u"O&becně", u"Ob&a"}},
      {"a mark on a later line of a caption is taken",
       {{Druh::Popisek, u"Kód"}, {Druh::Tlacitko, u"První\r\n&Kód"}},
       {u"Kó&d", u"První\r\n&Kód"}},
      {"forbidden letters are never given", {{Druh::Popisek, u"Číslo"}}, {u"Čís&lo"}, u"S"},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    std::vector<plat::TControl*> ovladace;
    TNavrhOkna navrh;
    // Navrh runs while the window is created, so ovladace is filled before ShowModal. PoVytvoreni
    // then marks the forbidden letters before the window is shown.
    navrh.Navrh = [&](TOknoPredka& okno) {
      Navrhar navrhar(okno);
      for (const Prvek& prvek : p.prvky) ovladace.push_back(navrhar.Vytvor(prvek));
    };
    navrh.PoVytvoreni = [&](TOknoPredka& okno) {
      for (const char16_t znak : p.zakazane) okno.Zakazane().set(znak);
    };
    auto okno = plat::CreateForm<TOknoPredka>(tarvos_, navrh);
    // The letters are given when the window is shown, so the captions are read only after
    // ShowModal returns.
    okno->ShowModal();
    std::vector<String> zobrazene;
    for (const plat::TControl* ovladac : ovladace) zobrazene.push_back(Zobrazeny(*ovladac));
    EXPECT_EQ(zobrazene, p.ocekavane);
  }
}

}  // namespace
}  // namespace plg::testy
