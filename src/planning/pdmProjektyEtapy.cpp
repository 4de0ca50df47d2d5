#include "src/planning/pdmProjektyEtapy.h"

#include "platform/core/SysUtils.h"
#include "src/planning/pdmTridy.h"
#include "src/planning/pfrNapocetPlanuDatumOdDo.h"
#include "src/runtime/AktualniZaznamy.h"
#include "src/runtime/SqlLiteraly.h"
#include "src/runtime/TempTabulky.h"
#include "src/runtime/Uklid.h"

namespace plg {

using plat::String;

const TplgAkcePrehleduBaseClass TdmProjektyEtapyTrida = TridaAkci<TdmProjektyEtapy>();

namespace {

constexpr char16_t kTabCEAOznacID[] = u"#TabCEAOznacID";

// The marked stages, else the current one, else none: a stage that is not
// there must not reach the procedure as a row with ID 0.
String OznaceneEtapy(const Tarvos& tarvos) {
  if (!plat::Trim(tarvos.GetSelectedIds()).empty()) return VratOznaceneID(tarvos);
  const int32_t aktualni = VratAktualniID(tarvos);
  return aktualni == 0 ? String() : plat::IntToStr(aktualni);
}

}  // namespace

TdmProjektyEtapy::TdmProjektyEtapy(const plg::Tarvos& tarvos, TplgBrowse browse, const TplgEditorClass* editorClass)
    : TplgAkcePrehledu_Lumbra(tarvos, browse, editorClass) {
  PridejAkci(u"ActionNapocetPlneni", u"Napočti sloupce plnění", [this] { ActionNapocetPlneniExecute(); },
             u"{F7DCBAF8-C748-4ED4-ADDB-99355EEAED6E}", u"Plnění");
}

void TdmProjektyEtapy::ActionNapocetPlneniExecute() {
  SUklidem(
      [this] {
        plat::TDateTime datumOd = 0;
        plat::TDateTime datumDo = 0;
        if (TfrmNapocetPlanuOdDo::go(Tarvos(), datumOd, datumDo)) NapoctiPlneni(datumOd, datumDo);
      },
      [this] { Tarvos().RefreshBrowse(true); });
}

// The table of stages stays on the connection; its next use empties it.
void TdmProjektyEtapy::NapoctiPlneni(plat::TDateTime datumOd, plat::TDateTime datumDo) {
  NaplnTempTabulku(Tarvos(), OznaceneEtapy(Tarvos()), kTabCEAOznacID);
  Tarvos().ExecSql(u"exec dbo.GEP_NapoctiPlanSloupce @DatumOd=" + QuotedStrN(SqlDateLiteral(datumOd)) +
                   u", @DatumDo=" + QuotedStrN(SqlDateLiteral(datumDo)));
}

}  // namespace plg
