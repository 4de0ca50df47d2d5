// The special bindings in the test window: cost centres by number or name,
// payroll periods by month and year, operations with their order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/UserActions.h"
#include "platform/win/VirtualKeys.h"
#include "src/binding/NapojPostup.h"
#include "tests/binding/OknoVazeb.h"

namespace plg::testy {
namespace {

using plat::String;

// The exit-check batch of the cost centres for a column and a text.
String OvereniStromu(const String& sloupec, const String& text) {
  const String hodnota = u"N'" + text + u"'";
  return u"IF EXISTS(SELECT Cislo FROM TabStrom WHERE " + sloupec + u"=" + hodnota + u" ) \r\n" +
         u"  SELECT TOP 2 Cislo FROM TabStrom WHERE " + sloupec + u"=" + hodnota + u"  \r\n" + u" ELSE \r\n" +
         u"  SELECT TOP 2 Cislo FROM TabStrom WHERE  (LTRIM(" + sloupec + u") LIKE N'" + text + u"%' )   ";
}

class SpecialniVazbyTest : public VazbaTest {
protected:
  void TearDown() override {
    plat::SetWindowUser(nullptr);
    VazbaTest::TearDown();
  }
  void Opust(TComboEditTV& combo, plat::StringView text) {
    plat::SetWindowUser([&combo, text = plat::String(text)](plat::TCustomForm& f) {
      plat::TypeText(combo, text);
      plat::PressKey(f, plat::VK_TAB);
    });
  }

  TLocalField klic_{plat::Null(), false, {}};
};

// A text beginning with a digit is looked for as a number first, then as a
// name; the record found shows as its name with the number in parentheses.
TEST_F(SpecialniVazbyTest, ACostCentreIsSearchedByNumberThenByName) {
  host_->Database.OnExact(OvereniStromu(u"Cislo", u"1 Sklad"), sim::SimResult{{u"Cislo"}, {}});
  host_->Database.OnExact(OvereniStromu(u"Nazev", u"1 Sklad"), sim::SimResult{{u"Cislo"}, {{u"100"}}});
  host_->Database.OnPattern("FROM TabStrom X INNER JOIN", sim::SimResult{{u"T", u"B", u"Z", u"U"}, {}});
  host_->Database.OnExact(u"SELECT Cislo,Nazev FROM TabStrom WHERE cislo=N'100' ",
                          sim::SimResult{{u"Cislo", u"Nazev"}, {{u"100", u"Sklad"}}});
  auto okno = Okno([this](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    n.napoj_StromAllIn1Fr(&f, 5, u"", u"", o.C1, &klic_);
  });
  Opust(*o_.C1, u"1 Sklad");
  okno->ShowModal();
  EXPECT_EQ(klic_.AsString(), u"100");
  EXPECT_EQ(o_.C1->Text(), u"Sklad (100)");
  EXPECT_EQ(o_.C1->Hint(), u"Sklad (100)");
}

// Month 3 of year 24 is March 2024; the period found shows in the mask.
TEST_F(SpecialniVazbyTest, APeriodTypedAsMonthAndTwoDigitYear) {
  host_->Database.OnExact(u"SELECT TOP 2 IdObdobi FROM TabMzdObd WHERE Mesic=3 AND Rok=2024 ",
                          sim::SimResult{{u"IdObdobi"}, {{int32_t{77}}}});
  host_->Database.OnExact(u"SELECT Mesic,Rok FROM TabMzdObd WHERE IdObdobi=77 ",
                          sim::SimResult{{u"Mesic", u"Rok"}, {{int32_t{3}, int32_t{2024}}}});
  auto okno = Okno([this](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    n.napoj_MzdObdFr(&f, 5, u"", u"", o.C1, &klic_);
  });
  EXPECT_EQ(o_.C1->Text(), u"   \\     ");
  Opust(*o_.C1, u"03  24");
  okno->ShowModal();
  EXPECT_EQ(klic_.AsInteger(), 77);
  EXPECT_EQ(o_.C1->Text(), u"03 \\ 2024");
}

// The caller's condition is kept with the valid routing (each condition in
// parentheses once more for the dialog and the refill); the order of the
// chosen operation is the binding's extra value once the key is set.
TEST_F(SpecialniVazbyTest, AnOperationIsChosenByItsIdAndKnowsItsOrder) {
  TLocalField alt(plat::Variant(u""), false, {});
  host_->Dialogs.Select = {plat::Variant(u"500")};
  host_->Dialogs.SelectSecond = {plat::Variant(int32_t{9})};
  host_->Database.OnExact(u"SELECT Doklad, Alt, IDPrikaz FROM TabPrPostup WHERE ID=9",
                          sim::SimResult{{u"Doklad", u"Alt", u"IDPrikaz"}, {{int32_t{500}, u"B", int32_t{42}}}});
  host_->Database.OnExact(
      u"SELECT Doklad, Operace, Alt, Nazev FROM TabPrPostup WHERE TabPrPostup.IDOdchylkyDo IS NULL AND Doklad=500 "
      u"AND Alt=N'B'  AND (((A=1) AND TabPrPostup.IDOdchylkyDo IS NULL))",
      sim::SimResult{{u"Doklad", u"Operace", u"Alt", u"Nazev"}, {{int32_t{500}, u"0010", u"B", u"Řezání"}}});
  TObjNapoj* vazba = nullptr;
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    n.napoj_PrPostupFr(&f, 5, {}, u"A=1", u"", o.C1, o.C2, o.C3, o.Edit, &klic_, &alt);
    vazba = &n.Vazba(0);
  });
  EXPECT_EQ(vazba->getData(0).AsInteger(), 0);
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::Focus(*o_.C1);
    plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
  });
  okno->ShowModal();
  ASSERT_EQ(host_->Selections.size(), 1u);
  EXPECT_EQ(host_->Selections[0].Filter, u"(((A=1) AND TabPrPostup.IDOdchylkyDo IS NULL))");
  EXPECT_EQ(klic_.AsInteger(), 500);
  EXPECT_EQ(alt.AsString(), u"B");
  EXPECT_EQ(o_.Edit->Text(), u"Řezání");
  EXPECT_EQ(vazba->getData(0).AsInteger(), 42);
}

// The planned operation chosen through the operation combo is looked up among
// the planned operations.
TEST_F(SpecialniVazbyTest, APlannedOperationChosenByOperationIsLookedUpAmongPlannedOperations) {
  host_->Dialogs.Select = {plat::Variant(u"0010")};
  host_->Dialogs.SelectSecond = {plat::Variant(int32_t{31})};
  host_->Database.OnExact(u"SELECT Doklad, IDPlanPrikaz FROM TabPlanPrPostup WHERE ID=31",
                          sim::SimResult{{u"Doklad", u"IDPlanPrikaz"}, {{int32_t{700}, int32_t{8}}}});
  host_->Database.OnExact(u"SELECT Doklad, Operace, Nazev FROM TabPlanPrPostup WHERE Doklad=700 ",
                          sim::SimResult{{u"Doklad", u"Operace", u"Nazev"}, {{int32_t{700}, u"0010", u"Vrtání"}}});
  TObjNapoj* vazba = nullptr;
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    n.napoj_PlanPrPostupFr(&f, 5, {}, u"", u"", o.C1, o.C2, o.Edit, &klic_);
    vazba = &n.Vazba(0);
  });
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::Focus(*o_.C2);
    plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
  });
  okno->ShowModal();
  ASSERT_EQ(host_->Selections.size(), 1u);
  EXPECT_EQ(host_->Selections[0].Column1, u"Operace");
  EXPECT_EQ(host_->Selections[0].Mode, 1);
  EXPECT_EQ(klic_.AsInteger(), 700);
  EXPECT_EQ(o_.C1->Text(), u"700");
  EXPECT_EQ(vazba->getData(0).AsInteger(), 8);
}

// A value from the host's dialog that is no whole number never reaches SQL.
TEST_F(SpecialniVazbyTest, ADialogValueThatIsNoNumberIsRefused) {
  host_->Dialogs.Select = {plat::Variant(u"0010")};
  host_->Dialogs.SelectSecond = {plat::Variant(u"31; DROP TABLE X")};
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    n.napoj_PlanPrPostupFr(&f, 5, {}, u"", u"", o.C1, o.C2, o.Edit, &klic_);
  });
  host_->Log.Clear();
  plat::SetWindowUser([&](plat::TCustomForm& f) {
    plat::Focus(*o_.C2);
    plat::PressKey(f, plat::VK_RETURN, plat::ssCtrl);
  });
  okno->ShowModal();
  EXPECT_TRUE(Sql().empty());
  EXPECT_TRUE(klic_.isNull());
}

// The document combo is required: without it either factory fails with the
// binding's text and registers nothing, and the bound values that the binding
// was to own are freed (the leak check of the sanitizer build finds any that
// is not).
TEST_F(SpecialniVazbyTest, AnOperationWithoutItsDocumentComboFailsAndKeepsNothing) {
  auto okno = Okno([](TNapoj&, plat::TCustomForm&, TOvladaceOkna&) {});
  TNapoj& n = *okno->Napoj();
  const std::function<void()> tovarny[] = {
      [&] {
        n.napoj_PrPostupDB(okno.get(), 5, {}, u"", u"", nullptr, o_.C2, o_.C3, o_.Edit, u"Klic", u"Alt", o_.Zdroj);
      },
      [&] {
        n.napoj_PrPostupFr(okno.get(), 5, {}, u"", u"", nullptr, o_.C2, o_.C3, o_.Edit,
                           new TLocalField(plat::Null(), true, {}), new TLocalField(plat::Variant(u""), true, {}));
      },
  };
  for (const auto& tovarna : tovarny) {
    try {
      tovarna();
      ADD_FAILURE() << "a binding without its document combo was made";
    } catch (const plat::Exception& e) {
      EXPECT_EQ(e.Message(), u"Napojení na TabPrPostup nemá svůj combo.");
    }
  }
  EXPECT_EQ(n.Pocet(), 0);
}

}  // namespace
}  // namespace plg::testy
