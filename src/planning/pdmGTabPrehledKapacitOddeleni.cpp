#include "src/planning/pdmGTabPrehledKapacitOddeleni.h"

#include "src/definitions/plgEnums.h"
#include "src/planning/pdmTridy.h"
#include "src/runtime/AktualniZaznamy.h"
#include "src/definitions/DotazyKatalogu.h"
#include "src/runtime/TempTabulky.h"
#include "src/runtime/Uklid.h"
#include "src/ui/frAkce.h"

namespace plg {

using plat::String;

const TplgAkcePrehleduBaseClass TdmGTabPrehledKapacitOddeleniTrida = TridaAkci<TdmGTabPrehledKapacitOddeleni>();

namespace {

constexpr int32_t kPrehledUloh = 11806;
constexpr char16_t kTempIDsNapoctu[] = u"#TempIDsNapoctu";

// The host's tasks of the stages that the chosen plan rows plan. A stage is
// seen as on the plan row's date: its remaining hours count the reports entered
// up to the row's creation, and an overdue stage runs from the row's date over
// the open share of its planned calendar days.
constexpr char16_t kFiltrUloh[] =
    u"TabGprUlohy.IDZakazka IN (SELECT pv.ID\r"
    u"FROM GTabPrehledKapacitOdddeleni pk\r"
    u"INNER JOIN TabGprProjektyView pv ON pv.Stredisko = pk.cisloUtvaru\r"
    u"INNER JOIN TabGprProjektyView_EXT pve ON pve.ID = pv.ID\r"
    u"INNER JOIN TabGprProjektyParametry pp ON pp.ID = pv.ID\r"
    u"CROSS APPLY (SELECT CAST(CAST(pk.terminVypocet AS date) AS datetime) AS D) t\r"
    u"CROSS APPLY (SELECT CASE WHEN pv.DatumKonecPlan < t.D AND pve._Procento < 100 THEN 1 ELSE 0 END AS Prodleni) s\r"
    u"CROSS APPLY (SELECT CASE WHEN s.Prodleni = 1 THEN t.D"
    u" WHEN pv.DatumStartPlan < t.D AND pv.DatumKonecPlan >= t.D THEN t.D"
    u" ELSE pv.DatumStartPlan END AS Od,\r"
    u" CASE WHEN s.Prodleni = 1"
    u" THEN DATEADD(day, CAST(CEILING(DATEDIFF(day, pv.DatumStartPlan, pv.DatumKonecPlan)"
    u" * (100 - pve._Procento) / 100.0) AS int), t.D)"
    u" ELSE pv.DatumKonecPlan END AS Do) r\r"
    u"WHERE pv.Stredisko IS NOT NULL AND pp.UrovenVnoreni = 3 AND pv.DatumStartPlan IS NOT NULL\r"
    u"AND ISNULL(pve._PotrebCas, 0.0) - ISNULL((SELECT SUM(vp.Mnozstvi) FROM TabGprVykazPracePerZdr vp"
    u" WHERE vp.IDZakazka = pv.ID AND vp.DatPorizeni <= pk.DatPorizeni), 0.0) > 0\r"
    u"AND EXISTS (SELECT * FROM TabGprUlohy u WHERE u.IDZakazka = pv.ID AND dbo.hf_GprUlohy_Splneno(u.ID) = 0)\r"
    u"AND pk.terminVypocet >= r.Od AND pk.terminVypocet <= ISNULL(r.Do, r.Od)\r"
    u"AND pk.ID IN (SELECT ID FROM #TempIDsNapoctu))";

// A name with a leading colon is the column of the calling overview's current
// row, which the host puts in.
constexpr char16_t kFiltrDetailu[] =
    u" :cisloUtvaru=hvw_GTabPrehledKapacitOdddeleniDet.cisloUtvaru"
    u" and :terminVypocet=hvw_GTabPrehledKapacitOdddeleniDet.terminVypocet"
    u" AND hvw_GTabPrehledKapacitOdddeleniDet.Potencionalni=0 ";
constexpr char16_t kFiltrDetailuVse[] =
    u" :cisloUtvaru=hvw_GTabPrehledKapacitOdddeleniDet.cisloUtvaru"
    u" and :terminVypocet=hvw_GTabPrehledKapacitOdddeleniDet.terminVypocet ";

bool MaAktualniRadek(const Tarvos& tarvos) {
  const plat::Variant id = tarvos.GetCurrentId();
  return !plat::VarIsNull(id) && !plat::VarIsEmpty(id);
}

}  // namespace

TdmGTabPrehledKapacitOddeleni::TdmGTabPrehledKapacitOddeleni(const plg::Tarvos& tarvos, TplgBrowse browse,
                                                             const TplgEditorClass* editorClass)
    : TplgAkcePrehledu_Lumbra(tarvos, browse, editorClass) {
  PridejAkci(u"ActionPrepocetPlan", u"Nápočet plánu", [this] { ActionPrepocetPlanExecute(); },
             u"{A3248C76-A620-42D8-A01F-46E7E1DCCD16}", u"Plán kapacit");
  PridejAkci(u"ActionPrehledUlohPlan", u"Zobraz úlohy zaplánované pro termín",
             [this] { ActionPrehledUlohPlanExecute(); }, u"{19DC2FA6-3F82-4F92-9D0A-E954ED2619DC}", u"Přehledy");
  PridejAkci(u"ActionZobrazDetail", u"Zobraz detail napočtených etap a projektů",
             [this] { ActionZobrazDetailExecute(); }, u"{B88B8BDA-36DA-47D4-AD69-D099CEA56D40}", u"Přehledy");
  PridejAkci(u"ActionZobrazDetailVse", u"Zobraz det. nap. etap a proj. vč. potencionálních",
             [this] { ActionZobrazDetailVseExecute(); }, u"{CD26A94F-96A6-4382-BC16-2E2971749055}", u"Přehledy");
}

void TdmGTabPrehledKapacitOddeleni::ActionPrepocetPlanExecute() {
  TVlastnikOkna<TAkce> akce = TAkce::CShow0(u"Generuji plán", nullptr);
  SUklidem([this] { Tarvos().ExecSql(u"EXEC dbo.GEP_GenerujPlan"); }, [this] { Tarvos().RefreshBrowse(true); });
  TAkce::Kill(akce);
}

// The table lives only while the host opens the overview, which reads it
// then; it is dropped also when filling it or opening the overview fails.
void TdmGTabPrehledKapacitOddeleni::ActionPrehledUlohPlanExecute() {
  if (!MaAktualniRadek(Tarvos())) return;
  const String oznacene = VratOznaceneID(Tarvos());
  SUklidem(
      [&] {
        NaplnTempTabulku(Tarvos(), oznacene, kTempIDsNapoctu);
        Tarvos().OpenBrowse(kPrehledUloh, kFiltrUloh);
      },
      [this] { ZrusTempTabulku(Tarvos(), kTempIDsNapoctu); });
}

void TdmGTabPrehledKapacitOddeleni::ActionZobrazDetailExecute() { ZobrazDetail(kFiltrDetailu); }

void TdmGTabPrehledKapacitOddeleni::ActionZobrazDetailVseExecute() { ZobrazDetail(kFiltrDetailuVse); }

void TdmGTabPrehledKapacitOddeleni::ZobrazDetail(plat::StringView filtr) {
  if (!MaAktualniRadek(Tarvos())) return;
  Tarvos().OpenBrowse(CisloPrehledu(Tarvos(), bGTabPrehledKapacitOdddeleniDet), String(filtr));
}

}  // namespace plg
