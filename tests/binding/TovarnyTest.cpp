// Every factory of the binder, in both variants, over the window's controls:
// the binding it registers refills its display with the SELECT of its code
// list (table, key column, the columns of its combos, edit and label).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/binding/NapojPostup.h"
#include "tests/binding/OknoVazeb.h"

namespace plg::testy {
namespace {

using TFr = std::function<void(TNapoj&, plat::TCustomForm&, TOvladaceOkna&, TLocalField*, TLocalField*)>;
using TDB = std::function<void(TNapoj&, plat::TCustomForm&, TOvladaceOkna&)>;

struct TPripad {
  const char* Nazev;
  bool TextovyKlic;
  TFr Fr;
  TDB DB;
  const char16_t* Sql;
};

constexpr int32_t kPrehled = 7;

// The key 15 or A1, shown with these columns; nothing else in the condition.
#define STD(List, Text, Sql, ...)                                                                              \
  TPripad {                                                                                                   \
    #List, Text,                                                                                              \
        [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {                 \
          n.napoj_##List##Fr(&f, kPrehled, u"", u"", __VA_ARGS__, k);                                          \
        },                                                                                                    \
        [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {                                               \
          n.napoj_##List##DB(&f, kPrehled, u"", u"", __VA_ARGS__, u"Klic", o.Zdroj);                           \
        },                                                                                                    \
        Sql                                                                                                   \
  }
#define UQ(List, Text, Sql, ...)                                                                               \
  TPripad {                                                                                                   \
    #List, Text,                                                                                              \
        [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {                 \
          n.napoj_##List##Fr(&f, kPrehled, {}, u"", u"", __VA_ARGS__, k);                                      \
        },                                                                                                    \
        [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {                                               \
          n.napoj_##List##DB(&f, kPrehled, {}, u"", u"", __VA_ARGS__, u"Klic", o.Zdroj);                       \
        },                                                                                                    \
        Sql                                                                                                   \
  }

const TPripad kPripady[] = {
    STD(BarCodeZbo, true, u"SELECT BarCode FROM TabBarCodeZbo WHERE BarCode=N'A1' ", o.C1),
    STD(CisKOs, false, u"SELECT Cislo,Prijmeni,Jmeno FROM TabCisKOs WHERE ID=15 ", o.C1, o.C2, o.Edit),
    STD(CisMzSl, false, u"SELECT CisloMzSl,NazevMS FROM TabCisMzSl WHERE ID=15 ", o.C1, o.C2),
    STD(CisNC, true, u"SELECT CenovaUroven,Nazev FROM TabCisNC WHERE CenovaUroven=N'A1' ", o.C1, o.C2),
    STD(CisObr, false, u"SELECT Kod,Nazev FROM TabCisObr WHERE ID=15 ", o.C1, o.C2),
    STD(CisOPN, false, u"SELECT Kod,Nazev,KodMJ FROM TabCisOPN WHERE ID=15 ", o.C1, o.C2, o.Label),
    STD(CisOrg, false, u"SELECT CisloOrg,Firma FROM TabCisOrg WHERE ID=15 ", o.C1, o.C2),
    STD(CisStroju, false, u"SELECT Kod,Nazev FROM TabCisStroju WHERE ID=15 ", o.C1, o.C2),
    STD(CisZam, false, u"SELECT Cislo,Prijmeni,Jmeno FROM TabCisZam WHERE ID=15 ", o.C1, o.C2, o.Edit),
    STD(CKalkVzor, false, u"SELECT Kod,Nazev FROM TabCKalkVzor WHERE ID=15 ", o.C1, o.C2),
    STD(CKoop, false, u"SELECT Rada,Kod,Nazev,KodMJ FROM TabCKoop WHERE ID=15 ", o.C1, o.C2, o.C3, o.Edit),
    STD(COdchylek, false, u"SELECT Rada,Odchylka,Nazev FROM TabCOdchylek WHERE ID=15 ", o.C1, o.C2, o.C3),
    STD(CPraco, false, u"SELECT IDTabStrom,Pracoviste,Nazev FROM TabCPraco WHERE ID=15 ", o.C1, o.C2, o.C3),
    STD(CSmeny, false, u"SELECT Kod,Nazev FROM TabCSmeny WHERE ID=15 ", o.C1, o.C2),
    STD(CVariant, false, u"SELECT Rada,Kod,Nazev FROM TabCVariant WHERE ID=15 ", o.C1, o.C2, o.C3),
    STD(CVzorcuSpotMat, false, u"SELECT Kod,Nazev FROM TabCVzorcuSpotMat WHERE ID=15 ", o.C1, o.C2),
    STD(CZavad_ID, false, u"SELECT Kod,Nazev FROM TabCZavad WHERE ID=15 ", o.C1, o.C2),
    STD(CZavad_Kod, true, u"SELECT Kod,Nazev FROM TabCZavad WHERE Kod=N'A1' ", o.C1, o.C2),
    STD(CZmeny, false, u"SELECT Rada,CisZmeny,Navrh FROM TabCZmeny WHERE ID=15 ", u"", o.C1, o.C2, o.C3),
    UQ(DICOrg, true, u"SELECT DIC FROM TabDICOrg WHERE DIC=N'A1' ", o.C1),
    STD(DokZbo_ParZnak, false, u"SELECT ParovaciZnak FROM TabDokladyZbozi WHERE ID=15 ", o.C1),
    UQ(DruhDZ, true, u"SELECT RadaDokladu FROM TabDruhDokZbo WHERE RadaDokladu=N'A1' ", o.C1),
    STD(FormaDopravy, true, u"SELECT FormaDopravy FROM TabFormaDopravy WHERE FormaDopravy=N'A1' ", o.C1),
    STD(FormaUhrady, true, u"SELECT FormaUhrady FROM TabFormaUhrady WHERE FormaUhrady=N'A1' ", o.C1),
    STD(FormDef, false, u"SELECT ID,Nazev FROM TabFormDef WHERE ID=15 ", o.C1, o.C2),
    STD(KatVyrDokum, false, u"SELECT Kategorie,Nazev FROM TabKatVyrDokum WHERE ID=15 ", o.C1, o.C2),
    STD(KoopObj, false, u"SELECT Rada,Cislo FROM TabKoopObj WHERE ID=15 ", o.C1, o.C2),
    STD(MaKar, false, u"SELECT CisloMaj,Nazev1 FROM TabMaKar WHERE ID=15 ", o.C1, o.C2),
    STD(Meny, true, u"SELECT Kod FROM TabKodMen WHERE Kod=N'A1' ", o.C1),
    STD(MJ, true, u"SELECT Kod,Nazev FROM TabMJ WHERE Kod=N'A1' ", o.C1, o.C2),
    STD(NOkruh, false, u"SELECT Cislo,Nazev FROM TabNakladovyOkruh WHERE ID=15 ", o.C1, o.C2),
    STD(PlanKalend, false, u"SELECT Oznaceni,Nazev FROM TabPlanKalendare WHERE ID=15 ", o.C1, o.C2),
    STD(PlanPrikaz, false, u"SELECT ID FROM TabPlanPrikaz WHERE ID=15 ", o.C1),
    STD(PolKoopObj, false, u"SELECT Polozka FROM TabPolKoopObj WHERE ID=15 ", o.C1),
    STD(Prikaz, false, u"SELECT Rada,Prikaz,EvidJednotka FROM TabPrikaz WHERE ID=15 ", o.C1, o.C2, o.Edit),
    STD(RadyCKoop, true, u"SELECT Rada,Nazev FROM TabRadyCKoop WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(RadyKoopObj, true, u"SELECT Rada,Nazev FROM TabRadyKoopObj WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(RadyOdchylek, true, u"SELECT Rada,Nazev FROM TabRadyOdchylek WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(RadyPlanu, true, u"SELECT Rada,Nazev FROM TabRadyPlanu WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(RadyPrikazu, true, u"SELECT Rada,Nazev FROM TabRadyPrikazu WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(RadyVariant, true, u"SELECT Rada,Nazev FROM TabRadyVariant WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(RadyZakazModif, true, u"SELECT Rada,Nazev FROM TabRadyZakazModif WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(RadyZmen, true, u"SELECT Rada,Nazev FROM TabRadyZmen WHERE Rada=N'A1' ", o.C1, o.C2),
    STD(SchvalRole, false, u"SELECT JmenoRole FROM TabSchvalovaciRole WHERE ID=15 ", o.C1),
    UQ(SkPlanu, true, u"SELECT Skupina,Nazev FROM TabSkPlanu WHERE Skupina=N'A1' ", o.C1, o.C2),
    STD(SkupZbo, true, u"SELECT SkupZbo,Nazev FROM TabSkupinyZbozi WHERE SkupZbo=N'A1' ", o.C1, o.C2),
    STD(Strom, true, u"SELECT Cislo,Nazev FROM TabStrom WHERE Cislo=N'A1' ", o.C1, o.C2),
    STD(TarH, false, u"SELECT Tarif,Nazev FROM TabTarH WHERE ID=15 ", o.C1, o.C2),
    STD(TypPostup, true, u"SELECT Cislo FROM TabTypPostup WHERE Cislo=N'A1' ", o.C1),
    STD(UKod, false, u"SELECT ID,Nazev FROM TabUKod WHERE ID=15 ", o.C1, o.C2),
    STD(Umisteni, false, u"SELECT Kod,Nazev FROM TabUmisteni WHERE ID=15 ", o.C1, o.C2),
    STD(VyrCisPrikaz_ID, false, u"SELECT VyrCislo FROM TabVyrCisPrikaz WHERE ID=15 ", o.C1),
    UQ(VyrCisPrikaz_VyrCislo, true, u"SELECT VyrCislo FROM TabVyrCisPrikaz WHERE VyrCislo=N'A1' ", o.C1),
    STD(VyrCisPrKV, false, u"SELECT VyrCislo FROM TabVyrCisPrKV WHERE ID=15 ", o.C1),
    STD(VyrCS, false, u"SELECT Nazev1 FROM TabVyrCS WHERE ID=15 ", o.C1),
    STD(VyrProfese, false, u"SELECT Profese,Nazev FROM TabVyrProfese WHERE ID=15 ", o.C1, o.C2),
    STD(Zakazka, false, u"SELECT CisloZakazky,Nazev FROM TabZakazka WHERE ID=15 ", o.C1, o.C2),
    STD(ZakazModif, false, u"SELECT Kod,Nazev FROM TabZakazModif WHERE ID=15 ", o.C1, o.C2),
    // Goods: the DB variant takes the variant choice after the data source.
    TPripad{"KmenZbozi", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              n.napoj_KmenZboziFr(&f, kPrehled, u"", u"", o.C1, o.C2, o.C3, o.Label, o.Varianty, k, jzvNe);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              n.napoj_KmenZboziDB(&f, kPrehled, u"", u"", o.C1, o.C2, o.C3, o.Label, o.Varianty, u"Klic", o.Zdroj,
                                  jzvNe);
            },
            u"SELECT SkupZbo,RegCis,Nazev1,MJEvidence FROM TabKmenZbozi WHERE ID=15 "},
    // The operation texts have one factory each.
    TPripad{"Postup_text", true,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              n.napoj_PostupFr_textFr(&f, kPrehled, {}, u"", u"", o.C1, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              n.napoj_Postup_textDB(&f, kPrehled, {}, u"", u"", o.C1, u"Klic", o.Zdroj);
            },
            u"SELECT Operace FROM TabPostup WHERE Operace=N'A1' "},
    TPripad{"StromAllIn1", true,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              n.napoj_StromAllIn1Fr(&f, kPrehled, u"", u"", o.C1, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              n.napoj_StromAllIn1DB(&f, kPrehled, u"", u"", o.C1, u"Klic", o.Zdroj);
            },
            u"SELECT Cislo,Nazev FROM TabStrom WHERE cislo=N'A1' "},
    TPripad{"MzdObd", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              n.napoj_MzdObdFr(&f, kPrehled, u"", u"", o.C1, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              n.napoj_MzdObdDB(&f, kPrehled, u"", u"", o.C1, u"Klic", o.Zdroj);
            },
            u"SELECT Mesic,Rok FROM TabMzdObd WHERE IdObdobi=15 "},
    TPripad{"PrPostup", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField* alt) {
              n.napoj_PrPostupFr(&f, kPrehled, {}, u"", u"", o.C1, o.C2, o.C3, o.Edit, k, alt);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              n.napoj_PrPostupDB(&f, kPrehled, {}, u"", u"", o.C1, o.C2, o.C3, o.Edit, u"Klic", u"Alt", o.Zdroj);
            },
            u"SELECT Doklad, Operace, Alt, Nazev FROM TabPrPostup WHERE TabPrPostup.IDOdchylkyDo IS NULL AND "
            u"Doklad=15 AND Alt=N'B' "},
    TPripad{"PlanPrPostup", false,
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o, TLocalField* k, TLocalField*) {
              n.napoj_PlanPrPostupFr(&f, kPrehled, {}, u"", u"", o.C1, o.C2, o.Edit, k);
            },
            [](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
              n.napoj_PlanPrPostupDB(&f, kPrehled, {}, u"", u"", o.C1, o.C2, o.Edit, u"Klic", o.Zdroj);
            },
            u"SELECT Doklad, Operace, Nazev FROM TabPlanPrPostup WHERE Doklad=15 "},
};

#undef STD
#undef UQ

class TovarnyTest : public VazbaTest, public ::testing::WithParamInterface<TPripad> {
protected:
  plat::Variant Klic() const { return GetParam().TextovyKlic ? plat::Variant(u"A1") : plat::Variant(int32_t{15}); }

  // The binding's refill as the window's show does it, answered with a row.
  void OverNaplneni(TOknoPredka& okno) {
    ASSERT_EQ(okno.Napoj()->Pocet(), 1);
    host_->Log.Clear();
    host_->Database.OnExact(GetParam().Sql, sim::SimResult{{u"A", u"B", u"C", u"D"}, {{u"a", u"b", u"c", u"d"}}});
    okno.Napoj()->UpdateAndNaplnAll(true, false, false);
    EXPECT_EQ(Sql(), std::vector<plat::String>{GetParam().Sql});
  }
};

TEST_P(TovarnyTest, TheFrVariantBindsTheWindowsValue) {
  TLocalField klic(Klic(), false, {});
  TLocalField alt(plat::Variant(u"B"), false, {});
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) { GetParam().Fr(n, f, o, &klic, &alt); });
  OverNaplneni(*okno);
}

TEST_P(TovarnyTest, TheDBVariantBindsTheDatasetField) {
  auto okno = Okno(
      [&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
        o.Klic->SetAsVariant(Klic());
        o.Alt->SetAsString(u"B");
        GetParam().DB(n, f, o);
      },
      GetParam().TextovyKlic);
  OverNaplneni(*okno);
}

INSTANTIATE_TEST_SUITE_P(Ciselniky, TovarnyTest, ::testing::ValuesIn(kPripady),
                         [](const auto& info) { return std::string(info.param.Nazev); });

// The numeric binding has no code list: it follows its field and stays out of
// refreshes that leave numbers alone.
TEST_F(VazbaTest, TheNumericBindingFollowsItsFieldOnly) {
  TLocalField* hodnota = nullptr;
  auto okno = Okno([&](TNapoj& n, plat::TCustomForm& f, TOvladaceOkna& o) {
    hodnota = &n.napoj_floatDB(&f, o.Dalsi, u"Klic", o.Zdroj);
  });
  ASSERT_EQ(okno->Napoj()->Pocet(), 1);
  EXPECT_FALSE(okno->Napoj()->Vazba(0).napojovatko);
  o_.Klic->SetAsInteger(4);
  okno->Napoj()->UpdateAll(false, false);
  EXPECT_EQ(hodnota->AsInteger(), 0);
  okno->Napoj()->UpdateAll(true, false);
  EXPECT_EQ(hodnota->AsInteger(), 4);
  EXPECT_TRUE(Sql().size() == 1) << "only the host settings were read";
}

}  // namespace
}  // namespace plg::testy
