// What the tests of the plan editor share: a process put back as loaded, a
// simulated host whose current row is order 42 and which answers the
// editor's load queries exactly, host errors shown the way the plug-in shows
// them, and the editor opened for a scripted user.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/Tarvos.h"
#include "hostsim/SimHost.h"
#include "platform/com/ComPtr.h"
#include "platform/core/DateTime.h"
#include "platform/ui/TreeList.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowUser.h"
#include "platform/win/Application.h"
#include "src/planning/pfrEditacePlan.h"
#include "src/plugin/ResetProcesu.h"
#include "src/controls/TreeListTv.h"

namespace plg::editaceplanu {

using plat::String;
using plat::Variant;

inline const String kDotazHGlob = u"SELECT * FROM TabHGlob";

inline const String kDotazTerminu42 =
    u"SELECT ze._TerminDodani, ze._PrTerminObj\r"
    u"FROM TabZakazka z \r"
    u"LEFT JOIN TabZakazka_EXT ze on ze.ID = z.ID \r"
    u"WHERE ze.ID = 42  ";

// The stored rows as the editor reads them, also in its save.
inline const String kZdrojPlanu =
    u"FROM GTabPotZakTerminyHodiny h \r"
    u"INNER JOIN TabStrom s on s.Cislo = h.CisloUtvaru \r"
    u"INNER JOIN TabStrom_EXT se on se.ID = s.ID \r"
    u"OUTER APPLY (select   Sloupec=  CASE se._oddeleniProVypocetKapacit\r"
    u"             WHEN 1 THEN 1\r"
    u"             WHEN 2 THEN 4\r"
    u"             WHEN 3 THEN 7\r"
    u"             WHEN 4 THEN 8\r"
    u"             WHEN 5 THEN 10\r"
    u"             WHEN 6 THEN 12\r"
    u"             WHEN 7 THEN 6\r"
    u"             WHEN 8 THEN 11\r"
    u"             END ) as ZpetnaKompatibilita \r"
    u"WHERE h.IDZakazka = 42 AND se._oddeleniProVypocetKapacit IS NOT NULL ";

inline const String kDotazPlanu42 =
    u"SELECT se._oddeleniProVypocetKapacit, operace, planZahajeni, planUkonceni, hodinyPlan, "
    u"Sloupec=isnull(h.Sloupec, ZpetnaKompatibilita.Sloupec) \r" +
    kZdrojPlanu + u"\rorder by h.ID asc";

inline const std::vector<String> kSloupceDotazuPlanu{u"_oddeleniProVypocetKapacit", u"operace", u"planZahajeni",
                                                     u"planUkonceni", u"hodinyPlan", u"Sloupec"};

// The plan columns: number, suffix of the controls, caption, department.
struct TOcekavanySloupec {
  int Cislo;
  const char16_t* Pripona;
  const char16_t* Popisek;
  int Oddeleni;
};

inline const std::vector<TOcekavanySloupec> kPlanoveSloupce{
    {1, u"KON_MECH", u"Konstrukce mechaniky", 1},   {2, u"KON_PNEU", u"Konstrukce pneumatiky", 1},
    {3, u"KOM_dok", u"KOM dokumentace", 1},         {4, u"KON_ELE_HW", u"Konstrukce elektro HW", 2},
    {5, u"KOE_dok", u"KOE dokumentace", 2},         {6, u"TPV", u"TPV", 7},
    {7, u"VYROBA", u"Výroba", 3},                   {8, u"MON_MECH", u"Montáž mechaniky", 4},
    {9, u"MON_ELE", u"Montáž elektro", 5},          {10, u"MON_ELE_ROZ", u"Montáž elektro rozvaděč", 5},
    {11, u"VP", u"VP", 8},                          {12, u"KON_ELE_SW", u"Konstrukce elektro SW", 6},
    {13, u"INS_MOM", u"Instalace MOM", 4},          {14, u"INS_MOE", u"Instalace MOE", 5},
    {15, u"INS_SW", u"Instalace SW", 6},
};

inline Variant Datum(int rok, int mesic, int den) { return plat::VarFromDateTime(plat::EncodeDate(rok, mesic, den)); }

// One stored row as the plan query returns it.
inline std::vector<Variant> RadekPlanu(int oddeleni, const char16_t* operace, Variant zahajeni, Variant ukonceni,
                                       Variant hodiny, Variant sloupec) {
  return {Variant(int32_t{oddeleni}), Variant(operace), std::move(zahajeni), std::move(ukonceni), std::move(hodiny),
          std::move(sloupec)};
}

// A stored plan of order 42: two rows of one operation and column (the later
// one counts), a row of department 7 and one of department 8 in the columns of
// their departments, and a row of a column the editor does not have.
inline std::vector<std::vector<Variant>> UlozenyPlan() {
  return {
      RadekPlanu(1, u"Svařování", Datum(2025, 3, 3), Datum(2025, 3, 14), Variant(8.0), Variant(int32_t{1})),
      RadekPlanu(2, u"Svařování", Datum(2025, 3, 17), Datum(2025, 3, 28), Variant(int32_t{6}), Variant(int32_t{4})),
      RadekPlanu(1, u"Svařování", Datum(2025, 3, 3), Datum(2025, 3, 21), Variant(12.0), Variant(int32_t{1})),
      RadekPlanu(7, u"Kontrola", plat::Null(), plat::Null(), Variant(3.0), Variant(int32_t{6})),
      RadekPlanu(3, u"Lakování", Datum(2025, 4, 1), Datum(2025, 4, 30), Variant(1250.0), Variant(int32_t{7})),
      RadekPlanu(9, u"Kontrola", Datum(2025, 1, 1), Datum(2025, 1, 2), Variant(99.0), Variant(int32_t{16})),
      RadekPlanu(8, u"Balení", Datum(2025, 6, 2), Datum(2025, 6, 27), Variant(5.0), Variant(int32_t{11})),
  };
}

class EditacePlanuTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetStavuProcesu();
    host_->State.CurrentId = Variant(int32_t{42});
    host_->Database.OnExact(kDotazHGlob, sim::SimResult{{u"DelkaPoziceKV", u"ZarovnaniPoziceKV", u"DelkaRegCislaZbozi",
                                                         u"ZarovnaniRegCislaZbozi"},
                                                        {{int32_t{4}, int32_t{2}, int32_t{5}, int32_t{2}}}});
    TerminyZakazky(Datum(2025, 6, 30), Datum(2025, 3, 3));
    PlanZakazky({});
    // As the plug-in object does: what leaves a handler goes to the host's error dialog.
    plat::Application().SetOnException([this](const plat::Exception& e) { tarvos_.ShowError(e.Message()); });
  }
  void TearDown() override { ResetStavuProcesu(); }

  void TerminyZakazky(Variant terminDodani, Variant prTerminObj) {
    host_->Database.OnExact(kDotazTerminu42,
                            sim::SimResult{{u"_TerminDodani", u"_PrTerminObj"}, {{terminDodani, prTerminObj}}});
  }
  void PlanZakazky(std::vector<std::vector<Variant>> radky) {
    host_->Database.OnExact(kDotazPlanu42, sim::SimResult{kSloupceDotazuPlanu, std::move(radky)});
  }

  // Opens the editor for the host's current row; the user acts once the
  // window waits. False when no window was shown.
  bool Otevri(const std::function<void(TfrmPlgEditacePlanu&)>& uzivatel = {}) {
    bool zobrazeno = false;
    plat::SetWindowUser([&](plat::TCustomForm& okno) {
      zobrazeno = true;
      if (uzivatel) uzivatel(dynamic_cast<TfrmPlgEditacePlanu&>(okno));
    });
    TfrmPlgEditacePlanu::go(tarvos_);
    plat::SetWindowUser(nullptr);
    return zobrazeno;
  }

  std::vector<String> Sql(sim::SimEventKind druh) const { return host_->Log.Texts(druh); }

  plat::ComPtr<sim::SimHost> host_{new sim::SimHost()};
  Tarvos tarvos_{host_.Get()};
};

inline plat::TTreeListColumn& Sloupec(const TfrmPlgEditacePlanu& okno, const String& jmeno) {
  return plat::FindControl<plat::TTreeListColumn>(okno, jmeno);
}
inline plat::TTreeListColumn& SloupecHodin(const TfrmPlgEditacePlanu& okno, const char16_t* pripona) {
  return Sloupec(okno, u"col_TLPlany_" + String(pripona));
}
inline plat::TTreeListColumn& SloupecDatumu(const TfrmPlgEditacePlanu& okno, const char16_t* pripona) {
  return Sloupec(okno, u"col_TLDatumy_" + String(pripona));
}
inline String Text(const plat::TTreeListNode& radek, const plat::TTreeListColumn& sloupec) {
  return radek.Texts(sloupec.Index());
}

// The operations of the hours grid, in grid order.
inline std::vector<String> Operace(const TfrmPlgEditacePlanu& okno) {
  std::vector<String> operace;
  for (int i = 0; i < okno.dxTLPlany->Count(); ++i)
    operace.push_back(Text(*okno.dxTLPlany->Items(i), *okno.col_TLPlany_OPERACE));
  return operace;
}

// The hours row of an operation; the test fails without one.
inline plat::TTreeListNode& RadekOperace(const TfrmPlgEditacePlanu& okno, const String& operace) {
  for (int i = 0; i < okno.dxTLPlany->Count(); ++i)
    if (Text(*okno.dxTLPlany->Items(i), *okno.col_TLPlany_OPERACE) == operace) return *okno.dxTLPlany->Items(i);
  throw plat::Exception(u"no row of operation " + operace);
}

// The start and end rows of the dates grid.
inline plat::TTreeListNode& RadekZahajeni(const TfrmPlgEditacePlanu& okno) { return *okno.dxTLDatumy->Items(0); }
inline plat::TTreeListNode& RadekUkonceni(const TfrmPlgEditacePlanu& okno) { return *okno.dxTLDatumy->Items(1); }

}  // namespace plg::editaceplanu
